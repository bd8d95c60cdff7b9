/*
 * Carries what the report parts share: saving and loading with their messages, the menu, cells
 * whose values may not fit or may be damaged, and the layout of the header line. damaged_ links
 * the entry methods: fillEnteredBox and markDamaged put boxes into it, and reportDamagedEntries
 * tests it, so the boxes are to be filled before that question is asked.
 */
#include "shell/ui/ReportPart.h"

#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/ReportSession.h"
#include "shell/core/ReviewValue.h"
#include "shell/ui/ShellMenus.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace lab {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

bool SaveReportFile(ReportSession& session)
{
    RecordFileStatus s = session.writeReport();
    if (s == RecordFileStatus::Ok) return true;
    // A folder or a FIFO in the report's place is named as such.
    const std::string text =
        s == RecordFileStatus::Foreign ? recordFileMessage(s, session.ReportFileName) : reporttext::kCannotCreate;
    MsgBox(q(text), MsgButtons::OK, MsgIcon::Critical, q(reporttext::kErrorTitle));
    return false;
}

bool LoadReportFile(ReportSession& session)
{
    if (session.SavedReportFileName.empty()) {
        MsgBox(q(reporttext::kNoSavedFile));
        return false;
    }
    RecordFileStatus s = session.readReport();
    if (s == RecordFileStatus::Ok) return true;
    MsgBox(q(recordFileMessage(s, session.SavedReportFileName)), MsgButtons::OK, MsgIcon::Critical,
           q(reporttext::kErrorTitle));
    return false;
}

namespace {
// The width a widget has for one line of its text.
int textWidth(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QMargins m = e->textMargins();
        const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        // A box 100 pixels wide with no text margins and a frame of 2 has 100 - 2 * 2 - 4 = 92
        // pixels for its text.
        return e->contentsRect().width() - m.left() - m.right() - 2 * frame - 4;  // QLineEdit's own margin
    }
    return w->contentsRect().width();
}

bool fits(const QString& text, const QWidget* w)
{
    return QFontMetrics(w->font()).horizontalAdvance(text) <= textWidth(w);
}
}  // namespace

QString fitToWidth(const QString& text, const QWidget* widget)
{
    if (fits(text, widget)) return text;
    return QFontMetrics(widget->font()).elidedText(text, Qt::ElideRight, std::max(0, textWidth(widget)));
}

void paintVerdict(TextCell* cell, int color)
{
    // A negative color means no verdict: the cell keeps the colour it has.
    if (cell && color >= 0) cell->setForeColor(qbColor(color));
}

ReportPartForm::ReportPartForm(const ReportPartServices& services, QWidget* parent)
    : LabForm(parent), services_(services)
{
    // A part's usual window; the program's part declares its own.
    FormAttributes form;
    form.caption = QString();
    form.border = BorderStyle::FixedSingle;
    form.startUp = StartUpPosition::CenterScreen;
    setAttributes(form);
    setBackColor(vbColor(0x00E0E0E0));
    QMenuBar* bar = menuBar();
    mnuПеч = bar->addAction(QStringLiteral("Печать"));
    mnuПеч->setObjectName(QStringLiteral("mnuПеч"));
    connect(mnuПеч, &QAction::triggered, this, &ReportPartForm::mnuПеч_Click);
    mnuOK = bar->addAction(QStringLiteral("Выход"));
    mnuOK->setObjectName(QStringLiteral("mnuOK"));
    connect(mnuOK, &QAction::triggered, this, &ReportPartForm::mnuOK_Click);
    MnuRet = bar->addAction(QStringLiteral("На регистрационную форму"));
    MnuRet->setObjectName(QStringLiteral("MnuRet"));
    connect(MnuRet, &QAction::triggered, this, &ReportPartForm::MnuRet_Click);
    MnuОтчёт = bar->addMenu(QStringLiteral("Отчёт"));
    MnuОтчёт->setObjectName(QStringLiteral("MnuОтчёт"));
    MnuСохр = MnuОтчёт->addAction(QStringLiteral("Сохранить"));
    MnuСохр->setObjectName(QStringLiteral("MnuСохр"));
    connect(MnuСохр, &QAction::triggered, this, &ReportPartForm::MnuСохр_Click);
}

void ReportPartForm::mnuПеч_Click()
{
    if (MsgBox(reportparttext::printQuestion, MsgButtons::YesNo, MsgIcon::None, reportparttext::printTitle) !=
        MsgResult::Yes)
        return;
    if (!services_.printer) return;
    if (services_.printer->printWindow(this) == PrintOutcome::Failed)
        MsgBox(reportparttext::printFailed, MsgButtons::OK, MsgIcon::Critical, reportparttext::errorTitle);
}

void ReportPartForm::mnuOK_Click()
{
    if (!confirmUnlessReview(session().ReviewMode, reportparttext::exitQuestion, reportparttext::exitTitle)) return;
    if (services_.endProgram) services_.endProgram();
}

void ReportPartForm::MnuRet_Click()
{
    if (!confirmUnlessReview(session().ReviewMode, reportparttext::returnQuestion, reportparttext::returnTitle))
        return;
    if (services_.returnToRegistration) services_.returnToRegistration();
}

void ReportPartForm::MnuСохр_Click()
{
    // Set before the write, so that the head already carries the flag when writeReport runs; -1 is
    // VB's True.
    session().head().SavedFlag = -1;
    if (SaveReportFile(session()))
        MsgBox(q(reporttext::kSaved), MsgButtons::OK, MsgIcon::Information, q(reporttext::kSavedTitle));
}

void ReportPartForm::paintEntry(TextCell* box, int color) const
{
    // Damage outranks the verdict: a damaged box is painted light red whatever color is passed in.
    paintVerdict(box, isDamagedEntry(box) ? kColorLightRed : color);
}

// Tries the display form first. When there is none, or it is wider than the label, the vbStr form
// is shown, cut to the width if need be, with the uncut text as tooltip. The normal path empties
// the tooltip, so none stays from an earlier fill.
void ReportPartForm::fillExpectedLabel(LabLabel* label, float v, DisplayForm form)
{
    const std::optional<std::string> shown = displayValueIfAny(v, form, decimalSeparator());
    const QString text = shown ? q(*shown) : QString();
    if (shown && fits(text, label)) {
        label->setCaption(text);
        label->setToolTip(QString());
        return;
    }
    const QString general = q(vbStr(v));
    label->setCaption(fitToWidth(general, label));
    label->setToolTip(general);
}

void ReportPartForm::fillEnteredBox(TextCell* box, float v, DisplayForm form, const NumericFieldRules& rules)
{
    fillEnteredBox(box, reviewedEntry(v, form, rules), q(vbStr(v)));
}

// An entry too wide for the box is replaced by general, itself cut to the width, while the tooltip
// holds general in full. Whether the box counts as damaged depends on e.typeable alone, not on the
// fit.
void ReportPartForm::fillEnteredBox(TextCell* box, const ReviewedEntry& e, const QString& general)
{
    QString text = q(e.text);
    box->setToolTip(QString());
    if (!fits(text, box)) {
        box->setToolTip(general);
        text = fitToWidth(general, box);
    }
    // Not typing: the box's change handler does not run.
    auto handler = std::move(box->onChange);
    // A moved-from std::function is in an unspecified state, so the handler is cleared explicitly
    // before setText.
    box->onChange = nullptr;
    box->setText(text);
    box->setCursorPosition(0);
    box->onChange = std::move(handler);
    if (e.typeable) {
        damaged_.erase(box);
    } else {
        damaged_.insert(box);
        paintVerdict(box, kColorLightRed);
    }
}

void ReportPartForm::markDamaged(TextCell* box)
{
    damaged_.insert(box);
    paintVerdict(box, kColorLightRed);
}

// The result says whether this part has damaged boxes, not whether a message appeared:
// reportDamagedRecord stays silent when noteDamagedValues returns false.
bool ReportPartForm::reportDamagedEntries()
{
    if (damaged_.empty()) return false;
    reportDamagedRecord(session());
    return true;
}

bool reportDamagedRecord(ReportSession& session)
{
    if (!noteDamagedValues(session)) return false;
    // The file under review (a record of ordinary work is the one it saves to).
    const std::string& file = session.ReviewMode == 1 ? session.SavedReportFileName : session.ReportFileName;
    MsgBox(q(damagedRecordMessage(file)), MsgButtons::OK, MsgIcon::Critical, reportparttext::errorTitle);
    return true;
}

void ReportPartForm::warnIfMismatch()
{
    if (session().MismatchFound == -1) MsgBox(reportparttext::deviation);
}

void ReportPartForm::reportCheckError()
{
    MsgBox(reportparttext::checkError, MsgButtons::OK, MsgIcon::Critical, reportparttext::errorTitle);
}

// With another UnloadMode, or with no onCloseBox set, Cancel is left as it came.
void ReportPartForm::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // The close box would leave the program with every window hidden: the
    // part goes back where the student came from instead.
    if (UnloadMode == vbFormControlMenu && onCloseBox) {
        Cancel = 1;
        onCloseBox();
    }
}

namespace {

// Used for measuring only; the label is given the text with its blanks, so it can come out wider
// than measured and is cut back in showHeaderLine.
QString withoutTrailingBlanks(QString t)
{
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

}  // namespace

// Lays captions and names out in one row meant to end within width. A caption is pushed right only
// as far as the name before it needs, then the row moves left by its overflow, and only if that is
// not enough does the name font shrink. Positions start from captionPlace and namePlace, not from
// where the widgets are now, so repeated calls do not add up shifts.
void showHeaderLine(const std::vector<HeaderEntry>& line, const QFont& nameFont, int width)
{
    if (line.empty()) return;
    // A blank's width between a name and the next caption.
    const int gap = QFontMetrics(nameFont).horizontalAdvance(QLatin1Char(' '));
    // One routine both measures and places: with apply false no widget is touched and only the
    // right end is returned, so the last call uses the same arithmetic the loop measured with.
    const auto place = [&](double scale, bool apply) {
        QFont f = nameFont;
        f.setPointSizeF(nameFont.pointSizeF() * scale);
        const QFontMetrics fm(f);
        int shift = 0, end = 0;
        std::vector<int> shifts;
        for (const HeaderEntry& e : line) {
            const int left = e.captionPlace.x() + shift;
            // shift accumulates along the row. With a gap of 4, a name ending at 130 and the next
            // caption due at 120, shift grows by 130 + 4 - 120 = 14, and the later entries start
            // at least 14 further right.
            if (!shifts.empty() && end + gap > left) shift += end + gap - left;
            shifts.push_back(shift);
            end = e.namePlace.x() + shift + fm.horizontalAdvance(withoutTrailingBlanks(e.text));
        }
        // A label is a pixel wider than its text's advance, rounded up.
        end += 2;
        // Leftwards as far as the line overflows, never past the edge.
        const int back = std::min(std::max(0, end - width), line.front().captionPlace.x());
        // For a width of 600, an end of 630 and a first caption at 20, back is min(30, 20) = 20;
        // the row still ends at 610, so a smaller font is tried.
        if (apply) {
            for (std::size_t k = 0; k < line.size(); ++k) {
                const HeaderEntry& e = line[k];
                const int dx = shifts[k] - back;
                e.caption->move(e.captionPlace.x() + dx, e.captionPlace.y());
                e.name->setFont(f);
                e.name->setCaption(e.text);
                e.name->adjustSize();
                // The name's line keeps the height of its caption.
                const int top = e.namePlace.y() + (e.caption->height() - e.name->height()) / 2;
                e.name->move(e.namePlace.x() + dx, scale < 1 ? top : e.namePlace.y());
                // Never over the next caption, whatever its blanks.
                if (k + 1 < line.size()) {
                    const int next = line[k + 1].captionPlace.x() + shifts[k + 1] - back;
                    e.name->resize(std::max(1, std::min(e.name->width(), next - e.name->x())), e.name->height());
                }
            }
        }
        return end - back;
    };
    // Each step takes 3 percent off, at most 40 times, which stops near 0.30 of the original size.
    // A row still too wide then is placed at that size.
    double scale = 1;
    for (int step = 0; step < 40 && place(scale, false) > width; ++step) scale *= 0.97;
    place(scale, true);
}

}  // namespace lab
