#pragma once
// The generator and the two voltmeters of a bench form, with the form's named
// handlers of their controls passed on to the panels. A bench form derives
// from it beside LabForm and builds the panels with its own specs.
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"

#include <cstdint>

namespace lab::bench {

class BenchInstruments {
public:
    // --- generator and voltmeters ----------------------------------------
    void HScrF_Change() { generator_.HScrF_Change(); }
    void HScrFmod_Change() { generator_.HScrFmod_Change(); }
    void HScrM_Change() { generator_.HScrM_Change(); }
    void HScrU_Change() { generator_.HScrU_Change(); }
    void LabelAtt_Click(int Index) { generator_.LabelAtt_Click(Index); }
    void LabelF_Click(int Index) { generator_.LabelF_Click(Index); }
    void LabelVoltmeter_Click(int Index) { voltmeters_.LabelVoltmeter_Click(Index); }
    void LabelDigVoltmeter_Click(int Index) { voltmeters_.LabelDigVoltmeter_Click(Index); }
    void MnuАналоговый_Click() { voltmeters_.MnuАналоговый_Click(); }
    void MnuЦифровой_Click() { voltmeters_.MnuЦифровой_Click(); }

    // For tests and checks.
    GeneratorPanel& generator() { return generator_; }
    VoltmeterPanels& voltmeters() { return voltmeters_; }

protected:
    // The voltmeters' range presses store the analog full scale (from 0) or
    // the digital multiplier in the bench state, then redo the level with its
    // update. The state must outlive the form.
    template <class BenchState>
    void storeVoltmeterRanges(BenchState& state)
    {
        voltmeters_.onRange = [this, &state](float fullScale) {
            state.FullScale = fullScale;
            state.ScaleMinimum = 0;
            generator_.HScrU_Change();
        };
        voltmeters_.onDigitalRange = [this, &state](std::int16_t multiplier) {
            state.DigitalMultiplier = multiplier;
            generator_.HScrU_Change();
        };
    }

    GeneratorPanel generator_;
    VoltmeterPanels voltmeters_;
};

}  // namespace lab::bench
