#pragma once
// The report side of the bench's table buttons "Таблица 1" … "Таблица 6":
// whether the bench is set up for table N, which entry boxes a press
// enables, and the expected values it stores.  Pure functions of the bench
// state; the forms apply the result to the report part and show it.  No Qt.
#include <vector>

#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

namespace bandpassamps {

// Levels compared for exact single-precision equality, no tolerance.
inline constexpr float kLevel10mV = 0.01f;
inline constexpr float kLevel25mV = 0.025f;
inline constexpr float kLevel1V = 1.0f;

// The switch part of table N's set-up (table 1: the column of the current
// SA5), SA9 on included for every table.
bool TableSwitchesHold(int table, const Ifamp& m);
// The generator-level part: 10 mV for tables 1 (SA5 "2" only), 2, 5 and 6,
// 25 mV for table 3, 1 V for table 4.  Table 1 with SA5 "1" has none.
bool TableLevelHolds(int table, const Ifamp& m);
// Both: the table's finalisation box and frame may be unlocked.
bool TableSetUpHolds(int table, const Ifamp& m);
// Whether a press stores table N's expected values and sets its boxes: the
// switches hold, the table is not finalised, and for tables 1 and 3 to 6 the
// level holds as well (their stored values depend on it: tables 3 to 6 scale
// their voltages with it; table 1's SA5 "2" column asks for it).  Table 2's
// values do not depend on the level, so a press at any level stores them.
bool PressStores(int table, const Ifamp& m, bool finalised);

// One entry box of a report part: element `index` of a family's box array.
struct EntryBox {
    const EntryFamily* family;
    int index;
    friend bool operator==(const EntryBox&, const EntryBox&) = default;
};

// What a press of table N leaves the report part to do.
struct TablePress {
    int table = 0;
    int part = 1;                     // the report part to show (1 or 2)
    // Enable Check1(table) and Frame(table); false: leave them as they are
    // (a press never locks them; a frame unlocked earlier stays unlocked).
    bool unlockFinalisation = false;
    bool stored = false;              // expected values written, boxes below set
    std::vector<EntryBox> disable;    // first these boxes off
    std::vector<EntryBox> enable;     // then these on (never one of `disable`)
};

// The boxes a press of table N sets for the current switches (disabled
// first, then enabled), whatever PressStores says.
void TableEntryBoxes(int table, const Ifamp& m, std::vector<EntryBox>& disable, std::vector<EntryBox>& enable);

// A press of table N (1..6) after FindResonances: when PressStores holds,
// the expected values of the current column go into `r` (ComputeExpected)
// and the boxes are listed; otherwise the band-edge sweep of tables 1, 5 and
// 6 is not run, nothing in `r` changes and no box is listed.  `finalised`:
// the table's finalisation box is ticked.  The part to show is set always;
// a table outside 1..6 gives report part 1 and nothing else.
TablePress PressTable(int table, const Ifamp& m, ReportRecord& r, bool finalised);

}  // namespace bandpassamps
