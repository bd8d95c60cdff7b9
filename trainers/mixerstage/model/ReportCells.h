#pragma once
// The converter's report cells as data: the cells of its three report parts
// (tables 1-6, 7-9, 10-11) with their conversions, the fill and check orders
// of the parts and of the review, the check rules, and the entry
// validator's rules.  The report parts put on their labels what the runs of
// shell/core/ReportCellRuns.h give.  No Qt.
#include <span>
#include <string_view>
#include <vector>

#include "shell/core/ReportCellRuns.h"
#include "shell/core/Validation.h"

namespace mixerstage {

// F to pF.
inline constexpr lab::CellScale kPico{1e12, false};

struct PartCells {
    std::vector<lab::ReportCell> cells;
    lab::PartRoutine fill, check, reviewFill, reviewCheck;
};

// Part 1: tables 1 to 6, checked in the order 1, 4, 2, 3, 5, 6.
const PartCells& partOneCells();
// Part 2: tables 7 to 9.
const PartCells& partTwoCells();
// Part 3: tables 10 and 11; the fмин block paints a non-positive expected
// value's entry black.
const PartCells& partThreeCells();
const PartCells& partCells(int part);

// The check of a part opened from the bench (light green, light red) and the
// review's (black, light red, an expected value of 0 ends the check).
// Every converter cell is judged against |P|, so a correct negative entry
// passes.
inline constexpr lab::CheckRule kPartCheck{.tolerance = 10, .passColor = lab::kColorLightGreen};
inline constexpr lab::CheckRule kReviewCheck{.tolerance = 10, .passColor = lab::kColorBlack, .zeroExpectedFails = true};

// The boxes of the data-entry form whose minus sign passes.
std::span<const std::string_view> signedBoxes();
// The validator's rules for a box of that name and range.
lab::NumericFieldRules entryRules(std::string_view boxName, float min, float max);

// The messages of a check that a run-time error ended.
inline constexpr const char* kCheckFailedMessage = "Ошибка при проверке данных!";

}  // namespace mixerstage
