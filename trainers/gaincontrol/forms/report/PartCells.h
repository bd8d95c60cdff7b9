#pragma once
// The gain-control trainer's two report parts as data: part 1 FrmОтчет2
// (tables 1, 2, 3 and 5) and part 2 FrmОтчет1 (tables 4.1 to 4.7), their
// cells with scale, display form and precision, the places of their labels,
// and the orders of their fill, check, review fill and review check.
#include "reports2/ReportParts.h"

#include <map>
#include <vector>

namespace gaincontrol {

lab::reports2::ReportPartConfig partOneConfig();
lab::reports2::ReportPartConfig partTwoConfig();
// "2 Часть" on part 1, "1 Часть" on part 2; neither fills what it shows.
std::map<int, std::vector<lab::reports2::PartSwitch>> partSwitches();

}  // namespace gaincontrol
