#pragma once
// The converter bench FormResearch: the schematic with the angle, supply and
// milliammeter readouts, the switches SA1-SA4 with the power lamp, the
// generators ГСВ1 and ГСВ2, the knobs КПЕ C3-C18, R5 and КПЕ C9, the
// analog and digital voltmeters (the bench kit's panels) and the
// oscilloscope, the table and report-view buttons and the menus.  The form
// maps the controls to the model (Mixr_Module) and shows what its update
// leaves; power-on runs the model's sequence behind the progress form.
#include <QSize>

#include <array>
#include <functional>
#include <memory>

#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/PowerLamp.h"
#include "shell/ui/benchkit/ScopePanel.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/model/ReportRecord.h"

class QAction;
class QPushButton;

namespace lab {
class ButtonRow;
class Canvas;
class Knob;
class LabLabel;
class LabScrollBar;
class PictureStack;
class PictureView;
class RandomSource;
class SchematicOverlay;
}  // namespace lab

namespace mixerstage {

namespace layout {
inline constexpr int kFormWidth = 14565, kFormHeight = 10755;
inline constexpr int kClientWidth = 14565, kClientHeight = 10680;
}

class FormResearch : public lab::LabForm, public BenchView {
    Q_OBJECT
public:
    // Everything passed must outlive the form.
    FormResearch(Mixr_Module& model, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                 QWidget* parent = nullptr);
    ~FormResearch() override;

    // The report side: a table button, a view button (part 1, 2 or 3) and
    // the power switch turned off.
    std::function<void(int table)> onTablePress;
    std::function<void(int part)> onViewPart;
    std::function<void()> onPowerOff;
    // The sounds ("click.WAV", "click3.WAV", "finish.WAV"); tests listen here.
    std::function<void(const QString& file)> sound;

    // The model's update, then the displays, buttons, needle and trace.
    void UpdateBench();

    // --- switches ----------------------------------------------------------
    void SA1_Click();
    void SA2_Click();
    void SA3_Click();
    void SA4_Click();

    // --- generators ---------------------------------------------------------
    void HScrF_Change();
    void HScrFmod_Change();
    void HScrM_Change();
    void HScrU_Change();
    void LabelF_Click(int Index);
    void LabelAtt_Click(int Index);
    void HScrF2_Change();
    void HScrU2_Change();
    void LabelF2_Click(int Index);
    void LabelAtt2_Click(int Index);

    // --- knobs and instruments ----------------------------------------------
    void Knob1_Event10();
    void Knob2_Event10();
    void Knob2_Event9(short a);
    void Knob3_Event10();
    void LabelHigh_Click(int Index);
    void LabelLevel_Click(int Index);
    void LblTurn1_Click();
    void MnuОсциллограф_Click();
    void MnuЦифровой_Click();
    void MnuАналоговый_Click();

    // --- menus and buttons ---------------------------------------------------
    void MnuЭтап_Click(int Index);
    lab::bench::StageMenu& stages() { return stages_; }
    void mnuВыход_Click();
    void mnuЛит_Click();
    void MnuСправка_Click();
    void MnuПрограмма_Click();
    void Command_Click(int Index);

    // What the report side asks of the bench.
    void setTableButtonEnabled(int table, bool enabled);
    void setViewButtonsEnabled(bool enabled);

    // For tests and checks.
    lab::PictureStack* switchStack(int sw) const { return switches_.stack(sw); }
    lab::SchematicOverlay* schematic() const { return PictureAM; }
    QPushButton* tableButton(int table) const { return Command.at(static_cast<std::size_t>(table)); }
    QPushButton* viewButton(int part) const;
    lab::Knob* knob(int n) const { return n == 1 ? Knob1 : n == 2 ? Knob2 : n == 3 ? Knob3 : nullptr; }
    lab::bench::VoltmeterPanels& voltmeters() { return voltmeters_; }
    lab::LabScrollBar* scroll(const char* name) const;
    lab::ButtonRow* row(const char* name) const;
    Mixr_Module& model() { return model_; }
    lab::Canvas* scopeScreen() const { return PicHighF; }

    // BenchView.
    bool scopeShown() const override;
    void scopeDrawn(const lab::Drawing& d) override;
    void needleDrawn(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

protected:
    void Form_Load() override;
    // No close button of its own: a close asked by the desktop is "Выход".
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildSchematic();
    void buildSwitches();
    void buildGenerators();
    void buildKnobs();
    void buildInstruments();
    void buildButtons();
    void play(const char* file);
    void powerOn();
    void powerOff();
    void showScopePower();

    Mixr_Module& model_;
    ReportState& report_;
    const lab::Shell& shell_;
    lab::RandomSource& random_;
    bool loading_ = false;

    lab::bench::SwitchBank switches_;
    lab::bench::PowerLamp lamp_;
    lab::bench::StageMenu stages_;
    lab::bench::VoltmeterPanels voltmeters_;
    lab::bench::ScopePanel scope_;
    lab::LabLabel *Label7 = nullptr, *Label15 = nullptr, *Label38 = nullptr, *Label39 = nullptr;
    lab::LabLabel* Label84 = nullptr;
    lab::LabLabel* LblTurn1 = nullptr;
    // ГСВ1 (Picture25) and ГСВ2 (Picture1).
    lab::bench::GeneratorPanel gen1_, gen2_;
    lab::LabScrollBar *HScrF = nullptr, *HScrU = nullptr, *HScrF2 = nullptr, *HScrU2 = nullptr;
    lab::ButtonRow *LabelF = nullptr, *LabelAtt = nullptr, *LabelF2 = nullptr, *LabelAtt2 = nullptr;
    lab::ButtonRow *LabelHigh = nullptr, *LabelLevel = nullptr;
    QWidget *Picture1 = nullptr, *Picture25 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr;
    lab::SchematicOverlay* PictureAM = nullptr;
    lab::Canvas* PicHighF = nullptr;
    // What PicHighF shows: the model's trace of this revision at this size in
    // device pixels (revision 0: something else).
    std::uint64_t scopeRevision_ = 0;
    QSize scopePixels_;
    lab::Knob *Knob1 = nullptr, *Knob2 = nullptr, *Knob3 = nullptr;
    std::array<QPushButton*, 12> Command{};  // [1..11]
    QPushButton *Command4 = nullptr, *Command3 = nullptr, *Command1 = nullptr;
    QAction *MnuОсциллограф = nullptr, *MnuЦифровой = nullptr, *MnuАналоговый = nullptr;
};

}  // namespace mixerstage
