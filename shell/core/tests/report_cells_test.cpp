// Report cells as data: the order a pass takes its cells in, and the record
// members a family reaches by name.
#include "shell/core/ReportCells.h"

#include <gtest/gtest.h>

namespace lab {
namespace {

struct CellsRecord : RecordHead {
    VbArray<float, 3> A_P, B_P;
    float S_P = 0;
    // Held in the layout like the float members, so a lookup by name finds it and has to refuse it
    // for its element type.
    VbArray<std::int16_t, 3> N;
    static const RecordLayout& layout()
    {
        static const RecordLayout l = [] {
            RecordLayoutOf<CellsRecord> b;
            addRecordHead(b);
            b.array("A_P", &CellsRecord::A_P).array("B_P", &CellsRecord::B_P).single("S_P", &CellsRecord::S_P);
            b.array("N", &CellsRecord::N);
            return b.build();
        }();
        return l;
    }
};

ReportPartSpec spec()
{
    ReportPartSpec s;
    ReportCellFamily a;
    a.stem = "A";
    a.count = 3;
    a.table = 1;
    // B takes count 3 and table 1 from A; equal counts let the two share a pass.
    ReportCellFamily b = a;
    b.stem = "B";
    // Its count stays at the default, and a pass over it gives one step, with index 0.
    ReportCellFamily single;
    single.stem = "S";
    single.table = 1;
    s.families = {a, b, single};
    s.tables = {{1, {}}};
    return s;
}

TEST(ReportCells, APassTakesEveryFamilyOfAnIndexBeforeTheNextIndex)
{
    const ReportPartSpec s = spec();
    const auto steps = expandPass(s, {{"B", "A"}, false});
    ASSERT_EQ(steps.size(), 6u);
    // The stems follow the pass's own order, B then A, not the A, B order of the families in the
    // spec.
    const char* stems[] = {"B", "A", "B", "A", "B", "A"};
    const int index[] = {1, 1, 2, 2, 3, 3};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].family->stem, stems[k]) << k;
        EXPECT_EQ(steps[k].index, index[k]) << k;
        EXPECT_FALSE(steps[k].compare);
    }
    const auto singles = expandPass(s, {{"S"}});
    ASSERT_EQ(singles.size(), 1u);
    EXPECT_EQ(singles[0].index, 0);
    // A has three elements and S is a lone value, so they have no common run of indices.
    EXPECT_THROW(expandPass(s, {{"A", "S"}}), std::logic_error);
    EXPECT_THROW(expandPass(s, {{"Z"}}), std::logic_error);
}

TEST(ReportCells, AMemberIsReachedByNameWithinItsBounds)
{
    CellsRecord r;
    const RecordLayout& l = CellsRecord::layout();
    // The result is a reference into the record, so the assignment changes r itself; 3 is the last
    // valid index.
    cellValue(l, &r, "A_P", 3) = 7.5f;
    EXPECT_EQ(r.A_P[3], 7.5f);
    EXPECT_EQ(r.B_P[3], 0.0f);
    cellValue(l, &r, "S_P", 0) = 2;
    EXPECT_EQ(r.S_P, 2.0f);
    // A lone value answers to index 0 and to index 1 alike; 2 is already out of range.
    EXPECT_EQ(&cellValue(l, &r, "S_P", 1), &r.S_P);
    EXPECT_THROW(cellValue(l, &r, "A_P", 0), std::out_of_range);
    EXPECT_THROW(cellValue(l, &r, "A_P", 4), std::out_of_range);
    EXPECT_THROW(cellValue(l, &r, "S_P", 2), std::out_of_range);
    // Index 1 would be within N's bounds, so the index is not what is refused here.
    EXPECT_THROW(cellValue(l, &r, "N", 1), std::logic_error);  // not single precision
    EXPECT_THROW(cellValue(l, &r, "Q_P", 1), std::logic_error);
}

}  // namespace
}  // namespace lab
