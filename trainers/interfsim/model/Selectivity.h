#pragma once
// The effective-selectivity bench: a superheterodyne receiver with a
// preselector of N1 identical stages at f0, an IF filter of N2 identical
// stages at fпч, a local oscillator placed by the conversion type, a signal
// Fc and two interferers F1, F2.  Frequencies in kHz, voltages in V,
// attenuations in dB (positive: suppression), levels in dB re 0.1 V.
//
// `recalculate` computes the whole model from the panel's values and
// returns the plot as a drawing list with the state of the labels it
// places, so the form only replays it.  No Qt.
#include "platform/core/Drawing.h"
#include "platform/core/VbRuntime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace interfsim {

using lab::Single;

enum class Conversion { DownUpper = 0, DownLower = 1, Up = 2 };  // Option5(0..2)

// The attenuation of n identical stages at generalised detuning x:
// 20·lg √((x²)ⁿ + 1), in double, returned as single; 0 for n = 0.
Single FuncY(Single x, int n);

// Nonlinearity of the converter's input characteristic y = a1·u + a2·u² + a3·u³.
inline constexpr double kA1 = 0.02;
inline constexpr double kA2 = 0.384;
inline constexpr double kA3 = 4.93;
inline constexpr double kThermalVoltage = 0.026;
inline constexpr double kLoOffset = 0.1;  // kHz, keeps a converted frequency off 0
inline constexpr int kSweepSteps = 500;

// The plot picture Picture1, twips.
inline constexpr int kPictureLeft = 2790;
inline constexpr int kPictureTop = 30;
inline constexpr int kPictureWidth = 12360;
inline constexpr int kPictureHeight = 5670;
inline constexpr int kPen = 4;  // pixels

// Palette colours of the plot.
enum PlotColor : int {
    kTickColor = 0,
    kInputColor = 9,
    kFilterColor = 10,       // IF filter curve, local-oscillator bar
    kPreselectorColor = 11,
    kSelectivityColor = 7,   // single-signal selectivity
    kEffectiveColor = 12,    // effective selectivity, converted bars, axis numbers
    kProductColor = 13,
};

// The product check boxes, Check1..Check10 (index 1..10; 0 unused).
enum ProductBox : int {
    kBox2F = 1, kBoxN2 = 2, kBoxN3 = 3, kBoxF1minusF2 = 4, kBoxF1plusF2 = 5, kBox3F = 6,
    kBox2F1minusF2 = 7, kBox2F1plusF2 = 8, kBoxF1minus2F2 = 9, kBoxF1plus2F2 = 10,
};

// What a recalculation reads from the panel: the numeric values of the
// boxes (the form reads each text with the leading-number rule), the
// conversion type, the product boxes and the training menus.
struct Panel {
    double fmin = 100, fmax = 1100;   // Text1, Text2
    double q1 = 5;                    // Text9, not rounded
    double f0 = 250;                  // Text5
    double q2 = 20;                   // Text10, rounded when read
    double fif = 465;                 // Text6
    double f1 = 310, f2 = 280;        // Text7, Text8 (also used unrounded by the product bars)
    double fc = 1;                    // Text11
    double urMicrovolts = 50;         // Text12
    double kbl = 0.1;                 // Text13
    Conversion conversion = Conversion::DownUpper;
    std::array<bool, 11> checks{};    // Check1..Check10 ticked
    bool training = false;            // mnu23 "Приступить к обучению" checked
    bool linearImage = false;         // mnu25
    bool nonlinearImage = false;      // mnu27
    bool nonlinearMain = false;       // mnu28
};

// A label the recalculation changes: only what it sets is filled in.
struct LabelState {
    std::optional<bool> visible;
    std::optional<double> left, top;
    std::optional<std::string> caption;
};

struct PlotResult {
    lab::Drawing drawing;       // drawn into the cleared Picture1
    // The first items of the drawing: the curves with their start dots
    // (they read only the box's scale, size and modes).
    std::size_t curveItems = 0;
    bool emptyBand = false;     // "Fmax > Fmin" shown, nothing drawn
    // Label12 "Основной канал", Label13 "Зеркальный канал" (in Picture1).
    LabelState mainLabel, imageLabel;
    // Hints Label29, Label30, Label31, the lists Label33, Label34, warning Label32.
    LabelState hintLinearImage, hintNonlinearImage, hintNonlinearMain;
    LabelState listImage, listMain, planWarning;
    // "f1", "f2", "fc" under the picture (form coordinates).
    LabelState f1Label, f2Label, fcLabel;
};

inline const char* const kEmptyBandMessage = "Fmax > Fmin";
inline const char* const kEmptyBandTitle = "Предупреждение!";
inline const char* const kLowerPlanMessage =
    "В этом режиме частота настройки преселектора не может быть менее, чем промежуточная!";
inline const char* const kUpPlanMessage =
    "В этом режиме частота настройки преселектора не может превышать промежуточную!";

// One product of the converter's polynomial at its input.
struct Product {
    int box;          // the product's check box
    int group;        // kBoxN2 or kBoxN3
    double frequency; // kHz
    double level;     // dB re 0.1 V
    double threshold; // kHz: no converted bar this close to 0 or 2·fг
};

class SelectivityBench {
public:
    // Stored inputs.
    Single PlotFmin = 100, PlotFmax = 1100;
    int PreselectorStages = 1;  // N1, read by "Расчет" and at start
    Single PreselectorF0 = 250;
    int FilterStages = 10;      // N2, read by "Расчет" and at start
    int FilterQ = 20;
    Single IntermediateFreq = 465;
    Single InterfererF1 = 310, InterfererF2 = 280, SignalFc = 1;
    double PreselectorQ = 5;    // Q1
    Single SensitivityVolts = 50e-6f;  // Uр
    double BlockingCoefficient = 0.1;  // Кбл
    Conversion ConversionType = Conversion::DownUpper;

    // The frequency plan.
    Single LocalOscFreq = 715, ImageFreq = 1180;
    bool PlanValid = true;
    int TrainingView = 0;  // -1 on, 0 off

    Single SensitivityLevelDb = 0;
    Single PlotDbMin = 0, PlotDbMax = 0;

    // The plot geometry, whole twips.
    std::int16_t PlotLeft = 0, PlotRight = kPictureWidth, PlotTop = 50,
                 PlotBottom = kPictureHeight - 50, PlotWidth = kPictureWidth;

    // The picture's fore colour: the start dot of each curve is set in it
    // (black until axis numbers have been drawn, light red after).
    int ForeColor = 0;

    // Reads the panel, recomputes the model and draws it.
    PlotResult recalculate(const Panel& panel);
    // Only the inputs, the plan and the training view (the first steps of a
    // recalculation).
    void readPanel(const Panel& panel);
    void computePlan(bool trainingChecked);

    // The model at a frequency f (kHz), with the inputs as last read.
    double x1(double f) const;               // preselector detuning, single
    Single A1(double f) const;
    Single A2(double g) const;
    double singleSignal(Single f) const;     // Ess
    double linearChannel(Single f, double g) const;  // Elin at f with IF g
    double scaleIf(Single f) const;          // IF of the linear channel's scale pass
    double effectiveIf(Single f) const;      // IF of the effective selectivity's linear channel
    double effective(Single f) const;        // E
    double blockingThreshold() const;        // Ubl
    double nonlinearThreshold() const;       // Unl
    // The products at the converter input, in the bar table's order, for
    // the interferers' unrounded values f1, f2 (Text7, Text8).
    std::vector<Product> products(double f1, double f2) const;

    // The sweep's frequencies: Fmin, then + Δ in single while ≤ Fmax.
    std::vector<Single> sweep() const;

    // Plot mappings.
    Single FunXV(Single f) const;
    Single FunYV(Single v) const;
    // The level scale of the bars: twips per dB.
    double levelScale() const;
    double levelY(double level) const;

    // Cursor readout: Label18's caption and place for a cursor at (x, y) in
    // Picture1, with the label's size (twips).  attenuation: "Подавление".
    struct Readout {
        std::string caption;
        double left, top;
    };
    Readout readout(double x, double y, bool attenuation, double labelWidth, double labelHeight) const;

private:
    // The blocking and nonlinear thresholds with their levels in dB.
    struct Thresholds {
        double ubl, ublDb, unl, unlDb;
    };
    Thresholds thresholds() const;
    // The model's values at one sweep frequency, each computed once per
    // recalculation.
    struct SweepPoint {
        Single f;
        Single a1, a2;        // A1(f), A2(f)
        double linear;        // the linear channel of the scale pass
        double single;        // Ess
        double linearOfE;     // the linear channel of the effective selectivity
    };
    std::vector<SweepPoint> sweepPoints(const Thresholds& t) const;

    double loPlus() const { return static_cast<double>(LocalOscFreq) + kLoOffset; }
    Single filterDetuning(double g) const;   // x of the IF filter at g
    // Uр·10^(a/20) < limit, where limitDb = 20·lg(limit / Uр); the power is
    // taken only where a lies on the edge.
    bool passes(double a, double limit, double limitDb) const;
    double linearChannelOf(double a1, double a2, const Thresholds& t) const;
    double singleSignalOf(Single f, double a1, double a2Minus) const;
    double effectiveOf(Single f, double a1, double linear, const Thresholds& t) const;
    void drawCurves(lab::Drawing& d, const std::vector<SweepPoint>& points, const Thresholds& t) const;
    // The curves of the last few set-ups with the dB range their scale
    // passes give, keyed by the exact bits of everything they read: a step
    // of F1, Fc or a product box leaves them as they are.
    struct Curves {
        std::vector<std::uint64_t> key;
        Single dbMin, dbMax;
        lab::Drawing items;
    };
    std::vector<std::uint64_t> curvesKey() const;
    const Curves& curves();
    std::vector<Curves> curvesKept_;  // the latest first
    void drawAxes(lab::Drawing& d);
    void drawBars(lab::Drawing& d, const Panel& panel) const;
    void placeChannelLabels(PlotResult& r) const;
};

// The hint texts (the general number form of singles).
std::string linearImageHint(Single imageFreq);
extern const char* const kNonlinearImageHint;
extern const char* const kNonlinearMainHint;
// The eight frequencies of F1 that hit a channel at `channel` with F2:
// |c − F2|, c + F2, |c − 2F2|, 2F2 + c, |c − F2|/2, (c + F2)/2, c/2, c/3.
std::array<Single, 8> hitFrequencies(Single channel, Single f2);
std::string hitList(Single channel, Single f2);

}  // namespace interfsim
