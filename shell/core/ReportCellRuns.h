#pragma once
// Report cells of the second-generation parts as data: what a report part
// shows and judges for each cell (its stem, indices, table, scale, display
// form, precision of the check),
// the orders in which a fill and a check visit them, and the run of a fill
// or a check over a record.  The forms only put the texts and colours the
// runs give on their labels.  No Qt.
#include "shell/core/Check.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace lab {

// One cell of a report part: the record members {stem}_P (expected, in the
// record's unit) and {stem}_E (entered, in the entry's unit), the labels
// Label_{stem}_P and Label_{stem}_E, the entry box Text_{stem}_E.  An
// indexed cell covers the elements first..last of array members.
struct ReportCell {
    std::string stem;
    int first = 0;  // 0: a plain member
    int last = 0;
    int table = 0;  // its table's number in TableFilled
    CellScale scale = kUnscaled;
    DisplayForm form = DisplayForm::Fixed1;
    bool singleDeviation = true;
    ScaledComparison comparison = ScaledComparison::InEntryUnit;
    // The expected value may be negative (judged against |P|).
    bool signedExpected = false;
    // The colour of an entry whose expected value is no positive number
    // (no number but 0 where signedExpected), -1 for the rule's.
    int nonPositiveColor = -1;
    // The prefix of both labels' names ("label_" in some trainers' cells).
    std::string labelPrefix = "Label_";

    bool indexed() const { return first > 0; }
    std::string expectedMember() const { return stem + "_P"; }
    std::string enteredMember() const { return stem + "_E"; }
    // Control names: "Label_Uhf_reg_Ie_E(3)", "Label_Iemin_reg_P".
    std::string expectedLabel(int index) const;
    std::string enteredLabel(int index) const;
    std::string entryBox(int index) const;
};

// One step of a fill or a check: cell `cell` (position in the part's cell
// list) at element `index` (0 for a plain cell).
struct CellVisit {
    int cell = 0;
    int index = 0;
    friend bool operator==(const CellVisit&, const CellVisit&) = default;
};
using CellOrder = std::vector<CellVisit>;

// The cells in turn, each through all its indices.
CellOrder cellByCell(const std::vector<ReportCell>& cells, std::initializer_list<int> which);
// Column by column: for i = lo..hi, the cells in turn at index i.
CellOrder columnByColumn(std::initializer_list<int> which, int lo, int hi);
// Joins orders.
CellOrder operator+(CellOrder a, const CellOrder& b);

// The cells bound to one record: each cell's two members located once.
class BoundCells {
public:
    // Throws std::invalid_argument naming the first member that the layout
    // lacks, is no single, or has fewer elements than the cell's last index.
    BoundCells(std::vector<ReportCell> cells, const RecordLayout& layout);

    const std::vector<ReportCell>& cells() const { return cells_; }
    float entered(const void* record, CellVisit v) const;
    float expected(const void* record, CellVisit v) const;

private:
    struct Members {
        const RecordField* expected;
        const RecordField* entered;
    };
    const float* at(const RecordField* f, const void* record, int index) const;
    std::vector<ReportCell> cells_;
    std::vector<Members> members_;
};

// A routine of a part (fill or check) as data: its order, and whether it
// visits only the cells of finalised tables.
struct PartRoutine {
    CellOrder order;
    bool finalisedOnly = true;
};

// What a fill puts on one cell's labels.
struct FilledCell {
    CellVisit visit;
    std::string expectedText;  // s * P rounded to single, in the cell's form
    std::string enteredText;   // E as stored, in the cell's form
    // E or P is damaged (isDamagedValue): the cell is shown red.
    bool damaged = false;
};
// The fill: every visit of the order whose table is finalised (or all, for
// a routine that is not guarded).  A value that the cell's form cannot hold
// (a damaged record: not finite, beyond the single range or the integer
// forms) is shown in the general number form instead of stopping the fill.
std::vector<FilledCell> runFill(const BoundCells& cells, const PartRoutine& routine, const void* record,
                                const TableFlags& filled, char decimalSeparator);

struct CheckedVisit {
    CellVisit visit;
    int color = kColorLightRed;
};
struct PartCheck {
    std::vector<CheckedVisit> colors;  // in visiting order, up to a failure
    bool mismatch = false;             // some cell raised MismatchFound
    bool failed = false;               // a run-time error stopped the check
    int damaged = 0;                   // visits with a damaged value (red)
};
// The check: each visit judged by the 10 % rule with the cell's scale,
// precision and sign, the colours of `rule`; stops at the first run-time
// error (failed, the cells before it judged).  A visit with a damaged value
// (E or P no finite single) is not judged: red, no mismatch, and the check
// goes on.
PartCheck runCheck(const BoundCells& cells, const PartRoutine& routine, const void* record,
                   const TableFlags& filled, CheckRule rule);

}  // namespace lab
