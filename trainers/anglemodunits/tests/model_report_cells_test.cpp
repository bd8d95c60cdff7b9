// The report parts' cells over the FM record: how many, the fill's text and
// the check's colours by the FM rule, the normal routines' finalisation test.
#include <gtest/gtest.h>

#include "shell/core/ReportSession.h"
#include "trainers/anglemodunits/model/ReportCells.h"
#include "trainers/anglemodunits/model/ReportRecord.h"

namespace {

using namespace anglemodunits;

int count(const lab::CellOrder& o) { return int(o.size()); }

TEST(ModelReportCells, EveryCellOnceInEachRoutine)
{
    const ReportPartCells p1 = part1Cells(), p2 = part2Cells();
    for (const auto* r : {&p1.fill, &p1.check, &p1.reviewFill, &p1.reviewCheck})
        EXPECT_EQ(count(r->order), 86);
    for (const auto* r : {&p2.fill, &p2.check, &p2.reviewFill, &p2.reviewCheck})
        EXPECT_EQ(count(r->order), 46);
    // Bound to the record: every member exists with its elements.
    EXPECT_NO_THROW(lab::BoundCells(p1.cells, ReportRecord::layout()));
    EXPECT_NO_THROW(lab::BoundCells(p2.cells, ReportRecord::layout()));
}

TEST(ModelReportCells, FmCheckColoursAndFlag)
{
    const ReportPartCells p = part1Cells();
    const lab::BoundCells cells(p.cells, ReportRecord::layout());
    ReportRecord r;
    lab::TableFlags filled(5);
    filled[1] = filled[2] = filled[3] = 1;
    // Table 1: P = 10 with E = 11 (exactly 10 %) black, E = 11.01 red.
    r.Uout_Uin_SA2_1_P[1] = 10, r.Uout_Uin_SA2_1_E[1] = 11;
    r.Uout_Uin_SA2_1_P[2] = 10, r.Uout_Uin_SA2_1_E[2] = 11.01f;
    // A non-positive expected value is black whatever was typed.
    r.Uout_Uin_SA2_1_P[3] = 0, r.Uout_Uin_SA2_1_E[3] = 99;
    // The signed row: P = −20 with −21 black, with 20 red.
    r.Uout_F_SA1_2_P[1] = -20, r.Uout_F_SA1_2_E[1] = -21;
    r.Uout_F_SA1_2_P[2] = -20, r.Uout_F_SA1_2_E[2] = 20;
    // Column 1 of the Кг row: P = 0 passes anything.
    r.Kg_SA1_2_P[1] = 0, r.Kg_SA1_2_E[1] = 5;
    // An empty entry (E = 0) is red wherever P > 0.
    r.F_SA1_2_P[4] = 6300;
    const lab::PartCheck c = lab::runCheck(cells, p.check, &r, filled, kFmCheck);
    EXPECT_TRUE(c.mismatch);
    EXPECT_FALSE(c.failed);
    std::map<std::pair<int, int>, int> colour;
    for (const auto& v : c.colors)
        colour[{v.visit.cell, v.visit.index}] = v.color;
    EXPECT_EQ((colour[{0, 1}]), lab::kColorBlack);
    EXPECT_EQ((colour[{0, 2}]), lab::kColorLightRed);
    EXPECT_EQ((colour[{0, 3}]), lab::kColorBlack);
    EXPECT_EQ((colour[{7, 1}]), lab::kColorBlack);
    EXPECT_EQ((colour[{7, 2}]), lab::kColorLightRed);
    EXPECT_EQ((colour[{9, 1}]), lab::kColorBlack);
    EXPECT_EQ((colour[{6, 4}]), lab::kColorLightRed);
    // Only a zero expected value anywhere: black, and no flag.
    ReportRecord z;
    z.Uout_Uin_SA2_1_E[1] = 3;
    EXPECT_FALSE(lab::runCheck(cells, p.check, &z, filled, kFmCheck).mismatch);
    // Normal routines skip tables not finalised; the fill writes "0.000".
    lab::TableFlags none(5);
    EXPECT_TRUE(lab::runCheck(cells, p.check, &r, none, kFmCheck).colors.empty());
    EXPECT_TRUE(lab::runFill(cells, p.fill, &r, none, '.').empty());
    const auto filledCells = lab::runFill(cells, p.reviewFill, &r, none, ',');
    ASSERT_EQ(filledCells.size(), 86u);
    EXPECT_EQ(filledCells.front().enteredText, "0,000");  // dF first
    bool found = false;
    for (const auto& f : filledCells)
        if (f.visit == lab::CellVisit{0, 2}) {
            EXPECT_EQ(f.enteredText, "11,010");
            found = true;
        }
    EXPECT_TRUE(found);
}

}  // namespace
