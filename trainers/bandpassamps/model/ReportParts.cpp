/*
 * Turns the entry-family table of the report record into the specification of one report part, and
 * formats the model-parameter label. Families are filtered by part and given a stem, display forms
 * and check rules; the check passes then refer to them by that stem. A stem spelled differently in
 * the pass lists and in the family table would no longer match.
 */
#include "trainers/bandpassamps/model/ReportParts.h"

#include <stdexcept>
#include <vector>

#include "platform/core/VbRuntime.h"
#include "shell/core/ReviewValue.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

namespace bandpassamps {

namespace {

using lab::CellPass;
using lab::DisplayForm;

// Check orders of the tables, by family stem (the record member without
// "T" and "_P"/"_E").
const std::vector<std::string> kT1 = {"1_F_SA5_1_max", "1_F_SA5_1_min", "1_F_SA5_2_max", "1_F_SA5_2_min"};
// Both Fo families come before both Ko ones, while the record alternates Fo and Ko; the check
// order is independent of the record order.
const std::vector<std::string> kT2 = {"2_Fo_SA5_1", "2_Fo_SA5_2", "2_Ko_SA5_1", "2_Ko_SA5_2"};
const std::vector<std::string> kT3 = {"3_F_SA5_1", "3_U_SA5_1", "3_F_SA5_2", "3_U_SA5_2"};
const std::vector<std::string> kT4 = {"4_U_SA4_1_SA5_1", "4_U_SA4_1_SA5_2", "4_U_SA4_2_SA5_1", "4_U_SA4_2_SA5_2"};
const std::vector<std::string> kT5 = {"5_F_SA8_1_SA6_1", "5_F_SA8_1_SA6_2", "5_F_SA8_2_SA6_1", "5_F_SA8_2_SA6_2",
                                      "5_F_SA8_3_SA6_1", "5_F_SA8_3_SA6_2", "5_U_SA8_1_SA6_1", "5_U_SA8_1_SA6_2",
                                      "5_U_SA8_2_SA6_1", "5_U_SA8_2_SA6_2", "5_U_SA8_3_SA6_1", "5_U_SA8_3_SA6_2"};
const std::vector<std::string> kT6 = {"6_F", "6_U"};

std::string stemOf(const EntryFamily& f)
{
    // Drops the leading "T" and the two-character "_E": 16 characters become the 13 of
    // "1_F_SA5_1_min".
    std::string s = f.entered;  // "T1_F_SA5_1_min_E"
    return s.substr(1, s.size() - 3);
}

bool isVoltage(const std::string& stem) { return stem.find("_U") != std::string::npos; }

std::vector<std::string> joined(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> v = a;
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

}  // namespace

lab::ReportPartSpec reportPartSpec(int part)
{
    if (part != 1 && part != 2) throw std::out_of_range("no such report part");
    lab::ReportPartSpec spec;
    for (const EntryFamily& f : entryFamilies()) {
        if (f.part != part) continue;
        lab::ReportCellFamily c;
        c.stem = stemOf(f);
        c.table = f.table;
        c.count = f.count;
        c.labelArray = f.label;
        // Only the first label array of table 2 is written in lower case.
        if (c.table == 2 && c.stem != "2_Fo_SA5_1") c.labelArray[0] = 'L';
        c.boxArray = f.box;
        c.expectedMember = f.expected;
        c.enteredMember = f.entered;
        if (part == 1) {
            // In part 1 the table 3 voltages lose their decimals once final, but review shows one
            // decimal for every family.
            c.finalForm = c.table == 3 && isVoltage(c.stem) ? DisplayForm::Fixed0 : DisplayForm::Fixed1;
            c.reviewForm = DisplayForm::Fixed1;
        } else {
            // Table 4 has to be tested first: its stems contain "_U" too, so the voltage test
            // would otherwise give them Fixed0 instead of Fixed2.
            c.finalForm = c.table == 4 ? DisplayForm::Fixed2 : isVoltage(c.stem) ? DisplayForm::Fixed0 : DisplayForm::Fixed1;
            c.reviewForm = c.finalForm;
        }
        c.finalCheck = lab::CheckRule{10, lab::kColorLightGreen};
        const bool sa5Second = c.table == 4 && c.stem.ends_with("SA5_2");
        // The wider tolerance of 15 applies only to the recheck of table 4's SA5_2 families; their
        // final check keeps 10 like the others.
        c.recheck = lab::CheckRule{sa5Second ? 15.0f : 10.0f, lab::kColorLightGreen};
        c.entry = lab::rulesForBox(c.boxArray, kEntryMin, kEntryMax);
        spec.families.push_back(std::move(c));
    }
    if (part == 1) {
        spec.tables = {{1, {CellPass{kT1}}}, {2, {CellPass{kT2}}}, {3, {CellPass{kT3}}}};
        // Tables 2 and 3 share their index range and one pass.
        spec.recheck = {CellPass{kT1}, CellPass{joined(kT2, kT3)}};
        spec.clearMismatchBeforeTickTest = false;
    } else {
        spec.tables = {{4, {CellPass{kT4}}}, {5, {CellPass{kT5}}}, {6, {CellPass{kT6}}}};
        // The index ranges differ here (5, 7 and 9 entries), and each table has its own pass.
        spec.recheck = {CellPass{kT4}, CellPass{kT5}, CellPass{kT6}};
        spec.clearMismatchBeforeTickTest = true;
        // Set for part 2 only; part 1 keeps the default of ReportPartSpec.
        spec.reviewFillEnablesBoxes = false;
    }
    spec.modelLabelHiddenUntilComplete = false;
    spec.chime = lab::FinalisationChime::EveryFinalisation;
    spec.returnLocksTables = true;
    return spec;
}

std::string modelParameterText(const ModelParameters& m)
{
    using lab::wholeNumberOrGeneral;
    // The factors convert SI units to the printed ones: 22e-6 H × 1e6 prints as 22 мкГн. No blank
    // follows "=" in the literals because Str puts one before a non-negative number.
    std::string s = "Параметры модели:    L2=" + wholeNumberOrGeneral(m.ModelL2, 1e6);
    s += " мкГн;  Сbk=" + wholeNumberOrGeneral(m.ModelCbk, 1e12);
    s += " пФ;   G11=" + wholeNumberOrGeneral(m.ModelG11, 1e6);
    s += " мкСм;  Eк=" + wholeNumberOrGeneral(m.ModelEk);
    s += " В;  Roe2=" + wholeNumberOrGeneral(m.ModelRoe2, 1e-3);
    s += " кОм;  R5=" + wholeNumberOrGeneral(m.ModelR5);
    // R6 and R7 go straight to vbStr, without the whole-number step, so a fraction in them stays
    // visible.
    s += " Ом;  R6=" + lab::vbStr(m.ModelR6);
    s += " Ом; R7=" + lab::vbStr(m.ModelR7);
    s += " Ом";
    return s;
}

}  // namespace bandpassamps
