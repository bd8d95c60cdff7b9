#pragma once
// The bench of the gain-control trainer: the schematic PictureARU with the
// fragments of every switch position, the switches SA1 … SA6 and SA8
// (Pictures11 … Pictures72), the power switch SA7 with its lamp, the knob
// R8 with its two modes, the AM generator, the analog voltmeter, the
// digital millivoltmeter and the distortion meter with the instrument menu,
// the stage menu, the eleven table buttons with their lamps and the two
// report-view buttons.  The panels are the shared bench kit's; the form
// maps them to the model (AgcModule) and back, and drives the start-up
// calculation behind the progress form.
#include "platform/ui/LabForm.h"
#include "reports2/DataEntryForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/BenchInstruments.h"
#include "shell/ui/benchkit/PowerLamp.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"

#include <array>
#include <functional>

class QPushButton;

namespace lab {
class Knob;
class LabLabel;
class PictureStack;
class ProgressForm;
class RandomSource;
class SchematicOverlay;
}  // namespace lab

namespace gaincontrol {

// Form places (twips) the tests and the layout check share.
namespace layout {
inline constexpr int kFormWidth = 15360, kFormHeight = 10575;
inline constexpr int kSchematicWidth = 15360, kSchematicHeight = 6780;
inline constexpr int kSwitchTop = 6870, kSwitchLeft = 5115, kSwitchPitch = 720;
inline constexpr int kSwitchWidth = 510, kSwitchHeight = 1395;
inline constexpr int kPowerLeft = 7275, kPowerTop = 8820;
inline constexpr int kInstrumentsLeft = 10080, kInstrumentsTop = 6870;
}  // namespace layout

class FormResearch : public lab::LabForm, public lab::bench::BenchInstruments, public lab::reports2::ReportBench {
    Q_OBJECT
public:
    // Everything passed must outlive the form.
    FormResearch(AgcModule& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                 QWidget* parent = nullptr);
    ~FormResearch() override;

    AgcModule& bench() { return bench_; }

    // The report side: a table button's press, a report-view button's
    // press (part 1 or 2) and power-off (the data-entry form and both parts
    // unloaded).  Unset, they do nothing.
    std::function<void(int table)> onTablePress;
    std::function<void(int part)> onViewPart;
    std::function<void()> onPowerOff;

    // The switches' sounds ("click.WAV", "finish.WAV"); tests listen here.
    std::function<void(const QString& file)> sound;
    // The start-up calculation's progress form while it runs (tests look at it).
    std::function<void(lab::ProgressForm*)> onCalculationStep;

    // Recomputes the bench and writes the table buttons, the readings, the
    // digital display, the distortion meter and the needle.
    void UpdateBench();
    void DrawVoltmeterNeedle();

    // --- power and switches -------------------------------------------------
    void Picture4_Click();  // switch on
    void Picture3_Click();  // switch off
    // A click of a circuit switch (1 … 6, 8), as its picture gives it.
    void ClickSwitch(int sa);

    // --- knob -----------------------------------------------------------------
    void Knob2_KnobPressed(short argument);
    void Knob2_KnobTurned();

    // --- menus ----------------------------------------------------------------
    void MnuЭтап_Click(int Index);
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();
    void MnuИНИ_Click() { voltmeters_.MnuИНИ_Click(); }

    // --- buttons --------------------------------------------------------------
    void Command_Click(int Index);
    void Command3_Click();
    void Command4_Click();

    // --- ReportBench ----------------------------------------------------------
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int table, int paletteColor) override;
    void showViewButtons() override;
    void showBench() override;
    void hideBench() override;

    // For tests and checks.
    bool calculating() const { return calculating_; }
    QPushButton* tableButton(int table) const;
    QPushButton* viewButton(int part) const;
    lab::LabLabel* tableLamp(int table) const;
    bool isFragmentVisible(int pictureNumber) const;
    lab::bench::SwitchBank& switches() { return switches_; }
    lab::PictureStack* powerSwitch() const { return power_; }
    lab::bench::StageMenu& stages() { return stages_; }
    const lab::bench::PowerLamp& lamp() const { return lamp_; }
    lab::Knob* knob() const { return Knob2; }
    lab::SchematicOverlay* schematic() const { return PictureARU; }

protected:
    void Form_Load() override;
    // The bench has no close button: a close asked by the desktop is the
    // exit question, and nothing while the start-up calculation runs.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildSchematic();
    void buildReadouts();
    void buildButtons();
    void buildSwitches();
    void buildPower();
    void buildKnob();
    void buildGenerator();
    void buildVoltmeters();
    void loadStep();
    void showPower(bool on);
    void showReadings();
    void runStartUpCalculation();
    BenchInputs benchInputs() const;

    bool loading_ = false;      // the load step sets the controls without bench updates
    bool calculating_ = false;  // the start-up calculation runs

    AgcModule& bench_;
    ReportState& report_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;

    lab::bench::SwitchBank switches_;
    lab::bench::PowerLamp lamp_;
    lab::bench::StageMenu stages_;

    lab::SchematicOverlay* PictureARU = nullptr;
    lab::PictureStack* power_ = nullptr;  // Picture3 (on) / Picture4 (off)
    lab::Knob* Knob2 = nullptr;
    lab::LabLabel* Label8 = nullptr;
    lab::LabLabel* Label30 = nullptr;
    lab::LabLabel* Label32 = nullptr;
    lab::LabLabel* Label33 = nullptr;
    lab::LabLabel* Label34 = nullptr;
    std::array<QPushButton*, kTableCount + 1> Command{};   // [1..11]
    std::array<lab::LabLabel*, kTableCount + 1> Check1{};  // [1..11]
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
};

}  // namespace gaincontrol
