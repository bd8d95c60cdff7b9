#pragma once
// The bias network of stages 1 and 2 reduced by star–delta steps to the
// resistance on the supply side (Rtop) and on the ground side (Rbot) of the
// base in question.  No Qt.
namespace gaincontrol {

struct StageNetworkResistors {
    double A, B, C, D, E, F, G, H;  // the network
    double Rb1;                     // stage-1 base resistor
    double Rs2;                     // supply to stage-2 base
    double Re1;                     // stage-1 emitter resistor
    double beta;                    // current gain
};

struct StageBias {
    double Rtop = 0, Rbot = 0;
};

// Stage 1 with SA3 = 1 and SA2 = 2.
StageBias Stage1NetworkBias(const StageNetworkResistors& r);
// Stage 2 with SA6 = 2 and SA2 = 2: the stage-1 base loading the network
// (SA3 = 1), or the stage-1 base on R8 (SA3 = 2).
StageBias Stage2NetworkBias(const StageNetworkResistors& r);
StageBias Stage2NetworkBiasR8(const StageNetworkResistors& r);

}  // namespace gaincontrol
