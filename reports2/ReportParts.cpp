/*
 * Builds the report parts from configuration data, fills and checks them against the session's
 * record, and moves between them and the bench. ReportParts holds one lazily loaded ReportPart2
 * per part. Opening a part loads and shows it, hides the bench, then runs the fill and after it
 * the check. The labels made in the constructor are kept in two maps keyed by cell and index, and
 * both routines reach the screen only through those maps. The parts share the session: its
 * ReviewMode picks the routines and its MismatchFound carries a failed comparison from one part to
 * the next.
 */
#include "reports2/ReportParts.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/ReportSession.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>

namespace lab::reports2 {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Same order as captions_, fio_ and the names array in Form_Load, which are all walked with one
// index.
const QString kHeaderCaptions[] = {QStringLiteral("Фамилия:"), QStringLiteral("Имя"), QStringLiteral("Отчество"),
                                   QStringLiteral("Группа:")};

}  // namespace

// config_ is a reference into the owner's vector of parts, so that vector must not be resized
// while a form exists.
ReportPart2::ReportPart2(ReportParts& owner, int index, const ReportPartServices& services, QWidget* parent)
    : ReportPartForm(services, parent), owner_(owner), index_(index), config_(owner.config(index))
{
    const ReportSession& s = owner.session();
    cells_ = std::make_unique<BoundCells>(config_.cells, s.layout());
    setObjectName(config_.formName);
    FormAttributes form = config_.attributes;
    form.clientTwips = QSize(config_.clientWidth, config_.clientHeight);
    setAttributes(form);

    // The connections from mnuПеч to this form are dropped first, so that the click handler runs
    // from the lambda once the page size is set, and not a second time without it.
    if (config_.presetA4 && services_.printer) {
        disconnect(mnuПеч, nullptr, this, nullptr);
        connect(mnuПеч, &QAction::triggered, this, [this] {
            services_.printer->printer().setPageSize(QPageSize(QPageSize::A4));
            mnuПеч_Click();
        });
    }
    mnuOK->setObjectName(config_.exitName);
    MnuОтчёт->setObjectName(config_.reportMenuName);
    MnuExp = new QAction(config_.experimentCaption, this);
    MnuExp->setObjectName(config_.experimentName);
    menuBar()->insertAction(MnuRet, MnuExp);
    connect(MnuExp, &QAction::triggered, this, &ReportPart2::MnuExp_Click);
    // Each item is inserted before MnuСохр, so the menu keeps the order of the list. Target and
    // flag are copied into the lambda, which runs long after the loop has ended.
    for (const PartSwitch& sw : owner.switchesOf(index)) {
        auto* a = new QAction(sw.caption, this);
        a->setObjectName(sw.name);
        MnuОтчёт->insertAction(MnuСохр, a);
        const int to = sw.target;
        const bool fill = sw.fillsTarget;
        connect(a, &QAction::triggered, this, [this, to, fill] { owner_.switchTo(index_, to, fill); });
        switches.push_back(a);
    }
    onCloseBox = [this] { owner_.backToBench(index_); };

    // Picture1 holds everything that is printed.
    auto* picture = picture_ = new QWidget(client());
    picture->setObjectName(QStringLiteral("Picture1"));
    setTwipsGeometry(picture, 0, 0, config_.clientWidth, config_.clientHeight);
    const QFont bold = vbFont(QStringLiteral("Times New Roman"), 12, true);
    auto headerLabel = [&](const QString& name, const QString& text, std::uint32_t color, int at) {
        auto* l = new LabLabel(name, picture);
        l->setFont(bold);
        l->setForeColor(vbColor(color));
        l->setCaption(text);
        if (config_.headerOnOneLine) l->setAutoSize(true);
        l->adjustSize();
        // Needs nine places in config_.header; a shorter list throws here.
        const HeaderPlace p = config_.header.at(static_cast<std::size_t>(at));
        moveTwips(l, p.left, p.top);
        return l;
    };
    LabLabel* title = headerLabel(QStringLiteral("Label1"), config_.title, 0x000000FF, 0);
    if (config_.titleOnOneLine) {
        title->setWordWrap(false);
        title->adjustSize();
    }
    // Caption i takes place 1 + 2i and its value 2 + 2i: for i = 3 these are places 7 and 8,
    // Label5 and Label_FIO(4). The values stay blank until Form_Load.
    for (int i = 0; i < 4; ++i) {
        captions_.push_back(headerLabel(QStringLiteral("Label%1").arg(i + 2), kHeaderCaptions[i], 0x00FF0000, 1 + 2 * i));
        fio_.push_back(headerLabel(QStringLiteral("Label_FIO(%1)").arg(i + 1), QString(), 0x000000FF, 2 + 2 * i));
    }

    for (const PartFrame& f : config_.frames) {
        const QFont cellFont = vbFont(QStringLiteral("Times New Roman"), f.cellPoints);
        auto* frame = new LabFrame(f.name, f.caption, picture);
        frame->setFont(bold);
        frame->setForeColor(vbColor(0x000000FF));
        setTwipsGeometry(frame, f.left, f.top, f.width, f.height);
        frames_.push_back(frame);
        for (const EntryHeading& h : f.headings) {
            auto* l = new LabLabel(h.name, frame);
            l->setFont(vbFont(QStringLiteral("Times New Roman"), h.points));
            l->setBorderStyle(1);
            l->setAlignmentVb(2);
            l->setForeColor(windowText());  // not the frame caption's red
            l->setCaption(h.text);
            setTwipsGeometry(l, h.left, h.top, h.width, h.height);
        }
        for (const CellPlace& c : f.cells) {
            const ReportCell& cell = config_.cells.at(static_cast<std::size_t>(c.visit.cell));
            auto make = [&](const std::string& name, int left, int top) {
                auto* l = new LabLabel(q(name), frame);
                l->setFont(cellFont);
                l->setBorderStyle(1);
                l->setAlignmentVb(2);
                l->setForeColor(windowText());
                l->setCaption(c.initialText);
                setTwipsGeometry(l, left, top, c.width, c.height);
                return l;
            };
            // The key is the cell's position in config_.cells plus the element index, the same
            // pair the fill and check results carry in their visits.
            const std::pair<int, int> key{c.visit.cell, c.visit.index};
            if (config_.expectedLabels)
                expected_[key] = make(cell.expectedLabel(c.visit.index), c.expectedLeft, c.top);
            // Zero is a real position for enteredTop, so only a negative value falls back to the
            // expected label's top.
            entered_[key] = make(cell.enteredLabel(c.visit.index), c.enteredLeft, c.enteredTop >= 0 ? c.enteredTop : c.top);
        }
    }
    // Cells without labels of their own use those of the placed cell of
    // their stem.
    const auto& cells = config_.cells;
    // Example: cells 0 and 1 share a stem and only cell 0 is placed, with indexes 1 to 3. Then {1,
    // 2} points at the label of {0, 2}, and whichever of the two cells is written last decides
    // what that label shows. A cell with no placed partner stays out of the maps, and the routines
    // pass over it.
    for (int c = 0; c < int(cells.size()); ++c) {
        const ReportCell& cell = cells[std::size_t(c)];
        for (int i = cell.first; i <= cell.last; ++i) {
            if (entered_.count({c, i})) continue;
            for (int o = 0; o < int(cells.size()); ++o) {
                if (o == c || cells[std::size_t(o)].stem != cell.stem || !entered_.count({o, i})) continue;
                // Both lookups come after a count test, because operator[] on a missing key would
                // insert a null label.
                entered_[{c, i}] = entered_[{o, i}];
                if (expected_.count({o, i})) expected_[{c, i}] = expected_[{o, i}];
                break;
            }
        }
    }
}

// Clearing MismatchFound has to come before the warning step, or a mismatch left by another part
// would still be reported on this load. The names are read from the record here, not in the
// constructor.
void ReportPart2::Form_Load()
{
    ReportSession& s = session();
    if (config_.clearMismatchOnLoad) s.MismatchFound = 0;
    if (s.ReviewMode == 1) MnuСохр->setEnabled(false);
    show();
    // The whole fixed-length names; a long one pushes what follows it aside.
    const RecordHead& h = s.head();
    const FixedText* names[] = {&h.Surname, &h.FirstName, &h.Patronymic, &h.Group};
    std::vector<HeaderEntry> first, second;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Surname, first name and patronymic form one line and the group another, so a long name
        // shifts only its own line. For i = 2 the places are 5 and 6.
        const HeaderPlace c = config_.header.at(1 + 2 * k), n = config_.header.at(2 + 2 * k);
        HeaderEntry e{captions_[k], fio_[k], QPoint(twips(c.left), twips(c.top)), QPoint(twips(n.left), twips(n.top)),
                      q(names[i]->shown())};
        (i < 3 ? first : second).push_back(e);
    }
    const QFont bold = vbFont(QStringLiteral("Times New Roman"), 12, true);
    showHeaderLine(first, bold, picture_->width());
    showHeaderLine(second, bold, picture_->width());
    if (config_.warnOnLoad) warnIfMismatch();
}

void ReportPart2::MnuExp_Click() { owner_.backToBench(index_); }

// Null when the cell has no such label, which is the case for every cell if the part is configured
// without expected labels. Callers must test the result.
LabLabel* ReportPart2::expectedLabel(CellVisit v) const
{
    auto it = expected_.find({v.cell, v.index});
    return it == expected_.end() ? nullptr : it->second;
}

LabLabel* ReportPart2::enteredLabel(CellVisit v) const
{
    auto it = entered_.find({v.cell, v.index});
    return it == entered_.end() ? nullptr : it->second;
}

LabFrame* ReportPart2::frame(const QString& name) const
{
    for (LabFrame* f : frames_)
        if (f->objectName() == name) return f;
    return nullptr;
}

// Writes the texts for the visits of the routine and returns true if at least one value was
// damaged. The texts are set before the damage test, so a damaged cell still shows what the fill
// produced.
bool ReportPart2::runFillOf(const PartRoutine& r)
{
    const ReportSession& s = session();
    bool damaged = false;
    for (const FilledCell& f : runFill(*cells_, r, s.recordObject(), s.TableFilled, decimalSeparator())) {
        LabLabel* e = enteredLabel(f.visit);
        LabLabel* p = expectedLabel(f.visit);
        if (e) e->setCaption(q(f.enteredText));
        if (p) p->setCaption(q(f.expectedText));
        if (!f.damaged) continue;
        // Red whether or not the check reaches the cell.
        damaged = true;
        for (LabLabel* l : {e, p})
            if (l) l->setForeColor(qbColor(kColorLightRed));
    }
    return damaged;
}

// Recolours only the entered labels; the expected ones keep the colour the fill left. A visit
// without a label is skipped on screen, but the mismatch, failure and damage results still cover
// the whole run.
bool ReportPart2::runCheckOf(const PartRoutine& r, const CheckRule& rule)
{
    ReportSession& s = session();
    const PartCheck c = runCheck(*cells_, r, s.recordObject(), s.TableFilled, rule);
    for (const CheckedVisit& v : c.colors) {
        LabLabel* e = enteredLabel(v.visit);
        if (!e) continue;
        e->setForeColor(qbColor(v.color));
        // The tooltip follows each check: a red cell shows the expected value
        // it was judged against now, a cell judged otherwise none.
        if (config_.expectedTooltipOnFail)
            e->setToolTip(v.color == kColorLightRed ? q(vbStr(cells_->expected(s.recordObject(), v.visit))) : QString());
    }
    // Only ever set here, never reset, so a later part that passes does not erase an earlier
    // part's mismatch.
    if (c.mismatch) s.MismatchFound = -1;
    if (c.failed) reportCheckError();
    return c.damaged > 0;
}

// The fill goes first because it sets the texts and the red of damaged cells, and the check then
// has the last word on the entered labels it visits. Both results are stored before they are
// combined, so damage met in the fill does not skip the check. In review without a reviewRule, the
// review routines run with the ordinary rule.
void ReportPart2::fillAndCheck(bool review)
{
    const bool filledDamaged = runFillOf(review ? config_.reviewFill : config_.fill);
    const bool checkedDamaged = runCheckOf(review ? config_.reviewCheck : config_.check,
                                           review && config_.reviewRule ? *config_.reviewRule : config_.rule);
    // One message for the whole file, whichever part meets its damage first.
    if (filledDamaged || checkedDamaged) reportDamagedRecord(session());
}

ReportParts::ReportParts(std::vector<ReportPartConfig> parts, std::map<int, std::vector<PartSwitch>> switches,
                         ReportSession& session, ReportBench& bench, ReportPartServices services)
    : parts_(std::move(parts)), switches_(std::move(switches)), session_(session), bench_(bench),
      services_(std::move(services))
{
    // Overrides any session passed in with the services, so the forms and this class work on the
    // same one. It must be set before a form is created from services_.
    services_.session = &session_;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // Parts are numbered from 1 and holders from 0. The index is captured by value because the
        // factory runs later, when the form is first needed.
        const int index = static_cast<int>(i) + 1;
        holders_.push_back(std::make_unique<FormHolder<ReportPart2>>(
            [this, index] { return new ReportPart2(*this, index, services_); }));
    }
}

ReportParts::~ReportParts() = default;

const std::vector<PartSwitch>& ReportParts::switchesOf(int part) const
{
    // A static empty list lets the function return a reference for a part without switches, and
    // the map is not changed by the lookup.
    static const std::vector<PartSwitch> none;
    auto it = switches_.find(part);
    return it == switches_.end() ? none : it->second;
}

// May create the form, unlike form(), which only looks. Part 0 or a number past the last throws.
ReportPart2* ReportParts::get(int part) { return holders_.at(static_cast<std::size_t>(part - 1))->get(); }

ReportPart2* ReportParts::form(int part) const
{
    const auto& h = *holders_.at(static_cast<std::size_t>(part - 1));
    return h.isLoaded() ? h.peek() : nullptr;
}

// The fill and check run on each opening, so a part that stayed loaded picks up values entered
// since. ReviewMode is read after the load step.
void ReportParts::open(int part)
{
    ReportPart2* f = get(part);  // the load step, with its warning, over the bench
    f->show();
    bench_.hideBench();
    f->fillAndCheck(session_.ReviewMode == 1);
    if (config(part).disableFramesAfterOpening)
        for (const PartFrame& fr : config(part).frames)
            if (LabFrame* lf = f->frame(fr.name)) lf->setInputEnabled(false);
}

// Leaves the bench as it is. Without fill, the target keeps the texts and colours of its last
// fill, or its initial ones if it has had none.
void ReportParts::switchTo(int from, int to, bool fill)
{
    if (ReportPart2* f = form(from)) f->setVisible(false);
    ReportPart2* target = get(to);
    target->show();
    if (fill) target->fillAndCheck(session_.ReviewMode == 1);
}

// The part is hidden, not unloaded, so its labels keep their state.
void ReportParts::backToBench(int part)
{
    if (ReportPart2* f = form(part)) f->setVisible(false);
    bench_.showBench();
}

// A part number out of range throws, and the parts after it in the order then stay loaded.
void ReportParts::unload(const std::vector<int>& order)
{
    for (int p : order) holders_.at(static_cast<std::size_t>(p - 1))->unload();
}

}  // namespace lab::reports2
