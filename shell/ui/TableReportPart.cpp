/*
 * Builds a report part from a spec and runs it from loading through finalisation to review. A cell
 * pairs a label for the expected value with an entry box, and both are found again by family stem
 * and index. Accepted entries go straight into the session's record, and the checks read them from
 * there, not from the boxes. Ticking a table locks its tick, reveals its expected values and
 * colours the entries; in review the record is read from the file, the cells are filled from it
 * and the whole part is rechecked. These paths share the session's MismatchFound, which decides
 * the deviation warning.
 */
#include "shell/ui/TableReportPart.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/ReportSession.h"
#include "shell/core/ReviewValue.h"
#include "shell/ui/ReportPartEntry.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionComplex>

#include <algorithm>
#include <stdexcept>

namespace lab {

namespace {

QFont tnr(double points, bool bold = false) { return vbFont(QStringLiteral("Times New Roman"), points, bold); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// The colour numbers carry red in the lowest byte and blue in the third, so 0x000000FF is red and
// 0x00FF0000 is blue, the reverse of the usual RGB order.
const QColor kRed = vbColor(0x000000FF);
const QColor kBlue = vbColor(0x00FF0000);

// A table's caption drawn from the top edge of its frame, one text line
// high, so its descenders stay clear of the first row of cells.
class CaptionAtTopStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc == CC_GroupBox && sc == SC_GroupBoxLabel) {
            r.moveTop(0);
            r.setHeight(opt->fontMetrics.height());
        }
        return r;
    }
};

// One style object serves all table frames. QWidget::setStyle does not take ownership, so the
// application is made its parent; the QPointer turns null when the application destroys it, and a
// later call then makes a new one.
QStyle* captionAtTopStyle()
{
    static QPointer<CaptionAtTopStyle> style;
    if (!style) {
        style = new CaptionAtTopStyle;
        style->setParent(qApp);
    }
    return style;
}

LabLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, QPoint place, const QColor& color)
{
    auto* l = new LabLabel(name, parent);
    l->setFont(tnr(12, true));
    l->setForeColor(color);
    l->setBackStyle(0);
    l->setWordWrap(false);
    l->setCaption(text);
    moveTwips(l, place.x(), place.y());
    // The size follows from the font, the wrapping and the caption, so it is worked out after all
    // three are set.
    l->adjustSize();
    return l;
}

// An expected value in its entry's unit, as its label shows it.
float inEntryUnit(const ReportCellFamily& f, float p)
{
    return f.scale == kUnscaled ? p : static_cast<float>(f.scale.toEntryUnit(p));
}

// Gives null for an unknown stem, a negative index or one past the end. A slot inside the range
// can be null too, when no cell was added for that index, so a caller that is not sure of its cell
// has to test the result.
template <class T>
T* at(const std::map<std::string, std::vector<T*>, std::less<>>& m, const std::string& stem, int index)
{
    auto it = m.find(stem);
    if (it == m.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

}  // namespace

LabLabel* tableCaption(QWidget* parent, const QString& text, int left, int top, int width, int height, double points)
{
    auto* l = new LabLabel(QString(), parent, vbColor(0x80000005), vbColor(0x80000008));
    l->setFont(tnr(points));
    l->setBorderStyle(1);
    l->setAlignmentVb(2);
    l->setWordWrap(true);
    l->setCaption(text);
    setTwipsGeometry(l, left, top, width, height);
    return l;
}

TableReportPart::TableReportPart(const ReportPartServices& services, ReportPartSpec spec, QWidget* parent)
    : ReportPartForm(services, parent), spec_(std::move(spec))
{
    // The checks and the step lists work on the member spec_, because the parameter has been moved
    // from by now. The lists are expanded once here and reused by each later check, so a change to
    // the tables or passes of spec_ after construction would not reach them.
    validateSpec(spec_, session().layout());
    for (const ReportTableSpec& t : spec_.tables) finalSteps_.emplace_back(t.table, expandPasses(spec_, t.check));
    for (const CellPass& p : spec_.recheck) recheckRows_.push_back(passByIndex(spec_, p));
    // The close box goes back to the bench (in review, to the registration form).
    onCloseBox = [this] {
        if (session().ReviewMode == 1) {
            if (services_.returnToRegistration) services_.returnToRegistration();
        } else {
            Command1_Click();
        }
    };
}

TableReportPart::~TableReportPart() = default;

int TableReportPart::firstTable() const
{
    // The tables may stand in any order in the spec: 3, 1, 2 gives 1 here and 3 from lastTable.
    // With no tables both give 0.
    int n = spec_.tables.empty() ? 0 : spec_.tables.front().table;
    for (const auto& t : spec_.tables) n = std::min(n, t.table);
    return n;
}

int TableReportPart::lastTable() const
{
    int n = spec_.tables.empty() ? 0 : spec_.tables.front().table;
    for (const auto& t : spec_.tables) n = std::max(n, t.table);
    return n;
}

// ---------------------------------------------------------------------------
// Building.

QWidget* TableReportPart::addPicture(int left, int top, int width, int height)
{
    // The header, the model label and the frames are created as children of this widget, so it has
    // to be added before them.
    Picture1 = new QWidget(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setTwipsGeometry(Picture1, left, top, width, height);
    return Picture1;
}

void TableReportPart::addHeader(const ReportHeaderLayout& header)
{
    header_ = header;
    plainLabel(Picture1, QStringLiteral("Label1"), header.title, header.titlePlace, kRed);
    const QString captions[] = {QStringLiteral("Фамилия:"), QStringLiteral("Имя"), QStringLiteral("Отчество"),
                                QStringLiteral("Группа:")};
    // Captions are kept from slot 1 so that they share the numbering of Label_FIO, while the
    // places count from 0. For i = 0 the surname caption goes to captions_[1], is named Label2 and
    // stands at captionPlaces[0].
    for (int i = 0; i < 4; ++i)
        captions_[static_cast<std::size_t>(i + 1)] =
            plainLabel(Picture1, QStringLiteral("Label%1").arg(i + 2), captions[i],
                       header.captionPlaces[static_cast<std::size_t>(i)], kBlue);
    // The names are created empty; showNames fills them from the record and moves them where a
    // long name needs more room.
    for (int i = 1; i <= 4; ++i)
        Label_FIO[static_cast<std::size_t>(i)] = plainLabel(Picture1, QStringLiteral("Label_FIO(%1)").arg(i),
                                                            QString(), header.namePlaces[static_cast<std::size_t>(i - 1)], kRed);
}

void TableReportPart::addModelLabel(int left, int top, int width, int height)
{
    Label36 = new LabLabel(QStringLiteral("Label36"), Picture1);
    Label36->setFont(tnr(9.75));
    Label36->setBorderStyle(1);
    Label36->setAlignmentVb(2);
    Label36->setWordWrap(true);
    setTwipsGeometry(Label36, left, top, width, height);
}

LabFrame* TableReportPart::addFrame(int table, const QString& caption, int left, int top, int width, int height)
{
    auto* fr = new LabFrame(QStringLiteral("Frame(%1)").arg(table), caption, Picture1);
    fr->setFont(tnr(12, true));
    fr->setForeColor(kRed);
    fr->setStyle(captionAtTopStyle());
    setTwipsGeometry(fr, left, top, width, height);
    frames_[table] = fr;
    return fr;
}

LabFrame* TableReportPart::addFinalisationFrame(int left, int top, int width, int height, const QString& caption)
{
    Frame6 = new LabFrame(QStringLiteral("Frame6"), caption, Picture1);
    Frame6->setFont(tnr(12, true));
    Frame6->setForeColor(kRed);
    setTwipsGeometry(Frame6, left, top, width, height);
    return Frame6;
}

// The check box is a child of Frame6, so addFinalisationFrame comes first. Its click leads to
// Check1_Click, which uses the frame of the same table without testing it, so that table needs an
// addFrame call as well.
LabCheckBox* TableReportPart::addCheck(int table, int left, int top, int width, int height)
{
    auto* c = new LabCheckBox(QStringLiteral("Check1(%1)").arg(table), QStringLiteral("Таблица %1").arg(table), Frame6);
    c->setFont(tnr(8.25));
    // Only the frame's caption is red; its boxes keep the window text colour.
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    c->setPalette(pal);
    setTwipsGeometry(c, left, top, width, height);
    c->onClick = [this, table] { Check1_Click(table); };
    checks_[table] = c;
    return c;
}

void TableReportPart::addCell(QWidget* parent, const std::string& stem, int index, int left, int top, CellSize size,
                              bool labelAbove)
{
    const ReportCellFamily& f = spec_.at(stem);
    if (index < f.firstIndex() || index > f.lastIndex()) throw std::out_of_range("cell index outside its family");
    auto* label = new LabLabel(q(f.labelName(index)), parent, vbColor(0x80000005), vbColor(0x80000008));
    label->setFont(tnr(12, false));
    label->setBorderStyle(1);
    label->setAlignmentVb(2);
    setTwipsGeometry(label, left, top, size.width, size.height);

    auto* box = new TextCell(q(f.boxName(index)), parent);
    box->setFont(tnr(12));
    box->setAlignment(Qt::AlignCenter);
    // The box touches its label and has the same size. With a label at left 100, top 200 and a
    // size of 900 by 300, the box starts at 100, 500 when the label is above, and at 1000, 200
    // when it is beside.
    if (labelAbove) setTwipsGeometry(box, left, top + size.height, size.width, size.height);
    else setTwipsGeometry(box, left + size.width, top, size.width, size.height);

    // The cell index is used directly as the subscript. A family running from 1 to 5 gets six
    // slots, and slot 0 stays null, which is why loops over whole vectors test each pointer.
    // Adding further cells of the family resizes to the same length and keeps those already there.
    const std::size_t n = static_cast<std::size_t>(f.lastIndex() + 1);
    auto& bv = boxes_[f.stem];
    auto& lv = labels_[f.stem];
    bv.resize(n, nullptr);
    lv.resize(n, nullptr);
    bv[static_cast<std::size_t>(index)] = box;
    lv[static_cast<std::size_t>(index)] = label;

    // The handlers below keep the address of the family, so the families in spec_ must not be
    // moved or removed while the box can still change.
    const ReportCellFamily* fam = &f;
    if (f.isBandEdgePair()) {
        attachBandEdgeEntry(box, f.entry, [this, fam, index](float lower, float upper) {
            // Both edges are in the record before entryStored is called, so code reacting there
            // sees a matching pair although it is handed the lower edge alone.
            enteredValue(*fam, index) = lower;
            upperEnteredValue(*fam, index) = upper;
            entryStored(*fam, index, lower);
        });
    } else {
        attachNumericEntry(box, f.entry, [this, fam, index](float v) {
            enteredValue(*fam, index) = v;
            entryStored(*fam, index, v);
        });
    }
}

// Either button may be null for a part without it. The buttons are created and placed by the
// caller; here they get their object names and their click handlers.
void TableReportPart::setNavigationButtons(QPushButton* command1, QPushButton* command3)
{
    Command1 = command1;
    Command3 = command3;
    if (Command1) {
        Command1->setObjectName(QStringLiteral("Command1"));
        connect(Command1, &QPushButton::clicked, this, &TableReportPart::Command1_Click);
    }
    if (Command3) {
        Command3->setObjectName(QStringLiteral("Command3"));
        connect(Command3, &QPushButton::clicked, this, &TableReportPart::Command3_Click);
    }
}

// ---------------------------------------------------------------------------
// Controls and values.

LabFrame* TableReportPart::frame(int table) const
{
    auto it = frames_.find(table);
    return it == frames_.end() ? nullptr : it->second;
}

LabCheckBox* TableReportPart::check1(int table) const
{
    auto it = checks_.find(table);
    return it == checks_.end() ? nullptr : it->second;
}

TextCell* TableReportPart::entryBox(const std::string& stem, int index) const { return at(boxes_, stem, index); }

LabLabel* TableReportPart::expectedLabel(const std::string& stem, int index) const
{
    return at(labels_, stem, index);
}

TextCell* TableReportPart::entryBoxByName(const std::string& objectName) const
{
    return findChild<TextCell*>(q(objectName));
}

// Gives a reference into the session's record, not a copy, as do the three accessors after it:
// assigning through it changes the record at once, even though the function is const.
float& TableReportPart::expectedValue(const ReportCellFamily& f, int i) const
{
    ReportSession& s = session();
    return cellValue(s.layout(), s.recordObject(), f.expectedMember, i);
}

float& TableReportPart::enteredValue(const ReportCellFamily& f, int i) const
{
    ReportSession& s = session();
    return cellValue(s.layout(), s.recordObject(), f.enteredMember, i);
}

float& TableReportPart::upperExpectedValue(const ReportCellFamily& f, int i) const
{
    ReportSession& s = session();
    return cellValue(s.layout(), s.recordObject(), f.upperExpectedMember, i);
}

float& TableReportPart::upperEnteredValue(const ReportCellFamily& f, int i) const
{
    ReportSession& s = session();
    return cellValue(s.layout(), s.recordObject(), f.upperEnteredMember, i);
}

// A band-edge family is judged on both edges together, others on one value. The rule is passed in
// because finalisation uses the family's finalCheck and the recheck uses its recheck rule.
CellVerdict TableReportPart::verdict(const ReportCellFamily& f, int i, const CheckRule& rule) const
{
    if (f.isBandEdgePair())
        return judgeCell(f, rule, enteredValue(f, i), expectedValue(f, i), upperEnteredValue(f, i),
                         upperExpectedValue(f, i));
    return judgeCell(f, rule, enteredValue(f, i), expectedValue(f, i));
}

QString TableReportPart::finalisedExpectedText(const ReportCellFamily& f, int i) const
{
    if (f.isBandEdgePair())
        return q(bandEdgeText(bandEdgeExpected(expectedValue(f, i), f.scale),
                              bandEdgeExpected(upperExpectedValue(f, i), f.scale), f.finalForm));
    return q(displayValue(inEntryUnit(f, expectedValue(f, i)), f.finalForm));
}

// ---------------------------------------------------------------------------
// Load, navigation.

void TableReportPart::showNames()
{
    // A part built without addHeader has no name labels, and nothing is shown.
    if (!Label_FIO[1]) return;
    const RecordHead& r = session().head();
    // The header layout is kept in twips, while showHeaderLine expects pixels.
    const auto px = [](QPoint p) { return QPoint(twips(p.x()), twips(p.y())); };
    const auto shown = [](const FixedText& t) { return q(t.shown()); };
    const auto entry = [&](int i, const FixedText& t) {
        const auto k = static_cast<std::size_t>(i);
        return HeaderEntry{captions_[k], Label_FIO[k], px(header_.captionPlaces[k - 1]), px(header_.namePlaces[k - 1]),
                           shown(t)};
    };
    // The header's two lines, at the places the form gives them, inside the
    // window (the picture box may reach past its right edge).
    const int width = std::min(Picture1->width(), client()->width() - Picture1->x());
    // Both lines get the same limit. A picture 900 pixels wide at x = 20 in a window of 800 leaves
    // min(900, 780) = 780.
    showHeaderLine({entry(1, r.Surname), entry(2, r.FirstName), entry(3, r.Patronymic)}, tnr(12, true), width);
    showHeaderLine({entry(4, r.Group)}, tnr(12, true), width);
}

void TableReportPart::showModelParameters()
{
    if (Label36) Label36->setCaption(modelParameterText());
}

void TableReportPart::lockTables()
{
    // Locking stops input to the frame and disables the tick, but leaves the values and colours as
    // they are. A table without a tick or a frame is passed over.
    for (const auto& t : spec_.tables) {
        if (LabCheckBox* c = check1(t.table)) c->setEnabled(false);
        if (LabFrame* f = frame(t.table)) f->setInputEnabled(false);
    }
}

void TableReportPart::Form_Load()
{
    ReportSession& s = session();
    // The flag belongs to the session and may still be set from earlier checks, so it is cleared
    // before this part adds its own findings.
    s.MismatchFound = 0;
    if (Label36) Label36->setVisible(!spec_.modelLabelHiddenUntilComplete);
    showModelParameters();
    lockTables();
    showNames();
    for (auto& [stem, boxes] : boxes_)
        for (TextCell* b : boxes)
            if (b) b->setEnabled(false);
    show();
    if (s.ReviewMode == 1) {
        if (Command1) Command1->setEnabled(false);
        MnuСохр->setEnabled(false);
        // The result is not used: after a refused read the record is unchanged, and the fill below
        // shows what it already held.
        LoadReportFile(s);
        if (Label36) Label36->setVisible(true);
        showModelParameters();
        showNames();  // the names of the report just read
        // The fill is not typing: the record keeps the saved values, so the
        // verdicts are the ones given to them.
        fillExpected();
        // The fill has to come before the recheck, because it notes which boxes hold damaged
        // values, and paintChecked decides by that note whether a cell is compared at all.
        fillEntered();
        recheckWholePart();
    }
    // A file with values that could not have been typed gives its one
    // message in place of the deviation warning.
    if (!reportDamagedEntries()) warnIfMismatch();
}

// Also runs when the close box is used outside review, so both ways back to the bench lock the
// tables or leave them open alike.
void TableReportPart::Command1_Click()
{
    if (spec_.returnLocksTables) lockTables();
    hide();
    showBench();
}

void TableReportPart::Command3_Click()
{
    setVisible(false);
    // The other part is rechecked on arrival, so its colours follow the record as it stands now. A
    // null result means there is no part to recheck.
    if (TableReportPart* other = showOtherPart()) other->recheckWholePart();
}

// ---------------------------------------------------------------------------
// Finalisation, checks, review fill.

void TableReportPart::Check1_Click(int Index)
{
    ReportSession& s = session();
    const bool clears = spec_.finalisationClearsMismatch;
    // The two clearing tests differ when a click leaves the box unticked: with
    // clearMismatchBeforeTickTest the flag is reset even then, otherwise only a real tick resets
    // it.
    if (clears && spec_.clearMismatchBeforeTickTest) s.MismatchFound = 0;
    LabCheckBox* box = check1(Index);
    if (!box || box->value() != vbChecked) return;
    if (clears && !spec_.clearMismatchBeforeTickTest) s.MismatchFound = 0;
    try {
        // The tick is disabled with the frame, so a finalised table cannot be unticked by a
        // further click.
        frame(Index)->setInputEnabled(false);
        box->setEnabled(false);
        // Runs before the captions are made, so values it writes to the record are the ones the
        // labels show. If it raises an ArithmeticError, TableFilled is not set here, no expected
        // value is revealed by this tick and the checks are skipped.
        tableFinalised(Index);
        s.TableFilled[Index] = 1;
        for (const ReportCellFamily& f : spec_.families) {
            if (f.table != Index) continue;
            for (int i = f.firstIndex(); i <= f.lastIndex(); ++i) {
                // Neither the label nor the box is tested for null here, so addCell must have been
                // called for every index of each family in the table.
                expectedLabel(f.stem, i)->setCaption(finalisedExpectedText(f, i));
                if (!spec_.finalisationEnablesEveryBox) entryBox(f.stem, i)->setEnabled(true);
            }
        }
        // Needs TableFilled to be set already, or the table just ticked would be skipped. Tables
        // finalised earlier are judged again, which also restores the mismatch flag if it was
        // cleared above and their cells still fail.
        checkFinalisedTables();
        // This variant opens the boxes of all tables at once, including those not yet finalised,
        // and does so after the check; the other one opened just the ticked table's boxes in the
        // loop above.
        if (spec_.finalisationEnablesEveryBox)
            for (auto& [stem, boxes] : boxes_)
                for (TextCell* b : boxes)
                    if (b) b->setEnabled(true);
        if (spec_.chime == FinalisationChime::PartComplete) {
            bool complete = true;
            // With tables 1, 2 and 3, ticks on 1 and 3 leave this false, and the tick on 2
            // completes the part. Each table in the spec needs its check box, since the pointer is
            // used untested.
            for (const auto& t : spec_.tables) complete = complete && check1(t.table)->value() == vbChecked;
            if (complete) {
                if (Label36) Label36->setVisible(true);
                playChime();
            }
        } else {
            playChime();
        }
        if (spec_.warnAfterFinalisation) warnIfMismatch();
    } catch (const ArithmeticError&) {
        MsgBox(reportparttext::finalisationError, MsgButtons::OK, MsgIcon::Critical, reportparttext::errorTitle);
        MnuRet->setVisible(true);
    }
}

void TableReportPart::checkFinalisedTables()
{
    ReportSession& s = session();
    // The try block encloses all tables, so an ArithmeticError in one cell ends the whole check
    // with a single message; cells after it keep the colour they had.
    try {
        for (const auto& [table, steps] : finalSteps_) {
            if (s.TableFilled[table] != 1) continue;
            for (const CellStep& c : steps) {
                if (!c.compare) continue;
                CellVerdict v = verdict(*c.family, c.index, c.family->finalCheck);
                paintVerdict(entryBox(c.family->stem, c.index), v.color);
                // The flag is only raised here, so a later cell that passes cannot hide an earlier
                // failure.
                if (v.mismatch) s.MismatchFound = -1;
            }
        }
    } catch (const ArithmeticError&) {
        reportCheckError();
    }
}

void TableReportPart::paintChecked(const CellStep& c, const CheckRule& rule)
{
    if (!c.compare) return;
    TextCell* box = entryBox(c.family->stem, c.index);
    // A saved value that could not have been typed is failed, not compared:
    // red, and the flag as for any failure against a positive expected value.
    if (isDamagedEntry(box)) {
        paintEntry(box, kColorLightRed);
        // The flag needs a positive expected value: with 0 the box turns red but no mismatch is
        // recorded, and a NaN also compares as not positive. For band edges one positive edge is
        // enough, so 0 and 5 raise it.
        bool positive = expectedValue(*c.family, c.index) > 0;
        if (c.family->isBandEdgePair()) positive = positive || upperExpectedValue(*c.family, c.index) > 0;
        if (positive) session().MismatchFound = -1;
        return;
    }
    CellVerdict v = verdict(*c.family, c.index, rule);
    paintVerdict(box, v.color);
    if (v.mismatch) session().MismatchFound = -1;
}

void TableReportPart::recheckWholePart()
{
    try {
        for (const auto& rows : recheckRows_)
            for (const auto& row : rows) {
                // The whole row is enabled before any cell in it is judged, including cells that
                // are not compared. If a judgement then raises an ArithmeticError, this row is
                // open for input, while the rows after it are not reached.
                if (spec_.recheckEnablesBoxes)
                    for (const CellStep& c : row) entryBox(c.family->stem, c.index)->setEnabled(true);
                for (const CellStep& c : row) paintChecked(c, c.family->recheck);
            }
    } catch (const ArithmeticError&) {
        reportCheckError();
    }
}

// For a band-edge pair one damaged edge is enough to count the whole cell as damaged.
bool TableReportPart::expectedDamaged(const ReportCellFamily& f, int i) const
{
    if (isDamagedValue(expectedValue(f, i))) return true;
    return f.isBandEdgePair() && isDamagedValue(upperExpectedValue(f, i));
}

void TableReportPart::fillExpected()
{
    for (const ReportCellFamily& f : spec_.families)
        for (int i = f.firstIndex(); i <= f.lastIndex(); ++i) {
            LabLabel* label = expectedLabel(f.stem, i);
            if (f.isBandEdgePair()) {
                const QString text = q(bandEdgeText(bandEdgeExpected(expectedValue(f, i), f.scale),
                                                    bandEdgeExpected(upperExpectedValue(f, i), f.scale), f.reviewForm));
                label->setCaption(fitToWidth(text, label));
                // The tooltip carries the full text only when the label had to cut it; for a text
                // that fits, any earlier tooltip is removed.
                label->setToolTip(text == label->caption() ? QString() : text);
            } else {
                fillExpectedLabel(label, inEntryUnit(f, expectedValue(f, i)), f.reviewForm);
            }
            // A damaged expected value is red, as is its entry.
            if (expectedDamaged(f, i)) label->setForeColor(qbColor(kColorLightRed));
        }
}

void TableReportPart::fillEntered()
{
    for (const ReportCellFamily& f : spec_.families)
        for (int i = f.firstIndex(); i <= f.lastIndex(); ++i) {
            TextCell* b = entryBox(f.stem, i);
            if (f.isBandEdgePair()) {
                const ReviewedEntry e = reviewedBandEdges(enteredValue(f, i), upperEnteredValue(f, i), f.reviewForm, f.entry);
                // The pair's text serves as its general form too, so a box too narrow for it shows
                // that same text cut.
                fillEnteredBox(b, e, q(e.text));
            } else {
                fillEnteredBox(b, enteredValue(f, i), f.reviewForm, f.entry);
            }
            // No verdict against an expected value that is no number.
            if (expectedDamaged(f, i)) markDamaged(b);
            // With this setting off, the fill leaves the boxes disabled as Form_Load set them, and
            // it is up to the recheck whether they open.
            if (spec_.reviewFillEnablesBoxes) b->setEnabled(true);
        }
}

}  // namespace lab
