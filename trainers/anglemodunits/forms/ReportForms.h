#pragma once
// The FM trainer's data-entry form "Результаты эксперимента" (five frames,
// sixteen boxes and box arrays with their ranges) and its two report parts
// (FrmОтчет1: tables 1 to 3, FrmОтчет2: tables 4 and 5), as data for the
// report machinery of reports2.
#include <functional>
#include <map>
#include <vector>

#include "reports2/DataEntryForm.h"
#include "reports2/ReportParts.h"

namespace anglemodunits {

std::vector<lab::reports2::EntryFrame> entryFrames();
// The form's config; `biasChoice` gives SA2's position (table 1 takes
// entries in that row only), `unitButton` enables the bench's table button
// numbered like the unit under study.
lab::reports2::DataEntryConfig dataEntryConfig(std::function<int()> biasChoice, std::function<void()> unitButton);

std::vector<lab::reports2::ReportPartConfig> reportPartConfigs();
std::map<int, std::vector<lab::reports2::PartSwitch>> reportPartSwitches();

}  // namespace anglemodunits
