// The table buttons' report side: set-up tests with exact levels, the boxes a
// press enables, and that a press stores only the values of its own table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "trainers/bandpassamps/model/TableButtons.h"
#include "trainers/bandpassamps/tests/model_fixture.h"

namespace {

using bandpassamps::Ifamp;
using bandpassamps::PressTable;
using bandpassamps::ReportRecord;
using bandpasstest::clickTo;

Ifamp poweredBench()
{
    return bandpasstest::poweredOn({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
}

// Every table member set to -1, so that a stored 0 shows too.
ReportRecord sentinelRecord()
{
    ReportRecord r;
    std::string bytes = ReportRecord::layout().write(&r);
    const float minusOne = -1;
    for (int off = bandpassamps::kTablesOffset; off < bandpassamps::kModelOffset; off += 4)
        std::memcpy(bytes.data() + off, &minusOne, 4);
    ReportRecord::layout().read(bytes, &r);
    return r;
}

// "member(i)" of every table element that differs.
std::set<std::string> changedElements(const ReportRecord& a, const ReportRecord& b)
{
    const lab::RecordLayout& l = ReportRecord::layout();
    const std::string x = l.write(&a), y = l.write(&b);
    std::set<std::string> out;
    for (const lab::RecordField& f : l.fields()) {
        const int off = *l.offsetOf(f.name);
        if (off < bandpassamps::kTablesOffset || off >= bandpassamps::kModelOffset) continue;
        for (int i = 0; i < f.count; ++i)
            if (x.compare(size_t(off + 4 * i), 4, y, size_t(off + 4 * i), 4) != 0)
                out.insert(f.name + "(" + std::to_string(i + 1) + ")");
    }
    return out;
}

std::set<std::string> names(const std::vector<bandpassamps::EntryBox>& boxes)
{
    std::set<std::string> out;
    for (const auto& b : boxes) out.insert(std::string(b.family->box) + "(" + std::to_string(b.index) + ")");
    return out;
}

// "prefix(i)" for i = from..to, for each prefix.
std::set<std::string> elements(std::initializer_list<const char*> prefixes, int from, int to)
{
    std::set<std::string> out;
    for (const char* p : prefixes)
        for (int i = from; i <= to; ++i) out.insert(std::string(p) + "(" + std::to_string(i) + ")");
    return out;
}

// Every box of a table's families.
std::set<std::string> tableBoxes(int table)
{
    std::set<std::string> out;
    for (const auto& f : bandpassamps::entryFamilies())
        if (f.table == table)
            for (int i = 1; i <= f.count; ++i) out.insert(std::string(f.box) + "(" + std::to_string(i) + ")");
    return out;
}

// A table's set-up as a student makes it, its column, and what a press there
// stores and enables.
struct Column {
    const char* name;
    int table;
    std::function<void(Ifamp&)> setUp;  // switches and level
    float level;
    std::set<std::string> members;  // the elements a press writes
    std::set<std::string> boxes;    // the boxes it enables
};

const std::vector<Column>& columns()
{
    static const std::vector<Column> c = {
        {"table 1, SA5 2", 1, [](Ifamp& m) { clickTo(m, 5, 2); }, 0.01f,
         elements({"T1_F_SA5_2_min_P", "T1_F_SA5_2_max_P"}, 1, 7),
         elements({"Text_1_F_SA5_2_min_E", "Text_1_F_SA5_2_max_E"}, 1, 7)},
        {"table 1, SA5 1", 1, [](Ifamp&) {}, 0.01f, elements({"T1_F_SA5_1_min_P", "T1_F_SA5_1_max_P"}, 1, 7),
         elements({"Text_1_F_SA5_1_min_E", "Text_1_F_SA5_1_max_E"}, 1, 7)},
        {"table 2, SA5 2, SA2 4", 2,
         [](Ifamp& m) {
             clickTo(m, 4, 1);
             clickTo(m, 5, 2);
             clickTo(m, 2, 4);
         },
         0.01f, {"T2_Fo_SA5_2_P(4)", "T2_Ko_SA5_2_P(4)"}, {"text_2_Fo_SA5_2_E(4)", "text_2_Ko_SA5_2_E(4)"}},
        {"table 3, SA5 1", 3, [](Ifamp& m) { clickTo(m, 10, 2); }, 0.025f,
         elements({"T3_F_SA5_1_P", "T3_U_SA5_1_P"}, 1, 5), elements({"Text_3_F_SA5_1_E", "Text_3_U_SA5_1_E"}, 1, 5)},
        {"table 4, SA4 2, SA5 1, SA2 3", 4,
         [](Ifamp& m) {
             clickTo(m, 1, 2);
             clickTo(m, 2, 3);
         },
         1.0f, {"T4_U_SA4_2_SA5_1_P(3)"}, {"Text_4_U_SA4_2_SA5_1_E(3)"}},
        {"table 5, SA8 3, SA6 2", 5,
         [](Ifamp& m) {
             clickTo(m, 3, 2);
             clickTo(m, 8, 3);
             clickTo(m, 6, 2);
         },
         0.01f, elements({"T5_F_SA8_3_SA6_2_P", "T5_U_SA8_3_SA6_2_P"}, 1, 7),
         elements({"Text_5_F_SA8_3_SA6_2_E", "Text_5_U_SA8_3_SA6_2_E"}, 1, 7)},
        {"table 6", 6, [](Ifamp& m) { clickTo(m, 3, 3); }, 0.01f, elements({"T6_F_P", "T6_U_P"}, 1, 9),
         elements({"Text_6_F_E", "Text_6_U_E"}, 1, 9)},
    };
    return c;
}

enum class Fault { None, Switch, Level, Finalised, PowerOff };

// A switch that takes each column out of its table's set-up, and which
// other table's set-up (if any) it makes.
void breakSwitch(int table, Ifamp& m)
{
    switch (table) {
    case 1: clickTo(m, 8, 2); break;
    case 2: clickTo(m, 10, 2); break;   // table 2 at the base
    case 3: clickTo(m, 4, 1); break;    // neutralisation connected: table 2's SA4
    case 4: clickTo(m, 10, 2); break;
    case 5: clickTo(m, 3, 3); break;    // the three-circuit filter: table 6's set-up
    case 6: clickTo(m, 8, 2); break;
    }
}

struct PressCase {
    Fault fault;
    const char* name;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class TablePressCases : public ::testing::TestWithParam<PressCase> {};

TEST_P(TablePressCases, StoreOnlyWhatBelongsToTheTable)
{
    const PressCase pc = GetParam();
    for (const Column& c : columns()) {
        SCOPED_TRACE(c.name);
        Ifamp m = poweredBench();
        c.setUp(m);
        m.GeneratorLevel = c.level;
        switch (pc.fault) {
        case Fault::None: break;
        case Fault::Switch: breakSwitch(c.table, m); break;
        case Fault::Level: m.GeneratorLevel = std::nextafter(c.level, 2.0f); break;
        case Fault::Finalised: break;
        case Fault::PowerOff: m.PowerOff(); m.SwitchSA9 = 2; break;
        }
        m.FindResonances();
        const ReportRecord before = sentinelRecord();
        ReportRecord r = before;
        const bandpassamps::TablePress p = PressTable(c.table, m, r, pc.fault == Fault::Finalised);
        EXPECT_EQ(p.part, c.table <= 3 ? 1 : 2);

        // Table 1's SA5 "1" column has no level; table 2 stores at any level
        // but its frame stays locked.
        const bool levelFree = c.table == 1 && m.SwitchSA5 == 1;
        const bool stores = pc.fault == Fault::None || (pc.fault == Fault::Level && (levelFree || c.table == 2));
        const bool unlocks = pc.fault == Fault::None || (pc.fault == Fault::Level && levelFree);
        EXPECT_EQ(p.stored, stores);
        EXPECT_EQ(p.unlockFinalisation, unlocks);
        if (stores) {
            EXPECT_EQ(changedElements(before, r), c.members);
            EXPECT_EQ(names(p.enable), c.boxes);
            // The rest of the table's boxes are switched off (table 6 has none).
            std::set<std::string> rest = tableBoxes(c.table);
            for (const auto& b : c.boxes) rest.erase(b);
            EXPECT_EQ(names(p.disable), c.table == 6 ? std::set<std::string>{} : rest);
        } else {
            EXPECT_EQ(r, before);
            EXPECT_TRUE(p.enable.empty());
            EXPECT_TRUE(p.disable.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, TablePressCases,
                         ::testing::Values(PressCase{Fault::None, "SetUpRight"},
                                           PressCase{Fault::Switch, "ASwitchWrong"},
                                           PressCase{Fault::Level, "OneStepOffTheLevel"},
                                           PressCase{Fault::Finalised, "Finalised"},
                                           PressCase{Fault::PowerOff, "PowerOff"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableButtons, LevelsAreExactSinglePrecisionValues)
{
    Ifamp m = poweredBench();
    struct L {
        int table;
        float ok;
    };
    for (L l : {L{2, 0.01f}, L{3, 0.025f}, L{4, 1.0f}, L{5, 0.01f}, L{6, 0.01f}}) {
        SCOPED_TRACE(l.table);
        m.GeneratorLevel = l.ok;
        EXPECT_TRUE(bandpassamps::TableLevelHolds(l.table, m));
        // The double nearest the level and a single one step off both fail.
        for (float off : {std::nextafter(l.ok, 0.0f), std::nextafter(l.ok, 2.0f)}) {
            m.GeneratorLevel = off;
            EXPECT_FALSE(bandpassamps::TableLevelHolds(l.table, m));
        }
    }
    // 0.999 V and 1.001 V are not table 4's level.
    for (float v : {0.999f, 1.001f}) {
        m.GeneratorLevel = v;
        EXPECT_FALSE(bandpassamps::TableLevelHolds(4, m));
    }
}

TEST(TableButtons, StoredValuesAreThoseOfTheCurrentCircuit)
{
    Ifamp m = poweredBench();
    clickTo(m, 4, 1);
    clickTo(m, 5, 2);
    clickTo(m, 2, 4);
    m.GeneratorLevel = 0.02f;  // table 2's values do not depend on the level
    m.FindResonances();
    ReportRecord r;
    PressTable(2, m, r, false);
    EXPECT_EQ(r.T2_Fo_SA5_2_P[4], m.ResonanceFrequency[1]);
    EXPECT_EQ(r.T2_Ko_SA5_2_P[4], m.ResonanceGain[1]);

    Ifamp t4 = poweredBench();
    clickTo(t4, 1, 2);
    t4.GeneratorLevel = 1.0f;
    t4.FindResonances();
    PressTable(4, t4, r, false);
    EXPECT_FLOAT_EQ(r.T4_U_SA4_2_SA5_1_P[1], 1000 * t4.StageGain(465.0f));
}

// Values stored at the right set-up stay when the same button is pressed
// again after the set-up changed, or after the table was finalised.
TEST(TableButtons, ALaterPressAtAnotherSetUpKeepsTheStoredValues)
{
    Ifamp m = poweredBench();
    clickTo(m, 10, 2);
    m.GeneratorLevel = 0.025f;
    m.FindResonances();
    ReportRecord r;
    ASSERT_TRUE(PressTable(3, m, r, false).stored);
    const ReportRecord good = r;
    ASSERT_NE(good.T3_U_SA5_1_P[2], 0.0f);

    m.GeneratorLevel = 0.01f;  // voltages would come out 2.5 times too low
    m.FindResonances();
    EXPECT_FALSE(PressTable(3, m, r, false).stored);
    EXPECT_EQ(r, good);

    m.GeneratorLevel = 0.025f;
    clickTo(m, 4, 1);  // another circuit: the neutralisation connected
    m.FindResonances();
    EXPECT_FALSE(PressTable(3, m, r, false).stored);
    EXPECT_EQ(r, good);

    clickTo(m, 4, 2);
    clickTo(m, 2, 5);  // SA2 is no part of table 3, but finalised is final
    m.FindResonances();
    EXPECT_FALSE(PressTable(3, m, r, true).stored);
    EXPECT_EQ(r, good);
}

// Every column of tables 2, 4 and 5: the boxes of the switch positions on,
// the rest of the table off.
TEST(TableButtons, EachColumnEnablesItsOwnBoxes)
{
    auto expectColumn = [](int table, const Ifamp& m, const std::set<std::string>& on) {
        std::vector<bandpassamps::EntryBox> off, en;
        bandpassamps::TableEntryBoxes(table, m, off, en);
        EXPECT_EQ(names(en), on);
        std::set<std::string> rest = tableBoxes(table);
        for (const auto& b : on) rest.erase(b);
        EXPECT_EQ(names(off), rest);
    };
    auto s = [](int n) { return std::to_string(n); };
    Ifamp m = poweredBench();
    for (int sa5 : {1, 2})
        for (int sa2 = 1; sa2 <= 5; ++sa2) {
            SCOPED_TRACE(s(sa5) + s(sa2));
            clickTo(m, 5, sa5);
            clickTo(m, 2, sa2);
            expectColumn(2, m, {"text_2_Fo_SA5_" + s(sa5) + "_E(" + s(sa2) + ")",
                                "text_2_Ko_SA5_" + s(sa5) + "_E(" + s(sa2) + ")"});
            for (int sa4 : {1, 2}) {
                clickTo(m, 4, sa4);
                expectColumn(4, m, {"Text_4_U_SA4_" + s(sa4) + "_SA5_" + s(sa5) + "_E(" + s(sa2) + ")"});
            }
        }
    for (int sa5 : {1, 2}) {
        clickTo(m, 5, sa5);
        const std::string c = "Text_3_F_SA5_" + s(sa5) + "_E", u = "Text_3_U_SA5_" + s(sa5) + "_E";
        expectColumn(3, m, elements({c.c_str(), u.c_str()}, 1, 5));
    }
    clickTo(m, 3, 2);
    for (int sa8 = 1; sa8 <= 3; ++sa8)
        for (int sa6 : {1, 2}) {
            SCOPED_TRACE(s(sa8) + s(sa6));
            clickTo(m, 8, sa8);
            clickTo(m, 6, sa6);
            const std::string col = "_SA8_" + s(sa8) + "_SA6_" + s(sa6) + "_E";
            const std::string f = "Text_5_F" + col, u = "Text_5_U" + col;
            expectColumn(5, m, elements({f.c_str(), u.c_str()}, 1, 7));
        }
}

TEST(TableButtons, UnknownTableDoesNothing)
{
    Ifamp m = poweredBench();
    m.FindResonances();
    ReportRecord r;
    for (int n : {0, 7, -1}) {
        const auto p = PressTable(n, m, r, false);
        EXPECT_EQ(p.part, 1);
        EXPECT_FALSE(p.stored);
        EXPECT_FALSE(p.unlockFinalisation);
    }
    EXPECT_EQ(r, ReportRecord{});
}

}  // namespace
