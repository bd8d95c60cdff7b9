#pragma once
// The oscilloscope trace of the converter bench over one sweep, kept per
// set-up: the sample times and their x pixels per time base and screen, the
// AM envelope per modulation, a carrier's cosines per frequency, the values
// per amplitudes and gains, the y pixels per sensitivity and the drawing.
// The samples of the last few time bases are kept side by side, so a
// student going back to one finds its sweep as it was left.  Each part is
// computed again only when what it is computed from changes, by the same
// expressions in the same order, so a kept part has the bits a fresh
// computation gives.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/core/Numbers.h"
#include "platform/core/PlotScale.h"

namespace mixerstage {

inline const double kSqrt2 = std::sqrt(2.0);

// ГСВ1's AM signal at time t, in its three factors (the bench's AmSample
// and AmSampleRms multiply them in this order).
// 1 + m cos 2πFt.
inline double amEnvelope(double m, double F, float t) { return 1 + m * std::cos(lab::kTwoPi * F * t); }
// cos 2πft.
inline double carrierCos(float f, float t) { return std::cos(lab::kTwoPi * f * t); }
// Envelope × amplitude × carrier, in single precision.
inline float amValue(double envelope, float amplitude, double carrier)
{
    return static_cast<float>(envelope * amplitude * carrier);
}
// Envelope × √2 × rms value × carrier, in single precision.
inline float amRmsValue(double envelope, float rms, double carrier)
{
    return static_cast<float>(envelope * kSqrt2 * rms * carrier);
}

// The output stage's soft limiter for one gain k and half-swing Ym:
// k·u − 3a·u³/4 up to its vertex, ±Ym beyond it.
struct OutputLimiter {
    double k = 0, Ym = 0, a = 0;
    double operator()(double u) const
    {
        if (k - 9 * a * u * u / 4 > 0) return k * u - 3 * a * u * u * u / 4;
        return u > 0 ? Ym : (u < 0 ? -Ym : 0.0);
    }
};

// What one sweep shows.
struct TraceSource {
    enum class Kind {
        Input,        // the AM signal itself
        InputScaled,  // × K (the autodyne's input circuit)
        Amplifier,    // × IfGain, limited
        Mixer,        // the ten components, summed and limited
    };
    Kind kind = Kind::Input;
    float sweep = 0;       // s
    double depth = 0;      // ГСВ1 m
    double modulation = 0; // ГСВ1 F, Hz
    float carrier = 0;     // Hz (all but Mixer)
    float amplitude = 0;   // ГСВ1 peak, V (all but Mixer)
    float scale = 0;       // K (InputScaled) or IfGain (Amplifier)
    std::array<float, 10> rms{}, frequency{};  // Mixer: each component's rms value and |f|
    OutputLimiter limiter;  // Amplifier and Mixer
};

class OscillogramTrace {
public:
    // The drawing: `head` (called to append the fixed items, when `frame`
    // differs from the last call's) and a line to each sample in colour 9,
    // mapped by `axes`, a value beyond the value axis on its edge.
    template <class Head>
    const lab::Drawing& draw(const TraceSource& s, const lab::PlotScale& axes, const std::array<double, 6>& frame,
                             Head head)
    {
        if (frame != frame_ || !headValid_) {
            headValid_ = false;
            shown_ = kNone;
            drawing_.clear();
            head(drawing_);
            headItems_ = drawing_.size();
            frame_ = frame;
            headValid_ = true;
            revision_ = newRevision();
        }
        update(s, axes);
        return drawing_;
    }
    // Changes whenever the drawing does; never the same for two different
    // drawings of any traces (a copy carries its drawing's), 0 before the first.
    std::uint64_t revision() const { return revision_; }
    const lab::Drawing& drawing() const { return drawing_; }

private:
    struct Carrier {
        std::uint32_t key = 0;  // bits of the frequency
        float f = 0;
        std::vector<double> cos;
        bool stale = false;  // to be computed in this update
    };
    // The samples of one time base and screen width.
    struct Sweep {
        // Times and x pixels: valid for timesKey.
        std::array<std::uint64_t, 7> timesKey{};
        bool timesValid = false;
        std::uint64_t lastUse = 0;
        std::vector<float> t, x;
        // Envelope: valid for envelopeKey at these times.
        std::array<std::uint64_t, 2> envelopeKey{};
        bool envelopeValid = false;
        std::vector<double> envelope;
        // The carriers of the last set-up at these times.
        std::vector<Carrier> carriers;
        // Values: valid for valuesKey at these times and envelope.
        std::array<std::uint64_t, 27> valuesKey{};
        bool valuesValid = false;
        std::vector<double> y;
        // Y pixels: valid for pixelsKey with these values.
        std::array<std::uint64_t, 6> pixelsKey{};
        bool pixelsValid = false;
        std::vector<float> py;
    };
    struct Pass;
    static constexpr std::size_t kSweeps = 3;
    static constexpr std::size_t kNone = kSweeps;

    void update(const TraceSource& s, const lab::PlotScale& axes);
    // The sweep kept for these times, or the longest unused one made ready for them.
    std::size_t sweepFor(const std::array<std::uint64_t, 7>& timesKey);
    void keepCarriers(Sweep& w, const TraceSource& s);
    static const double* carrier(const Sweep& w, float f);
    // The stale parts of samples [begin, end); true when a drawn point moved.
    bool computeSamples(const Pass& p, std::size_t begin, std::size_t end);
    static std::uint64_t newRevision();

    std::array<Sweep, kSweeps> sweeps_;
    std::uint64_t uses_ = 0;
    // Tables not in use keep their storage.
    std::vector<Carrier> spare_;
    std::vector<std::size_t> staleCarriers_;  // of the sweep being updated
    // The drawing: the head for frame_, then a line to each sample of
    // sweep shown_ (kNone: of none entirely).
    std::array<double, 6> frame_{};
    bool headValid_ = false;
    lab::Drawing drawing_;
    std::size_t headItems_ = 0;
    std::size_t shown_ = kNone;
    std::uint64_t revision_ = 0;
    std::vector<unsigned char> chunkMoved_;  // per chunk of a pass
};

}  // namespace mixerstage
