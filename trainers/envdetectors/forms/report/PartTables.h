#pragma once
// The detector trainer's two report parts as data: part 1 FrmОтчет2 with
// tables 4.1 to 4.5, part 2 FrmОтчет1 with tables 4.6 to 4.9; their frames,
// headings, П and Э cells, the fill in table order and the check in the
// order the report judges its cells, the review twins of both, and the
// part switch "2 Часть" / "1 Часть".
#include "reports2/ReportParts.h"

#include <map>
#include <vector>

namespace envdetectors {

// Part 1 (index 1) and part 2 (index 2), in that order.
std::vector<lab::reports2::ReportPartConfig> partConfigs();
std::map<int, std::vector<lab::reports2::PartSwitch>> partSwitches();

// The forms' outer sizes (twips); their client areas are 120 narrower and
// 300 lower, room for every frame (table 4.3's reaches 10705).
inline constexpr int kPartWidth = 15270;
inline constexpr int kPart1Height = 10980;
inline constexpr int kPart2Height = 10860;

}  // namespace envdetectors
