#pragma once
// The bench's RF generator (Picture25, "ГЕНЕРАТОР ВЧ"): four scroll-bar rows
// with their displays and units (carrier frequency, modulation frequency,
// modulation depth, level), the attenuator row, the band row and, where the
// bench has one, the output socket.  The panel keeps the form variables
// AttenuatorMultiplier and BandMultiplier and gives the bench the frequency
// and level it forms; the bench stores them and runs its update.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "shell/core/benchkit/BenchRules.h"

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

struct GeneratorSpec {
    int left = 60, top = 6930;  // the panel on the form, 5040 × 3555 twips
    const char* panelName = "Picture25";
    // The third row: the modulation depth of the AM benches (the FM bench: its deviation).
    ScrollRowSpec thirdRow{"Модуляция", "Глубина модуляции", "%", 0, 100, 1, 10, 60};
    int firstBand = 1;  // index of the first band button: LabelF(firstBand) …
    std::array<AttenuatorStep, 6> attenuator = attenuatorSteps();
    std::span<const BandStep> bands = kBandsInKHz;  // five bands; band 1 sets HScrF at design time
    BandRule bandRule = kKHzValueInHz;
    bool outputSocket = false;  // the socket "ВЫХ" under the band row
    // Where a bench shows the level otherwise than in µV: the display's text
    // and unit for the pressed attenuator step (1..6), the scroll value and
    // the multiplier.  Unset: levelText in "мкВ".
    std::function<std::pair<std::string, std::string>(int step, std::int32_t value, std::int16_t multiplier)>
        levelDisplay = {};
    // objectName of the level's unit label; null: "UnitHScrU".
    const char* levelUnitName = nullptr;
    const char* clickSound = "click.WAV";  // of the attenuator and band buttons
};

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

    // The four displays from the scroll bars (the bench's start).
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
    // The bench stores the modulation depth, HScrM / 100 (before its update).
    std::function<void(float)> onModulation;
    // The bench's update, at the end of every handler.
    std::function<void()> onUpdate;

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
    ButtonRow* bandRow() const { return bandRow_; }       // LabelF(firstBand …)
    LabLabel* levelUnit() const { return levelUnit_; }    // the unit beside Label9

private:
    void update();
    void showLevel();
    void showFrequency();

    GeneratorSpec spec_;
    QWidget* panel_ = nullptr;
    ButtonRow* attRow_ = nullptr;
    ButtonRow* bandRow_ = nullptr;
    LabLabel* levelUnit_ = nullptr;
};

}  // namespace lab::bench
