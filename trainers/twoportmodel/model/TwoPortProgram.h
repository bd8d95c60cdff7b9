#pragma once
// State and actions of the two-port model window: the entries, the eight
// results, the frequency plot (as a drawing list in twips of the picture)
// and the level/frequency readout under the mouse.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/core/PlotScale.h"
#include "trainers/twoportmodel/model/TwoPortCircuit.h"

namespace twoportmodel {

// Text boxes Text1 … Text14 of the form, by number.
enum Box : int {
    kRg = 1,      // Text1  Rг, Ом
    kR11 = 2,     // Text2  R11, Ом
    kS = 3,       // Text3  S, мСм
    kC11 = 4,     // Text4  С11, пФ
    kCbk = 5,     // Text5  Сбк, пФ
    kF = 6,       // Text6  f, кГц
    kRn = 7,      // Text7  Rн, Ом
    kR22 = 8,     // Text8  R22, Ом
    kLk = 9,      // Text9  Lк, мкГн
    kCk = 10,     // Text10 Cк, пФ
    kKmin = 11,   // Text11 Kmin, дБ
    kKmax = 12,   // Text12 Kmax, дБ
    kFmax = 13,   // Text13 fmax, кГц
    kFmin = 14,   // Text14 fmin, кГц
    kBoxCount = 15
};

struct BoxInfo {
    const char* caption;      // the label beside the box
    const char* defaultText;  // text at start
};
// Captions and defaults by box number (index 0 unused).
const BoxInfo& boxInfo(int box);

using EntryTexts = std::array<std::string, kBoxCount>;
EntryTexts defaultTexts();

// The value of an entry: its leading number, a comma taken as the point.
double entryValue(const std::string& text);

Circuit circuitFrom(const EntryTexts& t);

// The eight result labels, formatted.
struct ResultTexts {
    std::string Label24;  // f0, кГц
    std::string Label23;  // Be, мкСм
    std::string Label4;   // Kin
    std::string Label3;   // K
    std::string Label1;   // ReGin, мСм
    std::string Label2;   // ImGin, мСм
    std::string Label28;  // ReRin, Ом
    std::string Label29;  // ImRin, Ом
};
ResultTexts resultTexts(const WorkingPoint& r, char decimalSeparator);

// The plot: grid lines and labels (in the picture's fore colour and font),
// then each curve as a point in the fore colour at the level 0, points of
// its levels on the scale and lines to the top or bottom edge beyond it.
using lab::kForeColor;
inline constexpr int kCurveColor = 9;  // light blue

struct Readout {
    std::string caption;
    double left = 0;
    double top = 0;
};

class TwoPortProgram {
public:
    // Scale of the plot, set at start and by every calculation.
    std::int16_t PlotLeft = 0, PlotRight = 0, PlotTop = 0, PlotBottom = 0;
    float ScaleXMin = 0, ScaleXMax = 0;
    double ScaleYMin = 0, ScaleYMax = 0;
    // Sweep frequency and the last transfer coefficients.
    float fs = 0;
    double Kin = 0, K = 0;

    // Sets the plot scale from the scale boxes (the picture's size in twips).
    void Form_Load(const EntryTexts& t, double picWidth, double picHeight);

    struct Outcome {
        std::optional<std::string> error;  // a message; nothing else changed
        ResultTexts results;
        lab::Drawing plot;
    };
    // "Расчет": checks the entries, computes the working point, redraws.
    Outcome Command1_Click(const EntryTexts& t, double picWidth, double picHeight,
                           char decimalSeparator);

    // The readout for the mouse at (X, Y) twips of the picture, the readout
    // label being labelWidth × labelHeight twips.
    Readout PicHighF_MouseMove(double X, double Y, double picWidth, double labelWidth,
                               double labelHeight, char decimalSeparator) const;

    // Entries that leave no defined result: a message, or nothing.
    static std::optional<std::string> checkEntries(const EntryTexts& t);

    std::int16_t ToPixelX(float x) const;
    std::int16_t ToPixelY(double y) const;

private:
    // The sweep step is lost in the single-precision frequency.
    struct SweepStalled {};

    lab::PlotScale scale() const;
    void setScale(const EntryTexts& t, double picWidth, double picHeight);
    // One step of the sweep as both curves take it: the picture x and the
    // stage's transfer coefficients there.
    struct SweepStep {
        float x;
        double Kin, K;
    };
    lab::Drawing drawPlot(const Circuit& c, char decimalSeparator);
    // The first curve computes the sweep into `sweep`, the second reads it.
    void drawCurve(lab::Drawing& d, const Circuit& c, bool through, std::vector<SweepStep>& sweep);
};

}  // namespace twoportmodel
