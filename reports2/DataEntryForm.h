#pragma once
// The data-entry form of the second-generation trainers: one frame per
// report table, overlapping at the top-left corner, only the selected one
// shown; every box validates and stores its value in the report record on
// every change; "Финализация" locks the table, "Вернуться" goes back to the
// bench.  Every difference between trainers is a field of DataEntryConfig
// or of the frames' data; the bench is reached through ReportBench.
#include "platform/ui/LabForm.h"
#include "shell/core/ReportSession.h"
#include "shell/core/Validation.h"

#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;

namespace lab {

class LabFrame;
class LabLabel;
class TextCell;

namespace reports2 {

// The window-text colour of cells inside a frame whose caption is red.
QColor windowText();

// What the data-entry form and the report parts drive on the bench form.
// The trainer's bench implements it.
class ReportBench {
public:
    virtual ~ReportBench() = default;
    // The table button Command(table).
    virtual void setTableButtonEnabled(int table, bool enabled) = 0;
    // The table lamp Check1(table): its background, a palette number.
    virtual void setTableLamp(int table, int paletteColor) = 0;
    // The report-view buttons made visible and enabled, in the trainer's order.
    virtual void showViewButtons() = 0;
    // The bench shown, modeless, and hidden.
    virtual void showBench() = 0;
    virtual void hideBench() = 0;
};

// A caption of a frame (a bordered label with centred text).
struct EntryHeading {
    QString text;
    int left = 0, top = 0, width = 1200, height = 500;
    QString name{};      // objectName, "LabelIreg(3)"; empty for an unnamed one
    double points = 12;  // "Times New Roman"
};

// One entry box: its control name (an element of a control array as
// "Name(i)"), place, the validator's rules, and the record member it
// stores into (by default the box's name without "Text_", element i).
struct EntryBox {
    std::string name;  // "Text_Uhf_reg_Ie_E"
    int index = 0;     // 0: no control array
    int left = 0, top = 0, width = 1200, height = 500;
    NumericFieldRules rules{};
    std::string member{};  // empty: name without "Text_"
    int element = -1;    // -1: the index (0: a plain member)

    std::string objectName() const;
    std::string recordMember() const;
    int recordElement() const { return element >= 0 ? element : index; }
};

struct EntryFrame {
    int table = 0;  // 1..N: the index of button, frame, flag and lamp
    QString caption;
    int width = 0, height = 0;  // twips
    std::vector<EntryHeading> headings{};
    std::vector<EntryBox> boxes{};
    // The frame's place in the form (twips); the frames overlap, only the
    // selected one is shown.
    int left = 0, top = 0;
};

class DataEntryForm;

// A data-entry form's window unless the program says otherwise: "Form1",
// no control box (it is left through its menu), where the system puts it.
inline FormAttributes defaultEntryAttributes() {
    FormAttributes a;
    a.caption = QStringLiteral("Form1");
    a.border = BorderStyle::FixedSingle;
    a.controlBox = false;
    a.startUp = StartUpPosition::WindowsDefault;
    return a;
}

struct DataEntryConfig {
    // The form's window: caption, border, buttons, where it first opens
    // (its size follows the shown frame).
    FormAttributes attributes = defaultEntryAttributes();
    QString frameName = QStringLiteral("FrameТаблица");
    // The form's outer size: the frame's plus these margins (twips).
    int widthMargin = 0;
    int heightMargin = 1000;
    QString finalisedMessage = QStringLiteral("Результаты измерений успешно сохранены в отчёте!");
    QString finalisedTitle = QStringLiteral("Запись данных");
    int lampColor = 10;  // light green
    // Opening a table enables its frame unless the table is finalised.
    bool enableFrameOnOpen = true;
    // Finalisation disables the bench's table button.
    bool disableTableButton = true;
    // Finalisation lights the lamp (trainers without lamps leave it).
    bool lightLamp = true;
    // The view buttons are shown before the message (after it otherwise).
    bool viewButtonsBeforeMessage = false;
    // Finalisation stores every box of the table once more (its text read
    // as a number, not validated again).
    bool storeBoxesOnFinalise = false;
    // The form hides itself once every table is finalised.
    bool hideWhenAllFinalised = false;
    // The trainer's own step of opening a table, after the frame is shown
    // and before the form is (the FM trainer enables one row of table 1).
    std::function<void(DataEntryForm&, int table)> onOpen{};
};

class DataEntryForm : public LabForm {
    Q_OBJECT
public:
    DataEntryForm(const DataEntryConfig& config, const std::vector<EntryFrame>& frames, ReportSession& session,
                  ReportBench& bench, const std::int16_t& selectedTable, QWidget* parent = nullptr);

    // "Финализация" and "Вернуться".
    void MnuФин_Click();
    void MnuВерн_Click();

    LabFrame* frame(int table) const;
    TextCell* box(const std::string& objectName) const;
    // Every box of a table, in its frame's order.
    std::vector<TextCell*> boxes(int table) const;

    QAction* MnuФин = nullptr;
    QAction* MnuВерн = nullptr;

protected:
    void Form_Load() override;

private:
    float* member(const EntryBox& b) const;

    DataEntryConfig config_;
    std::vector<EntryFrame> frames_;
    ReportSession& session_;
    ReportBench& bench_;
    const std::int16_t& selectedTable_;
    std::map<int, LabFrame*> frameOf_;
    std::map<std::string, TextCell*> boxOf_;
};

// The module side of the form: SelectedTable, the table buttons' command,
// and the form's load and unload.
class DataEntry {
public:
    DataEntry(DataEntryConfig config, std::vector<EntryFrame> frames, ReportSession& session, ReportBench& bench);

    // The bench's table button Command(Index).
    void Command_Click(int Index);
    // Unloads the form (power-off, the way back to registration).
    void unload();

    std::int16_t SelectedTable = 0;
    // The form if it is loaded, else nullptr.
    DataEntryForm* form() const { return holder_.peek() && holder_.isLoaded() ? holder_.peek() : nullptr; }
    const std::vector<EntryFrame>& frames() const { return frames_; }

private:
    DataEntryConfig config_;
    std::vector<EntryFrame> frames_;
    ReportSession& session_;
    ReportBench& bench_;
    FormHolder<DataEntryForm> holder_;
};

}  // namespace reports2
}  // namespace lab
