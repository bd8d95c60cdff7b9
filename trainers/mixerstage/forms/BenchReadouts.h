#pragma once
// The texts of the bench's displays from the model's readings: the digital
// voltmeter Label22, the milliammeter Label39, the oscillator's frequency
// Label84 and the supply Label38.  Plain strings, so the model tests read
// them too.
#include <string>

#include "trainers/mixerstage/model/MixrModule.h"

namespace mixerstage {

// Label22: the reading times the digital multiplier (as the update left it), eight characters.
std::string digitalVoltmeterText(const Mixr_Module& m);
// Label39: mA, "0.000".
std::string milliammeterText(const Mixr_Module& m);
// Label84: kHz, "0.000"; "0.0" while the oscillator's own circuit is not shown.
std::string loFrequencyText(const Mixr_Module& m);
// Label38: V, "0.0"; "0" while the supply is off.
std::string supplyText(const Mixr_Module& m);

}  // namespace mixerstage
