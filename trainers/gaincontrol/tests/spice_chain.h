#pragma once
// The IF chain as the reference netlists of tests/spice/ build it: a line of
// cases.txt (transformer inductances, tuning and coupling capacitances, each
// stage's input, output and transfer admittances) on the chain's fixed
// constants.  Shared by the simulator test and the side-by-side benchmark.
#include "trainers/gaincontrol/model/AgcModule.h"

#include <vector>

namespace gaincontroltest {

inline gaincontrol::AgcModule chainOf(const std::vector<double>& v)
{
    gaincontrol::AgcModule m;
    m.AttenuatorGain = 1;
    m.ThermalVoltage = 0.026f;
    m.Stage1EmitterResistor = 910;
    m.Stage2EmitterResistor = 510;
    m.Transformer1PrimaryL = float(v[0]);
    m.Transformer1SecondaryL = m.Transformer2PrimaryL = m.Transformer3PrimaryL = float(v[1]);
    m.Transformer2SecondaryL = float(v[2]);
    m.TuningCapacitance = float(v[3]);
    m.CouplingCapacitance = float(v[4]);
    m.Stage1InputConductance = float(v[5]);
    m.Stage1InputCapacitance = float(v[6]);
    m.Stage1OutputConductance = float(v[7]);
    m.Stage1OutputCapacitance = float(v[8]);
    m.Stage1Transconductance = float(v[9]);
    m.Stage2InputConductance = float(v[10]);
    m.Stage2InputCapacitance = float(v[11]);
    m.Stage2OutputConductance = float(v[12]);
    m.Stage2OutputCapacitance = float(v[13]);
    m.Stage2Transconductance = float(v[14]);
    m.Stage3InputConductance = float(v[15]);
    m.Stage3InputCapacitance = float(v[16]);
    m.Stage3OutputConductance = float(v[17]);
    m.Stage3OutputCapacitance = float(v[18]);
    m.Stage3Transconductance = float(v[19]);
    return m;
}

}  // namespace gaincontroltest
