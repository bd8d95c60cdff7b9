#pragma once
// The bench of the amplitude-detector trainer: the circuit diagram PictureAM
// with the contact fragments of SA1 … SA9, the regime warning and the
// microammeter and bias voltmeter readings; the nine switches with the power
// lamp; the bias potentiometer R8; the AM generator; one of four instruments
// picked from "КИА" (oscilloscope, digital millivoltmeter, analog voltmeter,
// distortion meter) with its leads; the table buttons "Таблица 4.1" …
// "Таблица 4.9" and the two report buttons; the stage menu.  The generator,
// the voltmeters, the switch bank, the lamp and the stage menu are the shared
// bench kit's (shell/ui/benchkit), the knob the platform's; the form gives them
// this bench's parameters and maps them to AM_Module and back.
//
// The report side plugs in through onPowerOn, onPowerOff, onTablePress,
// onReportPart1 / onReportPart2 and the ReportBench interface.
#include "platform/core/Drawing.h"
#include "platform/ui/LabForm.h"
#include "reports2/DataEntryForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/BenchInstruments.h"
#include "shell/ui/benchkit/PowerLamp.h"
#include "shell/ui/benchkit/ScopePanel.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"

#include <array>
#include <functional>

class QAction;
class QPushButton;

namespace lab {
class ButtonRow;
class Canvas;
class Knob;
class LabLabel;
class LabLine;
class RandomSource;
class SchematicOverlay;
}  // namespace lab

namespace envdetectors {

struct AM_Module;

// Form places (twips) the tests and the layout check share.
namespace layout {
inline constexpr int kFormWidth = 14940, kFormHeight = 10860;
// The client area holds every control down to the oscilloscope's buttons.
inline constexpr int kClientWidth = 14820, kClientHeight = 10680;
inline constexpr int kDiagramLeft = 630, kDiagramTop = 0, kDiagramWidth = 11100, kDiagramHeight = 6525;
inline constexpr int kInstrumentLeft = 10080, kInstrumentTop = 6600;
inline constexpr int kScreenLeft = 120, kScreenTop = 300, kScreenWidth = 3225, kScreenHeight = 2475;
}  // namespace layout

class FormResearch : public lab::LabForm,
                     public lab::bench::BenchInstruments,
                     public lab::reports2::ReportBench {
    Q_OBJECT
public:
    // The instrument panel in front (menu "КИА").
    enum class Instrument { Oscilloscope, Digital, Analog, Distortion };

    // Everything passed must outlive the form.
    FormResearch(AM_Module& bench, const lab::Shell& shell, lab::RandomSource& random, QWidget* parent = nullptr);
    ~FormResearch() override;

    AM_Module& bench() { return bench_; }

    // 1 while a saved report is reviewed (set before the form is shown): the
    // load disables the power switch's off picture and enables the report
    // buttons.
    short ReviewMode = 0;

    // --- the report side (unset: nothing happens) --------------------------
    // After power-on's new draw and bench update, before the oscilloscope's
    // redraw: the expected values of the tables.
    std::function<void()> onPowerOn;
    // Power-off, after the buttons are disabled and before the bench update:
    // the data-entry form and the report parts unloaded.
    std::function<void()> onPowerOff;
    // "Таблица 4.N" pressed (N = 1..9).
    std::function<void(int table)> onTablePress;
    // "Посмотреть  часть 1 отчёта" (Command4) and "… часть 2 …" (Command3).
    std::function<void()> onReportPart1;
    std::function<void()> onReportPart2;

    // The switches' and buttons' sounds ("click.WAV", "click3.WAV",
    // "finish.WAV"); tests listen here.
    std::function<void(const QString& file)> sound;

    // --- bench update --------------------------------------------------------
    // The model's UpdateBench, then every display, table button and the needle.
    void UpdateBench();
    // The oscilloscope screen from the model (nothing while it is off).
    void DrawOscillogram();
    // The displays from the model state, without recomputing it.
    void showState();

    // --- handlers ------------------------------------------------------------
    void Knob2_KnobPressed(short argument);
    void Knob2_KnobTurned();
    void MnuОсциллограф_Click();
    void MnuЦифровой_Click();
    void MnuАналоговый_Click();
    void MnuИНИ_Click();
    void LabelHigh_Click(int Index);
    void LabelLevel_Click(int Index);
    void LblOscInput_Click();
    void LblTurn1_Click();
    void Command_Click(int Index);
    void Command3_Click();
    void Command4_Click();
    void MnuЭтап_Click(int Index);
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();
    void PowerOn();
    void PowerOff();

    // --- ReportBench -----------------------------------------------------------
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int table, int paletteColor) override;  // no lamps on this bench
    void showViewButtons() override;                          // Command3 and Command4 enabled
    void showBench() override;
    void hideBench() override;

    // --- for tests and checks ---------------------------------------------------
    QPushButton* tableButton(int table) const;
    QPushButton* reportButton(int part) const { return part == 1 ? Command4 : part == 2 ? Command3 : nullptr; }
    lab::bench::SwitchBank& switches() { return switches_; }
    lab::bench::StageMenu& stages() { return stages_; }
    const lab::bench::PowerLamp& lamp() const { return lamp_; }
    lab::Knob* knob() const { return Knob2; }
    lab::Canvas* screen() const { return PicHighF; }
    lab::SchematicOverlay* diagram() const { return PictureAM; }
    Instrument instrument() const { return instrument_; }
    QWidget* instrumentPanel(Instrument which) const;
    bool isFragmentVisible(const QString& name) const;
    // Applies a pending R8 turn now (turns are applied once the event queue is
    // empty, at the knob's latest position).
    void applyPendingKnobTurn();

protected:
    void Form_Load() override;
    // The bench has no close button: a close asked by the desktop is the exit question.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildDiagram();
    void buildSwitches();
    void buildKnob();
    void buildGenerator();
    void buildVoltmeters();
    void buildOscilloscope();
    void buildDistortionMeter();
    void buildLeads();
    void buildButtons();
    void loadStep();
    void commonTail();
    void showInstrument(Instrument which);
    void switchClicked(int sw, int newPosition);
    void turnR8();
    void play(const char* file);
    // The screen cleared (the oscilloscope switched off, the load).
    void clearScreen();

    bool loading_ = false;  // the load sets the controls without bench updates
    bool knobPending_ = false;
    Instrument instrument_ = Instrument::Analog;
    // The picture on the screen and the screen image's key right after it
    // was drawn (0: none shown).
    lab::Drawing shown_;
    qint64 shownKey_ = 0;

    AM_Module& bench_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;

    lab::bench::SwitchBank switches_;
    lab::bench::PowerLamp lamp_;
    lab::bench::StageMenu stages_;
    lab::bench::ScopePanel scope_;

    lab::SchematicOverlay* PictureAM = nullptr;
    lab::LabLabel* Label66 = nullptr;
    lab::LabLabel* Label39 = nullptr;
    lab::LabLabel* Label38 = nullptr;
    lab::Knob* Knob2 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* Picture1 = nullptr;
    lab::Canvas* PicHighF = nullptr;
    lab::ButtonRow* LabelHigh = nullptr;
    lab::ButtonRow* LabelLevel = nullptr;
    lab::LabLabel* LblOscInput = nullptr;
    lab::LabLabel* LblTurn1 = nullptr;
    lab::LabLabel* Label30 = nullptr;
    QAction* MnuОсциллограф = nullptr;
    QAction* MnuЦифровой = nullptr;
    QAction* MnuАналоговый = nullptr;
    QAction* MnuИНИ = nullptr;
    std::vector<lab::LabLine*> scopeLeads_;  // Line20, Line21, Line22, Line24, Line25
    std::vector<lab::LabLine*> meterLeads_;  // Line9, Line11, Line12, Line14, Line17
    std::array<QPushButton*, 10> Command{};  // [1..9]
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
};

}  // namespace envdetectors
