/*
 * Formats readings as display strings; two of them may hold no value, and each then falls back to
 * a fixed text.
 */
#include "trainers/mixerstage/forms/BenchReadouts.h"

#include "platform/core/VbRuntime.h"
#include "shell/core/benchkit/BenchRules.h"

namespace mixerstage {

std::string digitalVoltmeterText(const Mixr_Module& m)
{
    return lab::bench::digitalDisplayText(m.DigitalReading, lab::bench::DigitalRule::Formatted);
}

std::string milliammeterText(const Mixr_Module& m) { return lab::vbFormat(m.MilliammeterReading, "0.000"); }

std::string loFrequencyText(const Mixr_Module& m)
{
    // An absent reading gives "0.0"; a held 0 still goes through the format.
    return m.LoFrequencyReading ? lab::vbFormat(*m.LoFrequencyReading / 1000.0, "0.000") : std::string("0.0");
}

std::string supplyText(const Mixr_Module& m)
{
    return m.SupplyReading ? lab::vbFormat(*m.SupplyReading, "0.0") : std::string("0");
}

}  // namespace mixerstage
