#pragma once
// The bench of the band-pass amplifier trainer: the schematic with its
// switch fragments, switches SA1..SA10 with the power lamp, the RF
// generator, the analog and digital voltmeters, the stage menu, the six
// table buttons and the two report-view buttons.  The panels are the shared
// bench kit's (shell/ui/benchkit); the form gives them this bench's parameters
// and maps them to the bench state (Ifamp) and back.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/BenchInstruments.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/PowerLamp.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"

#include <array>
#include <cstdint>
#include <functional>

class QPushButton;

namespace lab {
class LabLabel;
class RandomSource;
class SchematicOverlay;
}  // namespace lab

namespace bandpassamps {

class Ifamp;
class ReportState;

// Form places (twips) the tests and the layout check share.
namespace layout {
inline constexpr int kFormWidth = 14775, kFormHeight = 10710;
inline constexpr int kSchematicWidth = 14655, kSchematicHeight = 6435;
}  // namespace layout

class FormResearch : public lab::LabForm, public lab::bench::BenchInstruments {
    Q_OBJECT
public:
    // Everything passed must outlive the form.
    FormResearch(Ifamp& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                 QWidget* parent = nullptr);
    ~FormResearch() override;

    Ifamp& bench() { return bench_; }

    // The report side, connected by the program once the report parts
    // exist: a table button's press after its resonance scan, the
    // report-view buttons, and power-off (the parts unloaded, the record
    // cleared).  Unset, the press only rescans and the view buttons do nothing.
    std::function<void(int table)> onTablePress;
    std::function<void(int part)> onViewPart;
    std::function<void()> onPowerOff;

    // Recomputes the reading, the table buttons, the display and the needle.
    void UpdateBench();
    void DrawVoltmeterNeedle();

    // --- switches ----------------------------------------------------------
    // Switch sw (1..10) went from oldPosition to newPosition (its picture
    // already swapped): fragments, model values, locks, power, update.
    void SwitchChanged(int sw, int newPosition, int oldPosition);

    // --- menus -------------------------------------------------------------
    void MnuЭтап_Click(const QString& item);
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();

    // --- buttons -----------------------------------------------------------
    void Command_Click(int Index);
    void Command1_Click();
    void Command2_Click();

    // For tests and checks.
    QPushButton* tableButton(int table) const;
    bool isFragmentVisible(int pictureNumber) const;
    lab::bench::SwitchBank& switches() { return switches_; }
    lab::bench::StageMenu& stages() { return stages_; }
    const lab::bench::PowerLamp& lamp() const { return lamp_; }

protected:
    void Form_Load() override;
    // The bench has no close button: a close asked by the desktop is the exit question.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildSchematic();
    void buildButtons();
    void buildSwitches();
    void buildGenerator();
    void buildVoltmeters();
    void setSwitchesLocked(bool locked);

    Ifamp& bench_;
    ReportState& report_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;

    lab::bench::SwitchBank switches_;
    lab::bench::PowerLamp lamp_;
    lab::bench::StageMenu stages_;

    lab::SchematicOverlay* Picture1 = nullptr;
    std::array<QPushButton*, 7> Command{};  // [1..6]
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace bandpassamps
