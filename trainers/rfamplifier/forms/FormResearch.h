#pragma once
// The bench of the RF amplifier trainer: the schematic with its switch
// fragments, switches SA1..SA6 and the power switch with its lamp, the
// tuning knobs C11 and C1, the HF generator, the analog and digital
// voltmeters, the supply display, the stage menu with the bench
// description, the five table buttons and "Посмотреть отчёт".  The panels
// are the shared bench kit's (shell/ui/benchkit), the knobs the platform's;
// the form gives them this bench's parameters and maps them to the bench
// state (Rfamp) and back.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/BenchInstruments.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/PowerLamp.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

#include <array>
#include <cstdint>
#include <functional>

class QPushButton;

namespace lab {
class Knob;
class LabLabel;
class PictureStack;
class RandomSource;
class SchematicOverlay;
class TextArea;
}  // namespace lab

namespace rfamplifier {

class Rfamp;

// Form places (twips) the tests and the layout check share.
namespace layout {
inline constexpr int kFormWidth = 15375, kFormHeight = 10710;
inline constexpr int kSchematicLeft = 330, kSchematicWidth = 11610, kSchematicHeight = 6315;
}  // namespace layout

class FormResearch : public lab::LabForm, public lab::bench::BenchInstruments {
    Q_OBJECT
public:
    // Everything passed must outlive the form.
    FormResearch(Rfamp& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                 QWidget* parent = nullptr);
    ~FormResearch() override;

    Rfamp& bench() { return bench_; }

    // The report side, connected once the report form exists: a table
    // button's press, "Посмотреть отчёт", and power-off (the report form
    // unloaded).  Unset, they do nothing.
    std::function<void(int table)> onTablePress;
    std::function<void()> onViewReport;
    std::function<void()> onPowerOff;

    // The bench description, read at every load step (program folder
    // "Описание.txt"; tests point it elsewhere before the form is shown).
    QString descriptionFile;
    // The switches' sounds ("click.WAV", "finish.WAV"); tests listen here.
    std::function<void(const QString& file)> sound;

    // Recomputes the reading, the table buttons, the supply caption, the
    // display and the needle.
    void UpdateBench();
    void DrawVoltmeterNeedle();

    // --- knobs --------------------------------------------------------------
    void Knob1_KnobTurned();
    void Knob2_KnobTurned();

    // --- switches ----------------------------------------------------------
    void PowerOn();
    void PowerOff();

    // --- menus -------------------------------------------------------------
    void MnuЭтап_Click(int Index);
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();

    // --- buttons -----------------------------------------------------------
    void Command_Click(int Index);
    void Command1_Click();

    // For tests and checks.
    QPushButton* tableButton(int table) const;
    // "Посмотреть отчёт" (a finalisation enables it).
    QPushButton* viewReportButton() const { return Command1; }
    bool isFragmentVisible(int pictureNumber) const;
    lab::bench::SwitchBank& switches() { return switches_; }
    lab::PictureStack* powerSwitch() const { return power_; }
    lab::bench::StageMenu& stages() { return stages_; }
    const lab::bench::PowerLamp& lamp() const { return lamp_; }
    lab::Knob* knob(int n) const { return n == 1 ? Knob1 : n == 2 ? Knob2 : nullptr; }
    lab::TextArea* description() const { return Text1; }

protected:
    void Form_Load() override;
    // The bench has no close button: a close asked by the desktop is the exit question.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildSchematic();
    void buildButtons();
    void buildSwitches();
    void buildPower();
    void buildKnobs();
    void buildGenerator();
    void buildVoltmeters();
    void loadStep();
    void readDescription();
    void showPower(bool on);
    void knobTurned(int n);

    bool loading_ = false;  // the load step sets the controls without bench updates

    Rfamp& bench_;
    ReportState& report_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;

    lab::bench::SwitchBank switches_;
    lab::bench::PowerLamp lamp_;
    lab::bench::StageMenu stages_;

    lab::SchematicOverlay* Picture1 = nullptr;
    lab::PictureStack* power_ = nullptr;
    lab::TextArea* Text1 = nullptr;
    lab::Knob* Knob1 = nullptr;
    lab::Knob* Knob2 = nullptr;
    lab::LabLabel* Label11 = nullptr;
    lab::LabLabel* Label8 = nullptr;
    lab::LabLabel* Label12 = nullptr;
    lab::LabLabel* Label20 = nullptr;
    std::array<QPushButton*, kTableCount + 1> Command{};  // [1..5]
    QPushButton* Command1 = nullptr;
};

}  // namespace rfamplifier
