/*
 * Holds one table of cell families and derives from it the control names, the access to expected
 * and entered values, the order of the checks and the description of a report part for the shared
 * engine. The pass lists name families by stem, and fam turns each stem into a pointer into that
 * table, so a stem that is not there shows up as an exception when a check order or group list is
 * built. The record's file layout comes from the member list in the header instead, and its total
 * length is verified on first use.
 */
#include "trainers/frontend/model/ReportRecord.h"

#include "platform/core/VbRuntime.h"
#include "shell/core/ReviewValue.h"

#include <stdexcept>

namespace frontend {

using lab::DisplayForm;
using lab::FieldType;

namespace {

// The two overloads give a pointer to the first float whether the member is a single value or an
// array, so the family table and the layout can treat both alike.
float* firstOf(float& v) { return &v; }
template <int N>
float* firstOf(lab::VbArray<float, N>& a) { return a.data(); }

constexpr auto I_ = DisplayForm::IntegerSpaced;
constexpr auto I0 = DisplayForm::Integer;
constexpr auto F1 = DisplayForm::Fixed1;
constexpr auto F2 = DisplayForm::Fixed2;
constexpr auto F3 = DisplayForm::Fixed3;

// A stem such as 1_Fo_B1_1_B5_1 starts with a digit and is no identifier, but pasted behind P_ or
// E_ it names a record member; a stem without both members does not compile. The count n is not
// compared with the member's size here. It has to equal the one in FRONTEND_RECORD_CELLS, because
// element checks its index against n alone.
#define FAM(stem, part, table, n, form)                              \
    CellFamily{#stem, part, table, n, form,                          \
               [](ReportRecord& r) { return firstOf(r.P_##stem); }, \
               [](ReportRecord& r) { return firstOf(r.E_##stem); }}

// reportPartSpec hands the families on in this order. The vector is constant, so pointers to its
// elements stay valid while the program runs; it is filled during static initialisation and should
// not be used by static initialisers of other source files.
const std::vector<CellFamily> kFamilies = {
    // Table 1: capacitive coupling, resonance transfer coefficient.
    FAM(1_Fo_B1_1_B5_1, 1, 1, 3, I_), FAM(1_Fo_B1_1_B5_2, 1, 1, 3, I_),
    FAM(1_Fo_B1_2_B5_1, 1, 1, 3, I_), FAM(1_Fo_B1_2_B5_2, 1, 1, 3, I_),
    FAM(1_Ko_B1_1_B5_1, 1, 1, 3, F2), FAM(1_Ko_B1_1_B5_2, 1, 1, 3, F2),
    FAM(1_Ko_B1_2_B5_1, 1, 1, 3, F2), FAM(1_Ko_B1_2_B5_2, 1, 1, 3, F2),
    // Table 2: resonance curve.
    FAM(Fmax, 1, 2, 7, I0), FAM(Fmin, 1, 2, 7, I0),
    // Table 3: capacitive coupling, image selectivity.
    FAM(Uzk_fo_Fomax_B1_1, 1, 3, 0, F1), FAM(Uzk_fzk_Fomax_B1_1, 1, 3, 0, F1), FAM(Szk_Fomax_B1_1, 1, 3, 0, F1),
    FAM(Uzk_fo_Fomin_B1_1, 1, 3, 0, F1), FAM(Uzk_fzk_Fomin_B1_1, 1, 3, 0, F1), FAM(Szk_Fomin_B1_1, 1, 3, 0, F1),
    FAM(Uzk_fo_Fomax_B1_2, 1, 3, 0, F1), FAM(Uzk_fzk_Fomax_B1_2, 1, 3, 0, F1), FAM(Szk_Fomax_B1_2, 1, 3, 0, F1),
    FAM(Uzk_fo_Fomin_B1_2, 1, 3, 0, F1), FAM(Uzk_fzk_Fomin_B1_2, 1, 3, 0, F1), FAM(Szk_Fomin_B1_2, 1, 3, 0, F1),
    // Table 4: inductive coupling, lengthening.
    FAM(2_Foa, 1, 4, 4, I_),
    FAM(2_Fo_B1_1_B3_1, 1, 4, 3, I_), FAM(2_Fo_B1_1_B3_2, 1, 4, 3, I_),
    FAM(2_Fo_B1_2_B3_1, 1, 4, 3, I_), FAM(2_Fo_B1_2_B3_2, 1, 4, 3, I_),
    FAM(2_Ko_B1_1_B3_1, 1, 4, 3, F3), FAM(2_Ko_B1_1_B3_2, 1, 4, 3, F3),
    FAM(2_Ko_B1_2_B3_1, 1, 4, 3, F3), FAM(2_Ko_B1_2_B3_2, 1, 4, 3, F3),
    // Table 5: inductive coupling, selectivity.
    FAM(Uzk_fo_Fomax, 2, 5, 0, F2), FAM(Uzk_fo_Fomin, 2, 5, 0, F2), FAM(Uzk_fzk_Fomax, 2, 5, 0, F2),
    FAM(Uzk_fzk_Fomin, 2, 5, 0, F2), FAM(Upk_fo_B2_2, 2, 5, 0, F2), FAM(Upk_fo_B2_1, 2, 5, 0, F2),
    FAM(Upk_fpk_B2_2, 2, 5, 0, F2), FAM(Upk_fpk_B2_1, 2, 5, 0, F2), FAM(Fomax_Szk, 2, 5, 0, F2),
    FAM(Fomin_Szk, 2, 5, 0, F2), FAM(B2_2_Spk, 2, 5, 0, F2), FAM(B2_1_Spk, 2, 5, 0, F2),
    // Table 6: inductive coupling, shortening.
    FAM(3_Foa, 2, 6, 2, I_),
    FAM(3_Fo_B1_1, 2, 6, 3, I_), FAM(3_Fo_B1_2, 2, 6, 3, I_),
    FAM(3_Ko_B1_1, 2, 6, 3, F3), FAM(3_Ko_B1_2, 2, 6, 3, F3),
    // Table 7: combined coupling.
    FAM(4_Foa, 2, 7, 4, I_),
    FAM(4_Fo_B1_1_B3_1, 2, 7, 3, I_), FAM(4_Fo_B1_1_B3_2, 2, 7, 3, I_),
    FAM(4_Fo_B1_2_B3_1, 2, 7, 3, I_), FAM(4_Fo_B1_2_B3_2, 2, 7, 3, I_),
    FAM(4_Ko_B1_1_B3_1, 2, 7, 3, F3), FAM(4_Ko_B1_1_B3_2, 2, 7, 3, F3),
    FAM(4_Ko_B1_2_B3_1, 2, 7, 3, F3), FAM(4_Ko_B1_2_B3_2, 2, 7, 3, F3),
};
#undef FAM

const CellFamily& fam(const char* stem)
{
    // For stems written in this file, where a miss is a programming error; findFamily itself
    // reports an unknown stem with a null pointer.
    const CellFamily* f = findFamily(stem);
    if (!f) throw std::logic_error(std::string("no cell family ") + stem);
    return *f;
}

std::vector<const CellFamily*> fams(std::initializer_list<const char*> stems)
{
    std::vector<const CellFamily*> v;
    for (const char* s : stems) v.push_back(&fam(s));
    return v;
}

// The order inside these lists is the order of checking and differs from kFamilies: the digit
// pairs run 1-1, 1-2, 2-2, 2-1, so neighbours differ in one digit.
#define T1_FO "1_Fo_B1_1_B5_1", "1_Fo_B1_1_B5_2", "1_Fo_B1_2_B5_2", "1_Fo_B1_2_B5_1"
#define T1_KO "1_Ko_B1_1_B5_1", "1_Ko_B1_1_B5_2", "1_Ko_B1_2_B5_2", "1_Ko_B1_2_B5_1"
#define T4_FO "2_Fo_B1_1_B3_1", "2_Fo_B1_1_B3_2", "2_Fo_B1_2_B3_2", "2_Fo_B1_2_B3_1"
#define T4_KO "2_Ko_B1_1_B3_1", "2_Ko_B1_1_B3_2", "2_Ko_B1_2_B3_2", "2_Ko_B1_2_B3_1"
#define T7_FO "4_Fo_B1_1_B3_1", "4_Fo_B1_1_B3_2", "4_Fo_B1_2_B3_2", "4_Fo_B1_2_B3_1"
#define T7_KO "4_Ko_B1_1_B3_1", "4_Ko_B1_1_B3_2", "4_Ko_B1_2_B3_2", "4_Ko_B1_2_B3_1"
#define T6_ALL "3_Fo_B1_1", "3_Fo_B1_2", "3_Ko_B1_1", "3_Ko_B1_2"

}  // namespace

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReportRecord> b;
        lab::addRecordHead(b);
// A single value has n = 0 in the list but still takes one element in the file, hence the 1.
#define FRONTEND_LAYOUT_CELL(name, n) \
    b.custom(#name, FieldType::Single, (n == 0 ? 1 : n), 0, [](ReportRecord& r) -> void* { return firstOf(r.name); });
        FRONTEND_RECORD_CELLS(FRONTEND_LAYOUT_CELL)
#undef FRONTEND_LAYOUT_CELL
#define FRONTEND_LAYOUT_MODEL(name) \
    b.custom(#name, FieldType::Single, 1, 0, [](ReportRecord& r) -> void* { return &r.ModelParameters.name; });
        FRONTEND_LAYOUT_MODEL(L2) FRONTEND_LAYOUT_MODEL(L3) FRONTEND_LAYOUT_MODEL(L4) FRONTEND_LAYOUT_MODEL(L5)
        FRONTEND_LAYOUT_MODEL(L6) FRONTEND_LAYOUT_MODEL(C1) FRONTEND_LAYOUT_MODEL(C2) FRONTEND_LAYOUT_MODEL(C4)
        FRONTEND_LAYOUT_MODEL(C7) FRONTEND_LAYOUT_MODEL(C8) FRONTEND_LAYOUT_MODEL(C16) FRONTEND_LAYOUT_MODEL(C17)
        FRONTEND_LAYOUT_MODEL(C18) FRONTEND_LAYOUT_MODEL(R1) FRONTEND_LAYOUT_MODEL(R2) FRONTEND_LAYOUT_MODEL(R3)
        FRONTEND_LAYOUT_MODEL(R4) FRONTEND_LAYOUT_MODEL(R5)
#undef FRONTEND_LAYOUT_MODEL
        lab::RecordLayout built = b.build();
        // The cells make up 264 singles, or 1056 bytes, and the 18 component values 72, which
        // leaves 72 bytes for the head. A member added, dropped or resized without a matching
        // change elsewhere ends here instead of producing files of another length. After a throw
        // the static stays unset, and the next call builds the layout again.
        if (built.length() != kRecordLength) throw std::logic_error("input-circuit record is not 1200 bytes");
        return built;
    }();
    return l;
}

const std::vector<CellFamily>& cellFamilies() { return kFamilies; }

const CellFamily* findFamily(const std::string& stem)
{
    for (const auto& f : kFamilies)
        if (stem == f.stem) return &f;
    return nullptr;
}

namespace {
float& element(float* first, const CellFamily& f, int i)
{
    // Indices count from 1 while the pointer counts from 0: in a family of 3, index 3 reads
    // first[2], and 0 or 4 throws. A single cell takes 0, as the check orders give it, or 1.
    if (f.count == 0) {
        if (i != 0 && i != 1) throw std::out_of_range("single cell has no index");
        return *first;
    }
    if (i < 1 || i > f.count) throw std::out_of_range("cell index outside its family");
    return first[i - 1];
}
}  // namespace

// The reference points into r itself, so assigning to it changes the record, and it must not
// outlive r.
float& expectedValue(ReportRecord& r, const CellFamily& f, int i) { return element(f.P(r), f, i); }
float& enteredValue(ReportRecord& r, const CellFamily& f, int i) { return element(f.E(r), f, i); }

std::string entryArrayName(const CellFamily& f) { return std::string("Text_") + f.stem + "_E"; }

std::string entryBoxName(const CellFamily& f, int i)
{
    // Gives Text_Fmax_E(3) for element 3 of Fmax and plain Text_Uzk_fo_Fomax_E for a single cell,
    // where i is ignored. The index is not checked against the family.
    std::string n = entryArrayName(f);
    return f.count == 0 ? n : n + "(" + std::to_string(i) + ")";
}

std::string labelName(const CellFamily& f, int i)
{
    std::string n = std::string("Label_") + f.stem + "_P";
    return f.count == 0 ? n : n + "(" + std::to_string(i) + ")";
}

EntryRange entryRange(const CellFamily& f)
{
    std::string stem = f.stem;
    // The whole stem is compared, so 2_Fo_B1_1_B3_1 keeps the limit of 5000.
    if (stem == "2_Foa" || stem == "3_Foa" || stem == "4_Foa") return {0, 10000};
    return {0, 5000};
}

namespace {

// The finalised-table check of a table, as passes of families index by index.
std::vector<lab::CellPass> finalisationPasses(int table)
{
    // Families of one pass are walked with a common index and must have the same count. That is
    // why 2_Foa and 4_Foa, with four elements, stand apart from the families with three. Table 4
    // takes its four-element pass first, table 7 takes it last.
    switch (table) {
    case 1: return {{{T1_FO, T1_KO}}};
    case 2: return {{{"Fmax", "Fmin"}}};
    case 3:
        return {{{"Uzk_fo_Fomax_B1_1", "Uzk_fo_Fomin_B1_1", "Uzk_fo_Fomax_B1_2", "Uzk_fo_Fomin_B1_2",
                  "Uzk_fzk_Fomax_B1_1", "Uzk_fzk_Fomin_B1_1", "Uzk_fzk_Fomax_B1_2", "Uzk_fzk_Fomin_B1_2",
                  "Szk_Fomax_B1_1", "Szk_Fomin_B1_1", "Szk_Fomax_B1_2", "Szk_Fomin_B1_2"}}};
    case 4: return {{{"2_Foa"}}, {{T4_FO, T4_KO}}};
    case 5:
        return {{{"Uzk_fo_Fomax", "Uzk_fo_Fomin", "Uzk_fzk_Fomax", "Uzk_fzk_Fomin", "Upk_fo_B2_2", "Upk_fo_B2_1",
                  "Upk_fpk_B2_1", "Upk_fpk_B2_2", "Fomax_Szk", "Fomin_Szk", "B2_2_Spk", "B2_1_Spk"}}};
    // 3_Foa is left out, so the finalisation check of table 6 does not visit it; recheckPasses
    // lists it with comparing switched off.
    case 6: return {{{T6_ALL}}};
    case 7: return {{{T7_FO, T7_KO}}, {{"4_Foa"}}};
    default: throw std::out_of_range("no such report table");
    }
}

std::vector<lab::CellPass> recheckPasses(int part)
{
    // Here passes follow the element count and not the table: the three-element families of tables
    // 1 and 4 share one pass.
    if (part == 1)
        return {
            {{"2_Foa"}},
            {{"Fmax", "Fmin"}},
            {{T1_FO, T1_KO, T4_FO, T4_KO}},
            {{"Uzk_fo_Fomax_B1_1", "Uzk_fo_Fomin_B1_1", "Uzk_fzk_Fomax_B1_1", "Uzk_fzk_Fomin_B1_1",
              "Szk_Fomax_B1_1", "Szk_Fomin_B1_1", "Uzk_fo_Fomax_B1_2", "Uzk_fo_Fomin_B1_2", "Uzk_fzk_Fomax_B1_2",
              "Uzk_fzk_Fomin_B1_2", "Szk_Fomax_B1_2", "Szk_Fomin_B1_2"}},
        };
    if (part == 2)
        return {
            {{T6_ALL, T7_FO, T7_KO}},
            {{"4_Foa"}},
            {{"3_Foa"}, false},
            {{"Uzk_fo_Fomax", "Uzk_fo_Fomin", "Uzk_fzk_Fomax", "Uzk_fzk_Fomin", "Upk_fo_B2_2", "Upk_fo_B2_1",
              "Upk_fpk_B2_1", "Upk_fpk_B2_2", "Fomax_Szk", "Fomin_Szk", "B2_2_Spk", "B2_1_Spk"}},
        };
    throw std::out_of_range("no such report part");
}

}  // namespace

std::vector<CheckStep> finalisationCheckOrder(int table)
{
    std::vector<CheckStep> v;
    for (const lab::CellPass& p : finalisationPasses(table)) {
        auto list = fams({});
        for (const std::string& s : p.stems) list.push_back(&fam(s.c_str()));
        // Taken from the first family for the whole pass, so a pass must not be empty.
        const int count = list.front()->count;
        // The index is the outer loop: table 2 gives Fmax 1, Fmin 1, Fmax 2, Fmin 2 and so on, 14
        // steps in all. With count 0 the loop runs once, with index 0. Table 4 gives 4 steps for
        // 2_Foa and then 3 × 8 for the rest, 28 together.
        for (int i = count == 0 ? 0 : 1; i <= count; ++i)
            for (const CellFamily* f : list) v.push_back({f, i, p.compare});
    }
    return v;
}

std::vector<RecheckGroup> recheckGroups(int part)
{
    std::vector<RecheckGroup> v;
    for (const lab::CellPass& p : recheckPasses(part)) {
        // The pass stays whole instead of being flattened into steps, because the recheck enables
        // all boxes of an index before it compares them. Part 1 yields groups with counts 4, 7, 3
        // and 0, part 2 with 3, 4, 2 and 0.
        RecheckGroup g{{}, 0, p.compare};
        for (const std::string& s : p.stems) g.families.push_back(&fam(s.c_str()));
        g.count = g.families.front()->count;
        v.push_back(std::move(g));
    }
    return v;
}

lab::ReportPartSpec reportPartSpec(int part)
{
    if (part != 1 && part != 2) throw std::out_of_range("no such report part");
    lab::ReportPartSpec spec;
    for (const CellFamily& f : kFamilies) {
        if (f.part != part) continue;
        const EntryRange range = entryRange(f);
        lab::ReportCellFamily c;
        c.stem = f.stem;
        c.table = f.table;
        c.count = f.count;
        c.labelArray = std::string("Label_") + f.stem + "_P";
        c.boxArray = entryArrayName(f);
        c.expectedMember = std::string("P_") + f.stem;
        c.enteredMember = std::string("E_") + f.stem;
        c.finalForm = c.reviewForm = f.form;
        c.finalCheck = lab::kFinalisationCheck;
        c.recheck = lab::kRecheck;
        // Uses boxArray, which therefore has to be set first. The rules are made for the name
        // without an index, so one set serves the whole family.
        c.entry = lab::rulesForBox(c.boxArray, range.min, range.max);
        spec.families.push_back(std::move(c));
    }
    // The table limits repeat the split in the part column of kFamilies, 1 to 4 and 5 to 7; both
    // have to change together.
    for (int t = part == 1 ? 1 : 5; t <= (part == 1 ? 4 : 7); ++t) spec.tables.push_back({t, finalisationPasses(t)});
    spec.recheck = recheckPasses(part);
    // Both parts clear the flag first and chime once the part is complete;
    // only part 2's return to the bench locks its tables.
    spec.clearMismatchBeforeTickTest = true;
    spec.modelLabelHiddenUntilComplete = true;
    spec.chime = lab::FinalisationChime::PartComplete;
    spec.returnLocksTables = part == 2;
    spec.reviewFillEnablesBoxes = true;
    return spec;
}

namespace {
// µH or pF: a 16-bit whole number, or the general form where it cannot be one.
std::string scaled(float v, double factor) { return lab::wholeNumberOrGeneral(v, factor); }
}  // namespace

std::string modelParameterText(const ModelParametersT& m)
{
    // Factors from henry and farad to the printed units: 0.00025 H prints as 250 and 1e-10 F as
    // 100. Resistances are already in ohms and go through vbStr unscaled.
    const double uH = 1e6, pF = 1e12;
    std::string s = "Параметры модели:    L2=" + scaled(m.L2, uH);
    s += " мкГн; L3=" + scaled(m.L3, uH);
    s += " мкГн;  L4=" + scaled(m.L4, uH);
    s += " мкГн; L5=" + scaled(m.L5, uH);
    s += " мкГн; L6=" + scaled(m.L6, uH);
    // The escape takes exactly four hex digits, so this is the Cyrillic letter С followed by the
    // digit 1. C2 and C4 below use the Latin letter; the two look alike but differ in a text
    // comparison.
    s += " мкГн; \u04211=" + scaled(m.C1, pF);
    s += " пФ;  C2=" + scaled(m.C2, pF);
    s += " пФ;  C4=" + scaled(m.C4, pF);
    s += " пФ;  \u04217=" + scaled(m.C7, pF);
    s += " пФ;  \u04218=" + scaled(m.C8, pF);
    s += " пФ;  \u042116=" + scaled(m.C16, pF);
    s += " пФ; \u042117=" + scaled(m.C17, pF);
    s += " пФ; \u042118=" + scaled(m.C18, pF);
    s += " пФ; R1=" + lab::vbStr(m.R1);
    s += " Ом; R2=" + lab::vbStr(m.R2);
    s += " Ом;  R3=" + lab::vbStr(m.R3);
    s += " Ом;  R4=" + lab::vbStr(m.R4);
    s += " Ом; R5=" + lab::vbStr(m.R5);
    s += " Ом";
    return s;
}

}  // namespace frontend
