/*
 * Decides from the switch positions and generator level of an Ifamp whether a table's button press
 * counts, and lists the entry boxes that the press turns off and on. PressTable is the path
 * through it: PressStores gates the press, TableSetUpHolds decides the finalisation unlock,
 * TableEntryBoxes fills both box lists and ComputeExpected writes into the record. The bench is
 * read through a const reference and nothing is kept between calls.
 */
#include "trainers/bandpassamps/model/TableButtons.h"

#include <stdexcept>
#include <string>

#include "trainers/bandpassamps/model/ExpectedValues.h"

namespace bandpassamps {

bool TableSwitchesHold(int table, const Ifamp& m)
{
    if (m.SwitchSA9 != 1) return false;
    const bool single = m.SwitchSA1 == 1 && m.SwitchSA3 == 1 && m.SwitchSA8 == 1;
    switch (table) {
    case 1: return single && m.SwitchSA4 == 2 && m.SwitchSA10 == 1 && (m.SwitchSA5 == 1 || m.SwitchSA5 == 2);
    case 2: return single && m.SwitchSA4 == 1 && m.SwitchSA10 == 1;
    case 3: return single && m.SwitchSA4 == 2 && m.SwitchSA10 == 2;
    case 4: return m.SwitchSA1 == 2 && m.SwitchSA3 == 1 && m.SwitchSA8 == 1 && m.SwitchSA10 == 1;
    case 5: return m.SwitchSA1 == 1 && m.SwitchSA3 == 2;
    case 6: return m.SwitchSA3 == 3 && m.SwitchSA8 == 1;
    default: return false;
    }
}

bool TableLevelHolds(int table, const Ifamp& m)
{
    // The comparisons are exact, so the level has to carry the same float value as the constant; a
    // 10 mV computed another way could differ in its last bit and fail.
    const float level = m.GeneratorLevel;
    switch (table) {
    case 1: return m.SwitchSA5 == 1 || level == kLevel10mV;
    case 2:
    case 5:
    case 6: return level == kLevel10mV;
    case 3: return level == kLevel25mV;
    case 4: return level == kLevel1V;
    default: return false;
    }
}

bool TableSetUpHolds(int table, const Ifamp& m)
{
    return TableSwitchesHold(table, m) && TableLevelHolds(table, m);
}

bool PressStores(int table, const Ifamp& m, bool finalised)
{
    if (finalised || !TableSwitchesHold(table, m)) return false;
    return table == 2 || TableLevelHolds(table, m);
}

namespace {

const EntryFamily& family(const std::string& box)
{
    const EntryFamily* f = findEntryFamily(box);
    // all() and one() use the family without a check, so a name with no family throws here.
    if (!f) throw std::logic_error("no entry family " + box);
    return *f;
}

void all(std::vector<EntryBox>& out, const std::string& box)
{
    const EntryFamily& f = family(box);
    for (int i = 1; i <= f.count; ++i) out.push_back({&f, i});
}

void one(std::vector<EntryBox>& out, const std::string& box, int i)
{
    const EntryFamily& f = family(box);
    // Box indexes run from 1 to count; one outside that range, such as 0, adds nothing.
    if (i >= 1 && i <= f.count) out.push_back({&f, i});
}

std::string digit(int n) { return std::to_string(n); }

}  // namespace

void TableEntryBoxes(int table, const Ifamp& m, std::vector<EntryBox>& disable, std::vector<EntryBox>& enable)
{
    const int sa5 = m.SwitchSA5;
    switch (table) {
    case 1: {
        const std::string on = sa5 == 2 ? "2" : "1", off = sa5 == 2 ? "1" : "2";
        all(disable, "Text_1_F_SA5_" + off + "_min_E");
        all(disable, "Text_1_F_SA5_" + off + "_max_E");
        all(enable, "Text_1_F_SA5_" + on + "_min_E");
        all(enable, "Text_1_F_SA5_" + on + "_max_E");
        break;
    }
    case 2: {
        for (const char* b : {"text_2_Fo_SA5_1_E", "text_2_Ko_SA5_1_E", "text_2_Fo_SA5_2_E", "text_2_Ko_SA5_2_E"})
            all(disable, b);
        // SA5 picks the column and SA2 the single box in it: SA5 1 with SA2 3 enables box 3 of the
        // two SA5_1 families, if they have that many.
        const std::string col = sa5 == 1 ? "1" : "2";
        one(enable, "text_2_Fo_SA5_" + col + "_E", m.SwitchSA2);
        one(enable, "text_2_Ko_SA5_" + col + "_E", m.SwitchSA2);
        break;
    }
    case 3: {
        const std::string on = sa5 == 1 ? "1" : "2", off = sa5 == 1 ? "2" : "1";
        all(disable, "Text_3_F_SA5_" + off + "_E");
        all(disable, "Text_3_U_SA5_" + off + "_E");
        all(enable, "Text_3_F_SA5_" + on + "_E");
        all(enable, "Text_3_U_SA5_" + on + "_E");
        break;
    }
    case 4:
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) all(disable, "Text_4_U_SA4_" + digit(a) + "_SA5_" + digit(b) + "_E");
        // family() throws on an unknown name, so the positions are checked before they go into
        // one.
        if (m.SwitchSA4 >= 1 && m.SwitchSA4 <= 2 && sa5 >= 1 && sa5 <= 2)
            one(enable, "Text_4_U_SA4_" + digit(m.SwitchSA4) + "_SA5_" + digit(sa5) + "_E", m.SwitchSA2);
        break;
    case 5:
        for (const char* q : {"F", "U"})
            for (int a = 1; a <= 3; ++a)
                for (int b = 1; b <= 2; ++b)
                    all(disable, std::string("Text_5_") + q + "_SA8_" + digit(a) + "_SA6_" + digit(b) + "_E");
        if (m.SwitchSA8 >= 1 && m.SwitchSA8 <= 3 && m.SwitchSA6 >= 1 && m.SwitchSA6 <= 2) {
            const std::string col = "_SA8_" + digit(m.SwitchSA8) + "_SA6_" + digit(m.SwitchSA6) + "_E";
            all(enable, "Text_5_F" + col);
            all(enable, "Text_5_U" + col);
        }
        break;
    case 6:
        all(enable, "Text_6_F_E");
        all(enable, "Text_6_U_E");
        break;
    default:
        break;
    }
    // A box both disabled and enabled ends enabled: keep it out of `disable`.
    std::erase_if(disable, [&](const EntryBox& d) {
        // Cases 2, 4 and 5 disable whole families first, so the boxes to enable start out in both
        // lists. Equality compares family pointers, which relies on findEntryFamily giving one
        // address per name.
        for (const EntryBox& e : enable)
            if (e == d) return true;
        return false;
    });
}

TablePress PressTable(int table, const Ifamp& m, ReportRecord& r, bool finalised)
{
    TablePress p;
    p.table = table;
    p.part = reportPartOf(table);
    if (!PressStores(table, m, finalised)) return p;
    p.stored = true;
    // Table 2 can be stored with this still false: at 25 mV PressStores passes, but
    // TableLevelHolds wants 10 mV.
    p.unlockFinalisation = TableSetUpHolds(table, m);
    TableEntryBoxes(table, m, p.disable, p.enable);
    ComputeExpected(table, m, r);
    return p;
}

}  // namespace bandpassamps
