/*
 * Expands the passes of a report part into sequences of cell steps, picks the check that fits one
 * cell, and gives access to a single record element by member name. The flat expansions are all
 * built from the rows of passByIndex, so the index rules sit in one place. Steps point into the
 * spec's family vector, so the spec must outlive them and its families must not be added or
 * removed meanwhile.
 */
#include "shell/core/ReportCells.h"

#include <set>
#include <stdexcept>

namespace lab {

namespace {
// The family's count decides, not i: count 0 always gives the bare name, while count 1 still gives
// "name(1)".
std::string indexed(const std::string& name, int count, int i)
{
    return count == 0 ? name : name + "(" + std::to_string(i) + ")";
}

// Shared by validateSpec and cellValue, so both refuse a member on the same grounds.
const RecordField& singleField(const RecordLayout& layout, std::string_view member)
{
    const RecordField* f = layout.find(member);
    if (!f) throw std::logic_error("the record has no member " + std::string(member));
    if (f->type != FieldType::Single) throw std::logic_error("record member " + std::string(member) + " is no single");
    return *f;
}
}  // namespace

std::string ReportCellFamily::labelName(int i) const { return indexed(labelArray, count, i); }
std::string ReportCellFamily::boxName(int i) const { return indexed(boxArray, count, i); }

const ReportCellFamily* ReportPartSpec::find(std::string_view stem) const
{
    for (const auto& f : families)
        if (f.stem == stem) return &f;
    return nullptr;
}

const ReportCellFamily& ReportPartSpec::at(std::string_view stem) const
{
    const ReportCellFamily* f = find(stem);
    if (!f) throw std::logic_error("the report part has no cell family " + std::string(stem));
    return *f;
}

const ReportTableSpec* ReportPartSpec::table(int n) const
{
    for (const auto& t : tables)
        if (t.table == n) return &t;
    return nullptr;
}

std::vector<std::vector<CellStep>> passByIndex(const ReportPartSpec& spec, const CellPass& pass)
{
    std::vector<const ReportCellFamily*> fams;
    for (const auto& s : pass.stems) fams.push_back(&spec.at(s));
    std::vector<std::vector<CellStep>> out;
    // Has to precede fams.front(), which is undefined on an empty vector; a pass without stems
    // yields no rows.
    if (fams.empty()) return out;
    const int count = fams.front()->count;
    for (const ReportCellFamily* f : fams)
        if (f->count != count)
            throw std::logic_error("cell families " + fams.front()->stem + " and " + f->stem +
                                   " of one pass differ in their indexes");
    // Count 0 gives one row with index 0; count 3 gives rows 1, 2 and 3.
    for (int i = count == 0 ? 0 : 1; i <= count; ++i) {
        std::vector<CellStep> row;
        for (const ReportCellFamily* f : fams) row.push_back({f, i, pass.compare});
        out.push_back(std::move(row));
    }
    return out;
}

// Families A and B of count 2 come out as A1, B1, A2, B2.
std::vector<CellStep> expandPass(const ReportPartSpec& spec, const CellPass& pass)
{
    std::vector<CellStep> v;
    for (auto& row : passByIndex(spec, pass)) v.insert(v.end(), row.begin(), row.end());
    return v;
}

std::vector<CellStep> expandPasses(const ReportPartSpec& spec, const std::vector<CellPass>& passes)
{
    std::vector<CellStep> v;
    for (const auto& p : passes) {
        auto part = expandPass(spec, p);
        v.insert(v.end(), part.begin(), part.end());
    }
    return v;
}

void validateSpec(const ReportPartSpec& spec, const RecordLayout& layout)
{
    std::set<std::string> stems;
    for (const auto& f : spec.families) {
        if (!stems.insert(f.stem).second) throw std::logic_error("two cell families " + f.stem);
        // Both upper names must be set or both empty; the two tests are equal exactly when one of
        // them is missing.
        if (f.isBandEdgePair() == f.upperEnteredMember.empty())
            throw std::logic_error("band-edge cell " + f.stem + " lacks one of its upper members");
        for (const std::string* m : {&f.expectedMember, &f.enteredMember, &f.upperExpectedMember, &f.upperEnteredMember}) {
            // Compares addresses, not texts, so only the two upper members may be empty; an empty
            // expected or entered name goes on to the lookup.
            if (m->empty() && (m == &f.upperExpectedMember || m == &f.upperEnteredMember)) continue;
            const RecordField& field = singleField(layout, *m);
            // The count must match exactly, not merely suffice: a family of 5 needs five elements,
            // a single cell needs one.
            if (field.count != (f.count == 0 ? 1 : f.count))
                throw std::logic_error("record member " + *m + " does not hold the cells of " + f.stem);
        }
        if (!spec.table(f.table)) throw std::logic_error("cell family " + f.stem + " lies in no table of its part");
    }
    // The steps are dropped; the expansion is run for its exceptions on unknown stems and unequal
    // counts.
    for (const auto& t : spec.tables) expandPasses(spec, t.check);
    expandPasses(spec, spec.recheck);
}

CellVerdict judgeCell(const ReportCellFamily& f, const CheckRule& rule, float entered, float expected,
                      float upperEntered, float upperExpected)
{
    // Tested before the scale, because a band-edge cell may be scaled too and needs all four
    // values. For other cells the upper values are ignored.
    if (f.isBandEdgePair()) return checkBandEdges(entered, upperEntered, expected, upperExpected, f.scale, rule);
    if (f.scale == kUnscaled) return checkCell(entered, expected, rule);
    return checkScaledCell(entered, expected, f.scale, ScaledComparison::InEntryUnit, rule);
}

// The reference points into the record itself, so assigning to it changes the record.
float& cellValue(const RecordLayout& layout, void* record, std::string_view member, int i)
{
    const RecordField& f = singleField(layout, member);
    float* first = static_cast<float*>(f.locate(record));
    // Lets a single cell's index 0 through, which the range test below would refuse. In longer
    // members index 3 is first[2] and index 0 throws.
    if (f.count == 1 && (i == 0 || i == 1)) return *first;
    if (i < 1 || i > f.count) throw std::out_of_range("cell index outside its record member");
    return first[i - 1];
}

}  // namespace lab
