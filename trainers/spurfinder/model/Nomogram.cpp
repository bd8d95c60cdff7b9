/*
 * Builds the nomogram of combination lines and the sorted list of where they cross the
 * intermediate frequency line. For each family and harmonic pair familyValue gives a line over a,
 * and crossingValue solves it against 1 - a or 1 + a. BuildNomogram writes the lines straight into
 * a drawing; BuildCompactNomogram computes the same values into flat arrays, on a worker pool if
 * there is one, and items() turns them into the same drawing. Both first store the plot in
 * SpurState, since the scale is read from there, and both replace its CombinationList.
 */
#include "trainers/spurfinder/model/Nomogram.h"

#include "platform/core/VbRuntime.h"
#include "trainers/spurfinder/model/WorkerPool.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace spurfinder {

// B is the negative of A, so at most one of the two lies above 0 at a given a. Type 1 with n = 2,
// m = 1, a = 0.75 gives A = 0.5, B = -0.5 and C = 2.5. familyOf repeats these expressions and must
// stay in step with them.
float familyValue(int type, Family f, std::int16_t n, std::int16_t m, float a)
{
    if (signalTimesA(type)) {
        switch (f) {
        case Family::A: return n * a - m;
        case Family::B: return m - n * a;
        case Family::C: return m + n * a;
        }
    }
    switch (f) {
    case Family::A: return n - m * a;
    case Family::B: return m * a - n;
    case Family::C: return n + m * a;
    }
    return 0;
}

// For types 1 and 3 A rises with a and enters the band at 0, while B falls and enters at 2; in the
// other types the two change places. C takes A's edge in both cases.
float familyEdge(int type, Family f)
{
    const bool bottom = (f == Family::B) != signalTimesA(type);
    return bottom ? 0.0f : 2.0f;
}

std::string equationText(int type, Family f, int n, int m)
{
    const std::string N = std::to_string(n);
    const std::string M = std::to_string(m);
    if (signalTimesA(type)) {
        switch (f) {
        case Family::A: return N + "a-" + M;
        case Family::B: return M + "-" + N + "a";
        case Family::C: return M + "+" + N + "a";
        }
    }
    switch (f) {
    case Family::A: return N + "-" + M + "a";
    case Family::B: return M + "a-" + N;
    case Family::C: return N + "+" + M + "a";
    }
    return {};
}

namespace {

// (p / q) unless the divisor vanishes; a line on the IF line itself gives 1
// when both harmonic numbers are 1, else no crossing.
std::optional<double> quotient(double p, double q, bool coincides)
{
    if (q != 0) return p / q;
    if (coincides) return 1.0;
    return std::nullopt;
}

// Each case is the family's expression set equal to 1 - a (types 1 and 2) or 1 + a (types 3 and 4)
// and solved for a. Type 1, A, n = 2, m = 1: 2a - 1 = 1 - a gives a = 2/3.
std::optional<double> rawCrossing(int type, Family f, int n, int m)
{
    const bool both1 = n == 1 && m == 1;
    switch (type) {
    case 1:
        if (f == Family::A) return double(m + 1) / (n + 1);
        if (f == Family::B) return quotient(1 - m, 1 - n, both1);
        return double(1 - m) / (n + 1);
    case 2:
        if (f == Family::A) return quotient(n - 1, m - 1, both1);
        if (f == Family::B) return double(n + 1) / (m + 1);
        return double(1 - n) / (m + 1);
    case 3:
        // With n = 1 the line a - m runs parallel to 1 + a and, as m is not negative, never
        // coincides with it; hence false here.
        if (f == Family::A) return quotient(m + 1, n - 1, false);
        if (f == Family::B) return double(m - 1) / (n + 1);
        return quotient(1 - m, n - 1, both1);
    case 4:
        if (f == Family::A) return double(n - 1) / (m + 1);
        if (f == Family::B) return quotient(n + 1, m - 1, false);
        return quotient(n - 1, 1 - m, both1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> crossingValue(int type, Family f, int n, int m)
{
    const auto a = rawCrossing(type, f, n, m);
    if (a && *a >= 0 && *a <= 1) return a;
    return std::nullopt;
}

std::string combinationEntry(const std::string& equation, double a)
{
    std::string value = "1.000";
    if (a < 1) value = "0." + lab::vbFormat(lab::roundHalfEven(1000 * a), "####", '.');
    return equation + ";" + " a=" + value;
}

double entryCrossing(const std::string& entry)
{
    // The crossing is read back from the text: in "2a-1; a=0.667" the five characters from offset
    // 8 are 0.667. The offset fits equations of four characters, so n and m of one digit each. A
    // text too short to have a character there counts as 0.
    if (entry.size() < 9) return 0;
    return lab::vbVal(std::string_view(entry).substr(8, 5));
}

std::vector<std::string> combinationEquations(int type, int nLimit, int mLimit)
{
    std::vector<std::string> list;
    for (Family f : kFamilies)
        for (int n = 0; n <= nLimit; ++n)
            for (int m = 0; m <= mLimit; ++m)
                if (const auto a = crossingValue(type, f, n, m))
                    list.push_back(combinationEntry(equationText(type, f, n, m), *a));
    return list;
}

void SortCombinationList(std::vector<std::string>& list)
{
    const int last = int(list.size()) - 1;
    // An entry's key read once; it moves with the entry.
    std::vector<double> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keys[i] = 1000 * entryCrossing(list[i]);
    for (int i = 0; i < last; ++i) {
        double key = keys[std::size_t(i)];
        int best = i;
        for (int j = i + 1; j <= last; ++j) {
            const double k = keys[std::size_t(j)];
            // The <= picks the last of equal keys, so ties do not keep their order: keys 5, 3, 3
            // put the last entry first. A stable sort would give a different text.
            if (k <= key) {
                key = k;
                best = j;
            }
        }
        std::swap(list[std::size_t(best)], list[std::size_t(i)]);
        std::swap(keys[std::size_t(best)], keys[std::size_t(i)]);
    }
}

std::string equationListText(const std::vector<std::string>& list)
{
    std::string t = "Уравнения комбинаций:\r\n";
    for (const std::string& e : list) t += e + ";" + "\r\n";
    return t;
}

namespace {

void flush(Drawing& d, DrawPolyline& line)
{
    if (!line.points.empty()) lab::append(d, std::move(line));
    line.points.clear();
}

// One combination line from AMin to AMax in 1000 steps; where it leaves the
// band 0..2 it goes on as single points at the family's edge, so the next
// segment inside the band starts there.
void appendFamilyLine(Drawing& d, const SpurState& s, Family f, std::int16_t n, std::int16_t m)
{
    const PlotScale p = s.mainPlot();
    const int type = s.ConversionType;
    const float edgeY = ToPixelY(p, familyEdge(type, f));
    DrawPolyline line{{{float(p.PlotLeft), ToPixelY(p, familyValue(type, f, n, m, s.AMin))}}, kLightRed, 1};
    const float step = (s.AMax - s.AMin) / 1000;
    for (float a = s.AMin; a <= s.AMax;) {
        const float y = ToPixelY(p, familyValue(type, f, n, m, a));
        // Each point outside ends the piece before it and starts a new one at the edge. For
        // outside, outside, inside, inside this gives one single point and then a line from the
        // edge through both inside points. Values of exactly 0 or 2 count as outside.
        if (y >= p.PlotBottom || y <= p.PlotTop) {
            flush(d, line);
            line.points.push_back({ToPixelX(p, a), edgeY});
        } else {
            line.points.push_back({ToPixelX(p, a), y});
        }
        const float next = a + step;
        if (!(next > a)) break;  // a step below the resolution of a
        a = next;
    }
    flush(d, line);
}

// Form2's plot for a picture of the given size: a over x, 0..2 over y.
void setNomogramPlot(SpurState& s, int pictureWidth, int pictureHeight)
{
    s.PlotLeft = 0;
    s.PlotRight = static_cast<std::int16_t>(pictureWidth);
    s.PlotBottom = static_cast<std::int16_t>(pictureHeight);
    s.PlotTop = 0;
    s.ScaleXMin = s.AMin;
    s.ScaleXMax = s.AMax;
    s.ScaleYMin = 0;
    s.ScaleYMax = 2;
}

void appendIntermediateLine(Drawing& d, const SpurState& s)
{
    const PlotScale p = s.mainPlot();
    // 1 ± a is straight, so its two end points are enough; from AMin = 0 to AMax = 1 it runs from
    // 1 to 0 or from 1 to 2.
    const float sign = differenceConversion(s.ConversionType) ? -1.0f : 1.0f;
    lab::append(d, DrawLine{ToPixelX(p, s.AMin), ToPixelY(p, 1 + sign * s.AMin), ToPixelX(p, s.AMax),
                            ToPixelY(p, 1 + sign * s.AMax), kDarkYellow, 4});
}

// CombinationList and the text of Text2.
std::string listEquations(SpurState& s)
{
    std::vector<std::string> list = combinationEquations(s.ConversionType, s.SignalHarmonicCount, s.LoHarmonicCount);
    SortCombinationList(list);
    s.CombinationList = std::move(list);
    return equationListText(s.CombinationList);
}

// The values of a the lines are stepped over: AMin to AMax in 1000 steps,
// ending early where a step no longer moves a.
std::vector<float> lineSteps(const SpurState& s)
{
    std::vector<float> a;
    a.reserve(1002);
    const float step = (s.AMax - s.AMin) / 1000;
    for (float v = s.AMin; v <= s.AMax;) {
        a.push_back(v);
        // Adds step by step like appendFamilyLine; computing AMin + k * step would round
        // differently and shift points between the two pictures.
        const float next = v + step;
        if (!(next > v)) break;
        v = next;
    }
    return a;
}

// familyValue's expressions for one a or four at once: the same operations
// in the same order, so every lane holds the bits of the single value.
template <int Type, Family F, class V>
V familyOf(V n, V m, V a)
{
    // Types 1 and 3 stand for signalTimesA here, as a condition known at compile time; the two
    // must name the same types.
    if constexpr (Type == 1 || Type == 3) {
        if constexpr (F == Family::A) return n * a - m;
        else if constexpr (F == Family::B) return m - n * a;
        else return m + n * a;
    } else {
        if constexpr (F == Family::A) return n - m * a;
        else if constexpr (F == Family::B) return m * a - n;
        else return n + m * a;
    }
}

using Float4 = float __attribute__((vector_size(16)));

Float4 splat(float v) { return Float4{v, v, v, v}; }

// ToPixelY's mapping (lab::PlotScale::UnroundedY) of one value or four.
struct YMapping {
    explicit YMapping(const PlotScale& p)
    {
        const lab::PlotScale q = p.shared();
        const auto height = static_cast<std::int16_t>(q.PixelBottom - q.PixelTop);
        bottom = static_cast<float>(q.ValueAxisBottom);
        pixelBottom = static_cast<float>(q.PixelBottom);
        pixelHeight = static_cast<float>(height);
        span = static_cast<float>(q.ValueAxisTop) - bottom;
    }
    template <class V>
    V operator()(V y, V bottomV, V pixelBottomV, V heightV, V spanV) const
    {
        return pixelBottomV - (y - bottomV) * heightV / spanV;
    }
    float bottom, pixelBottom, pixelHeight, span;
};

// One line's y at every a, as appendFamilyLine computes them, four steps at
// a time.
template <int Type, Family F>
std::size_t lineValues(const PlotScale& p, std::int16_t n, std::int16_t m, const std::vector<float>& a, float edgeY,
                       float* y, std::uint8_t* outside)
{
    const float bottom = float(p.PlotBottom), top = float(p.PlotTop);
    const YMapping map(p);
    const std::size_t K = a.size();
    std::size_t inBand = 0;
    const auto classify = [&](std::size_t k, float v) {
        const bool out = v >= bottom || v <= top;
        y[k] = out ? edgeY : v;
        outside[k] = out;
        inBand += !out;
    };
    const Float4 n4 = splat(float(n)), m4 = splat(float(m)), b4 = splat(map.bottom), pb4 = splat(map.pixelBottom),
                 h4 = splat(map.pixelHeight), s4 = splat(map.span);
    std::size_t k = 0;
    // Four values at a time, then the rest singly: 1001 steps make 250 groups and one left over.
    // memcpy asks no alignment of the vector's data.
    for (; k + 4 <= K; k += 4) {
        Float4 a4;
        std::memcpy(&a4, a.data() + k, sizeof a4);
        const Float4 v = map(familyOf<Type, F>(n4, m4, a4), b4, pb4, h4, s4);
        for (int j = 0; j < 4; ++j) classify(k + std::size_t(j), v[j]);
    }
    for (; k < K; ++k)
        classify(k, map(familyOf<Type, F>(float(n), float(m), a[k]), map.bottom, map.pixelBottom, map.pixelHeight,
                        map.span));
    return inBand;
}

template <int Type>
std::size_t lineValuesOfType(Family f, const PlotScale& p, std::int16_t n, std::int16_t m, const std::vector<float>& a,
                             float edgeY, float* y, std::uint8_t* outside)
{
    switch (f) {
    case Family::A: return lineValues<Type, Family::A>(p, n, m, a, edgeY, y, outside);
    case Family::B: return lineValues<Type, Family::B>(p, n, m, a, edgeY, y, outside);
    case Family::C: return lineValues<Type, Family::C>(p, n, m, a, edgeY, y, outside);
    }
    return 0;
}

}  // namespace

NomogramPicture BuildNomogram(SpurState& s, int pictureWidth, int pictureHeight, double fontSize)
{
    setNomogramPlot(s, pictureWidth, pictureHeight);
    NomogramPicture pic;
    appendGrid(pic.drawing, s.mainPlot(), 250, fontSize, s.DecimalSeparator);

    for (Family f : kFamilies)
        for (std::int16_t n = 0; n <= s.SignalHarmonicCount; ++n)
            for (std::int16_t m = 0; m <= s.LoHarmonicCount; ++m) appendFamilyLine(pic.drawing, s, f, n, m);

    appendIntermediateLine(pic.drawing, s);
    pic.text2 = listEquations(s);
    return pic;
}

void NomogramLines::appendItems(Drawing& d) const
{
    const std::size_t K = steps();
    for (const Line& l : lines) {
        DrawPolyline line{{{left, l.startY}}, color, 1};
        for (std::size_t k = 0; k < K; ++k) {
            // For a point outside, y already holds the edge value, so ending the piece is all that
            // differs; the pieces match those of appendFamilyLine.
            if (outside[l.first + k]) flush(d, line);
            line.points.push_back({x[k], y[l.first + k]});
        }
        flush(d, line);
    }
}

Drawing CompactNomogram::items() const
{
    Drawing d = grid;
    lines.appendItems(d);
    d.insert(d.end(), intermediate.begin(), intermediate.end());
    return d;
}

CompactNomogram BuildCompactNomogram(SpurState& s, int pictureWidth, int pictureHeight, double fontSize,
                                     WorkerPool* pool, NomogramLines spare, const NomogramSideWork* side)
{
    setNomogramPlot(s, pictureWidth, pictureHeight);
    CompactNomogram pic;
    const PlotScale p = s.mainPlot();
    appendGrid(pic.grid, p, 250, fontSize, s.DecimalSeparator);

    NomogramLines& L = pic.lines;
    // Takes over the spare's buffers so that their memory can be used again. Resizing leaves old y
    // and outside values in place, and compute overwrites each of them.
    L = std::move(spare);
    L.lines.clear();
    L.color = kLightRed;
    L.left = float(p.PlotLeft);
    const std::vector<float> a = lineSteps(s);
    L.x.resize(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) L.x[k] = ToPixelX(p, a[k]);
    const int type = s.ConversionType;
    struct Key {
        Family f;
        std::int16_t n, m;
    };
    std::vector<Key> keys;
    for (Family f : kFamilies)
        for (std::int16_t n = 0; n <= s.SignalHarmonicCount; ++n)
            for (std::int16_t m = 0; m <= s.LoHarmonicCount; ++m) {
                L.lines.push_back({ToPixelY(p, familyValue(type, f, n, m, s.AMin)), ToPixelY(p, familyEdge(type, f)),
                                   L.lines.size() * a.size(), 0});
                keys.push_back({f, n, m});
            }
    L.y.resize(L.lines.size() * a.size());
    L.outside.resize(L.y.size());
    // Reads the copies p, a and type and nothing of s, so it can run while listEquations writes
    // the state's CombinationList.
    const auto compute = [&](std::size_t i) {
        NomogramLines::Line& l = L.lines[i];
        const Key& key = keys[i];
        float* y = L.y.data() + l.first;
        std::uint8_t* out = L.outside.data() + l.first;
        switch (type) {
        case 1: l.inBand = lineValuesOfType<1>(key.f, p, key.n, key.m, a, l.edgeY, y, out); break;
        case 2: l.inBand = lineValuesOfType<2>(key.f, p, key.n, key.m, a, l.edgeY, y, out); break;
        case 3: l.inBand = lineValuesOfType<3>(key.f, p, key.n, key.m, a, l.edgeY, y, out); break;
        default: l.inBand = lineValuesOfType<4>(key.f, p, key.n, key.m, a, l.edgeY, y, out); break;
        }
    };
    // Each line is computed alone, so the threads share the lines out in
    // runs of equal length.
    const std::size_t count = L.lines.size();
    // With work alongside, shorter runs: the calling thread comes to its
    // first one late.
    const std::size_t perThread = side ? 4 : 1;
    // The lines are split only from 20000 points on: at 1001 steps harmonic limits of 1 and 1 give
    // 12 lines and stay in one part, 2 and 2 give 27 lines and are shared out. No part is empty,
    // as parts never exceeds count.
    const std::size_t parts = pool && count * a.size() >= 20000 ? std::min(pool->threads() * perThread, count) : 1;
    const auto part = [&](std::size_t j) {
        // One part ends where the next begins, so no line is missed or done twice: 27 lines in 4
        // parts make 0-6, 6-13, 13-20 and 20-27, upper ends excluded.
        for (std::size_t i = count * j / parts; i < count * (j + 1) / parts; ++i) compute(i);
    };
    appendIntermediateLine(pic.intermediate, s);
    if (side && pool) {
        // The equations need only the set-up: a part of their own, second
        // (the calling thread starts on the first after its own work).
        pool->run(
            parts + 1 + side->parts,
            [&](std::size_t j) {
                // With parts = 4, index 0 is line part 0, 1 the equations, 2 to 4 the line parts 1
                // to 3, and from 5 on the side work from its part 0.
                if (j == 1) pic.text2 = listEquations(s);
                else if (j <= parts) part(j == 0 ? 0 : j - 1);
                else side->part(j - parts - 1);
            },
            [&] {
                // The grid was finished before run, and no line or equation task touches it, so it
                // can be read meanwhile.
                if (side->alongside) side->alongside(pic.grid);
            });
        return pic;
    }
    if (parts > 1) pool->run(parts, part);
    else part(0);
    if (side) {
        // Without a pool the side work is done here, one part after another, once the lines are
        // complete.
        for (std::size_t j = 0; j < side->parts; ++j) side->part(j);
        if (side->alongside) side->alongside(pic.grid);
    }
    pic.text2 = listEquations(s);
    return pic;
}

}  // namespace spurfinder
