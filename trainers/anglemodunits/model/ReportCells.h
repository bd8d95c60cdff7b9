#pragma once
// The cells of the two report parts as data: part 1 tables 1 to 3, part 2
// tables 4 and 5, each cell shown as entered ("0.000") and judged by the 10 %
// rule with the FM colours (black for a pass and for an expected value that
// is not positive, light red for a fail), the two signed Uвых rows against
// |P|; the fill and check orders of the normal and the review routines.
#include <vector>

#include "shell/core/ReportCellRuns.h"

namespace anglemodunits {

inline constexpr lab::CheckRule kFmCheck{10, lab::kColorBlack, true, lab::kColorLightRed, lab::kColorBlack, false};

struct ReportPartCells {
    std::vector<lab::ReportCell> cells;
    lab::PartRoutine fill, check, reviewFill, reviewCheck;
};

ReportPartCells part1Cells();  // 86 cells: tables 1, 2, 3
ReportPartCells part2Cells();  // 46 cells: tables 4, 5

}  // namespace anglemodunits
