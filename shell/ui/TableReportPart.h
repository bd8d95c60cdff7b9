#pragma once
// A first-generation report part built from data: its tables of expected-
// value labels and entry boxes (ReportPartSpec, shell/core/ReportCells.h),
// the frames and finalisation boxes of its tables, the student's names
// (Label_FIO), the model parameters (Label36), the return to the bench
// (Command1) and the part switch (Command3), with the procedures every
// such part runs: the load step, the finalisation of a table, the
// finalised-table check, the recheck of the whole part and the review's
// fills.  A program places the controls (its twips layout) and says what
// its bench and its other part are; the rest is the part's description (ReportPartSpec).
#include "shell/core/ReportCells.h"
#include "shell/ui/ReportPart.h"

#include <QPoint>
#include <QString>

#include <array>
#include <map>
#include <string>
#include <vector>

class QPushButton;

namespace lab {

class LabCheckBox;
class LabFrame;
class LabLabel;
class TextCell;

// The header of a part: the red title Label1, the blue captions Label2 to
// Label5 ("Фамилия:", "Имя", "Отчество", "Группа:") and the names
// Label_FIO(1) to Label_FIO(4) in red bold Times New Roman 12; places in
// twips of Picture1.  The first three names make one line, the group the next.
struct ReportHeaderLayout {
    QString title;
    QPoint titlePlace;
    std::array<QPoint, 4> captionPlaces;
    std::array<QPoint, 4> namePlaces;
};

// Twips of a cell's label (and of its box beside or below it).
struct CellSize {
    int width = 825;
    int height = 405;
};

// A caption cell of a table head: bordered, centred, wrapping Times New
// Roman in the window colours, at its twips place.
LabLabel* tableCaption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                       double points = 12);

class TableReportPart : public ReportPartForm {
    Q_OBJECT
public:
    // The part's description is checked against the session's record layout
    // (std::logic_error for a member it lacks).
    TableReportPart(const ReportPartServices& services, ReportPartSpec spec, QWidget* parent = nullptr);
    ~TableReportPart() override;

    const ReportPartSpec& spec() const { return spec_; }
    // Lowest and highest table number of the part.
    int firstTable() const;
    int lastTable() const;

    // Finalisation box of table Index.
    void Check1_Click(int Index);
    // Back to the bench.
    void Command1_Click();
    // The part switch: this part hidden, the other shown and rechecked.
    void Command3_Click();

    // The finalised-table check of the part.
    void checkFinalisedTables();
    // The recheck of every cell of the part.
    void recheckWholePart();
    // Review fills: expected values into the labels, entered values into
    // the boxes (not typing: the record keeps the saved values).
    void fillExpected();
    void fillEntered();

    // Controls by table and cell (nullptr where the part has none).
    LabFrame* frame(int table) const;
    LabCheckBox* check1(int table) const;
    TextCell* entryBox(const std::string& stem, int index) const;
    LabLabel* expectedLabel(const std::string& stem, int index) const;
    TextCell* entryBoxByName(const std::string& objectName) const;

    // Element i of a family's expected and entered members in the record.
    float& expectedValue(const ReportCellFamily& f, int i) const;
    float& enteredValue(const ReportCellFamily& f, int i) const;
    // The upper edge's members of a band-edge cell.
    float& upperExpectedValue(const ReportCellFamily& f, int i) const;
    float& upperEnteredValue(const ReportCellFamily& f, int i) const;
    // The verdict of one cell by `rule` (band-edge cells by both edges).
    CellVerdict verdict(const ReportCellFamily& f, int i, const CheckRule& rule) const;
    // The text the finalisation writes into the cell's label.
    QString finalisedExpectedText(const ReportCellFamily& f, int i) const;

    LabLabel* Label36 = nullptr;
    std::array<LabLabel*, 5> Label_FIO{};  // [1..4]
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    void Form_Load() override;

    // --- what the program says ------------------------------------------
    // The text of Label36.
    virtual QString modelParameterText() const = 0;
    // Shows the bench (Command1).
    virtual void showBench() = 0;
    // Shows the other part, loading it if need be; nullptr for a one-part report.
    virtual TableReportPart* showOtherPart() { return nullptr; }
    // Table N has just been locked by its finalisation, before its values show.
    virtual void tableFinalised(int /*table*/) {}
    // "tada.WAV".
    virtual void playChime() {}
    // An entry box of family f stored `value` into element i of the record
    // (band-edge cells: the lower edge).
    virtual void entryStored(const ReportCellFamily& /*f*/, int /*i*/, float /*value*/) {}

    // --- building (twips) -------------------------------------------------
    // The borderless picture box that holds every control.
    QWidget* addPicture(int left, int top, int width, int height);
    void addHeader(const ReportHeaderLayout& header);
    // Label36: bordered, centred, wrapping Times New Roman 9.75.
    void addModelLabel(int left, int top, int width, int height);
    // A table's frame Frame(N), red bold caption at its top edge; input to
    // it can be blocked without greying its cells.
    LabFrame* addFrame(int table, const QString& caption, int left, int top, int width, int height);
    // The finalisation frame Frame6.
    LabFrame* addFinalisationFrame(int left, int top, int width, int height,
                                   const QString& caption = QStringLiteral("Финализация"));
    // Check1(N) "Таблица N" in the finalisation frame.
    LabCheckBox* addCheck(int table, int left, int top, int width, int height);
    // A cell: the label Label_..._P at (left, top), its box beside it (or
    // below it), with the family's validator storing into the record.
    void addCell(QWidget* parent, const std::string& stem, int index, int left, int top, CellSize size = {},
                 bool labelAbove = false);
    // Command1 and Command3, placed by the program.
    void setNavigationButtons(QPushButton* command1, QPushButton* command3);

    QWidget* Picture1 = nullptr;
    LabFrame* Frame6 = nullptr;

private:
    void showNames();
    void showModelParameters();
    void lockTables();
    void paintChecked(const CellStep& c, const CheckRule& rule);
    // The cell's expected value (either edge of a band-edge pair) is damaged.
    bool expectedDamaged(const ReportCellFamily& f, int i) const;

    ReportPartSpec spec_;
    // The check orders, expanded once.
    std::vector<std::pair<int, std::vector<CellStep>>> finalSteps_;
    std::vector<std::vector<std::vector<CellStep>>> recheckRows_;
    ReportHeaderLayout header_;
    std::map<int, LabFrame*> frames_;
    std::map<int, LabCheckBox*> checks_;
    std::map<std::string, std::vector<TextCell*>, std::less<>> boxes_;  // by stem, [index]
    std::map<std::string, std::vector<LabLabel*>, std::less<>> labels_;
    std::array<LabLabel*, 5> captions_{};  // Label2..Label5 as [1..4]
};

}  // namespace lab
