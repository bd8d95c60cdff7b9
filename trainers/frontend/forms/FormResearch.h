#pragma once
// The bench of the input-circuit trainer: the schematic with its switch
// fragments, switches SA1..SA7, the tuning knob of C15, the RF generator, the
// analog and digital voltmeters, the stage menu, the seven table buttons and
// the two report-view buttons.  The form maps controls to the bench state
// (InputCircuitBench) and the state back to the controls.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

class QAction;
class QMenu;
class QPushButton;

namespace lab {
class ButtonRow;
class Canvas;
class Knob;
class LabLabel;
class LabScrollBar;
class PictureStack;
class RandomSource;
class SchematicOverlay;
}  // namespace lab

namespace frontend {

class InputCircuitBench;

// What the bench needs of the rest of the program: the report state and the
// report parts.  The program wires these to the report session and forms.
struct BenchLinks {
    // TableFilled(1..7) of the report, index 0 unused.
    std::function<std::span<const int16_t>()> tableFilled;
    // ReviewMode of the report session (1 = a saved report is viewed).
    std::function<int16_t()> reviewMode;
    // Start-up: the eighteen drawn values go to ModelParameters of the record.
    std::function<void(const std::array<float, 18>&)> storeModelParameters;
    // A table button: hide the bench, compute and unlock table N, show its part.
    std::function<void(int table)> openTable;
    // The report-view buttons: show part 1 or 2 and recheck it.
    std::function<void(int part)> viewReportPart;
};

class FormResearch : public lab::LabForm {
    Q_OBJECT
public:
    // bench, shell and random source must outlive the form.
    FormResearch(InputCircuitBench& bench, const lab::Shell& shell, lab::RandomSource& random,
                 BenchLinks links, QWidget* parent = nullptr);
    ~FormResearch() override;

    InputCircuitBench& bench() { return bench_; }

    // Bench update after every change of the state; see the model's UpdateBench.
    void UpdateBench();
    void DrawVoltmeterNeedle();

    // --- generator and voltmeters ----------------------------------------
    void HScrF_Change();
    void HScrFmod_Change();
    void HScrM_Change();
    void HScrU_Change();
    void LabelAtt_Click(int Index);
    void LabelF_Click(int Index);
    void LabelVoltmeter_Click(int Index);
    void LabelDigVoltmeter_Click(int Index);
    void MnuАналоговый_Click();
    void MnuЦифровой_Click();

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

    // The bench form's own variable: 1, 10 or 100 by attenuator step.
    int16_t AttenuatorMultiplier = 1;

    // The table button of table N (1..7), for the finalisation that disables it.
    QPushButton* tableButton(int table) const;
    // The report-view buttons, enabled by the first finalisation.
    void setReportViewEnabled(bool enabled);

    // The fragments Picture2..Picture23 visible now (for tests and checks).
    bool isFragmentVisible(int pictureNumber) const;

protected:
    void Form_Load() override;

private:
    void buildSchematic();
    void buildSwitches();
    void buildTuning();
    void buildGenerator();
    void buildVoltmeters();
    void buildButtons();
    void buildMenus();
    void playClick();
    QString asset(const QString& relative) const;

    InputCircuitBench& bench_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;
    BenchLinks links_;

    lab::SchematicOverlay* Picture1 = nullptr;
    std::array<lab::PictureStack*, 8> switches_{};  // [1..7]
    std::array<QPushButton*, 8> Command{};           // [1..7]
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    std::array<lab::LabLabel*, 4> hints_{};          // Label13, Label14, Label17, Label18

    lab::Knob* Knob1 = nullptr;
    lab::LabLabel* Label11 = nullptr;

    lab::LabScrollBar* HScrF = nullptr;
    lab::LabScrollBar* HScrFmod = nullptr;
    lab::LabScrollBar* HScrM = nullptr;
    lab::LabScrollBar* HScrU = nullptr;
    lab::LabLabel* LblF = nullptr;
    lab::LabLabel* LblFmod = nullptr;
    lab::LabLabel* Label15 = nullptr;
    lab::LabLabel* Label9 = nullptr;
    lab::ButtonRow* attRow_ = nullptr;    // LabelAtt(1..6)
    lab::ButtonRow* bandRow_ = nullptr;   // LabelF(1..5)
    lab::ButtonRow* rangeRow_ = nullptr;  // LabelVoltmeter(1..7)
    lab::ButtonRow* digRow_ = nullptr;    // LabelDigVoltmeter(1..2)

    QWidget* Picture26 = nullptr;  // analog voltmeter panel
    QWidget* Picture31 = nullptr;  // digital voltmeter panel
    lab::Canvas* VOLTMETER = nullptr;
    lab::LabLabel* Label22 = nullptr;

    QAction* MnuЦифровой = nullptr;
    QAction* MnuАналоговый = nullptr;
    std::array<QAction*, 6> MnuЭтап{};  // [1..5]
};

}  // namespace frontend
