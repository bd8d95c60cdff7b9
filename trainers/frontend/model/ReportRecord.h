#pragma once
// The input-circuit trainer's report record: 1200 bytes, 137 members, the
// head, 114 cell members (expected P_ and entered E_ values) and the 18
// drawn component values; its 57 cell families with their tables and display
// forms; and the program's report state.  No Qt.
#include "shell/core/Check.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportCells.h"
#include "shell/core/ReportSession.h"

#include <string>
#include <type_traits>
#include <vector>

namespace frontend {

// The cell members in file order: X(name, n), n = 0 for a single value,
// else a single-precision array 1..n.
#define FRONTEND_RECORD_CELLS(X) \
    X(P_1_Fo_B1_1_B5_1, 3) \
    X(P_1_Fo_B1_1_B5_2, 3) \
    X(P_1_Fo_B1_2_B5_1, 3) \
    X(P_1_Fo_B1_2_B5_2, 3) \
    X(E_1_Fo_B1_1_B5_1, 3) \
    X(E_1_Fo_B1_1_B5_2, 3) \
    X(E_1_Fo_B1_2_B5_1, 3) \
    X(E_1_Fo_B1_2_B5_2, 3) \
    X(P_1_Ko_B1_1_B5_1, 3) \
    X(P_1_Ko_B1_1_B5_2, 3) \
    X(P_1_Ko_B1_2_B5_1, 3) \
    X(P_1_Ko_B1_2_B5_2, 3) \
    X(E_1_Ko_B1_1_B5_1, 3) \
    X(E_1_Ko_B1_1_B5_2, 3) \
    X(E_1_Ko_B1_2_B5_1, 3) \
    X(E_1_Ko_B1_2_B5_2, 3) \
    X(P_2_Foa, 4) \
    X(E_2_Foa, 4) \
    X(P_2_Fo_B1_1_B3_1, 3) \
    X(P_2_Fo_B1_1_B3_2, 3) \
    X(P_2_Fo_B1_2_B3_1, 3) \
    X(P_2_Fo_B1_2_B3_2, 3) \
    X(P_2_Ko_B1_1_B3_1, 3) \
    X(P_2_Ko_B1_1_B3_2, 3) \
    X(P_2_Ko_B1_2_B3_1, 3) \
    X(P_2_Ko_B1_2_B3_2, 3) \
    X(E_2_Fo_B1_1_B3_1, 3) \
    X(E_2_Fo_B1_1_B3_2, 3) \
    X(E_2_Fo_B1_2_B3_1, 3) \
    X(E_2_Fo_B1_2_B3_2, 3) \
    X(E_2_Ko_B1_1_B3_1, 3) \
    X(E_2_Ko_B1_1_B3_2, 3) \
    X(E_2_Ko_B1_2_B3_1, 3) \
    X(E_2_Ko_B1_2_B3_2, 3) \
    X(P_3_Fo_B1_1, 3) \
    X(P_3_Fo_B1_2, 3) \
    X(E_3_Fo_B1_1, 3) \
    X(E_3_Fo_B1_2, 3) \
    X(P_3_Ko_B1_1, 3) \
    X(P_3_Ko_B1_2, 3) \
    X(E_3_Ko_B1_1, 3) \
    X(E_3_Ko_B1_2, 3) \
    X(P_3_Foa, 2) \
    X(E_3_Foa, 2) \
    X(P_4_Foa, 4) \
    X(E_4_Foa, 4) \
    X(P_4_Fo_B1_1_B3_1, 3) \
    X(P_4_Fo_B1_1_B3_2, 3) \
    X(P_4_Fo_B1_2_B3_1, 3) \
    X(P_4_Fo_B1_2_B3_2, 3) \
    X(P_4_Ko_B1_1_B3_1, 3) \
    X(P_4_Ko_B1_1_B3_2, 3) \
    X(P_4_Ko_B1_2_B3_1, 3) \
    X(P_4_Ko_B1_2_B3_2, 3) \
    X(E_4_Fo_B1_1_B3_1, 3) \
    X(E_4_Fo_B1_1_B3_2, 3) \
    X(E_4_Fo_B1_2_B3_1, 3) \
    X(E_4_Fo_B1_2_B3_2, 3) \
    X(E_4_Ko_B1_1_B3_1, 3) \
    X(E_4_Ko_B1_1_B3_2, 3) \
    X(E_4_Ko_B1_2_B3_1, 3) \
    X(E_4_Ko_B1_2_B3_2, 3) \
    X(P_Fmax, 7) \
    X(E_Fmax, 7) \
    X(P_Fmin, 7) \
    X(E_Fmin, 7) \
    X(E_Uzk_fo_Fomax_B1_1, 0) \
    X(P_Uzk_fo_Fomax_B1_1, 0) \
    X(E_Uzk_fzk_Fomax_B1_1, 0) \
    X(P_Uzk_fzk_Fomax_B1_1, 0) \
    X(E_Szk_Fomax_B1_1, 0) \
    X(P_Szk_Fomax_B1_1, 0) \
    X(E_Uzk_fo_Fomin_B1_1, 0) \
    X(P_Uzk_fo_Fomin_B1_1, 0) \
    X(E_Uzk_fzk_Fomin_B1_1, 0) \
    X(P_Uzk_fzk_Fomin_B1_1, 0) \
    X(E_Szk_Fomin_B1_1, 0) \
    X(P_Szk_Fomin_B1_1, 0) \
    X(E_Uzk_fo_Fomax_B1_2, 0) \
    X(P_Uzk_fo_Fomax_B1_2, 0) \
    X(E_Uzk_fzk_Fomax_B1_2, 0) \
    X(P_Uzk_fzk_Fomax_B1_2, 0) \
    X(E_Szk_Fomax_B1_2, 0) \
    X(P_Szk_Fomax_B1_2, 0) \
    X(E_Uzk_fo_Fomin_B1_2, 0) \
    X(P_Uzk_fo_Fomin_B1_2, 0) \
    X(E_Uzk_fzk_Fomin_B1_2, 0) \
    X(P_Uzk_fzk_Fomin_B1_2, 0) \
    X(E_Szk_Fomin_B1_2, 0) \
    X(P_Szk_Fomin_B1_2, 0) \
    X(P_Uzk_fo_Fomax, 0) \
    X(E_Uzk_fo_Fomax, 0) \
    X(P_Uzk_fo_Fomin, 0) \
    X(E_Uzk_fo_Fomin, 0) \
    X(P_Upk_fo_B2_2, 0) \
    X(E_Upk_fo_B2_2, 0) \
    X(P_Upk_fo_B2_1, 0) \
    X(E_Upk_fo_B2_1, 0) \
    X(P_Uzk_fzk_Fomax, 0) \
    X(E_Uzk_fzk_Fomax, 0) \
    X(P_Uzk_fzk_Fomin, 0) \
    X(E_Uzk_fzk_Fomin, 0) \
    X(P_Upk_fpk_B2_2, 0) \
    X(E_Upk_fpk_B2_2, 0) \
    X(P_Upk_fpk_B2_1, 0) \
    X(E_Upk_fpk_B2_1, 0) \
    X(P_Fomax_Szk, 0) \
    X(E_Fomax_Szk, 0) \
    X(P_Fomin_Szk, 0) \
    X(E_Fomin_Szk, 0) \
    X(P_B2_2_Spk, 0) \
    X(E_B2_2_Spk, 0) \
    X(P_B2_1_Spk, 0) \
    X(E_B2_1_Spk, 0)

template <int N>
using CellMember = std::conditional_t<N == 0, float, lab::VbArray<float, (N == 0 ? 1 : N)>>;

// The component values drawn at start-up, in H, F and ohm.
struct ModelParametersT {
    float L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0;
    float C1 = 0, C2 = 0, C4 = 0, C7 = 0, C8 = 0, C16 = 0, C17 = 0, C18 = 0;
    float R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0;
    friend bool operator==(const ModelParametersT&, const ModelParametersT&) = default;
};

struct ReportRecord : lab::RecordHead {
#define FRONTEND_DECLARE_CELL(name, n) CellMember<n> name{};
    FRONTEND_RECORD_CELLS(FRONTEND_DECLARE_CELL)
#undef FRONTEND_DECLARE_CELL
    ModelParametersT ModelParameters;

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    // 1200 bytes on file.
    static const lab::RecordLayout& layout();
};

inline constexpr int kRecordLength = 1200;
inline constexpr int kTableCount = 7;

// The program's report state: ReportRecord, TableFilled(1..7),
// MismatchFound, ReviewMode, ReportFileName, SavedReportFileName.
class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(kTableCount) {}
};

// One report cell family: stem S names Label_S_P, Text_S_E, P_S and E_S.
struct CellFamily {
    const char* stem;
    int part;   // 1 (FrmОтчет) or 2 (FrmОтчет1)
    int table;  // 1..7
    int count;  // 0 for a single cell, else indices 1..count
    lab::DisplayForm form;
    float* (*P)(ReportRecord&);  // element 1 (or the single value)
    float* (*E)(ReportRecord&);
};

// The 57 families, table by table (1..7).
const std::vector<CellFamily>& cellFamilies();
const CellFamily* findFamily(const std::string& stem);

// Element i of P_S / E_S (i = 0 or 1 for a single cell); std::out_of_range
// for an index outside the family.
float& expectedValue(ReportRecord& r, const CellFamily& f, int i);
float& enteredValue(ReportRecord& r, const CellFamily& f, int i);

// "Text_S_E", "Label_S_P", with "(i)" for an array element.
std::string entryBoxName(const CellFamily& f, int i);
std::string labelName(const CellFamily& f, int i);
// "Text_S_E" without the index: the box's name as the validator sees it.
std::string entryArrayName(const CellFamily& f);

// Range of every entry box (kHz, mV, dB or a ratio): 0..5000, except the
// antenna-circuit frequencies Fоа (families 2_Foa, 3_Foa, 4_Foa): 0..10000.
struct EntryRange {
    float min;
    float max;
};
EntryRange entryRange(const CellFamily& f);

// A cell in the order a check takes it; compare = false: only enabled.
struct CheckStep {
    const CellFamily* family;
    int index;  // 0 for a single cell
    bool compare = true;
};

// The finalised-table check of a table (CheckDataA / CheckData1A take the
// finalised tables of their part in rising order).
std::vector<CheckStep> finalisationCheckOrder(int table);
// The recheck of a whole part (CheckSavedData for part 1, CheckSavedData1
// for part 2), in its group order: for each index first every box of the
// group is enabled, then compared; the two Text_3_Foa_E boxes only enabled.
struct RecheckGroup {
    std::vector<const CellFamily*> families;
    int count;  // 0: single boxes
    bool compare = true;
};
std::vector<RecheckGroup> recheckGroups(int part);

// A report part (1 or 2) as the shared engine takes it: its families with
// their controls, members, forms, validators and tolerances (10 % at
// finalisation with a light green pass, 10 % in the recheck with a black
// pass), the tables' check orders and the recheck's groups.
lab::ReportPartSpec reportPartSpec(int part);

// Text of Label36: the 18 model parameters in µH, pF and ohm.
std::string modelParameterText(const ModelParametersT& m);

}  // namespace frontend
