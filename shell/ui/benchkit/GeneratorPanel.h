#pragma once
// The bench's RF generator (Picture25, "ГЕНЕРАТОР ВЧ"): four scroll-bar rows
// with their displays and units (carrier frequency, modulation frequency,
// modulation depth, level), the attenuator row, the band row and, where the
// bench has one, the output socket.  The panel keeps the form variables
// AttenuatorMultiplier and BandMultiplier and gives the bench the frequency
// and level it forms; the bench stores them and runs its update.
//
// A bench whose generator is drawn otherwise (the converter's two compact
// generators, the noise bench's sine/noise source) passes its own
// GeneratorLayout: the places, names and fonts of every control, rows or
// the band row left out; the handlers are the same.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "shell/core/benchkit/BenchRules.h"

class QString;
class QWidget;

namespace lab {
class ButtonRow;
class LabLabel;
class LabScrollBar;
}  // namespace lab

namespace lab::bench {

// A scroll-bar row's texts and range: caption beside it, display tooltip,
// unit, Min, Max, SmallChange, LargeChange and start value.
struct ScrollRowSpec {
    const char* caption;
    const char* displayTip;
    const char* unit;
    int min, max, small, large, value;
};

// A place in twips in the parent's client area.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// One label of a laid-out panel: objectName (null: none), text, place, font
// (MS Sans Serif at `points`, bold or not; 0: the label's own font),
// alignment (-1: as made, else 0 left, 1 right, 2 centre) and word wrap.
struct LabelLayout {
    const char* name = nullptr;
    const char* text = "";
    Box box{};
    double points = 0;
    bool bold = false;
    int alignment = -1;
    bool wordWrap = true;
    bool shrinkToFit = false;  // the font shrinks so the text stays whole on its line
};

// One scroll-bar row: caption, bar, display (its `points` the digits' size,
// its text the start text) and unit.  A row that is not present has no
// controls and its handler does nothing.
struct RowLayout {
    bool present = true;
    LabelLayout caption;
    const char* barName = "";
    Box bar{};
    const char* barTip = nullptr;
    LabelLayout display;
    const char* displayTip = nullptr;
    LabelLayout unit;
};

// A row of label buttons (the attenuator or the bands), in a holder: the
// panel itself, a grey instrument box or a titled frame (`holder`: its
// name, caption or tooltip and place).  Each step has a caption above its
// button (`stepCaption`: the first one's place, its name a pattern with %1
// for the index) or written on the button.  Buttons step by `pitch` twips.
struct ButtonRowLayout {
    const char* name = "";  // the control array: LabelAtt, LabelF, …
    enum class Holder { Panel, InstrumentBox, Frame };
    Holder holder = Holder::InstrumentBox;
    LabelLayout frame;
    LabelLayout title;  // a title label in the holder; null text: none
    bool captionsOnButtons = false;
    LabelLayout stepCaption;
    Box firstButton{};
    int pitch = 0;
    // Bands: every button's tooltip (%1: the band's number); the attenuator
    // uses its steps' tooltips.
    const char* buttonTip = nullptr;
    // The released look on every other button at the start (else the others
    // keep their design look).
    bool othersReleasedAtStart = false;
};

struct GeneratorLayout {
    int width = 5040, height = 3555;  // the panel's size; the bench places it
    const char* tooltip = "Генератор ВЧ сигналов";
    LabelLayout title;
    // HScrF, HScrFmod, HScrM, HScrU.
    std::array<RowLayout, 4> rows{};
    ButtonRowLayout attenuator;
    bool bandsPresent = true;
    ButtonRowLayout bands;
};

struct GeneratorSpec {
    int left = 60, top = 6930;  // the panel on the form, 5040 × 3555 twips
    const char* panelName = "Picture25";
    // The third row: the modulation depth of the AM benches (the FM bench: its deviation).
    ScrollRowSpec thirdRow{"Модуляция", "Глубина модуляции", "%", 0, 100, 1, 10, 60};
    // The level row's range.
    int levelMin = 1, levelMax = 10, levelValue = 1;
    int firstBand = 1;  // index of the first band button: LabelF(firstBand) …
    std::array<AttenuatorStep, 6> attenuator = attenuatorSteps();
    int attenuatorCount = 6;  // the steps LabelAtt(1..attenuatorCount) of `attenuator`
    // A pressed step keeps the level scroll bar's range and value (the
    // step's min, max and value unused).
    bool attenuatorKeepsLevel = false;
    std::span<const BandStep> bands = kBandsInKHz;  // five bands; band 1 sets HScrF at design time
    BandRule bandRule = kKHzValueInHz;
    bool outputSocket = false;  // the socket "ВЫХ" under the band row
    // Where a bench shows the level otherwise than in µV: the display's text
    // and unit for the pressed attenuator step (1..6), the scroll value and
    // the multiplier.  Unset: levelText in "мкВ".
    std::function<std::pair<std::string, std::string>(int step, std::int32_t value, std::int16_t multiplier)>
        levelDisplay = {};
    // Where a bench shows the frequency otherwise: the display's text for
    // the scroll value and band multiplier.  Unset: frequencyText.
    std::function<std::string(std::int32_t value, std::int16_t multiplier)> frequencyDisplay = {};
    // The third display's text after a change (the converter's plain
    // number).  Unset, and always at the start: the Str form (" 60").
    std::function<std::string(std::int32_t value)> thirdRowChangeText = {};
    // objectName of the level's unit label; null: "UnitHScrU".
    const char* levelUnitName = nullptr;
    const char* clickSound = "click.WAV";  // of the attenuator and band buttons
    // The scroll bars report while dragged too, not only when let go.
    bool reportWhileDragging = false;
    // The panel's controls, places and fonts; unset: the kit's panel
    // (kitLayout of this spec).
    std::optional<GeneratorLayout> layout;
};

// The kit's own panel for a spec: 5040 × 3555 twips, four rows, the six
// attenuator steps in a box, the bands in a box.
GeneratorLayout kitLayout(const GeneratorSpec& spec);

class GeneratorPanel {
public:
    // Builds the panel on `parent` (the form's client area).
    void build(QWidget* parent, const GeneratorSpec& spec);

    // --- form variables ---------------------------------------------------
    std::int16_t AttenuatorMultiplier = 1;  // 1, 10 or 100 by attenuator step
    std::int16_t BandMultiplier = 1;        // by band

    // Frequency (bench unit) and level (V) of the scroll bars now.
    float frequency() const;
    float level() const;

    // The displays from the scroll bars (the bench's start).
    void showDisplays();

    // --- handlers ---------------------------------------------------------
    void HScrF_Change();
    void HScrFmod_Change();
    void HScrM_Change();
    void HScrU_Change();
    void LabelAtt_Click(int Index);
    void LabelF_Click(int Index);

    // The bench stores the new frequency / level (before its update).
    std::function<void(float)> onFrequency;
    std::function<void(float)> onLevel;
    // The bench stores the modulation frequency, HScrFmod's value (before its update).
    std::function<void(std::int32_t)> onModulationFrequency;
    // The bench stores the modulation depth, HScrM / 100 (before its update).
    std::function<void(float)> onModulation;
    // An attenuator step pressed (1..): the bench stores its own multiplier
    // before the level is formed and shown.
    std::function<void(int step)> onAttenuator;
    // The bench's update, at the end of every handler.
    std::function<void()> onUpdate;
    // The click of the attenuator and band buttons; unset: played at once.
    std::function<void(const QString& file)> sound;

    QWidget* panel() const { return panel_; }
    LabScrollBar* HScrF = nullptr;
    LabScrollBar* HScrFmod = nullptr;
    LabScrollBar* HScrM = nullptr;
    LabScrollBar* HScrU = nullptr;
    LabLabel* LblF = nullptr;
    LabLabel* LblFmod = nullptr;
    LabLabel* Label15 = nullptr;
    LabLabel* Label9 = nullptr;
    ButtonRow* attenuatorRow() const { return attRow_; }  // LabelAtt(1..6)
    ButtonRow* bandRow() const { return bandRow_; }       // LabelF(firstBand …), null without bands
    LabLabel* levelUnit() const { return levelUnit_; }    // the unit beside Label9

private:
    void update();
    void showLevel();
    void showFrequency();
    void playClick();

    GeneratorSpec spec_;
    QWidget* panel_ = nullptr;
    ButtonRow* attRow_ = nullptr;
    ButtonRow* bandRow_ = nullptr;
    LabLabel* levelUnit_ = nullptr;
};

}  // namespace lab::bench
