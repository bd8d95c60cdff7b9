/*
 * Carries out the constellation window's actions: handlers update the public control fields and
 * draw through the PictureSink they are given. Data runs from DataBits through Mapping to
 * SymbolLevels, through normalise to NormPoints, and through Mapping2 to noise, decisions and
 * error labels. Command1_Click takes this path in one go for random bits; Command2_Click,
 * Command3_Click and Command4_Click take it in steps for the full constellation, and must run in
 * that order. The lists, the text selection and the blinking share List1Selected, while
 * NormalisedShown tells which of the two point sets is on the picture.
 */
#include "trainers/constellation/model/QamProgram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/ChunkedRun.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Validation.h"

namespace constellation {

// Keeps a reference to the random source, which must outlive this object; bits and noise are drawn
// from the same source.
QamProgram::QamProgram(lab::RandomSource& random, char decimalSeparator)
    : random_(random), separator_(decimalSeparator) {}

std::string QamProgram::format(double v, const char* pattern) const {
    return lab::vbFormat(v, pattern, separator_);
}

namespace {

// Compares bits, not values: 0 and -0 count as different and a NaN equals itself, so a kept result
// is reused only for identical input.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// `points` must hold at least n elements. Rows beyond n are dropped from the store, so they are
// formatted again if a later picture is longer.
void QamProgram::coefficientRows(const std::vector<ComplexSingle>& points, int n, CoefficientRows& rows) const {
    rows.points.resize(static_cast<std::size_t>(n));
    rows.rows.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const ComplexSingle p = points[i];
        ComplexSingle& known = rows.points[i];
        std::string& row = rows.rows[i];
        // A fresh entry holds the point (0, 0) without a text, so the empty row has to be tested
        // too; otherwise a real (0, 0) would match and stay blank.
        if (!row.empty() && sameBits(known.Re, p.Re) && sameBits(known.Im, p.Im)) continue;
        known = p;
        row = format(p.Re, "0.0000") + " + j " + format(p.Im, "0.0000");
    }
}

namespace {

// Goes field by field because a memcmp of the whole struct would also compare any padding bytes.
bool sameScale(const lab::PlotScale& a, const lab::PlotScale& b) {
    return sameBits(a.TimeAxisStart, b.TimeAxisStart) && sameBits(a.TimeAxisEnd, b.TimeAxisEnd) &&
           std::memcmp(&a.ValueAxisBottom, &b.ValueAxisBottom, sizeof(double)) == 0 &&
           std::memcmp(&a.ValueAxisTop, &b.ValueAxisTop, sizeof(double)) == 0 && a.PixelLeft == b.PixelLeft &&
           a.PixelRight == b.PixelRight && a.PixelBottom == b.PixelBottom && a.PixelTop == b.PixelTop &&
           a.ClampToPlot == b.ClampToPlot && a.ZeroOnNonPositiveAxis == b.ZeroOnNonPositiveAxis;
}

}  // namespace

// One differing point or scale field maps the whole set again. The result refers into `kept` and
// holds only until the next call with the same store.
const std::vector<std::pair<int, int>>& QamProgram::pointPixels(const std::vector<ComplexSingle>& points, int n,
                                                                PointPixels& kept) const {
    const auto count = static_cast<std::size_t>(n);
    // The size is compared first, so memcmp never reads past either array; with no points it is
    // skipped, as data() may then be null.
    const bool same = sameScale(kept.plot, Plot) && kept.points.size() == count &&
                      (count == 0 || std::memcmp(kept.points.data(), points.data(), count * sizeof(ComplexSingle)) == 0);
    if (!same) {
        kept.plot = Plot;
        kept.points.assign(points.begin(), points.begin() + n);
        kept.pixels.resize(count);
        for (std::size_t i = 0; i < count; ++i) kept.pixels[i] = {pixelX(points[i].Re), pixelY(points[i].Im)};
    }
    return kept.pixels;
}

// These values agree with each other and with HScroll1_Change(0): amplitude 1 gives sigma 1 and
// Es/N0 = 1 / 2, and at one bit per symbol Eb/N0 is the same.
void QamProgram::Form_Load() {
    BitsPerSymbol = 1;
    MeanEnergy = 1;
    NormalisedShown = 1;
    Label7 = lab::vbStr(pointCount(BitsPerSymbol)) + "QAM";
    NoiseSigma = 1;
    Amplitude = 1;
    AmplitudeSq = 1;
    FromSymbolList = 0;
    EsNo = 0.5f;
    EbNo = 0.5f;
}

// The buttons are reset even when the size is then refused. A new size draws nothing; it takes
// effect on the picture with the next Command1_Click or Command2_Click.
void QamProgram::Combo1_Click(const std::string& comboText) {
    Command3Enabled = false;
    Command4Enabled = false;
    Command1Enabled = true;
    Command2Enabled = true;
    const std::int16_t k = lab::cint(lab::vbVal(comboText));
    if (k != 1 && k != 2 && k != 4 && k != 6 && k != 8 && k != 10) {
        return;  // only the sizes of the list
    }
    BitsPerSymbol = k;
    // The symbol energy is shared by k bits: Es/N0 = 0.5 at k = 4 gives 0.125, shown as about -9.0
    // dB.
    EbNo = EsNo / static_cast<float>(k);
    Label20 = format(10.0 * std::log10(EbNo), "0.0");
    MeanEnergy = fullMeanEnergy(k);
    Label7 = lab::vbStr(pointCount(k)) + "QAM";
    if (MarkedRow < static_cast<int>(List1.size()) && List1Selected >= 0) {
        MarkedRow = static_cast<std::int16_t>(List1Selected);
    }
}

void QamProgram::Combo1_GotFocus() { Timer1Enabled = false; }

void QamProgram::Text2_Click() {
    Timer1Enabled = false;
    // Row 0 exists in any list that has rows, so the bound check on MarkedRow in List2_Click still
    // passes when the next data set is shorter.
    MarkedRow = 0;
}

bool QamProgram::Command1_Click(PictureSink& picture) {
    const int k = BitsPerSymbol;
    // The data length is read whole (an exponent too: "1e3" is 1000) and
    // rounded; a text that is no number is named as such.
    const lab::EntryReading read = lab::readEntryWhole(Text2, {.exponent = true});
    const double length = lab::roundHalfEven(read.value);
    // The range test is written as a negation so that a NaN is refused too, and it comes before
    // the cast to int, which needs a value in range. The upper limit also lets the length fit the
    // 16-bit DataLength.
    if (!read.ok() || !(length >= 1 && length <= kMaxDataLength) || symbolCount(static_cast<int>(length), k) < 1) {
        message = "Длина данных должна быть целым числом от " + std::to_string(k) + " до " +
                  std::to_string(kMaxDataLength) + ".";
        if (read.problem == lab::EntryProblem::NotNumber)
            message = lab::entryProblemMessage(read.problem, "Длина данных", Text2) + " " + message;
        return false;
    }
    message.clear();
    clearStream();
    Command3Enabled = false;
    Text3Red = true;
    Text2Enabled = true;
    Command4Enabled = false;

    DataLength = static_cast<std::int16_t>(length);
    // Sized from the new DataLength, so the length must be set first; normalise fills no more
    // elements than this array has.
    NormPoints.assign(static_cast<std::size_t>(symbolSlots(DataLength, k)), {});
    Label16 = lab::vbStr(symbols());
    DataBits = randomBits(DataLength, random_);
    Text3 = streamText(DataBits);

    // Mapping must run although Mapping2 clears its picture at once: it fills SymbolLevels, which
    // normalise and the decisions read.
    Mapping(picture);
    normalise();
    NormalisedShown = 1;
    Mapping2(picture);
    Label8 = std::to_string(fullMeanEnergy(k));
    return true;
}

// Builds a stream with each of the 2^k symbols once, in counting order, and shows integer levels
// only. At k = 4 that is 64 bits for 16 symbols; the largest size, k = 10, needs 10240 bits and
// still fits DataLength.
void QamProgram::Command2_Click(PictureSink& picture) {
    const int k = BitsPerSymbol;
    Command3Enabled = true;
    Command4Enabled = false;
    Text3Red = true;
    // Set before drawing, so that list clicks and blinking take their points from SymbolLevels
    // until Command4_Click switches over.
    NormalisedShown = 0;
    clearStream();

    Text2 = lab::vbStr(k * pointCount(k));
    Text2Enabled = false;
    DataLength = lab::cint(lab::vbVal(Text2));
    Text3 = orderedStreamText(k);
    StreamText = trimBlanks(Text3);
    DataBits = bitsFromStream(StreamText, DataLength);

    Mapping(picture);
}

// Measures the energy of the levels on show and prepares NormPoints without drawing. The energy
// comes first because normalise divides by its root.
void QamProgram::Command3_Click() {
    NormPoints.assign(static_cast<std::size_t>(symbolSlots(DataLength, BitsPerSymbol)), {});
    Command4Enabled = true;
    MeanEnergy = meanEnergyOf(SymbolLevels, symbols(), BitsPerSymbol);
    normalise();
    Label8 = lab::vbStr(MeanEnergy);
}

// Draws fresh noise at each call, so the received points and the error count change even when data
// and sigma do not.
void QamProgram::Command4_Click(PictureSink& picture) {
    Command3Enabled = false;
    Command1Enabled = true;
    NormalisedShown = 1;
    Mapping2(picture);
}

void QamProgram::HScroll1_Change(int v) {
    Label9 = lab::vbStr(v / 10.0);
    Amplitude = static_cast<float>(std::pow(10.0, v / 200.0));
    NoiseSigma = static_cast<float>(1.0 / Amplitude);
    Label11 = format(NoiseSigma, "0.0000");
    AmplitudeSq = Amplitude * Amplitude;
    EsNo = AmplitudeSq / 2.0f;
    EbNo = EsNo / static_cast<float>(BitsPerSymbol);
    Label17 = format(10.0 * std::log10(EsNo), "0.0");
    Label20 = format(10.0 * std::log10(EbNo), "0.0");
}

// List1_Click and List2_Click call each other to keep both selections equal. inList2_ stops the
// way back from here, and FromSymbolList = 1 tells List2_Click that the click began in this list.
void QamProgram::List1_Click(int row, PictureSink& picture) {
    if (row < 0 || row >= static_cast<int>(List1.size())) {
        return;
    }
    List1Selected = row;
    FromSymbolList = 1;
    if (inList2_) {
        List2Selected = row;
    } else {
        List2_Click(row, picture);  // no switch of the blinking: it comes from this list
    }
    Text3Red = true;
    // Each bit is a blank and a digit.
    const long long start = static_cast<long long>(row) * 2 * BitsPerSymbol;
    const long long size = static_cast<long long>(Text3.size());
    Text3SelStart = static_cast<int>(std::min(start, size));
    Text3SelLength = static_cast<int>(std::min<long long>(2LL * BitsPerSymbol, size - Text3SelStart));
}

void QamProgram::List2_Click(int row, PictureSink& picture) {
    if (row < 0 || row >= static_cast<int>(List2.size())) {
        return;
    }
    inList2_ = true;
    List2Selected = row;
    // Only a click in List2 itself starts or stops the blinking. The test must precede the
    // List1_Click call below, which sets FromSymbolList to 1.
    if (FromSymbolList != 1) {
        Timer1Enabled = !Timer1Enabled;
    }
    if (List1Selected != row) {
        List1_Click(row, picture);
    }
    // New data cannot be requested while a point blinks, as that would replace the rows under the
    // timer.
    Command1Enabled = !Timer1Enabled;
    Command2Enabled = !Timer1Enabled;
    Command4Enabled = false;
    if (MarkedRow < static_cast<int>(List1.size()) && List1Selected >= 0) {
        // The previously marked point may have been left in colour 15 by the timer, so it is
        // painted 0 again before the mark moves on.
        paintPoint(MarkedRow, 0, picture);
        MarkedRow = static_cast<std::int16_t>(List1Selected);
    }
    // Both flags are cleared last, so the next click in either list starts from a neutral state.
    FromSymbolList = 0;
    inList2_ = false;
}

// Ticks alternate between colour 15 with the focus on the picture and colour 0 with the focus on
// the text, where the symbol's bits are selected. Without a valid selection the timer switches
// itself off.
BlinkFocus QamProgram::Timer1_Timer(PictureSink& picture) {
    const int row = List1Selected;
    if (row < 0 || row >= static_cast<int>(List1.size())) {
        Timer1Enabled = false;
        return BlinkFocus::Text3;
    }
    if (BlinkPhase != 0) {
        BlinkPhase = 0;
        paintPoint(row, 0, picture);
        return BlinkFocus::Text3;
    }
    BlinkPhase = 1;
    paintPoint(row, 15, picture);
    return BlinkFocus::Picture1;
}

// The band reaches one full span beyond each side: on the scale -1.5 to 1.5 a value of 100 becomes
// 4.5. NaN needs its own case because std::clamp would hand it through.
int QamProgram::pixelX(float x) const {
    const float span = Plot.TimeAxisEnd - Plot.TimeAxisStart;
    const float lo = Plot.TimeAxisStart - span;
    const float hi = Plot.TimeAxisEnd + span;
    return Plot.ToPixelX(std::isnan(x) ? lo : std::clamp(x, lo, hi));
}

int QamProgram::pixelY(float y) const {
    const double span = Plot.ValueAxisTop - Plot.ValueAxisBottom;
    const double lo = Plot.ValueAxisBottom - span;
    const double hi = Plot.ValueAxisTop + span;
    return Plot.ToPixelY(std::isnan(y) ? lo : std::clamp(static_cast<double>(y), lo, hi));
}

void QamProgram::clearStream() {
    // Emptying the text drops its selection with it.
    Text3.clear();
    Text3SelStart = 0;
    Text3SelLength = 0;
}

// Run at the start of each picture. Selections are dropped because their row numbers belong to the
// previous data, and -1 also makes Timer1_Timer stop.
void QamProgram::clearLists(PictureSink& picture) {
    picture.cls();
    // (The rows are written anew by the picture that follows.)
    List1Selected = -1;
    List2Selected = -1;
    // Nothing left to blink.
    Timer1Enabled = false;
    BlinkPhase = 0;
}

// Sets a symmetric scale with a margin of 300 twips on each side; `range` must be above 0. The
// origin's pixels are computed last, since they depend on the fields of Plot set before.
void QamProgram::setScale(float range) {
    Plot.PixelLeft = 300;
    Plot.PixelRight = kPictureWidth - 300;
    Plot.PixelTop = 300;
    Plot.PixelBottom = kPictureHeight - 300;
    Plot.TimeAxisStart = -range;
    Plot.TimeAxisEnd = range;
    Plot.ValueAxisBottom = -range;
    Plot.ValueAxisTop = range;
    Origin = {};
    OriginPixelX = Plot.ToPixelX(Origin.Re);
    OriginPixelY = Plot.ToPixelY(Origin.Im);
}

// Slots beyond the mapped symbols keep zero bits and an empty text, and are left out of List1.
void QamProgram::groupSymbols(int slots) {
    const int k = BitsPerSymbol;
    const int n = std::min(symbols(), slots);
    // The same bits make the same groups.
    if (grouped_.k != k || grouped_.slotCount != slots || grouped_.length != DataLength || grouped_.bits != DataBits) {
        SymbolBits.assign(static_cast<std::size_t>(slots), std::vector<std::int16_t>(static_cast<std::size_t>(k)));
        SymbolText.assign(static_cast<std::size_t>(slots), std::string());
        for (int i = 0; i < n; ++i) {
            const auto first = static_cast<std::size_t>(i) * k;
            for (int j = 0; j < k; ++j) {
                // Stays inside DataBits because i is below floor(DataLength / k); leftover bits at
                // the end of the data belong to no symbol.
                SymbolBits[i][j] = DataBits[first + j];
            }
            SymbolText[i] = symbolText(DataBits, first, k);
        }
        grouped_ = {k, slots, DataLength, DataBits};
    }
    List1.assign(SymbolText.begin(), SymbolText.begin() + n);
}

// Divides by the root of the mean energy, which brings the full constellation to mean energy 1:
// level (3, 1) with energy 10 becomes about (0.949, 0.316). The count is limited by both arrays,
// which may differ in size.
void QamProgram::normalise() {
    const double root = std::sqrt(static_cast<double>(MeanEnergy));
    const int n = std::min<int>(symbols(), static_cast<int>(std::min(NormPoints.size(), SymbolLevels.size())));
    for (int i = 0; i < n; ++i) {
        NormPoints[i] = ComplexDivReal(SymbolLevels[i], root);
    }
}

void QamProgram::Mapping(PictureSink& picture) {
    const int k = BitsPerSymbol;
    const int slots = symbolSlots(DataLength, k);
    SymbolLevels.assign(static_cast<std::size_t>(slots), {});
    clearLists(picture);

    // The outermost level, sqrt(2^k) - 1, lies on the edge of the scale: 3 for k = 4. Steps of 2
    // from there put the ticks on the levels themselves, here -3, -1, 1 and 3.
    const float range = k == 1 ? 1.0f : static_cast<float>(std::sqrt(double(pointCount(k))) - 1.0);
    setScale(range);
    const int X0 = OriginPixelX, Y0 = OriginPixelY;
    picture.line(0, Y0, kPictureWidth, Y0, 12);
    picture.line(X0, 0, X0, kPictureHeight, 12);
    for (float x = Plot.TimeAxisStart; x <= Plot.TimeAxisEnd; x += 2) {
        const int px = pixelX(x);
        picture.line(px, Y0, px, Y0 - 100, 12);
        picture.text(px - 60, Y0 + 20, format(x, "0"), 9);
    }
    for (float y = static_cast<float>(Plot.ValueAxisBottom); y <= Plot.ValueAxisTop; y += 2) {
        const int py = pixelY(y);
        picture.line(X0, py, X0 + 100, py, 12);
        picture.text(X0 + 120, py - 100, format(y, "0"), 9);
    }

    groupSymbols(slots);
    const int n = std::min(symbols(), slots);
    for (int i = 0; i < n; ++i) SymbolLevels[i] = symbolLevels(SymbolText[i]);
    const auto& pixels = pointPixels(SymbolLevels, n, levelPixels_);
    for (int i = 0; i < n; ++i) {
        const ComplexSingle level = SymbolLevels[i];
        const auto [px, py] = pixels[static_cast<std::size_t>(i)];
        picture.circle(px, py, 35, 0, 0);
        if (k < 6) {
            // Twips grow downwards, so the label goes below points of the upper half and above
            // those of the lower half. A label above a point at the top edge, y = 300, would begin
            // at -50, outside the picture.
            picture.text(px - 200, level.Im >= 0 ? py + 200 : py - 350, SymbolText[i], 2);
        }
    }
    coefficientRows(SymbolLevels, n, levelRows_);
    List2.assign(levelRows_.rows.begin(), levelRows_.rows.begin() + n);
}

// Needs SymbolLevels and NormPoints from earlier steps; it adds noise to them and changes neither.
void QamProgram::Mapping2(PictureSink& picture) {
    const int k = BitsPerSymbol;
    const int slots = symbolSlots(DataLength, k);
    NoiseI.assign(static_cast<std::size_t>(slots), 0.0f);
    NoiseQ.assign(static_cast<std::size_t>(slots), 0.0f);
    clearLists(picture);

    setScale(1.5f);
    ErrorCount = 0;
    label15.clear();
    const int X0 = OriginPixelX, Y0 = OriginPixelY;
    picture.line(0, Y0, kPictureWidth, Y0, 12);
    picture.line(X0, 0, X0, kPictureHeight, 12);
    // Needs the scale and origin set above, and comes before the points so that they are drawn
    // over the boundary lines.
    ErrorBound(picture);
    // Multiples of 0.5 are exact in binary, so the loop hits 0 and 1.5 exactly; 0 is skipped
    // because the axes cross there.
    for (float x = -1.5f; x <= 1.5f; x += 0.5f) {
        if (x == 0) continue;
        const int px = pixelX(x);
        picture.line(px, Y0, px, Y0 - 100, 12);
        picture.text(px - 150, Y0 + 20, format(x, "0.0"), 9);
    }
    for (float y = -1.5f; y <= 1.5f; y += 0.5f) {
        if (y == 0) continue;
        const int py = pixelY(y);
        picture.line(X0, py, X0 + 100, py, 12);
        picture.text(X0 + 120, py - 100, format(y, "0.0"), 9);
    }

    groupSymbols(slots);
    const int n = std::min({symbols(), slots, static_cast<int>(NormPoints.size()),
                            static_cast<int>(SymbolLevels.size())});
    // All random draws happen here, one after another, before the work is split; the parts below
    // only read the noise.
    ErrorCount = addNoiseAndDecide(k, SymbolLevels, NormPoints, n, MeanEnergy, NoiseSigma, random_, NoiseI,
                                   NoiseQ, WrongSymbol);
    const auto& pixels = pointPixels(NormPoints, n, pointPixels_);
    // The received points' pixels, parts of them side by side.
    const auto count = static_cast<std::size_t>(n);
    receivedPixels_.resize(count);
    const std::size_t parts = count >= 512 ? 4 : 1;
    // The array already has its final size and each part writes only the indices of its own range,
    // so the parts need no lock. Below 512 points a single part does it all.
    lab::runParts(parts, [&](std::size_t part) {
        const lab::PartRange range = lab::partRange(count, parts, part);
        for (std::size_t i = range.begin; i < range.end; ++i) {
            receivedPixels_[i] = {pixelX(NormPoints[i].Re + NoiseI[i]), pixelY(NormPoints[i].Im + NoiseQ[i])};
        }
    });
    for (int i = 0; i < n; ++i) {
        const ComplexSingle p = NormPoints[i];
        const auto [px, py] = pixels[static_cast<std::size_t>(i)];
        picture.circle(px, py, 35, 0, 0);
        const auto [rx, ry] = receivedPixels_[static_cast<std::size_t>(i)];
        const bool wrong = WrongSymbol[i] != 0;
        if (k == 1) {
            const int c = wrong ? 12 : 10;
            picture.circle(rx, ry, 15, c, c);
        } else {
            // Above one bit per symbol only the border turns to 12 for a wrong decision; the fill
            // stays 10. At k = 1 the smaller dot changes both.
            picture.circle(rx, ry, 25, wrong ? 12 : 10, 10);
        }
        if (k < 6) {
            picture.text(px - 200, p.Im >= 0 ? py + 200 : py - 350, SymbolText[i], 2);
        }
    }

    coefficientRows(NormPoints, n, pointRows_);
    List2.assign(pointRows_.rows.begin(), pointRows_.rows.begin() + n);

    // Theory for the current slider setting, shown beside the errors counted in this one run; with
    // few symbols the two can differ widely.
    Rates = theoreticalRates(k, EsNo, EbNo);
    Label13 = rateText(Rates.SER, separator_);
    Label14 = rateText(Rates.BER, separator_);
    label15 = " " + std::to_string(ErrorCount);
}

// Draws the decision boundaries. Levels lie at odd multiples of `step` and boundaries at even
// ones, 0 included, so `s` is the distance of two steps in twips. At k = 4 with energy 10, step is
// 0.316 and s about 1350.
void QamProgram::ErrorBound(PictureSink& picture) {
    const int k = BitsPerSymbol;
    const double step = 1.0 / std::sqrt(static_cast<double>(MeanEnergy));
    // Lines per direction, counting the one at the origin: 2 at k = 4, so 3 boundaries between 4
    // levels. At k = 1 it is 0.71, which leaves just the line at 0.
    const double c = std::pow(2.0, k / 2.0 - 1.0);
    const double X0 = OriginPixelX, Y0 = OriginPixelY;

    const double s = 2.0 * static_cast<float>(Plot.PixelRight - Plot.PixelLeft) /
                     (static_cast<double>(Plot.TimeAxisEnd) - Plot.TimeAxisStart) * step;
    int counter = 0;
    for (double x = X0; x <= pixelX(Plot.TimeAxisEnd); x += s, ++counter) {
        if (counter < c) picture.line(x, 0, x, kPictureHeight, 7);
    }
    counter = 0;
    for (double x = X0; x >= pixelX(Plot.TimeAxisStart); x -= s, ++counter) {
        if (counter < c) picture.line(x, 0, x, kPictureHeight, 7);
    }
    if (k == 1) {
        return;
    }
    const double sy = 2.0 * static_cast<float>(Plot.PixelBottom - Plot.PixelTop) /
                      (Plot.ValueAxisTop - Plot.ValueAxisBottom) * step;
    counter = 0;
    // Pixel y increases towards the bottom of the value axis, so this loop covers the negative Q
    // side and the next one the positive.
    for (double y = Y0; y <= pixelY(static_cast<float>(Plot.ValueAxisBottom)); y += sy, ++counter) {
        if (counter < c) picture.line(0, y, kPictureWidth, y, 7);
    }
    counter = 0;
    for (double y = Y0; y >= pixelY(static_cast<float>(Plot.ValueAxisTop)); y -= sy, ++counter) {
        if (counter < c) picture.line(0, y, kPictureWidth, y, 7);
    }
}

// Reads the set that matches the picture on show, so that paintPoint hits the drawn circle. A row
// outside the set gives the origin.
ComplexSingle QamProgram::pointOfRow(int row) const {
    const auto& points = NormalisedShown == 1 ? NormPoints : SymbolLevels;
    if (row < 0 || row >= static_cast<int>(points.size())) {
        return {};
    }
    return points[static_cast<std::size_t>(row)];
}

void QamProgram::paintPoint(int row, int color, PictureSink& picture) {
    const ComplexSingle p = pointOfRow(row);
    // Same radius as in Mapping and Mapping2, so colour 0 covers a highlighted point completely.
    picture.circle(pixelX(p.Re), pixelY(p.Im), 35, color, color);
}

}  // namespace constellation
