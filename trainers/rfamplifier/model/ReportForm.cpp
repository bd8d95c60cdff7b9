/*
 * Describes the report's cells as data and decides which entry boxes a table button opens. Every
 * name grows from a stem: family() derives the control and member names from it, reportFormSpec()
 * groups the stems into passes for finalisation and recheck, and pressTable() builds box names in
 * the same pattern for the form to enable or disable. A renamed stem must therefore change in all
 * three places and in the form's layout.
 */
#include "trainers/rfamplifier/model/ReportForm.h"

#include "platform/core/VbRuntime.h"
#include "shell/core/ReviewValue.h"
#include "trainers/rfamplifier/model/Rfamp.h"

namespace rfamplifier {

namespace {

using lab::CellPass;
using lab::CellScale;
using lab::DisplayForm;

const lab::CheckRule kGreen10{10, lab::kColorLightGreen};

// For the stem "Ik" this gives the controls Label_Ik_P and Text_Ik_E and the members Ik_P and
// Ik_E. A count of 0 means one control without an index. Finalisation and recheck share the same
// check rule.
lab::ReportCellFamily family(const std::string& stem, int table, int count, DisplayForm finalForm,
                             DisplayForm reviewForm, CellScale scale = lab::kUnscaled)
{
    lab::ReportCellFamily f;
    f.stem = stem;
    f.table = table;
    f.count = count;
    f.labelArray = "Label_" + stem + "_P";
    f.boxArray = "Text_" + stem + "_E";
    f.expectedMember = stem + "_P";
    f.enteredMember = stem + "_E";
    f.finalForm = finalForm;
    f.reviewForm = reviewForm;
    f.finalCheck = kGreen10;
    f.recheck = kGreen10;
    f.entry = lab::rulesForBox(f.boxArray, kEntryMin, kEntryMax);
    f.scale = scale;
    return f;
}

// Column k of table 2: the lower edge in the ..._Lower_ members, the upper
// one (entered negated) in the ..._Upper_ members.
lab::ReportCellFamily bandEdges(int k)
{
    // Starts from an ordinary family and replaces only the members and the entry rules. The
    // control names keep the plain stem, so both edges share the one box array Text_F_B5_k_E.
    const std::string stem = "F_B5_" + std::to_string(k);
    lab::ReportCellFamily f = family(stem, 2, 7, DisplayForm::Integer, DisplayForm::Integer, lab::kKilo);
    f.expectedMember = stem + "_Lower_P";
    f.enteredMember = stem + "_Lower_E";
    f.upperExpectedMember = stem + "_Upper_P";
    f.upperEnteredMember = stem + "_Upper_E";
    f.entry = lab::rulesBandEdges(kEntryMin, kEntryMax, kUpperEdgeMax);
    return f;
}

// Must give the same text as boxArray in family() plus the index: box("Ik", 2) is "Text_Ik_E(2)".
std::string box(const std::string& stem, int i) { return "Text_" + stem + "_E(" + std::to_string(i) + ")"; }

void boxes(std::vector<std::string>& out, const std::string& stem, int from, int to)
{
    // Both ends are included, so 1 to 7 adds seven names.
    for (int i = from; i <= to; ++i) out.push_back(box(stem, i));
}

}  // namespace

// The passes refer to families by stem, so a new family takes part in finalisation or recheck only
// once its stem is listed there too.
lab::ReportPartSpec reportFormSpec()
{
    using D = DisplayForm;
    lab::ReportPartSpec s;
    s.families = {
        family("Ik", 1, 2, D::Fixed2, D::Fixed2, lab::kMilli),
        family("Fo_B2_1", 1, 3, D::Integer, D::IntegerSpaced, lab::kKilo),
        family("Fo_B2_2", 1, 3, D::Integer, D::IntegerSpaced, lab::kKilo),
        family("Ko_B2_1", 1, 3, D::Fixed1, D::Fixed1),
        family("Ko_B2_2", 1, 3, D::Fixed1, D::Fixed1),
        bandEdges(1), bandEdges(2), bandEdges(3), bandEdges(4),
        family("Fo_B4", 3, 2, D::Integer, D::IntegerSpaced, lab::kKilo),
        family("Ko_B4_1_B5", 3, 4, D::Fixed1, D::Fixed1),
        family("Ko_B4_2_B5", 3, 4, D::Fixed1, D::Fixed1),
        family("Ck_B4_1_B5", 3, 4, D::Integer, D::IntegerSpaced),
        family("Ck_B4_2_B5", 3, 4, D::Integer, D::IntegerSpaced),
        family("U_fo_Rfamp", 4, 0, D::Fixed1, D::Fixed1, lab::kMilli),
        family("U_fo_PRC", 4, 0, D::Fixed1, D::Fixed1, lab::kMilli),
        family("U_fзк_Rfamp", 4, 0, D::Fixed1, D::Fixed1, lab::kMilli),
        family("U_fзк_PRC", 4, 0, D::Fixed1, D::Fixed1, lab::kMilli),
        family("Rfamp_Sзк", 4, 0, D::Fixed1, D::Fixed1),
        family("PRC_Sзк", 4, 0, D::Fixed1, D::Fixed1),
        family("K_B3_1", 5, 3, D::Fixed1, D::Fixed1),
        family("K_B3_2", 5, 3, D::Fixed1, D::Fixed1),
        family("K_B3_3", 5, 3, D::Fixed1, D::Fixed1),
        family("K_B3_4", 5, 3, D::Fixed1, D::Fixed1),
    };
    const CellPass k3{{"K_B3_1", "K_B3_2", "K_B3_3", "K_B3_4"}};
    const CellPass table3{{"Ck_B4_1_B5", "Ck_B4_2_B5", "Ko_B4_1_B5", "Ko_B4_2_B5"}};
    s.tables = {
        {1, {CellPass{{"Ik"}}, CellPass{{"Fo_B2_1", "Fo_B2_2", "Ko_B2_1", "Ko_B2_2"}}}},
        {2, {CellPass{{"F_B5_1"}}, CellPass{{"F_B5_2"}}, CellPass{{"F_B5_3"}}, CellPass{{"F_B5_4"}}}},
        {3, {table3, CellPass{{"Fo_B4"}}}},
        {4, {CellPass{{"U_fo_PRC", "U_fo_Rfamp", "U_fзк_PRC", "U_fзк_Rfamp", "Rfamp_Sзк", "PRC_Sзк"}}}},
        {5, {k3}},
    };
    // Recheck covers the same stems in another grouping and order: table 3's gains and angles come
    // first, and table 4, a single pass at finalisation, is split into voltages and selectivities.
    s.recheck = {
        table3,
        CellPass{{"F_B5_1"}}, CellPass{{"F_B5_2"}}, CellPass{{"F_B5_3"}}, CellPass{{"F_B5_4"}},
        CellPass{{"Fo_B2_1", "Fo_B2_2", "K_B3_1", "K_B3_2", "K_B3_3", "K_B3_4", "Ko_B2_1", "Ko_B2_2"}},
        CellPass{{"Fo_B4", "Ik"}},
        CellPass{{"U_fo_PRC", "U_fo_Rfamp", "U_fзк_PRC", "U_fзк_Rfamp"}},
        CellPass{{"Rfamp_Sзк", "PRC_Sзк"}},
    };
    s.modelLabelHiddenUntilComplete = true;  // shown in review only
    s.chime = lab::FinalisationChime::EveryFinalisation;
    s.returnLocksTables = false;
    s.reviewFillEnablesBoxes = true;
    s.finalisationEnablesEveryBox = true;
    s.warnAfterFinalisation = false;
    s.finalisationClearsMismatch = false;
    s.recheckEnablesBoxes = false;
    return s;
}

// The factors match the printed units: 1e6 for the inductances and the conductance, 1e12 for the
// capacitances. Unit text and factor must change together.
std::string modelParameterText(const ModelParameters& m)
{
    using lab::vbStr;
    using lab::wholeNumberOrGeneral;
    std::string s = "Параметры модели:     Ек=" + vbStr(m.SupplyVoltageSetting);
    s += " В;  rb=" + vbStr(m.BaseResistance);
    s += " Ом;  h21=" + vbStr(m.CurrentGain);
    s += ";  Lк=" + wholeNumberOrGeneral(m.TankInductance, 1e6);
    s += " мкГн;  С13=" + wholeNumberOrGeneral(m.LoadCapacitance1, 1e12);
    s += " пФ;  C14=" + wholeNumberOrGeneral(m.LoadCapacitance2, 1e12);
    s += " пФ;  L2=" + wholeNumberOrGeneral(m.CorrectionInductance, 1e6);
    s += " мкГн;  С22=" + wholeNumberOrGeneral(m.OutputCapacitance, 1e12);
    s += " пФ;  G22=" + wholeNumberOrGeneral(m.OutputConductance, 1e6);
    s += " мкСм;  Q=" + vbStr(m.TankQ);
    return s;
}

TablePress pressTable(int table, const Rfamp& m, bool ticked)
{
    TablePress p;
    // The table opens only while the supply stands exactly at its set value and the table is not
    // ticked. The setting is narrowed to float first, since a decimal such as 4.2 differs between
    // float and double and an exact comparison would then fail.
    p.opens = table >= 1 && table <= kTableCount && m.SupplyVoltage == static_cast<float>(m.SupplyVoltageSetting) &&
              !ticked;
    if (!p.opens) return p;
    auto& on = p.enable;
    auto& off = p.disable;
    switch (table) {
    case 1: {
        // Any SA2 position but 2 counts as row 1, and 3 - row gives the opposite one. With SA2 at
        // 2, Ik(2) and the three frequencies and gains of row 2 open, and those of row 1 close.
        const int row = m.SwitchSA2 == 2 ? 2 : 1, other = 3 - row;
        on.push_back(box("Ik", row));
        off.push_back(box("Ik", other));
        for (const char* s : {"Fo_B2_", "Ko_B2_"}) {
            boxes(on, s + std::to_string(row), 1, 3);
            boxes(off, s + std::to_string(other), 1, 3);
        }
        break;
    }
    case 2:
        // With SA5 at 3 the seven boxes of F_B5_3 open and the other three columns close; a
        // position outside 1 to 4 closes all four.
        for (int k = 1; k <= 4; ++k) boxes(k == m.SwitchSA5 ? on : off, "F_B5_" + std::to_string(k), 1, 7);
        break;
    case 3: {
        const int row = m.SwitchSA4 == 2 ? 2 : 1, other = 3 - row;
        const std::string r = std::to_string(row), o = std::to_string(other);
        on.push_back(box("Fo_B4", row));
        // Guards the index: the frequency box opens whatever SA5 is, but a gain and an angle box
        // exist only for positions 1 to 4.
        if (m.SwitchSA5 >= 1 && m.SwitchSA5 <= 4) {
            on.push_back(box("Ko_B4_" + r + "_B5", m.SwitchSA5));
            on.push_back(box("Ck_B4_" + r + "_B5", m.SwitchSA5));
        }
        off.push_back(box("Fo_B4", other));
        boxes(off, "Ko_B4_" + o + "_B5", 1, 4);
        boxes(off, "Ck_B4_" + o + "_B5", 1, 4);
        break;
    }
    case 4: {
        // In other SA5 positions both lists stay empty: the press still counts as opening the
        // table, but no box changes state.
        if (m.SwitchSA5 != 4) break;
        // Full names without an index, because these families have count 0 and box() would append
        // one.
        const std::vector<std::string> amp = {"Text_Rfamp_Sзк_E", "Text_U_fo_Rfamp_E", "Text_U_fзк_Rfamp_E"};
        const std::vector<std::string> prc = {"Text_PRC_Sзк_E", "Text_U_fo_PRC_E", "Text_U_fзк_PRC_E"};
        const bool preselector = m.SwitchSA1 == 2;
        on = preselector ? prc : amp;
        off = preselector ? amp : prc;
        break;
    }
    case 5:
        for (int k = 1; k <= 4; ++k) boxes(k == m.SwitchSA3 ? on : off, "K_B3_" + std::to_string(k), 1, 3);
        break;
    }
    return p;
}

}  // namespace rfamplifier
