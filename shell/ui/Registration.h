#pragma once
// The registration form of every report-writing program: the student's
// surname, first name and patronymic (up to 20 characters each) and group
// (up to 10), then either new work (a fresh record and a report file in the
// per-user reports folder, which the form shows) or the review of a saved
// report (a *.pes file).  Reached after the title form's "Дальше" and from
// the report parts' "На регистрационную форму".
#include "platform/ui/LabForm.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lab {

class ReportSession;

namespace registrationtext {
inline const QString title = QStringLiteral("Регистрация");
inline const QString needName = QStringLiteral("Введите фамилию и группу!");
inline const QString folderShown = QStringLiteral("Отчёты сохраняются в папке:\n");
inline const QString noFolder =
    QStringLiteral("У пользователя нет домашней папки: отчёт не может быть сохранён.");
// New work whose files cannot be written where they go: the folder, what
// is saved there ("отчёт", "рисунки"), why not, and whether the program
// prints what it cannot save.
inline QString cannotSave(const QString& what, const QString& folder, const QString& reason, bool prints = true)
{
    return QStringLiteral("Сохранить %1 в папке\n%2\nне удастся: %3.\n").arg(what, folder, reason) +
           (prints ? QStringLiteral("Работать с программой и печатать можно, но сохранить %1 там нельзя.")
                   : QStringLiteral("Работать с программой можно, но сохранить %1 там нельзя."))
               .arg(what);
}
}  // namespace registrationtext

// The report file for a student: <folder>/<group>_<surname>.pes with every
// unsafe character replaced; when that file exists already, the first free
// name with "_2", "_3", ... before the extension, so that no saved report is
// overwritten by new work.  Empty when the folder is (no per-user folder):
// the save then fails with its message instead of writing elsewhere.
QString reportFileNameFor(const QString& folder, const QString& group, const QString& surname);

class FrmRegistration : public LabForm {
    Q_OBJECT
public:
    // session must outlive the form.
    explicit FrmRegistration(ReportSession& session, QWidget* parent = nullptr);

    // After new work has been set up (the program opens its bench), and
    // after a review has been chosen (the program opens a report part).
    std::function<void()> onNewWork;
    std::function<void()> onReview;
    // Chooses the saved report to review; empty = cancelled.  A file dialog
    // for *.pes in the reports folder unless replaced (tests).
    std::function<QString()> chooseSavedReport;
    // The reports folder (lab::reportsDir() unless replaced); empty when the
    // user has no home, which the form says.
    QString folder;
    // What new work saves into the folder, as cannotSave names it.
    QString savedThere = QStringLiteral("отчёт");
    bool printsWhatItSaves = true;
    // Why nothing can be saved into a folder (empty: it can);
    // lab::folderWriteProblem unless replaced (tests).
    std::function<QString(const QString&)> folderProblem;

    // "Начать новую работу": the names are required; the record, the
    // finalised tables and the mismatch flag start afresh.  A folder that
    // cannot take the files is named, with the reason, before the work
    // starts; the work starts all the same.
    void CmdNewWork_Click();
    // "Просмотреть сохранённый отчёт": the chosen file is read; a missing,
    // short or foreign file is refused with its message, the record is
    // cleared and the form stays.
    void CmdReview_Click();

    QLineEdit* TextSurname = nullptr;
    QLineEdit* TextFirstName = nullptr;
    QLineEdit* TextPatronymic = nullptr;
    QLineEdit* TextGroup = nullptr;
    QLabel* LabelFolder = nullptr;
    QPushButton* CmdNewWork = nullptr;
    QPushButton* CmdReview = nullptr;

protected:
    void Form_Load() override;

private:
    ReportSession& session_;
};

}  // namespace lab
