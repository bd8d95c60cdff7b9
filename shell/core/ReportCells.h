#pragma once
// Report cells as data: the cell families of a first-generation report part
// (an array of expected-value labels "П" beside an array of entry boxes "Э",
// both showing two single-precision members of the record), the tables they
// make up, and the orders in which the finalised-table check and the recheck
// of a whole part take them.  The engine in shell/ui builds and runs a part
// from this.  No Qt.
#include "shell/core/Check.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/Validation.h"

#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct ReportCellFamily {
    // The key the part finds the family's cells by.
    std::string stem;
    int table = 0;
    // 0: one label and one box; else indexes 1..count.
    int count = 0;
    // Control arrays (objectName, with "(i)" for an element) and record members.
    std::string labelArray;
    std::string boxArray;
    std::string expectedMember;
    std::string enteredMember;
    // How the label shows its value when the table is finalised, and how
    // labels and boxes show theirs in a review.
    DisplayForm finalForm = DisplayForm::Fixed1;
    DisplayForm reviewForm = DisplayForm::Fixed1;
    // Tolerance and pass colour at finalisation and in the recheck.
    CheckRule finalCheck = kFinalisationCheck;
    CheckRule recheck = kRecheck;
    // The validator of the boxes.
    NumericFieldRules entry;
    // The expected value brought to the entry's unit (A to mA, Hz to kHz)
    // for its label and its check.
    CellScale scale = kUnscaled;
    // A band-edge cell: its one label and one box ("F1-F2") show two pairs
    // of members, the lower edge (expectedMember, enteredMember) and these,
    // the upper edge, whose entered value is stored negated; checked by
    // checkBandEdges, its expected values rounded to whole numbers.
    std::string upperExpectedMember;
    std::string upperEnteredMember;

    bool isBandEdgePair() const { return !upperExpectedMember.empty(); }

    int firstIndex() const { return count == 0 ? 0 : 1; }
    int lastIndex() const { return count; }
    // "Label_S_P(i)", "Text_S_E(i)" (no index for a single cell).
    std::string labelName(int i) const;
    std::string boxName(int i) const;
};

// Cells taken index by index: for each index, every family of the pass in
// order (the recheck first enables all their boxes of that index, then
// compares them).  The families share one index range.  A pass that does
// not compare only enables.
struct CellPass {
    std::vector<std::string> stems;
    bool compare = true;
};

// A table of a part: its number (Frame(N), Check1(N)) and the order of its
// finalised-table check.
struct ReportTableSpec {
    int table = 0;
    std::vector<CellPass> check;
};

// When "tada.WAV" sounds after a finalisation.
enum class FinalisationChime : unsigned char {
    PartComplete,        // once every box of the part is ticked (Label36 shown then)
    EveryFinalisation,
};

// One report part as data.
struct ReportPartSpec {
    std::vector<ReportCellFamily> families;
    // In the order the finalised-table check takes them.
    std::vector<ReportTableSpec> tables;
    // The recheck of the whole part.
    std::vector<CellPass> recheck;

    // Differences between the programs' parts.
    // MismatchFound cleared before the finalisation looks at its box (else
    // only once the box is found ticked).
    bool clearMismatchBeforeTickTest = true;
    // Label36 hidden at load until the part is complete or reviewed.
    bool modelLabelHiddenUntilComplete = true;
    FinalisationChime chime = FinalisationChime::PartComplete;
    // The return to the bench locks every table of the part.
    bool returnLocksTables = false;
    // The review's fill of the boxes enables them (else the recheck does).
    bool reviewFillEnablesBoxes = true;
    // A finalisation enables the boxes of every table of the part (each
    // still locked by its frame), not only those of the table finalised.
    bool finalisationEnablesEveryBox = false;
    // A finalisation that found a mismatch shows the deviation warning
    // (else the colours alone tell).
    bool warnAfterFinalisation = true;
    // A finalisation clears MismatchFound (else only the part's load does).
    bool finalisationClearsMismatch = true;
    // The recheck enables the boxes it takes (else it only colours them).
    bool recheckEnablesBoxes = true;

    const ReportCellFamily* find(std::string_view stem) const;
    // The family by stem; std::logic_error when the part has none.
    const ReportCellFamily& at(std::string_view stem) const;
    const ReportTableSpec* table(int n) const;
};

// A cell in the order a check takes it.
struct CellStep {
    const ReportCellFamily* family;
    int index;  // 0 for a single cell
    bool compare = true;
};

// The cells of a pass, index by index (std::logic_error for an unknown stem
// or families of different index ranges).
std::vector<CellStep> expandPass(const ReportPartSpec& spec, const CellPass& pass);
// The passes one after another.
std::vector<CellStep> expandPasses(const ReportPartSpec& spec, const std::vector<CellPass>& passes);
// Families grouped by index: the cells of one index of a pass, for each index.
std::vector<std::vector<CellStep>> passByIndex(const ReportPartSpec& spec, const CellPass& pass);

// The verdict of one cell of family f by `rule`: a band-edge cell by
// checkBandEdges over both edges, a scaled one with its expected value in the
// entry's unit, any other by checkCell.
CellVerdict judgeCell(const ReportCellFamily& f, const CheckRule& rule, float entered, float expected,
                      float upperEntered = 0, float upperExpected = 0);

// Throws std::logic_error naming what does not fit: a member that the
// layout lacks, that is not single precision or has another element count;
// a pass naming an unknown family; two families with one stem.
void validateSpec(const ReportPartSpec& spec, const RecordLayout& layout);

// Element i of a single-precision member of `record` (i = 0 or 1 for a
// single value); std::out_of_range for an index outside it, std::logic_error
// for a member that the layout lacks or that is no single.
float& cellValue(const RecordLayout& layout, void* record, std::string_view member, int i);

}  // namespace lab
