/*
 * Resolves cell descriptions against a record layout once, then walks a visiting order over a
 * record, either turning the values into label texts or judging them into colours. BoundCells
 * looks up and checks the member names at construction, so both runs read values by cell position
 * alone. An order built here holds positions in a cell list, so it must be run with a BoundCells
 * made from that same list. Neither run writes to the record or to the table flags.
 */
#include "shell/core/ReportCellRuns.h"

#include "platform/core/VbRuntime.h"
#include "shell/core/ReviewValue.h"

#include <cmath>
#include <limits>

#include <stdexcept>

namespace lab {

namespace {

// Index 0 marks a plain control and leaves the name bare; index 3 turns "Text_x_E" into
// "Text_x_E(3)".
std::string withIndex(std::string name, int index)
{
    if (index > 0) name += "(" + std::to_string(index) + ")";
    return name;
}

}  // namespace

std::string ReportCell::expectedLabel(int index) const { return withIndex(labelPrefix + stem + "_P", index); }
std::string ReportCell::enteredLabel(int index) const { return withIndex(labelPrefix + stem + "_E", index); }
std::string ReportCell::entryBox(int index) const { return withIndex("Text_" + stem + "_E", index); }

CellOrder cellByCell(const std::vector<ReportCell>& cells, std::initializer_list<int> which)
{
    CellOrder o;
    for (int c : which) {
        const ReportCell& cell = cells.at(static_cast<std::size_t>(c));
        if (!cell.indexed()) {
            o.push_back({c, 0});
            continue;
        }
        // Both ends count: first = 2 and last = 4 give three visits, and a last below first gives
        // none.
        for (int i = cell.first; i <= cell.last; ++i) o.push_back({c, i});
    }
    return o;
}

// For cells {0, 1} with lo = 1 and hi = 2 the visits are (0,1), (1,1), (0,2), (1,2).
CellOrder columnByColumn(std::initializer_list<int> which, int lo, int hi)
{
    CellOrder o;
    for (int i = lo; i <= hi; ++i)
        for (int c : which) o.push_back({c, i});
    return o;
}

CellOrder operator+(CellOrder a, const CellOrder& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The field pointers from layout.find are kept, so they must stay valid for as long as this object
// is used.
BoundCells::BoundCells(std::vector<ReportCell> cells, const RecordLayout& layout) : cells_(std::move(cells))
{
    auto member = [&](const std::string& name, const ReportCell& c) {
        const RecordField* f = layout.find(name);
        if (!f) throw std::invalid_argument("no record member " + name);
        if (f->type != FieldType::Single) throw std::invalid_argument("record member is no single: " + name);
        // Elements are numbered from 1 whatever first is, so a cell covering 2..5 needs five
        // elements, not four.
        const int need = c.indexed() ? c.last : 1;
        if (c.indexed() && c.first < 1) throw std::invalid_argument("cell index below 1: " + name);
        if (f->count < need) throw std::invalid_argument("record member too short: " + name);
        return f;
    };
    // members_ runs parallel to cells_, which lets one visit's cell position index both.
    for (const auto& c : cells_) members_.push_back({member(c.expectedMember(), c), member(c.enteredMember(), c)});
}

// The index has to lie within the range checked at construction, because the pointer step has no
// bound of its own.
const float* BoundCells::at(const RecordField* f, const void* record, int index) const
{
    const auto* p = static_cast<const float*>(f->locate(const_cast<void*>(record)));
    return index > 0 ? p + (index - 1) : p;
}

float BoundCells::entered(const void* record, CellVisit v) const
{
    return *at(members_.at(static_cast<std::size_t>(v.cell)).entered, record, v.index);
}

float BoundCells::expected(const void* record, CellVisit v) const
{
    return *at(members_.at(static_cast<std::size_t>(v.cell)).expected, record, v.index);
}

namespace {

// A value in the cell's form, or in the general number form where that form
// cannot hold it (a damaged record under review).
std::string shown(double v, DisplayForm form, char sep)
{
    // Scaling can carry a finite single out of range: a factor of 1000 takes 1e36 to 1e39. Such
    // values, infinities and NaN bypass cSng and are written as doubles.
    if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
        const float f = cSng(v);
        if (auto s = displayValueIfAny(f, form, sep)) return *s;
        return vbStr(f);
    }
    return vbStr(v);
}

bool visited(const ReportCell& c, const PartRoutine& r, const TableFlags& filled)
{
    // The flag is read only for a guarded routine, so an unguarded one also works with table 0,
    // which TableFlags would refuse.
    return !r.finalisedOnly || filled[c.table] == 1;
}

}  // namespace

std::vector<FilledCell> runFill(const BoundCells& cells, const PartRoutine& routine, const void* record,
                                const TableFlags& filled, char decimalSeparator)
{
    std::vector<FilledCell> out;
    out.reserve(routine.order.size());
    for (const CellVisit& v : routine.order) {
        const ReportCell& c = cells.cells().at(static_cast<std::size_t>(v.cell));
        // A skipped visit leaves no entry, so match results by their visit, not by their place in
        // the order.
        if (!visited(c, routine, filled)) continue;
        const float p = cells.expected(record, v), e = cells.entered(record, v);
        // Only the expected value is scaled, since the entry is already in its own unit; damage is
        // judged on the stored values.
        out.push_back({v, shown(c.scale.toEntryUnit(p), c.form, decimalSeparator), shown(e, c.form, decimalSeparator),
                       isDamagedValue(p) || isDamagedValue(e)});
    }
    return out;
}

PartCheck runCheck(const BoundCells& cells, const PartRoutine& routine, const void* record,
                   const TableFlags& filled, CheckRule rule)
{
    PartCheck out;
    out.colors.reserve(routine.order.size());
    for (const CellVisit& v : routine.order) {
        const ReportCell& c = cells.cells().at(static_cast<std::size_t>(v.cell));
        if (!visited(c, routine, filled)) continue;
        // A fresh copy for each visit keeps one cell's overrides from reaching the next.
        CheckRule r = rule;
        r.singleDeviation = c.singleDeviation;
        r.signedExpected = c.signedExpected;
        // Colour 0 counts as an override; only a negative value keeps the rule's colour.
        if (c.nonPositiveColor >= 0) r.nonPositiveColor = c.nonPositiveColor;
        const float p = cells.expected(record, v), e = cells.entered(record, v);
        if (isDamagedValue(p) || isDamagedValue(e)) {
            out.colors.push_back({v, kColorLightRed});
            ++out.damaged;
            continue;
        }
        try {
            const CellVerdict verdict = checkScaledCell(e, p, c.scale, c.comparison, r);
            out.colors.push_back({v, verdict.color});
            // Accumulated, so a later cell that agrees cannot clear an earlier mismatch.
            out.mismatch = out.mismatch || verdict.mismatch;
        } catch (const ArithmeticError&) {
            // The failing cell gets no colour: if the third of five unskipped visits throws,
            // colors holds two entries, and a mismatch found before it stands.
            out.failed = true;
            break;
        }
    }
    return out;
}

}  // namespace lab
