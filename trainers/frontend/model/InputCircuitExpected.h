// Expected values of the seven report tables: what a press of the bench's
// button "Таблица N" computes, which entry boxes it opens and which P_
// members of the record it writes.  No Qt.
#pragma once

#include <string>
#include <vector>

#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"

namespace frontend {

// An entry box by its objectName ("Text_1_Fo_B1_2_B5_1_E(3)", "Text_Szk_Fomax_B1_1_E").
struct BoxState {
    std::string Box;
    bool Enabled = false;
    friend bool operator==(const BoxState&, const BoxState&) = default;
};

// What one press gives the forms to do.  Before applying it the form disables
// Frame(i) and Check1(i) of every table; afterwards it shows report part Part.
struct TablePress {
    int Table = 0;
    int Part = 1;               // 1: FrmОтчет (tables 1..4), 2: FrmОтчет1 (5..7)
    bool OpenTable = false;     // enable Frame(N) and Check1(N)
    bool ValuesWritten = false; // the P_ members of the set-up were stored
    std::vector<BoxState> Boxes;  // in order; boxes not listed keep their state
};

// The report part that holds table N.
int ReportPartOf(int table);

// A press of the button of table N (1..7) on the current set-up.
// `ticked`: the table's finalisation box Check1(N) is ticked.
// The resonance search always runs.  The table opens, and its expected values
// are stored, only while its set-up holds and it is not finalised: a press
// after the switches have left the set-up opens the report part without
// writing values of another circuit into the table.  The entry boxes of the
// current set-up are listed in either case.
TablePress PressTableButton(InputCircuitBench& bench, ReportRecord& record, int table, bool ticked);

// Copy the eighteen drawn component values into the record.
void CopyModelParameters(const InputCircuitBench& bench, ModelParametersT& parameters);

}  // namespace frontend
