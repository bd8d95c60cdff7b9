#include "shell/ui/ReportPart.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/core/ReportSession.h"
#include "shell/ui/ShellMenus.h"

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

}  // namespace lab
