#pragma once
// The bench of the input-circuit trainer: the schematic with its switch
// fragments, switches SA1..SA7, the tuning knob of C15, the RF generator, the
// analog and digital voltmeters, the stage menu, the seven table buttons and
// the two report-view buttons.  The generator, voltmeters, switch stacks and
// stage menu are the shared bench kit's (shell/ui/benchkit); the form gives them
// this bench's parameters and maps them to the bench state
// (InputCircuitBench) and the state back to the controls.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/BenchInstruments.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>

class QPushButton;

namespace lab {
class Knob;
class LabLabel;
class RandomSource;
class SchematicOverlay;
}  // namespace lab

namespace frontend {

class InputCircuitBench;

class ReportState;

// The two report parts as the bench's buttons use them.  Controls are named
// as on the parts: Frame(N), Check1(N), the entry boxes Text_S_E(i).
class ReportParts {
public:
    virtual ~ReportParts() = default;
    // Loads FrmОтчет, then FrmОтчет1 (a loaded part is not loaded again), then hides both.
    virtual void loadBothHidden() = 0;
    // Frame(N) and Check1(N) of table N (1..7) on its part.
    virtual void setTableEnabled(int table, bool enabled) = 0;
    // Check1(N) is ticked (its value is 1).
    virtual bool isTableTicked(int table) const = 0;
    // An entry box of report part `part` (1 or 2) by its objectName.
    virtual void setBoxEnabled(int part, const std::string& box, bool enabled) = 0;
    // Shows report part 1 or 2 (modeless).
    virtual void showPart(int part) = 0;
    // The bench's report-view buttons: show part 1 or 2 and recheck the whole part.
    virtual void viewPart(int part) = 0;
};

class FormResearch : public lab::LabForm, public lab::bench::BenchInstruments {
    Q_OBJECT
public:
    // Everything passed must outlive the form; parts may be set later.
    FormResearch(InputCircuitBench& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                 ReportParts* parts = nullptr, QWidget* parent = nullptr);
    ~FormResearch() override;

    InputCircuitBench& bench() { return bench_; }
    void setReportParts(ReportParts* parts) { parts_ = parts; }

    // Bench update after every change of the state; see the model's UpdateBench.
    void UpdateBench();
    void DrawVoltmeterNeedle();

    // --- switches and knob -----------------------------------------------
    // Switch sw (1..7) went to newPosition: fragments and model follow.
    void SwitchChanged(int sw, int newPosition, int oldPosition);
    void Knob1_KnobTurned();
    void Label11_Change();

    // --- menus -----------------------------------------------------------
    void MnuЭтап_Click(int Index);
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();

    // --- table and report-view buttons -----------------------------------
    void Command_Click(int Index);
    void Command1_Click();
    void Command2_Click();

    // The bench form's own variable: 1, 10 or 100 by attenuator step (kept by the generator).
    const int16_t& AttenuatorMultiplier = generator_.AttenuatorMultiplier;

    // The table button of table N (1..7), for the finalisation that disables it.
    QPushButton* tableButton(int table) const;
    // The report-view buttons, enabled by the first finalisation.
    void setReportViewEnabled(bool enabled);

    // The fragments Picture2..Picture23 visible now (for tests and checks).
    bool isFragmentVisible(int pictureNumber) const;

protected:
    void Form_Load() override;
    // The bench has no close button: a close asked by the desktop is the exit question.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildSchematic();
    void buildSwitches();
    void buildTuning();
    void buildGenerator();
    void buildVoltmeters();
    void buildButtons();
    void buildMenus();
    QString asset(const QString& relative) const;

    InputCircuitBench& bench_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;
    ReportState& report_;
    ReportParts* parts_;

    lab::bench::SwitchBank switches_;
    lab::bench::StageMenu stages_;

    lab::SchematicOverlay* Picture1 = nullptr;
    std::array<QPushButton*, 8> Command{};           // [1..7]
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    lab::Knob* Knob1 = nullptr;
    lab::LabLabel* Label11 = nullptr;
};

}  // namespace frontend
