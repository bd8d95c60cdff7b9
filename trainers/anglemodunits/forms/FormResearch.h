#pragma once
// The bench of the FM receiver units trainer: the schematic of the limiter,
// the frequency-phase discriminator and the ratio detector with the contacts
// of SA1..SA3 and their handles, the supply lamp, the FM generator, the
// wiring between the generator, the schematic's terminals and the
// instruments, and the five instrument panels at one place (the two
// voltmeters from the shared bench kit, the oscilloscope, the
// frequency-response analyser and the spectrum analyser).  The form mirrors
// what it shows into the model (FM) and shows what the bench update gives
// it (it is the model's BenchView).
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/ui/LabForm.h"
#include "reports2/DataEntryForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/BenchInstruments.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/PowerLamp.h"
#include "shell/ui/benchkit/ScopePanel.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"
#include "trainers/anglemodunits/model/FM.h"

class QAction;
class QMenu;
class QPushButton;

namespace lab {
class ButtonRow;
class Canvas;
class Knob;
class LabLabel;
class LabLine;
class PictureStack;
class SchematicOverlay;
}  // namespace lab

namespace anglemodunits {

// Places on the form (twips) that the tests and the layout share.
namespace layout {
inline constexpr int kFormWidth = 15375, kFormHeight = 10170;
inline constexpr int kSchematicLeft = 60, kSchematicWidth = 11280, kSchematicHeight = 6300;
inline constexpr int kPanelsLeft = 5280, kPanelsTop = 6480;  // every instrument panel's top left
inline constexpr int kPanelWidth = 6000, kPanelHeight = 3555;
inline constexpr int kGeneratorLeft = 60, kGeneratorTop = 6480;

// A wiring line: its end points in the twips of the form's client area, or
// of the instrument panel it is drawn in, and whether it shows at start.
struct Wire {
    int number;        // LineN
    const char* panel; // nullptr: the form; else the panel's name
    int x1, y1, x2, y2;
    bool visible;
};
// The schematic's terminals and the instruments' inputs the wires meet.
inline constexpr int kInputX = 360, kOutputX = 11160, kTerminalY = 5700;  // form twips, terminal centres
inline constexpr int kBusY = 6390, kOutputBusY = 6435;
inline constexpr int kGeneratorOutX = 4875, kGeneratorOutY = 6540;  // top of the output socket
inline constexpr int kVoltmeterInX = kPanelsLeft + 3495;            // top edge of the voltmeter panels
inline constexpr int kSourceSideX = 300, kOutputSideX = 5700;       // panel twips of the two input jacks
inline constexpr int kJackY = 150;
inline constexpr std::array<Wire, 17> kWires = {{
    {2, nullptr, kGeneratorOutX, kGeneratorOutY, kGeneratorOutX, kBusY, true},
    {19, nullptr, kGeneratorOutX, kBusY, kInputX, kBusY, true},
    {4, nullptr, kInputX, kBusY, kInputX, kTerminalY + 60, true},
    {20, nullptr, kOutputX, kTerminalY + 60, kOutputX, kOutputBusY, true},
    {13, nullptr, kOutputX, kOutputBusY, kVoltmeterInX, kOutputBusY, true},
    {18, nullptr, kGeneratorOutX, kBusY, kPanelsLeft + kSourceSideX, kPanelsTop, false},
    {3, "PictureОсц", kSourceSideX, 0, kSourceSideX, kJackY, true},
    {29, "PictureОсц", kOutputSideX, 0, kOutputSideX, kJackY, false},
    {12, "PictureSpectr", kSourceSideX, 0, kSourceSideX, kJackY, true},
    {32, "PictureSpectr", kOutputSideX, 0, kOutputSideX, kJackY, false},
    {28, nullptr, kOutputX, kTerminalY + 60, kOutputX, kOutputBusY + 30, false},
    {30, nullptr, kOutputX, kOutputBusY + 30, kPanelsLeft + kOutputSideX, kOutputBusY + 30, false},
    {31, nullptr, kPanelsLeft + kOutputSideX, kOutputBusY + 30, kPanelsLeft + kOutputSideX, kPanelsTop, false},
    {24, nullptr, kOutputX, kTerminalY + 60, kOutputX, kOutputBusY, false},
    {25, nullptr, kOutputX, kOutputBusY, kPanelsLeft + kOutputSideX, kPanelsTop + kJackY, false},
    {26, nullptr, kInputX, kTerminalY + 60, kInputX, kBusY, false},
    {27, nullptr, kInputX, kBusY, kPanelsLeft + kSourceSideX, kPanelsTop + kJackY, false},
}};
}  // namespace layout

class FormResearch : public lab::LabForm,
                     public lab::bench::BenchInstruments,
                     public BenchView,
                     public lab::reports2::ReportBench {
    Q_OBJECT
public:
    // The bench state and the report must outlive the form.
    FormResearch(FM& bench, ReportState& report, const lab::Shell& shell, QWidget* parent = nullptr);
    ~FormResearch() override;

    FM& bench() { return bench_; }

    // Mirrors the panels' visibility and the DC and polarity looks into the
    // model, then runs the model's bench update with this form as its view.
    void UpdateBench();

    // --- BenchView -----------------------------------------------------------
    void enableTable(int n) override;
    void showNeedle(const lab::bench::NeedleLine& needle) override;
    void showDigitalText(const std::string& text) override;
    void showScope(const ScopeScreen& screen) override;
    void showResponse(const ResponseScreen& screen) override;
    void showSpectrum(const SpectrumScreen& screen) override;

    // --- voltmeter mode and polarity ---------------------------------------------
    void LblMode_Click(int Index);
    void LblPolar_Click(int Index);

    // --- instrument menu "КИА" ------------------------------------------------
    void MnuЦифровой_Click();
    void MnuАналоговый_Click();
    void MnuАнализатор2_Click();
    void MnuАнализатор_Click();
    void MnuОсциллограф_Click();

    // --- instruments ------------------------------------------------------------
    void LblTurn1_Click();
    void LblTurn2_Click();
    void ScopeOff();
    void SpectrumOff();
    void LabelHigh_Click(int Index);
    void PictureОсц_Click();
    void PictureSpectr_Click();
    void PicSpectr_MouseMove(int Button, int Shift, double X, double Y);
    void PictureSpectr_MouseMove();
    void Knob1_KnobTurned(short position);
    void Knob2_KnobTurned(short position);
    void Knob3_KnobTurned(short position);
    void Knob4_KnobTurned(short position);
    void Knob5_KnobTurned(short position);
    void Knob4_KnobPressed(short first, short& a);

    // The sounds the instruments ask for ("finish.WAV", "click3.WAV"); tests listen here.
    std::function<void(const QString& file)> sound;

    // --- menus ------------------------------------------------------------------
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();
    void MnuЭтап_Click(int Index);

    // --- ReportBench --------------------------------------------------------------
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int table, int paletteColor) override;
    void showViewButtons() override;
    void showBench() override;
    void hideBench() override;

    // The table buttons' and the report buttons' presses (the program connects them).
    std::function<void(int table)> onTablePress;
    std::function<void(int part)> onViewPart;

    // For tests and checks.
    QPushButton* tableButton(int n) const;
    lab::SchematicOverlay* schematic() const { return Picture1; }
    lab::PictureStack* handles(int sw) const;  // SA1..SA3
    const lab::bench::PowerLamp& lamp() const { return lamp_; }
    lab::LabLine* wire(int number) const;
    QWidget* panel(const char* name) const;
    lab::Canvas* scopeScreen() const { return PicОсц; }
    lab::Canvas* responseScreen() const { return PicHighF; }
    lab::Canvas* spectrumScreen() const { return PicSpectr; }
    lab::Knob* knob(int n) const;

protected:
    void Form_Load() override;
    // The bench has no close button of its own: the title bar's is "Выход".
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInstrumentMenu();
    void wireInstruments();
    // Shows panel `shown` (hides the other four) and ticks its menu item.
    void showInstrument(QWidget* shown, QAction* item);
    void showWires(std::initializer_list<int> shown, std::initializer_list<int> hidden);
    void showWireRange(int from, int to, bool visible);
    void powerLook(lab::LabLabel* button, bool on);
    void buildSchematic();
    void buildHandles();
    void buildGenerator();
    void buildVoltmeters();
    void buildScope();
    void buildAnalyser();
    void buildSpectrum();
    void buildWires();
    void buildButtons();
    QWidget* screenPanel(const char* name, const char* tooltip, const char* title);
    void mirrorView();
    void showContacts(int sw, int position);
    // The model side of a switch click (SA1 the unit, SA2 the limiter's base
    // resistor, SA3 the supply), then the bench update.
    void switchChanged(int sw, int position);

    FM& bench_;
    ReportState& report_;
    const lab::Shell& shell_;
    bool loading_ = false;

    lab::bench::PowerLamp lamp_;
    lab::bench::StageMenu stages_;

    lab::SchematicOverlay* Picture1 = nullptr;
    std::array<lab::PictureStack*, 4> SA{};  // [1..3]
    QWidget* PictureОсц = nullptr;
    lab::bench::ScopePanel scope_;
    lab::bench::GraticuleScreen responseScreen_, spectrumScreen_;
    lab::Canvas* PicОсц = nullptr;
    lab::LabLabel* Label44 = nullptr;
    lab::LabLabel* LblTurn1 = nullptr;
    lab::ButtonRow* LabelHigh = nullptr;
    QWidget* Analizator = nullptr;
    lab::Canvas* PicHighF = nullptr;
    lab::LabLabel* Label43 = nullptr;
    lab::LabLabel* Label8 = nullptr;
    lab::LabLabel* Label10 = nullptr;
    lab::LabLabel* Label83 = nullptr;
    QWidget* PictureSpectr = nullptr;
    lab::Canvas* PicSpectr = nullptr;
    lab::LabLabel* LblYСА = nullptr;
    lab::LabLabel* LblХСА = nullptr;
    lab::LabLabel* Label45 = nullptr;
    lab::LabLabel* Label61 = nullptr;
    lab::LabLabel* LblTurn2 = nullptr;
    std::array<lab::Knob*, 6> Knob{};  // [1..5]
    std::array<QPushButton*, 6> Command{};  // [1..5]
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    std::array<lab::LabLine*, 33> Line{};  // [2..32]
    QMenu* MnuКИА = nullptr;
    QAction* MnuЦифровой = nullptr;
    QAction* MnuАналоговый = nullptr;
    QAction* MnuАнализатор2 = nullptr;
    QAction* MnuАнализатор = nullptr;
    QAction* MnuОсциллограф = nullptr;
};

}  // namespace anglemodunits
