/*
 * Takes the student's names and starts either new work or a review on the shared ReportSession.
 * The constructor builds the fields and installs defaults for folder, folderProblem and
 * chooseSavedReport; Form_Load then fills the form, so a replaced folder has to be in place before
 * loading to be shown. Both click handlers end alike: the session is set up, the form hides, and
 * the callback runs last, so onNewWork and onReview find the session ready.
 */
#include "shell/ui/Registration.h"

#include "platform/core/SafeName.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/VbColor.h"
#include "shell/core/ReportSession.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lab {

// Trims both names, joins them with an underscore and counts up from 2 until no such file exists.
// For group A1 and surname B, which need no replacing, with A1_B.pes and A1_B_2.pes present, the
// result is A1_B_3.pes. The name is only looked up, not reserved: no file is created here.
QString reportFileNameFor(const QString& folder, const QString& group, const QString& surname)
{
    if (folder.isEmpty()) return QString();
    const QString base =
        QString::fromStdString(makeSafeFileName((group.trimmed() + QLatin1Char('_') + surname.trimmed()).toStdString()));
    QDir dir(folder);
    QString name = dir.filePath(base + QStringLiteral(".pes"));
    for (int n = 2; QFileInfo::exists(name); ++n) name = dir.filePath(base + QStringLiteral("_%1.pes").arg(n));
    return name;
}

namespace {
// Places a caption and its edit box as one row; top is the box's, and the caption sits 45 twips
// lower. QLineEdit cuts text set by code to maxLength as well as typed text.
QLineEdit* field(QWidget* parent, const char* name, const QString& caption, int top, int maxLength)
{
    auto* l = new QLabel(caption, parent);
    setTwipsGeometry(l, 360, top + 45, 1800, 315);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    setTwipsGeometry(e, 2280, top, 4560, 375);
    l->setBuddy(e);
    return e;
}
}  // namespace

FrmRegistration::FrmRegistration(ReportSession& session, QWidget* parent) : LabForm(parent), session_(session)
{
    setObjectName(QStringLiteral("FrmRegistration"));
    FormAttributes form;
    form.caption = registrationtext::title;
    form.border = BorderStyle::FixedSingle;
    form.startUp = StartUpPosition::CenterScreen;
    form.clientTwips = QSize(7200, 4440);
    setAttributes(form);
    folder = reportsDir();

    auto* head = new QLabel(QStringLiteral("Регистрация студента"), client());
    QFont f(QStringLiteral("Times New Roman"), 12);
    f.setBold(true);
    head->setFont(f);
    head->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(head, 0, 120, 7200, 375);

    TextSurname = field(client(), "TextSurname", QStringLiteral("Фамилия:"), 600, 20);
    TextFirstName = field(client(), "TextFirstName", QStringLiteral("Имя:"), 1080, 20);
    TextPatronymic = field(client(), "TextPatronymic", QStringLiteral("Отчество:"), 1560, 20);
    TextGroup = field(client(), "TextGroup", QStringLiteral("Группа:"), 2040, 10);

    LabelFolder = new QLabel(client());
    LabelFolder->setObjectName(QStringLiteral("LabelFolder"));
    LabelFolder->setWordWrap(true);
    LabelFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTwipsGeometry(LabelFolder, 360, 2580, 6480, 660);

    CmdNewWork = new QPushButton(QStringLiteral("Начать новую работу"), client());
    CmdNewWork->setObjectName(QStringLiteral("CmdNewWork"));
    setTwipsGeometry(CmdNewWork, 360, 3420, 2880, 510);
    connect(CmdNewWork, &QPushButton::clicked, this, &FrmRegistration::CmdNewWork_Click);
    CmdReview = new QPushButton(QStringLiteral("Просмотреть сохранённый отчёт"), client());
    CmdReview->setObjectName(QStringLiteral("CmdReview"));
    setTwipsGeometry(CmdReview, 3360, 3420, 3480, 510);
    connect(CmdReview, &QPushButton::clicked, this, &FrmRegistration::CmdReview_Click);

    folderProblem = [](const QString& f) { return folderWriteProblem(f); };
    // folder is read when the dialog opens, not when the lambda is made, so a later change of it
    // is followed.
    chooseSavedReport = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Сохранённый отчёт"), folder,
                                            QStringLiteral("Отчёты (*.pes)"));
    };
}

void FrmRegistration::Form_Load()
{
    LabelFolder->setText(folder.isEmpty() ? registrationtext::noFolder
                                          : registrationtext::folderShown + QDir::toNativeSeparators(folder));
    const RecordHead& h = session_.head();
    TextSurname->setText(QString::fromStdString(h.Surname.trimmed()));
    TextFirstName->setText(QString::fromStdString(h.FirstName.trimmed()));
    TextPatronymic->setText(QString::fromStdString(h.Patronymic.trimmed()));
    TextGroup->setText(QString::fromStdString(h.Group.trimmed()));
    TextSurname->setFocus();
}

void FrmRegistration::CmdNewWork_Click()
{
    // Trimmed first, so a surname or group of blanks alone counts as missing.
    const QString surname = TextSurname->text().trimmed();
    const QString group = TextGroup->text().trimmed();
    if (surname.isEmpty() || group.isEmpty()) {
        MsgBox(registrationtext::needName, MsgButtons::OK, MsgIcon::Information);
        return;
    }
    // The folder is created before folderProblem looks at it, so one that merely does not exist
    // yet can pass. An empty folder gives no path to create.
    if (!folder.isEmpty()) QDir().mkpath(folder);
    const QString problem = folderProblem ? folderProblem(folder) : QString();
    if (!problem.isEmpty())
        MsgBox(registrationtext::cannotSave(savedThere, QDir::toNativeSeparators(folder), problem, printsWhatItSaves), MsgButtons::OK,
               MsgIcon::Exclamation);
    StudentName s{surname.toStdString(), TextFirstName->text().trimmed().toStdString(),
                  TextPatronymic->text().trimmed().toStdString(), group.toStdString()};
    session_.startNewWork(s, reportFileNameFor(folder, group, surname).toStdString());
    hide();
    if (onNewWork) onNewWork();
}

void FrmRegistration::CmdReview_Click()
{
    const QString file = chooseSavedReport ? chooseSavedReport() : QString();
    // A cancelled dialog gives an empty name and leaves the session untouched.
    if (file.isEmpty()) return;
    // startReview hands the session the chosen name before readReport, which takes no file
    // argument of its own.
    session_.startReview(file.toStdString());
    // A file the reader refuses opens no report: the form stays, with
    // nothing of an earlier report left in memory.
    const RecordFileStatus s = session_.readReport();
    // The message names the file through the session, so it is shown before abandonReview. The
    // return keeps the form visible and onReview uncalled.
    if (s != RecordFileStatus::Ok) {
        MsgBox(QString::fromStdString(recordFileMessage(s, session_.SavedReportFileName)), MsgButtons::OK,
               MsgIcon::Critical, QString::fromUtf8(reporttext::kErrorTitle));
        session_.abandonReview();
        return;
    }
    hide();
    if (onReview) onReview();
}

}  // namespace lab
