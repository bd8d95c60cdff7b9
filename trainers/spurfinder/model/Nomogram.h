#pragma once
// The nomogram: for every pair of harmonic numbers n (signal) and m (local
// oscillator) the normalised combination frequencies of the families A, B
// and C as straight lines over a, the intermediate-frequency line 1 ∓ a, and
// the equations of their crossings in [0, 1], sorted by a.
#include "trainers/spurfinder/model/Drawing.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace spurfinder {

class WorkerPool;

enum class Family { A, B, C };
inline constexpr Family kFamilies[] = {Family::A, Family::B, Family::C};

// Types 1 and 3 multiply the signal harmonic by a, types 2 and 4 the
// oscillator harmonic.
inline bool signalTimesA(int type) { return type == 1 || type == 3; }
// Difference conversion (types 1, 2): Fпч.н = 1 - a; sum (3, 4): 1 + a.
inline bool differenceConversion(int type) { return type == 1 || type == 2; }

// The family's normalised frequency at a (single precision).
float familyValue(int type, Family f, std::int16_t n, std::int16_t m, float a);
// Where a line leaving the band 0..2 is drawn: 0 or 2.
float familyEdge(int type, Family f);
// "1a-0", "2-3a", "1+9a", ...
std::string equationText(int type, Family f, int n, int m);
// The a at which the family line meets the intermediate-frequency line, when
// it lies in [0, 1] (quotients in double precision).
std::optional<double> crossingValue(int type, Family f, int n, int m);
// "1a-0; a=0.500"; a crossing at 0 ends after the point: "1+9a; a=0.".
std::string combinationEntry(const std::string& equation, double a);
// The crossing value read back from characters 9..13 of an entry.
double entryCrossing(const std::string& entry);

// Every equation of the nomogram in the order of the run (families, n, m).
std::vector<std::string> combinationEquations(int type, int nLimit, int mLimit);
// Selection sort by the crossing value (among equal keys the last wins).
void SortCombinationList(std::vector<std::string>& list);
// "Уравнения комбинаций:" and one line per entry, each closed by ";".
std::string equationListText(const std::vector<std::string>& list);

struct NomogramPicture {
    Drawing drawing;
    std::string text2;
};
// "Расчёт номограммы": sets Form2's plot scale for a picture of the given
// size (twips), replaces CombinationList by this run's equations (empty
// when none crosses) and returns the drawing and the list for Text2.
NomogramPicture BuildNomogram(SpurState& s, int pictureWidth, int pictureHeight, double fontSize);

// The combination lines of a nomogram in compact form.  Every line is
// stepped over the same values of a, so their x are held once; per line the
// y of every step and whether the step lies outside the band (drawn at the
// family's edge).  In the drawing list a line is its first point
// (PlotLeft, startY) and its steps, a new one-colour polyline of width 1
// starting at every step outside the band: appendItems gives those polylines,
// the same numbers as BuildNomogram's.
struct NomogramLines {
    struct Line {
        float startY;       // y at AMin (also when outside the band)
        float edgeY;        // where the line is drawn outside the band
        std::size_t first;  // its step 0 in y and outside
        std::size_t inBand; // its steps inside the band
    };
    float left = 0;         // PlotLeft
    int color = kLightRed;
    std::vector<float> x;   // the steps' x, shared by all lines
    std::vector<Line> lines;
    std::vector<float> y;   // lines.size() * x.size(): the plotted y (edgeY outside)
    std::vector<std::uint8_t> outside;

    std::size_t steps() const { return x.size(); }
    void appendItems(Drawing& d) const;
};

// The nomogram with its lines in compact form: the grid, the lines, the
// intermediate-frequency line and Text2; the drawing list is grid, then
// lines.appendItems, then the IF line.
struct CompactNomogram {
    Drawing grid;
    NomogramLines lines;
    Drawing intermediate;
    std::string text2;
    Drawing items() const;
};
// "Расчёт номограммы" as BuildNomogram, the lines held compactly; with a
// pool, its threads compute lines side by side (each line as alone).  The
// lines are stored in the memory of `spare` (the last nomogram's lines:
// memory already in use is not faulted in again).
// `side`: more work for the run that computes the lines, independent of
// them: parts of its own for any thread, and what the calling thread does
// meanwhile with the grid (built by then).
struct NomogramSideWork {
    std::size_t parts = 0;
    std::function<void(std::size_t)> part;
    std::function<void(const Drawing& grid)> alongside;
};
CompactNomogram BuildCompactNomogram(SpurState& s, int pictureWidth, int pictureHeight, double fontSize,
                                     WorkerPool* pool = nullptr, NomogramLines spare = {},
                                     const NomogramSideWork* side = nullptr);

}  // namespace spurfinder
