#pragma once
// What every first-generation report part shares: the menu bar ("Печать",
// "Выход", "На регистрационную форму", "Отчёт" -> "Сохранить") and its
// commands, the record file commands with their messages, the deviation
// warning, the verdict colours and the title-bar close box.
#include "platform/ui/LabForm.h"

#include "shell/core/Check.h"
#include "shell/core/ReviewValue.h"
#include "shell/core/Validation.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <vector>
#include <functional>
#include <set>

class QAction;
class QMenu;

namespace lab {

class LabLabel;
class PrintService;
class ReportSession;
class TextCell;

namespace reportparttext {
inline const QString deviation = QStringLiteral(
    " Замечено существенное отличие вводимых Вами значений от ожидаемых!!! Проанализируйте полученные результаты "
    "и повторите работу !");
inline const QString printQuestion = QStringLiteral("Готовы печатать?");
inline const QString printTitle = QStringLiteral("  ");
inline const QString exitQuestion = QStringLiteral("Для выхода нажмите ДА. Для продолжения работы нажмите НЕТ");
inline const QString exitTitle = QStringLiteral("Подтверждение выхода из программы");
inline const QString returnQuestion = QStringLiteral(
    "Убедитесь, что данные эксперимента сохранены и Файл отчёта сформирован! Для выхода нажмите ДА. Для продолжения "
    "работы нажмите НЕТ");
inline const QString returnTitle = QStringLiteral("Выход из программы");
inline const QString checkError = QStringLiteral("Ошибка при проверке данных!");
inline const QString finalisationError =
    QStringLiteral("Работа выполнена не полностью!!! Не все режимы Вами исследованы!");
inline const QString errorTitle = QStringLiteral("Ошибка!");
inline const QString printFailed = QStringLiteral("Не удалось напечатать отчёт: принтер недоступен.");
}  // namespace reportparttext

// The review's one message for a file with damaged values ("Файл отчёта
// повреждён: <file> — ..."), critical, "Ошибка!", shown only the first time
// for the file under review; true when the message was shown.
bool reportDamagedRecord(ReportSession& session);

// text as a widget of that width can show it on one line: whole, or cut at
// the right with an ellipsis.
QString fitToWidth(const QString& text, const QWidget* widget);

// SaveReportFile: writes the record to ReportFileName; a failure shows
// "Невозможно создать файл!" (critical, "Ошибка!"), or "Файл не является
// сохранённым отчётом: ..." where something other than a file holds the
// name, and gives false.
bool SaveReportFile(ReportSession& session);
// LoadReportFile: reads SavedReportFileName into the record.  An empty name
// shows "Файл результатов еще не сформирован!"; a missing, short or foreign
// file is refused with its own message (critical, "Ошибка!"); a refused
// read leaves the record as it was.  True when the record was read.
bool LoadReportFile(ReportSession& session);

// What a report part needs of its program.
struct ReportPartServices {
    ReportSession* session = nullptr;
    PrintService* printer = nullptr;
    std::function<void()> endProgram;
    // Unloads the bench and every report part and shows the registration form.
    std::function<void()> returnToRegistration;
};

// A verdict colour (palette number) on an entry's text; -1 leaves it.
void paintVerdict(TextCell* cell, int color);

class ReportPartForm : public LabForm {
    Q_OBJECT
public:
    explicit ReportPartForm(const ReportPartServices& services, QWidget* parent = nullptr);

    // "Печать": the question, the printer and page set-up dialogs, one page.
    void mnuПеч_Click();
    // "Выход": the exit question unless in review, then the program ends.
    void mnuOK_Click();
    // "На регистрационную форму": the question unless in review, then the
    // bench and the parts are unloaded and the registration form shown.
    void MnuRet_Click();
    // "Сохранить": SavedFlag := -1, the record written, the confirmation.
    void MnuСохр_Click();

    // The deviation warning when MismatchFound is -1.
    void warnIfMismatch();
    // A verdict colour on an entry box; a damaged one stays red.
    void paintEntry(TextCell* box, int color) const;
    // "Ошибка при проверке данных!" (critical, "Ошибка!").
    static void reportCheckError();

    // What the title-bar close box does instead of leaving an invisible
    // program: set by the part (back to the bench, or to the registration
    // form in review).
    std::function<void()> onCloseBox;

    ReportSession& session() const { return *services_.session; }

    // True when the review filled the box with a value that could not have
    // been typed (it stays red through every recheck).
    bool isDamagedEntry(const TextCell* box) const { return damaged_.count(box) != 0; }

    QAction* mnuПеч = nullptr;
    QAction* mnuOK = nullptr;
    QAction* MnuRet = nullptr;
    QMenu* MnuОтчёт = nullptr;
    QAction* MnuСохр = nullptr;

protected:
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

    // The review's fill, which is not typing: no validation runs and no
    // message appears.  A label shows its value in its display form, or in
    // the general number form where that form cannot hold it or the label is
    // too narrow for it, cut to the label.
    void fillExpectedLabel(LabLabel* label, float v, DisplayForm form);
    // A box shows its value as typing it would have left it; a value that
    // could not have been typed (not a number, out of range) is shown in the
    // general number form cut to the box, noted as damaged and painted red.
    void fillEnteredBox(TextCell* box, float v, DisplayForm form, const NumericFieldRules& rules);
    // The same with the text worked out already (general: the text's
    // general number form, shown cut to the box where the text is too wide).
    void fillEnteredBox(TextCell* box, const ReviewedEntry& e, const QString& general);
    // Marks a box as damaged (red through every recheck), e.g. for an
    // expected value that is no number.
    void markDamaged(TextCell* box);
    // After the fill and the recheck: true when the part holds damaged
    // values; the first part of a reviewed file that does says so in the
    // file's one message (reportDamagedRecord), which stands for the
    // deviation warning.
    bool reportDamagedEntries();

    ReportPartServices services_;

private:
    std::set<const TextCell*> damaged_;
};

class LabLabel;

// One caption and its name in the student header of a report part
// ("Фамилия:" and the surname), with their places as the form gives them
// (pixels of their parent).
struct HeaderEntry {
    LabLabel* caption;
    LabLabel* name;
    QPoint captionPlace, namePlace;
    QString text;  // the name to show
};
// Shows the names of one header line.  Names that fit stand at their
// places; a longer one (registration allows 20 characters) pushes what
// follows it to the right, the line moves left as far as it must, and a
// line still wider than `width` shows its names in a smaller size until it
// fits: every name whole and apart from the captions.
void showHeaderLine(const std::vector<HeaderEntry>& line, const QFont& nameFont, int width);

}  // namespace lab
