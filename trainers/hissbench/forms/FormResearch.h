#pragma once
// The bench of the two-port noise trainer: the circuit diagram Picture7 with
// the small switch views and the resistor boxes, the switch pictures SA1..SA3,
// the resistor knobs, the RF generator (sine or noise), the analog and the
// digital selective microvoltmeter, the two Nyquist calculators and the
// results table Frame3.  The form maps controls to the model state
// (NoiseBench) and what UpdateBench gives back to the controls.
#include "platform/ui/LabForm.h"
#include "platform/ui/Sound.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "trainers/hissbench/model/NoiseBench.h"

#include <QString>
#include <array>
#include <functional>
#include <string>

class QAction;
class QPushButton;

namespace lab {
class ButtonRow;
class Knob;
class LabFrame;
class LabLabel;
class LabOptionButton;
class LabScrollBar;
class NeedleMeter;
class PictureStack;
class RandomSource;
class SchematicOverlay;
class TextCell;
}  // namespace lab

namespace hissbench {

// The texts the shell shows for this program (about box, help page).
lab::ShellTexts shellTexts();

class FormResearch : public lab::LabForm {
    Q_OBJECT
public:
    // bench, random and shell must outlive the form.  The student's name in
    // bench (Surname, ..., Group) goes into the caption of the results table.
    FormResearch(NoiseBench& bench, lab::RandomSource& random, const lab::Shell& shell, QWidget* parent = nullptr);
    ~FormResearch() override;

    NoiseBench& bench() { return bench_; }

    // Places of the dial and of the form's parts, in twips.
    static constexpr int kDialWidth = 3495;
    static constexpr int kDialHeight = 2175;

    // The single recomputation: the model's UpdateBench, then the displays.
    void UpdateBench();

    // --- switches ----------------------------------------------------------
    // Switch sw (1..3) went to newPosition by a click on its large picture.
    void SwitchChanged(int sw, int newPosition);

    // --- resistors ---------------------------------------------------------
    void Knob1_KnobTurned();
    void Knob2_KnobTurned();
    void Knob4_KnobTurned();
    void Label9_Click();
    void Label8_Click();
    void Label75_Click();
    void Text17_Change();
    void Text18_Change();
    void Text19_Change();
    void Picture7_Click();

    // --- generator ---------------------------------------------------------
    void LabelSinNoise_Click(int Index);
    void HScrF_Change();
    void HScrU_Change();
    void LabelAtt_Click(int Index);

    // --- microvoltmeters ---------------------------------------------------
    void LabelVoltmeter_Click(int Index);
    void LabelDigVoltmeter_Click(int Index);
    void LabelRPU_Click(int Index);
    void LabelRPU2_Click(int Index);
    void Knob3_KnobTurned();
    void Knob5_KnobTurned();
    void MnuАналоговый_Click();
    void MnuЦифровой_Click();

    // --- Nyquist calculators -----------------------------------------------
    void Text12_Change(int Index);
    bool NyquistEntryRefused(lab::TextCell* box);
    void Text12_Click(int Index);
    void Text16_Change(int Index);
    void Text16_Click(int Index);
    void Option1_Click(int Index);

    // --- menus -------------------------------------------------------------
    void Mnu5_Click();  // "Выход"
    void Mnu1_Click();  // "Справка"
    void Mnu3_Click();  // "Сохранить"
    void Mnu2_Click();  // "О программе"

    // Plays a sound of "Звуки/" synchronously (a test listens instead).
    std::function<void(const QString& file)> playSound = [](const QString& file) { lab::playSound(file); };

    // --- results table -----------------------------------------------------
    // The check behind "Закончить эксперимент и показать отчет": the model's
    // CheckResults unless replaced (a test makes it fail).
    std::function<CheckOutcome(const std::array<std::string, ResultColumns>& entries)> checkResults;
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    // The desktop's close request leaves the program as "Выход" does.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildSchematic();
    void buildSwitches();
    void buildKnobs();
    void buildGenerator();
    lab::bench::GeneratorSpec generatorSpec();
    void buildAnalogVoltmeter();
    void buildDigitalVoltmeter();
    void buildCalculators();
    void buildResults();
    bool PressButton(lab::ButtonRow* row, int Index);
    void BandwidthChosen(lab::ButtonRow* row, int Index);
    void ShowResistorBox(int r);
    float& Resistor(int r);
    void showView(const BenchReadings& view);
    // Resistor r (1..3) typed into its entry box.
    void ResistorTyped(int r);
    void ResistorFromKnob(int r);
    void TuningFromKnob(lab::Knob* knob, lab::LabLabel* display);
    void ShowMeasuringFrequency();
    void ClearResultsTable();

    NoiseBench& bench_;
    lab::RandomSource& random_;
    const lab::Shell& shell_;

    lab::SchematicOverlay* Picture7 = nullptr;
    std::array<lab::PictureStack*, 4> switches_{};  // [1..3]
    // Per resistor 1..3: knob, value label, entry box.
    std::array<lab::Knob*, 4> resistorKnobs_{};
    std::array<lab::LabLabel*, 4> resistorLabels_{};
    std::array<lab::TextCell*, 4> resistorBoxes_{};
    lab::LabLabel* Label88 = nullptr;

    lab::bench::GeneratorPanel generator_;  // Picture25
    lab::ButtonRow* sinNoiseRow_ = nullptr;  // LabelSinNoise(1..2)
    lab::LabScrollBar* HScrF = nullptr;
    lab::LabScrollBar* HScrU = nullptr;
    lab::LabLabel* LblF = nullptr;
    lab::LabLabel* Label6 = nullptr;
    lab::LabLabel* Label37 = nullptr;
    lab::LabLabel* Label38 = nullptr;
    lab::LabLabel* Label87 = nullptr;
    lab::LabLabel* LblU = nullptr;
    lab::LabLabel* LblUU = nullptr;
    lab::ButtonRow* attRow_ = nullptr;  // LabelAtt(1..5)

    QWidget* Picture26 = nullptr;  // analog instrument
    QWidget* Picture31 = nullptr;  // digital instrument
    lab::NeedleMeter* VOLTMETER = nullptr;
    lab::ButtonRow* rangeRow_ = nullptr;   // LabelVoltmeter(1..7)
    lab::ButtonRow* rpu2Row_ = nullptr;    // LabelRPU2(1..3), analog
    lab::Knob* Knob5 = nullptr;
    lab::LabLabel* Label83 = nullptr;
    lab::LabLabel* Label22 = nullptr;
    lab::ButtonRow* digRow_ = nullptr;     // LabelDigVoltmeter(1..2)
    lab::ButtonRow* rpuRow_ = nullptr;     // LabelRPU(1..3), digital
    lab::Knob* Knob3 = nullptr;
    lab::LabLabel* Label39 = nullptr;

    lab::LabFrame* Frame6 = nullptr;
    lab::LabFrame* Frame7 = nullptr;
    std::array<lab::TextCell*, 4> Text12{};  // [1..3]
    std::array<lab::TextCell*, 4> Text16{};  // [1..3]
    lab::LabLabel* Label59 = nullptr;
    lab::LabLabel* Label80 = nullptr;
    std::array<lab::LabOptionButton*, 3> Option1{};  // [1..2]

    lab::LabFrame* Frame3 = nullptr;
    std::array<lab::TextCell*, ResultColumns> entries_{};
    std::array<lab::LabLabel*, ResultColumns> answers_{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QWidget* Picture4 = nullptr;

    QAction* MnuАналоговый = nullptr;
    QAction* MnuЦифровой = nullptr;
};

}  // namespace hissbench
