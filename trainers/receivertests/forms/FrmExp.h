#pragma once
// The experiment bench: the HF generator (the bench kit's panel), the
// receiver box and its draggable front panel (power, bands, tuning knob or
// slider, volume, wavelength, tuning and AGC pointers), the HF and LF
// oscilloscopes, the digital, analog and distortion meters, the entry and
// fix frames and "Дальше...".  The form maps controls to the model
// (ReceiverBench) and the model's results to the controls.
#include <QString>
#include <array>
#include <functional>

#include "platform/ui/DragDrop.h"
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/ScopePanel.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"
#include "trainers/receivertests/model/ReceiverBench.h"
#include "trainers/receivertests/model/ReceiverRecord.h"

class QAction;
class QPushButton;

namespace lab {
class ButtonRow;
class Canvas;
class Knob;
class LabCheckBox;
class LabFrame;
class LabLabel;
class LabLine;
class LabScrollBar;
class LabShape;
class PictureView;
class RandomSource;
class TextCell;
}  // namespace lab

namespace receivertests {

class FrmExp : public lab::LabForm {
    Q_OBJECT
public:
    // bench, report, random, tone and shell must outlive the form.
    FrmExp(ReceiverBench& bench, ReportState& report, lab::RandomSource& random, ToneOutput& tone,
           const lab::Shell& shell, QWidget* parent = nullptr);
    ~FrmExp() override;

    ReceiverBench& bench() { return bench_; }
    // Sounds of "Звуки/" (a test listens instead).
    std::function<void(const QString& file)> playSound;
    // "Дальше...": after the bench is hidden (the report).
    std::function<void()> onReport;

    // --- the model's update and its displays -----------------------------------
    void UpdateBench();
    void StartTone();
    void SUBVOLTMETER();
    void DrawHighScope();
    void DrawLowScope();
    void ClearResults();

    // --- handlers ----------------------------------------------------------------
    void GeneratorChanged();
    void LabelReceiver_Click(int Index);
    void HScrFo_Change();
    void Knob2_KnobTurned();
    void Knob1_KnobTurned();
    void LblTurn3_Click();
    void LblTurn1_Click();
    void LblTurn2_Click();
    void LabelHigh_Click(int Index);
    void LabelLow_Click(int Index);
    void Picture6_Click();
    void Picture7_MouseDown(double X, double Y);
    void Form_DragDrop(double X, double Y);
    void PanelDragMissed();
    void MnuКруг_Click();
    void MnuПолз_Click();
    void MnuЗвук_Click();
    void MnuЦифровой_Click();
    void MnuАналоговый_Click();
    void MnuИНИ_Click();
    void mnuЛит_Click();
    void mnuСправка_Click();
    void CmdNext_Click();
    void Check1_Click(int Index);
    void mnuВыход_Click();

    // --- controls the tests read -------------------------------------------------
    lab::bench::GeneratorPanel& generator() { return generator_; }
    lab::ManualDrag& drag() { return drag_; }
    QWidget* panel() const;  // Picture7

    std::int16_t DragOffsetX = 0, DragOffsetY = 0;
    // Where the pointers stand now (X1 = X2 of Line24 and Line22), twips.
    int tuningPointerX() const { return tuningX_; }
    int agcPointerX() const { return agcX_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildReceiver();
    void buildFrontPanel();
    void buildScopes();
    void buildMeters();
    void buildFrames();
    void placeAgcPointer();
    void placeTuningPointer(int value, int min, int max);
    void setSwitchLook(lab::LabLabel* sw, bool on);
    void setInstrumentsEnabled(bool on);
    void chooseMeter(int meter);

    ReceiverBench& bench_;
    ReportState& report_;
    lab::RandomSource& random_;
    ToneOutput& tone_;
    const lab::Shell& shell_;
    lab::ManualDrag drag_;
    lab::bench::GeneratorPanel generator_;
    lab::bench::VoltmeterPanels voltmeters_;
    lab::bench::StageMenu stages_;
    bool agcPointerPending_ = false;
    int tuningX_ = 6900, agcX_ = 1550;
    QPoint panelBeforeDrag_;
    bool frame3Before_ = false, frame2Before_ = false;

    lab::PictureView* Picture6 = nullptr;
    lab::PictureView* Picture7 = nullptr;
    lab::LabLabel* LblTurn3 = nullptr;
    lab::ButtonRow* receiverRow_ = nullptr;  // LabelReceiver(1..7)
    lab::LabLabel* Label87 = nullptr;
    QWidget* Picture24 = nullptr;
    lab::Knob* Knob2 = nullptr;
    lab::LabScrollBar* HScrFo = nullptr;
    lab::PictureView* Picture5 = nullptr;
    lab::Knob* Knob1 = nullptr;
    lab::Knob* Knob3 = nullptr;
    lab::Knob* Knob4 = nullptr;
    lab::LabLabel* Label27 = nullptr;
    lab::LabLine* Line24 = nullptr;
    lab::LabLine* Line22 = nullptr;

    QWidget* Picture3 = nullptr;
    lab::bench::ScopePanel highScope_, lowScope_;
    lab::Canvas* PicHighF = nullptr;
    lab::LabLabel* LblTurn1 = nullptr;
    lab::ButtonRow* highRow_ = nullptr;
    QWidget* Picture1 = nullptr;
    lab::Canvas* PicLowF = nullptr;
    lab::LabLabel* LblTurn2 = nullptr;
    lab::ButtonRow* lowRow_ = nullptr;

    QWidget* Picture4 = nullptr;
    lab::LabLabel* Label13 = nullptr;
    QWidget* Picture8 = nullptr;
    lab::LabLabel* Label85 = nullptr;
    lab::LabShape* Shape14 = nullptr;
    lab::LabShape* Shape17 = nullptr;
    lab::LabLine* Line6 = nullptr;
    lab::LabLine* Line26 = nullptr;
    lab::LabLine* Line20 = nullptr;
    lab::LabLine* Line21 = nullptr;

    lab::LabFrame* Frame3 = nullptr;
    lab::LabFrame* Frame2 = nullptr;
    std::array<lab::TextCell*, 12> Text{};       // Text1..Text11
    std::array<lab::LabCheckBox*, 8> Check1{};   // [1..7]
    lab::LabLabel* Label89 = nullptr;
    QPushButton* CmdNext = nullptr;

    QAction* MnuКруг = nullptr;
    QAction* MnuПолз = nullptr;
    QAction* MnuЗвук = nullptr;
    QAction* MnuЦифровой = nullptr;
    QAction* MnuАналоговый = nullptr;
    QAction* MnuИНИ = nullptr;
};

}  // namespace receivertests
