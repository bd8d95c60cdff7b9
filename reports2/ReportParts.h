#pragma once
// The report parts of the second-generation trainers: forms that show, for
// every cell of their tables, the expected value beside the entered one,
// filled and checked by the 10 % rule from the record, switched between,
// printed and saved through the shell's report commands.  The cells, the
// fill and check orders and every trainer difference are data
// (ReportPartConfig); the bench is reached through ReportBench.
#include "reports2/DataEntryForm.h"
#include "shell/core/ReportCellRuns.h"
#include "shell/ui/ReportPart.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace lab {

class LabFrame;
class LabLabel;

namespace reports2 {

// Where a cell's labels stand inside its frame (twips).
struct CellPlace {
    CellVisit visit;
    int expectedLeft = 0, enteredLeft = 0, top = 0, width = 825, height = 405;
    // The labels' caption before any fill (one blank in some tables).
    QString initialText{};
    // The entered label's top where it stands below the expected one
    // (a table whose "П" and "Э" are rows); -1: beside it, at `top`.
    int enteredTop = -1;
};

struct PartFrame {
    QString name;  // objectName: "Frame(1)"
    QString caption;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<EntryHeading> headings{};
    std::vector<CellPlace> cells{};
    // The size of the cell labels' font ("Times New Roman").
    double cellPoints = 12;
};

// A header label: its text and place in Picture1 (twips).
struct HeaderPlace {
    int left = 0, top = 0;
};

// A part's window unless the program says otherwise: no caption, a fixed
// border with the close button only, centred on the screen.
inline FormAttributes defaultPartAttributes() {
    FormAttributes a;
    a.border = BorderStyle::FixedSingle;
    a.startUp = StartUpPosition::CenterScreen;
    return a;
}

struct ReportPartConfig {
    QString formName;  // "FrmОтчет2"
    QString title;     // Label1
    int clientWidth = 15045, clientHeight = 10185;
    // Label1, Label2 "Фамилия:", Label_FIO(1), Label3 "Имя", Label_FIO(2),
    // Label4 "Отчество", Label_FIO(3), Label5 "Группа:", Label_FIO(4).
    std::vector<HeaderPlace> header{{4740, 0},    {3015, 255}, {4170, 255}, {6360, 255}, {6990, 255},
                                    {9225, 255}, {10380, 255}, {6150, 555}, {7200, 555}};
    QString exitName = QStringLiteral("mnuOK");        // "mnuОк" / "mnuOk"
    QString reportMenuName = QStringLiteral("MnuОтчёт");
    QString experimentName = QStringLiteral("MnuExp");
    QString experimentCaption = QStringLiteral("К эксперименту");  // the converter's "К эсперименту"
    std::vector<PartFrame> frames{};
    // A cell without a place of its own shows on the labels of the placed
    // cell with its stem: the same cell judged with another precision by
    // one routine.
    std::vector<ReportCell> cells{};
    PartRoutine fill, check, reviewFill, reviewCheck;
    // Expected values on labels of their own ("П"); the FM parts have none.
    bool expectedLabels = true;
    // A failing entry's tooltip shows its expected value (FM).
    bool expectedTooltipOnFail = false;
    // The colours; the rule's precision and sign come from each cell.
    CheckRule rule = kFinalisationCheck;
    // The review routines' colours where they differ (the converter's
    // review: black for a pass, an expected value of 0 ends the check).
    std::optional<CheckRule> reviewRule{};
    // The load step: MismatchFound cleared first (converter, FM), the
    // warning shown when it is -1.
    bool clearMismatchOnLoad = false;
    bool warnOnLoad = true;
    // Frames disabled after an opening from the bench (converter).
    bool disableFramesAfterOpening = false;
    // The part's window: caption, border, buttons, where it opens (the
    // client size comes from clientWidth, clientHeight).
    FormAttributes attributes = defaultPartAttributes();
    // Header labels sized to their text on one line (a long title would
    // otherwise wrap into the names below it).
    bool headerOnOneLine = false;
    // The title on one line, never wrapped (the FM parts' long titles).
    bool titleOnOneLine = false;
    // "Печать" presets A4 paper before the dialogs (the FM report's part 1);
    // otherwise the paper stays as the last dialog left it.
    bool presetA4 = false;
};

// One switch item of a part's menu "Отчёт": "2 Часть" to part 1 (index).
struct PartSwitch {
    QString caption;
    QString name;  // "Mnu2Часть"
    int target = 0;
    // The part switched to is filled and checked as from the bench (FM).
    bool fillsTarget = false;
};

class ReportParts;

class ReportPart2 : public ReportPartForm {
    Q_OBJECT
public:
    ReportPart2(ReportParts& owner, int index, const ReportPartServices& services, QWidget* parent = nullptr);

    // "К эксперименту".
    void MnuExp_Click();
    // The routines of this part over the record, and their colours.
    void fillAndCheck(bool review);

    LabLabel* expectedLabel(CellVisit v) const;
    LabLabel* enteredLabel(CellVisit v) const;
    LabFrame* frame(const QString& name) const;
    LabLabel* fioLabel(int i) const { return fio_[static_cast<std::size_t>(i - 1)]; }
    LabLabel* headerCaption(int i) const { return captions_[static_cast<std::size_t>(i - 1)]; }

    QAction* MnuExp = nullptr;
    std::vector<QAction*> switches;

protected:
    void Form_Load() override;

private:
    // Each true when it met a damaged value.
    bool runFillOf(const PartRoutine& r);
    bool runCheckOf(const PartRoutine& r, const CheckRule& rule);

    ReportParts& owner_;
    int index_;
    const ReportPartConfig& config_;
    std::unique_ptr<BoundCells> cells_;
    std::map<std::pair<int, int>, LabLabel*> expected_, entered_;
    std::vector<LabFrame*> frames_;
    std::vector<LabLabel*> fio_;
    std::vector<LabLabel*> captions_;  // Label2 .. Label5
    QWidget* picture_ = nullptr;
};

// The module side of the parts: one holder per part, the bench's view
// buttons' command, the switch, the return to the bench.
class ReportParts {
public:
    ReportParts(std::vector<ReportPartConfig> parts, std::map<int, std::vector<PartSwitch>> switches,
                ReportSession& session, ReportBench& bench, ReportPartServices services);
    ~ReportParts();

    // A view button: shows part `part` (1-based; loading it runs its load
    // step), hides the bench, then fills and checks it (the review routines
    // while ReviewMode is 1).
    void open(int part);
    // The part switch: hides `from`, shows `to` (loading it if need be),
    // filled and checked only where the switch says so.
    void switchTo(int from, int to, bool fill = false);
    // "К эксперименту" and the close box: hides the part, shows the bench.
    void backToBench(int part);
    // Unloads the parts in the given order (the trainer's).
    void unload(const std::vector<int>& order);

    ReportPart2* form(int part) const;  // nullptr when not loaded
    const ReportPartConfig& config(int part) const { return parts_.at(static_cast<std::size_t>(part - 1)); }
    const std::vector<PartSwitch>& switchesOf(int part) const;
    ReportSession& session() const { return session_; }

private:
    ReportPart2* get(int part);

    std::vector<ReportPartConfig> parts_;
    std::map<int, std::vector<PartSwitch>> switches_;
    ReportSession& session_;
    ReportBench& bench_;
    ReportPartServices services_;
    std::vector<std::unique_ptr<FormHolder<ReportPart2>>> holders_;
};

}  // namespace reports2
}  // namespace lab
