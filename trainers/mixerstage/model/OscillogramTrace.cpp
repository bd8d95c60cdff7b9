#include "trainers/mixerstage/model/OscillogramTrace.h"

#include <algorithm>
#include <atomic>
#include <bit>

namespace mixerstage {

namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }
std::uint64_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

}  // namespace

std::uint64_t OscillogramTrace::newRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void OscillogramTrace::update(const TraceSource& s, const lab::PlotScale& axes)
{
    const bool times = sampleTimes(s.sweep, axes);
    const bool env = envelope(s.depth, s.modulation, times);
    keepCarriers(s, times);
    const bool vals = values(s, times || env);
    const bool pix = pixels(axes, vals);
    if (times || pix || drawing_.size() != headItems_ + t_.size()) writeTrace();
}

bool OscillogramTrace::sampleTimes(float sweep, const lab::PlotScale& axes)
{
    const std::array<std::uint64_t, 7> key{bits(sweep),
                                           bits(axes.TimeAxisStart),
                                           bits(axes.TimeAxisEnd),
                                           static_cast<std::uint64_t>(axes.PixelLeft),
                                           static_cast<std::uint64_t>(axes.PixelRight),
                                           axes.ClampToPlot,
                                           axes.ZeroOnNonPositiveAxis};
    if (timesValid_ && key == timesKey_) return false;
    timesValid_ = false;
    t_.clear();
    x_.clear();
    // The sweep in 5000 steps, the time summed in single precision.
    const auto dt = static_cast<float>(sweep / 5000);
    for (float t = 0; t <= sweep; t += dt) {
        t_.push_back(t);
        x_.push_back(axes.ToPixelX(t));
        if (dt <= 0) break;
    }
    timesKey_ = key;
    timesValid_ = true;
    return true;
}

bool OscillogramTrace::envelope(double depth, double modulation, bool timesChanged)
{
    const std::array<std::uint64_t, 2> key{bits(depth), bits(modulation)};
    if (!timesChanged && envelopeValid_ && key == envelopeKey_) return false;
    envelopeValid_ = false;
    envelope_.resize(t_.size());
    for (std::size_t j = 0; j < t_.size(); ++j) envelope_[j] = amEnvelope(depth, modulation, t_[j]);
    envelopeKey_ = key;
    envelopeValid_ = true;
    return true;
}

const std::vector<double>& OscillogramTrace::carrier(float f)
{
    for (const Carrier& c : carriers_)
        if (c.f == bits(f)) return c.cos;
    // Unreachable: keepCarriers made every table the set-up uses.
    static const std::vector<double> none;
    return none;
}

void OscillogramTrace::keepCarriers(const TraceSource& s, bool timesChanged)
{
    std::array<float, 10> wanted{};
    std::size_t n = 0;
    if (s.kind == TraceSource::Kind::Mixer) {
        for (float f : s.frequency) wanted[n++] = f;
    } else {
        wanted[n++] = s.carrier;
    }
    if (timesChanged) {
        for (Carrier& c : carriers_) spare_.push_back(std::move(c));
        carriers_.clear();
    }
    std::vector<Carrier> kept;
    kept.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t key = static_cast<std::uint32_t>(bits(wanted[i]));
        if (std::any_of(kept.begin(), kept.end(), [&](const Carrier& c) { return c.f == key; })) continue;
        auto old = std::find_if(carriers_.begin(), carriers_.end(), [&](const Carrier& c) { return c.f == key; });
        if (old != carriers_.end()) {
            kept.push_back(std::move(*old));
            carriers_.erase(old);
            continue;
        }
        Carrier c;
        if (!spare_.empty()) {
            c = std::move(spare_.back());
            spare_.pop_back();
        }
        c.f = key;
        c.cos.resize(t_.size());
        for (std::size_t j = 0; j < t_.size(); ++j) c.cos[j] = carrierCos(wanted[i], t_[j]);
        kept.push_back(std::move(c));
    }
    // Tables of frequencies this set-up does not use are not kept.
    for (Carrier& c : carriers_) spare_.push_back(std::move(c));
    carriers_ = std::move(kept);
}

bool OscillogramTrace::values(const TraceSource& s, bool inputsChanged)
{
    std::array<std::uint64_t, 27> key{};
    std::size_t k = 0;
    key[k++] = static_cast<std::uint64_t>(s.kind);
    key[k++] = bits(s.carrier);
    key[k++] = bits(s.amplitude);
    key[k++] = bits(s.scale);
    for (float v : s.rms) key[k++] = bits(v);
    for (float v : s.frequency) key[k++] = bits(v);
    key[k++] = bits(s.limiter.k);
    key[k++] = bits(s.limiter.Ym);
    key[k++] = bits(s.limiter.a);
    if (!inputsChanged && valuesValid_ && key == valuesKey_) return false;
    valuesValid_ = false;
    const std::size_t n = t_.size();
    y_.resize(n);
    const double* E = envelope_.data();
    switch (s.kind) {
    case TraceSource::Kind::Input: {
        const double* c = carrier(s.carrier).data();
        for (std::size_t j = 0; j < n; ++j) y_[j] = amValue(E[j], s.amplitude, c[j]);
        break;
    }
    case TraceSource::Kind::InputScaled: {
        const double* c = carrier(s.carrier).data();
        const double K = s.scale;
        for (std::size_t j = 0; j < n; ++j) y_[j] = K * amValue(E[j], s.amplitude, c[j]);
        break;
    }
    case TraceSource::Kind::Amplifier: {
        const double* c = carrier(s.carrier).data();
        const double G = s.scale;
        for (std::size_t j = 0; j < n; ++j) y_[j] = s.limiter(G * amValue(E[j], s.amplitude, c[j]));
        break;
    }
    case TraceSource::Kind::Mixer: {
        std::array<const double*, 10> c{};
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = carrier(s.frequency[i]).data();
        for (std::size_t j = 0; j < n; ++j) {
            double u = 0;
            for (std::size_t i = 0; i < c.size(); ++i) u += amRmsValue(E[j], s.rms[i], c[i][j]);
            y_[j] = s.limiter(u);
        }
        break;
    }
    }
    valuesKey_ = key;
    valuesValid_ = true;
    return true;
}

bool OscillogramTrace::pixels(const lab::PlotScale& axes, bool valuesChanged)
{
    const std::array<std::uint64_t, 6> key{bits(axes.ValueAxisTop),
                                           bits(axes.ValueAxisBottom),
                                           static_cast<std::uint64_t>(axes.PixelTop),
                                           static_cast<std::uint64_t>(axes.PixelBottom),
                                           axes.ClampToPlot,
                                           axes.ZeroOnNonPositiveAxis};
    if (!valuesChanged && pixelsValid_ && key == pixelsKey_) return false;
    pixelsValid_ = false;
    py_.resize(y_.size());
    for (std::size_t j = 0; j < y_.size(); ++j) {
        const double y = y_[j];
        if (y > axes.ValueAxisTop) py_[j] = axes.PixelTop;
        else if (y < axes.ValueAxisBottom) py_[j] = axes.PixelBottom;
        else py_[j] = axes.ToPixelY(y);
    }
    pixelsKey_ = key;
    pixelsValid_ = true;
    return true;
}

void OscillogramTrace::writeTrace()
{
    const std::size_t n = t_.size();
    if (drawing_.size() != headItems_ + n) {
        drawing_.resize(headItems_);
        drawing_.reserve(headItems_ + n);
        for (std::size_t j = 0; j < n; ++j) lab::append(drawing_, lab::DrawLineTo{x_[j], py_[j], 9, 1});
        revision_ = newRevision();
        return;
    }
    bool changed = false;
    for (std::size_t j = 0; j < n; ++j) {
        auto& l = std::get<lab::DrawLineTo>(drawing_[headItems_ + j]);
        if (l.x != x_[j] || l.y != py_[j]) {
            l.x = x_[j];
            l.y = py_[j];
            changed = true;
        }
    }
    if (changed) revision_ = newRevision();
}

}  // namespace mixerstage
