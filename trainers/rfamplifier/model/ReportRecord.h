#pragma once
// The RF amplifier trainer's report record: 952 bytes, 71 members, the
// head, the expected (_P) and entered (_E) cells of the five report tables
// (table 5 before table 4 on file) and the drawn model parameters.  No Qt.
//
// The report form knows some members by other names; they are the same
// bytes:
//   F_B5_n_Upper_P / F_B5_n_Lower_P  = F2_B5_n_P / F1_B5_n_P   (n = 1..4)
//   F_B5_n_Upper_E / F_B5_n_Lower_E  = F2_B5_n_E / F1_B5_n_E
//   SupplyVoltageSetting = Ek, BaseResistance = rb, CurrentGain = h21,
//   TankInductance = Lk, LoadCapacitance1 = C13, LoadCapacitance2 = C14,
//   CorrectionInductance = L2, OutputCapacitance = C22,
//   OutputConductance = G22, TankQ = Q.
// An entered upper band edge of table 2 is stored negated: the entry
// "1000-1050" keeps 1000 in the lower member and -1050 in the upper one.
#include <cstdint>
#include <span>
#include <type_traits>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

namespace rfamplifier {

inline constexpr int kRecordLength = 952;
inline constexpr int kRecordMemberCount = 71;
inline constexpr int kTableCount = 5;

// The model block: the instance a report was measured on, SI units
// (H, F, S); Eк, rb, h21 and Q as whole numbers.  32 bytes from offset 920.
struct ModelParameters {
    std::int16_t SupplyVoltageSetting = 0;
    std::int16_t BaseResistance = 0;
    std::int16_t CurrentGain = 0;
    float TankInductance = 0;
    float LoadCapacitance1 = 0;
    float LoadCapacitance2 = 0;
    float CorrectionInductance = 0;
    float OutputCapacitance = 0;
    float OutputConductance = 0;
    std::int16_t TankQ = 0;
    friend bool operator==(const ModelParameters&, const ModelParameters&) = default;
};

// One member of the model block, in file order.
struct ModelParameterMember {
    const char* name;
    lab::FieldType type;  // Int16 or Single
    std::int16_t ModelParameters::*int16;
    float ModelParameters::*single;
};
std::span<const ModelParameterMember> modelParameterMembers();
inline constexpr int kModelParametersLength = 32;

// The table cells in file order: X(name, n), single-precision arrays 1..n.
#define RFAMP_TABLE_CELLS(X) \
    X(Ik_P, 2) X(Ik_E, 2) \
    X(Fo_B2_1_P, 3) X(Fo_B2_1_E, 3) X(Fo_B2_2_P, 3) X(Fo_B2_2_E, 3) \
    X(Ko_B2_1_P, 3) X(Ko_B2_1_E, 3) X(Ko_B2_2_P, 3) X(Ko_B2_2_E, 3) \
    X(F_B5_1_Upper_P, 7) X(F_B5_1_Lower_P, 7) X(F_B5_2_Upper_P, 7) X(F_B5_2_Lower_P, 7) \
    X(F_B5_3_Upper_P, 7) X(F_B5_3_Lower_P, 7) X(F_B5_4_Upper_P, 7) X(F_B5_4_Lower_P, 7) \
    X(F_B5_1_Upper_E, 7) X(F_B5_1_Lower_E, 7) X(F_B5_2_Upper_E, 7) X(F_B5_2_Lower_E, 7) \
    X(F_B5_3_Upper_E, 7) X(F_B5_3_Lower_E, 7) X(F_B5_4_Upper_E, 7) X(F_B5_4_Lower_E, 7) \
    X(Fo_B4_P, 2) X(Fo_B4_E, 2) \
    X(Ko_B4_1_B5_P, 4) X(Ko_B4_1_B5_E, 4) X(Ko_B4_2_B5_P, 4) X(Ko_B4_2_B5_E, 4) \
    X(Ck_B4_1_B5_P, 4) X(Ck_B4_1_B5_E, 4) X(Ck_B4_2_B5_P, 4) X(Ck_B4_2_B5_E, 4) \
    X(K_B3_1_P, 3) X(K_B3_1_E, 3) X(K_B3_2_P, 3) X(K_B3_2_E, 3) \
    X(K_B3_3_P, 3) X(K_B3_3_E, 3) X(K_B3_4_P, 3) X(K_B3_4_E, 3) \
    X(PRC_Sзк_P, 1) X(PRC_Sзк_E, 1) X(Rfamp_Sзк_P, 1) X(Rfamp_Sзк_E, 1) \
    X(U_fo_PRC_P, 1) X(U_fo_PRC_E, 1) X(U_fo_Rfamp_P, 1) X(U_fo_Rfamp_E, 1) \
    X(U_fзк_PRC_P, 1) X(U_fзк_PRC_E, 1) X(U_fзк_Rfamp_P, 1) X(U_fзк_Rfamp_E, 1)

template <int N>
using Cell = std::conditional_t<N == 1, float, lab::VbArray<float, N>>;

struct ReportRecord : lab::RecordHead {
#define RFAMP_DECLARE_CELL(name, n) Cell<n> name{};
    RFAMP_TABLE_CELLS(RFAMP_DECLARE_CELL)
#undef RFAMP_DECLARE_CELL
    ModelParameters Model;

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    // Every member of the five tables, expected and entered, to 0 (the
    // power-on's clearing); the head and the model block stay.
    void clearTables();

    static const lab::RecordLayout& layout();
};

// The program's report state: ReportRecord, TableFilled(1..5),
// MismatchFound, ReviewMode and the file names.
class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(kTableCount) {}
};

}  // namespace rfamplifier
