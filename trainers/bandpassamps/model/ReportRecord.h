#pragma once
// The band-pass trainer's report record, 1690 bytes in file order: the
// common head, the expected (_P) and entered (_E) values of the six report
// tables (each table's expected arrays, then its entered arrays in the same
// order), and the model block of the circuit they were measured on; the 30
// entry-box families with their record members; and the program's report
// state.  No Qt.
#include <string>
#include <vector>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ModelParameters.h"

namespace bandpassamps {

inline constexpr int kRecordLength = 1690;
// The table members lie from offset 72 up to the model block.
inline constexpr int kTablesOffset = 72;
inline constexpr int kModelOffset = 1592;

// The table members in file order: X(name, n), a single-precision array 1..n.
#define BANDPASS_RECORD_TABLES(X) \
    X(T1_F_SA5_1_min_P, 7) X(T1_F_SA5_2_min_P, 7) X(T1_F_SA5_1_max_P, 7) X(T1_F_SA5_2_max_P, 7) \
    X(T1_F_SA5_1_min_E, 7) X(T1_F_SA5_2_min_E, 7) X(T1_F_SA5_1_max_E, 7) X(T1_F_SA5_2_max_E, 7) \
    X(T2_Fo_SA5_1_P, 5) X(T2_Ko_SA5_1_P, 5) X(T2_Fo_SA5_2_P, 5) X(T2_Ko_SA5_2_P, 5) \
    X(T2_Fo_SA5_1_E, 5) X(T2_Ko_SA5_1_E, 5) X(T2_Fo_SA5_2_E, 5) X(T2_Ko_SA5_2_E, 5) \
    X(T3_F_SA5_1_P, 5) X(T3_U_SA5_1_P, 5) X(T3_F_SA5_2_P, 5) X(T3_U_SA5_2_P, 5) \
    X(T3_F_SA5_1_E, 5) X(T3_U_SA5_1_E, 5) X(T3_F_SA5_2_E, 5) X(T3_U_SA5_2_E, 5) \
    X(T4_U_SA4_1_SA5_1_P, 5) X(T4_U_SA4_1_SA5_2_P, 5) X(T4_U_SA4_2_SA5_1_P, 5) X(T4_U_SA4_2_SA5_2_P, 5) \
    X(T4_U_SA4_1_SA5_1_E, 5) X(T4_U_SA4_1_SA5_2_E, 5) X(T4_U_SA4_2_SA5_1_E, 5) X(T4_U_SA4_2_SA5_2_E, 5) \
    X(T5_F_SA8_1_SA6_1_P, 7) X(T5_F_SA8_1_SA6_2_P, 7) X(T5_F_SA8_2_SA6_1_P, 7) \
    X(T5_F_SA8_2_SA6_2_P, 7) X(T5_F_SA8_3_SA6_1_P, 7) X(T5_F_SA8_3_SA6_2_P, 7) \
    X(T5_U_SA8_1_SA6_1_P, 7) X(T5_U_SA8_1_SA6_2_P, 7) X(T5_U_SA8_2_SA6_1_P, 7) \
    X(T5_U_SA8_2_SA6_2_P, 7) X(T5_U_SA8_3_SA6_1_P, 7) X(T5_U_SA8_3_SA6_2_P, 7) \
    X(T5_F_SA8_1_SA6_1_E, 7) X(T5_F_SA8_1_SA6_2_E, 7) X(T5_F_SA8_2_SA6_1_E, 7) \
    X(T5_F_SA8_2_SA6_2_E, 7) X(T5_F_SA8_3_SA6_1_E, 7) X(T5_F_SA8_3_SA6_2_E, 7) \
    X(T5_U_SA8_1_SA6_1_E, 7) X(T5_U_SA8_1_SA6_2_E, 7) X(T5_U_SA8_2_SA6_1_E, 7) \
    X(T5_U_SA8_2_SA6_2_E, 7) X(T5_U_SA8_3_SA6_1_E, 7) X(T5_U_SA8_3_SA6_2_E, 7) \
    X(T6_F_P, 9) X(T6_U_P, 9) X(T6_F_E, 9) X(T6_U_E, 9)

struct ReportRecord : lab::RecordHead {
#define BANDPASS_DECLARE_TABLE(name, n) lab::VbArray<float, n> name{};
    BANDPASS_RECORD_TABLES(BANDPASS_DECLARE_TABLE)
#undef BANDPASS_DECLARE_TABLE
    ModelParameters Model;

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    static const lab::RecordLayout& layout();
};

// Power-off: every table member (expected and entered) 0 and SavedFlag 0.
// The student's names stay, so a report saved after the next power-on is
// still theirs; the model block stays until the next power-on draws anew.
void ResetReportRecord(ReportRecord& r);

// The program's report state: ReportRecord, TableFilled(1..6),
// MismatchFound, ReviewMode, ReportFileName, SavedReportFileName.
class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(kTableCount) {}
};

// One entry-box family of a report part: the box array that edits the
// entered member and the label array that shows the expected one, both with
// the indexes 1..count.
struct EntryFamily {
    const char* box;       // "Text_1_F_SA5_1_min_E" ("text_2_..." in table 2)
    const char* label;     // "Label_1_F_SA5_1_min_P" ("label_2_..." in table 2)
    const char* expected;  // record member shown by the label array, "T1_F_SA5_1_min_P"
    const char* entered;   // record member edited by the box array, "T1_F_SA5_1_min_E"
    int table;             // 1..6
    int part;              // 1 (FrmОтчет, tables 1..3) or 2 (FrmОтчет1, tables 4..6)
    int count;             // 5, 7 or 9
    float* (*P)(ReportRecord&);  // element 1 of the expected member
    float* (*E)(ReportRecord&);  // element 1 of the entered member
};

// The 30 families, table by table, each table's in the order of its entered
// members in the record.
const std::vector<EntryFamily>& entryFamilies();
// By box array name ("Text_3_U_SA5_2_E"); nullptr when there is none.
const EntryFamily* findEntryFamily(const std::string& box);

// Element i (1..count) of a family's members; std::out_of_range outside.
float& expectedValue(ReportRecord& r, const EntryFamily& f, int i);
float& enteredValue(ReportRecord& r, const EntryFamily& f, int i);

// Range of every entry box: 0..5000 (kHz, mV or a gain).
inline constexpr float kEntryMin = 0;
inline constexpr float kEntryMax = 5000;

// The report part that holds table N: 2 for tables 4..6, else 1.
inline int reportPartOf(int table) { return table >= 4 && table <= 6 ? 2 : 1; }

}  // namespace bandpassamps
