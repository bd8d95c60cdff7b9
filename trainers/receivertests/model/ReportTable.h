#pragma once
// The report's tables and fidelity chart from the record: each cell's
// caption and the entered value's colour by the 10 % rule, and the chart as
// drawing lists (grid, labels, one curve per band).  No Qt.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Drawing.h"
#include "trainers/receivertests/model/ReceiverBench.h"
#include "trainers/receivertests/model/ReceiverRecord.h"

namespace receivertests {

// The eleven columns in the order the report fills them.
enum class Column { Fo, Ep, Ssk, Szk, Spk, Band, Kreg, Fmax, Fmin, Pnom, Pmax };
inline constexpr int kColumns = 11;

struct ColumnSpec {
    Column column;
    const char* pName;  // "П" cells' control array
    const char* eName;  // "Э" cells'
    const char* pFormat;
    const char* eFormat;
};
const std::array<ColumnSpec, kColumns>& columnSpecs();

struct CellPair {
    std::string p, e;  // captions (empty when the band is not shown)
    int eColor = 12;   // QBColor of the "Э" text: 10 light green, 12 light red
    bool shown = false;
    double deviation = 0;
    // P or E is damaged (a record no program wrote): shown red, not judged.
    bool damaged = false;
};

struct ReportFill {
    // [column][band 1..7]
    std::array<std::array<CellPair, 8>, kColumns> cells;
    bool MismatchFound = false;  // review only
    bool damaged = false;        // some shown cell is damaged
};

// The P value a column shows for band k (Fo in kHz, Ep in µV).
double shownExpected(const ReceiverRecord& r, Column c, int k);
// The column's deviation d (%) for band k.
double deviation(const ReceiverRecord& r, Column c, int k);

// Outside review: the bands fixed since the power-on; in review every band
// whose P value is stored.
ReportFill FillReportTable(const ReceiverRecord& r, const std::array<std::int16_t, 8>& BandFixed);
ReportFill FillReportTableReview(const ReceiverRecord& r);

// The line under the tables: "Nпр= 2", "Nфсс= 5", "Uш=5 мкВ".
std::array<std::string, 3> receiverLine(const ReceiverRecord& r);

// The chart.
inline constexpr int kFidWidth = 7995, kFidHeight = 4425;
inline constexpr int kFidLeft = 6420, kFidTop = 5970;

struct FidelityGrid {
    lab::Drawing grid;                    // in PicFid
    std::vector<lab::CaptionLine> labels;  // on Picture1
};
// Sets the plot scale's picture range (x 0 .. W0, y 0 .. H0 − 100).
FidelityGrid DrawFidelityGrid(lab::PlotScale& plot);

// The curves of the bands fixed since the power-on (Band_P stored), or of
// the saved record (the stored receiver loaded into the model, Band_P kept).
lab::Drawing DrawFidelityCurves(ReceiverBench& bench, ReceiverRecord& r);
lab::Drawing DrawFidelityCurvesReview(ReceiverBench& bench, ReceiverRecord& r);

}  // namespace receivertests
