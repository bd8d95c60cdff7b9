#include "shell/ui/ReportPart.h"

#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/core/ReportSession.h"
#include "shell/ui/ShellMenus.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

namespace lab {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

bool SaveReportFile(ReportSession& session)
{
    RecordFileStatus s = session.writeReport();
    if (s == RecordFileStatus::Ok) return true;
    MsgBox(q(reporttext::kCannotCreate), MsgButtons::OK, MsgIcon::Critical, q(reporttext::kErrorTitle));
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

void paintVerdict(TextCell* cell, int color)
{
    if (cell && color >= 0) cell->setForeColor(qbColor(color));
}

ReportPartForm::ReportPartForm(const ReportPartServices& services, QWidget* parent)
    : LabForm(parent), services_(services)
{
    setTitleButtons(false, false, true);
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
    session().head().SavedFlag = -1;
    if (SaveReportFile(session()))
        MsgBox(q(reporttext::kSaved), MsgButtons::OK, MsgIcon::Information, q(reporttext::kSavedTitle));
}

void ReportPartForm::warnIfMismatch()
{
    if (session().MismatchFound == -1) MsgBox(reportparttext::deviation);
}

void ReportPartForm::reportCheckError()
{
    MsgBox(reportparttext::checkError, MsgButtons::OK, MsgIcon::Critical, reportparttext::errorTitle);
}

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

QString withoutTrailingBlanks(QString t)
{
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

}  // namespace

void showHeaderLine(const std::vector<HeaderEntry>& line, const QFont& nameFont, int width)
{
    if (line.empty()) return;
    // A blank's width between a name and the next caption.
    const int gap = QFontMetrics(nameFont).horizontalAdvance(QLatin1Char(' '));
    const auto place = [&](double scale, bool apply) {
        QFont f = nameFont;
        f.setPointSizeF(nameFont.pointSizeF() * scale);
        const QFontMetrics fm(f);
        int shift = 0, end = 0;
        std::vector<int> shifts;
        for (const HeaderEntry& e : line) {
            const int left = e.captionPlace.x() + shift;
            if (!shifts.empty() && end + gap > left) shift += end + gap - left;
            shifts.push_back(shift);
            end = e.namePlace.x() + shift + fm.horizontalAdvance(withoutTrailingBlanks(e.text));
        }
        // A label is a pixel wider than its text's advance, rounded up.
        end += 2;
        // Leftwards as far as the line overflows, never past the edge.
        const int back = std::min(std::max(0, end - width), line.front().captionPlace.x());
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
    double scale = 1;
    for (int step = 0; step < 40 && place(scale, false) > width; ++step) scale *= 0.97;
    place(scale, true);
}

}  // namespace lab
