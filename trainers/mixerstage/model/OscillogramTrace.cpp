/*
 * Keeps one sweep's samples as a chain of derived arrays, from times and x pixels through
 * envelope, values and y pixels to the drawing's line items, and recomputes the links whose inputs
 * changed. update() packs the inputs into bit keys, picks a slot through sweepFor(), lines up
 * cosine tables through keepCarriers(), then runs computeSamples() over chunks. Validity flags of
 * stale parts are cleared before a pass and set after it, so a pass that throws leaves those parts
 * to be computed again. The revision changes when a drawn point moved or may have moved.
 */
#include "trainers/mixerstage/model/OscillogramTrace.h"

#include <algorithm>
#include <atomic>

#include "platform/core/BitKey.h"
#include "platform/core/ChunkedRun.h"

namespace mixerstage {

namespace {

// Samples per chunk of a pass: a full pass costs some 70 ns a sample, so a
// chunk is a few tens of microseconds, and 5000 samples make 20 chunks.
constexpr std::size_t kChunk = 256;

}  // namespace

// What one update computes: the stale parts and what they come from.
struct OscillogramTrace::Pass {
    const TraceSource& s;
    const lab::PlotScale& axes;
    Sweep& w;
    // A stale part makes those after it stale: times implies envelope, envelope implies values,
    // values implies pixels. With all four false a pass still copies the slot's points into the
    // drawing.
    bool times, envelope, values, pixels;
    std::array<const double*, 10> c;  // the carriers the values use
    std::size_t carriers;
};

// One counter serves all traces, so two of them cannot hand out the same number. The pre-increment
// starts at 1, which leaves 0 to mean no drawing yet.
std::uint64_t OscillogramTrace::newRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::size_t OscillogramTrace::sweepFor(const std::array<std::uint64_t, 7>& timesKey)
{
    for (std::size_t i = 0; i < kSweeps; ++i)
        if (sweeps_[i].timesValid && sweeps_[i].timesKey == timesKey) return i;
    std::size_t oldest = 0;
    // An invalid slot wins over a valid one whatever its lastUse; among valid ones the smallest
    // lastUse goes. With uses 7, 5 and 6 the second slot is replaced.
    for (std::size_t i = 1; i < kSweeps; ++i)
        if (!sweeps_[i].timesValid || (sweeps_[oldest].timesValid && sweeps_[i].lastUse < sweeps_[oldest].lastUse))
            oldest = i;
    Sweep& w = sweeps_[oldest];
    w.timesValid = w.envelopeValid = w.valuesValid = w.pixelsValid = false;
    // Tables at other times go.
    for (Carrier& c : w.carriers) {
        c.stale = false;
        spare_.push_back(std::move(c));
    }
    w.carriers.clear();
    // The slot is about to get other samples while the drawing still holds its old points, so it
    // no longer counts as shown.
    if (shown_ == oldest) shown_ = kNone;
    return oldest;
}

void OscillogramTrace::update(const TraceSource& s, const lab::PlotScale& axes)
{
    // Keys hold bit patterns, so a match is exact: 0 and -0 differ, and a NaN matches itself where
    // == would report a change on each call.
    const std::array<std::uint64_t, 7> timesKey{lab::bitsOf(s.sweep),
                                                lab::bitsOf(axes.TimeAxisStart),
                                                lab::bitsOf(axes.TimeAxisEnd),
                                                static_cast<std::uint64_t>(axes.PixelLeft),
                                                static_cast<std::uint64_t>(axes.PixelRight),
                                                axes.ClampToPlot,
                                                axes.ZeroOnNonPositiveAxis};
    const std::array<std::uint64_t, 2> envelopeKey{lab::bitsOf(s.depth), lab::bitsOf(s.modulation)};
    // 27 entries: kind, carrier, amplitude and scale are 4, the rms values and frequencies 20, the
    // limiter 3. A new input to the values needs an entry here, or its changes go unnoticed.
    std::array<std::uint64_t, 27> valuesKey{};
    {
        std::size_t k = 0;
        valuesKey[k++] = static_cast<std::uint64_t>(s.kind);
        valuesKey[k++] = lab::bitsOf(s.carrier);
        valuesKey[k++] = lab::bitsOf(s.amplitude);
        valuesKey[k++] = lab::bitsOf(s.scale);
        for (float v : s.rms) valuesKey[k++] = lab::bitsOf(v);
        for (float v : s.frequency) valuesKey[k++] = lab::bitsOf(v);
        valuesKey[k++] = lab::bitsOf(s.limiter.k);
        valuesKey[k++] = lab::bitsOf(s.limiter.Ym);
        valuesKey[k++] = lab::bitsOf(s.limiter.a);
    }
    const std::array<std::uint64_t, 6> pixelsKey{lab::bitsOf(axes.ValueAxisTop),
                                                 lab::bitsOf(axes.ValueAxisBottom),
                                                 static_cast<std::uint64_t>(axes.PixelTop),
                                                 static_cast<std::uint64_t>(axes.PixelBottom),
                                                 axes.ClampToPlot,
                                                 axes.ZeroOnNonPositiveAxis};
    const std::size_t index = sweepFor(timesKey);
    Sweep& w = sweeps_[index];
    w.lastUse = ++uses_;
    const bool times = !w.timesValid;
    const bool envelope = times || !w.envelopeValid || envelopeKey != w.envelopeKey;
    const bool values = envelope || !w.valuesValid || valuesKey != w.valuesKey;
    const bool pixels = values || !w.pixelsValid || pixelsKey != w.pixelsKey;

    if (times) {
        w.t.clear();
        // The sweep in 5000 steps, the time summed in single precision.
        const auto dt = static_cast<float>(s.sweep / 5000);
        // A zero sweep gives dt = 0, and the break leaves one sample at t = 0 instead of an
        // endless loop; a negative sweep leaves none. Rounding of the sum decides whether the last
        // step still falls within the sweep, so the count is read from w.t, not assumed.
        for (float t = 0; t <= s.sweep; t += dt) {
            w.t.push_back(t);
            if (dt <= 0) break;
        }
    }
    // Comes after the times are filled, since new tables take their size from w.t.
    keepCarriers(w, s);
    const std::size_t n = w.t.size();
    const bool sized = drawing_.size() == headItems_ + n;
    // A complete slot that is not the one shown goes on to the pass, with nothing stale, to have
    // its points copied.
    if (!pixels && staleCarriers_.empty() && sized && shown_ == index) return;

    // The flags and shown_ are reset before anything is resized or written, so an allocation or
    // pass that throws cannot leave half-written parts marked as valid.
    shown_ = kNone;
    w.envelopeValid = w.envelopeValid && !envelope;
    w.valuesValid = w.valuesValid && !values;
    w.pixelsValid = w.pixelsValid && !pixels;
    w.x.resize(n);
    w.envelope.resize(n);
    w.y.resize(n);
    w.py.resize(n);
    if (!sized) {
        drawing_.resize(headItems_);
        drawing_.reserve(headItems_ + n);
        // Placeholders that fix the type and number of items; the pass then writes the points by
        // index without growing the list.
        for (std::size_t j = 0; j < n; ++j) lab::append(drawing_, lab::DrawLineTo{0, 0, 9, 1});
    }
    Pass p{s, axes, w, times, envelope, values, pixels, {}, 0};
    if (s.kind == TraceSource::Kind::Mixer) {
        // The pointers hold for the whole pass because w.carriers is not changed until the next
        // update. Components of equal frequency get the same table.
        for (float f : s.frequency) p.c[p.carriers++] = carrier(w, f);
    } else {
        p.c[p.carriers++] = carrier(w, s.carrier);
    }
    // A point that did not move leaves its item; a fresh drawing moves all.
    chunkMoved_.assign((n + kChunk - 1) / kChunk, 0);
    try {
        lab::runChunked(n, kChunk, [&](std::size_t begin, std::size_t end) {
            // Each chunk writes its own byte and its own samples, so none depends on another's
            // result. Sample 600 belongs to chunk 600 / 256 = 2.
            chunkMoved_[begin / kChunk] = computeSamples(p, begin, end);
        });
    } catch (...) {
        revision_ = newRevision();  // some items may have moved
        // The list is dropped but the tables keep their stale flag, by which keepCarriers() finds
        // and discards them next time.
        staleCarriers_.clear();
        throw;
    }
    for (std::size_t c : staleCarriers_) w.carriers[c].stale = false;
    staleCarriers_.clear();
    w.timesKey = timesKey;
    w.envelopeKey = envelopeKey;
    w.valuesKey = valuesKey;
    w.pixelsKey = pixelsKey;
    w.timesValid = w.envelopeValid = w.valuesValid = w.pixelsValid = true;
    shown_ = index;
    if (!sized || std::find(chunkMoved_.begin(), chunkMoved_.end(), 1) != chunkMoved_.end())
        revision_ = newRevision();
}

bool OscillogramTrace::computeSamples(const Pass& p, std::size_t begin, std::size_t end)
{
    const TraceSource& s = p.s;
    const lab::PlotScale& axes = p.axes;
    Sweep& w = p.w;
    // Each part in one run over the chunk, a carrier's table and a mixer
    // component at a time (each sample's sum still in component order).
    for (std::size_t c : staleCarriers_) {
        Carrier& table = w.carriers[c];
        const float f = table.f;
        double* to = table.cos.data();
        for (std::size_t j = begin; j < end; ++j) to[j] = carrierCos(f, w.t[j]);
    }
    if (p.times)
        for (std::size_t j = begin; j < end; ++j) w.x[j] = axes.ToPixelX(w.t[j]);
    if (p.envelope)
        for (std::size_t j = begin; j < end; ++j) w.envelope[j] = amEnvelope(s.depth, s.modulation, w.t[j]);
    if (p.values) {
        const double* E = w.envelope.data();
        double* y = w.y.data();
        const double* c0 = p.c[0];
        switch (s.kind) {
        case TraceSource::Kind::Input:
            for (std::size_t j = begin; j < end; ++j) y[j] = amValue(E[j], s.amplitude, c0[j]);
            break;
        case TraceSource::Kind::InputScaled:
            // amValue() rounds to single before the scale multiplies in double; merging the two
            // would change the last bits.
            for (std::size_t j = begin; j < end; ++j)
                y[j] = static_cast<double>(s.scale) * amValue(E[j], s.amplitude, c0[j]);
            break;
        case TraceSource::Kind::Amplifier:
            for (std::size_t j = begin; j < end; ++j)
                y[j] = s.limiter(static_cast<double>(s.scale) * amValue(E[j], s.amplitude, c0[j]));
            break;
        case TraceSource::Kind::Mixer: {
            for (std::size_t j = begin; j < end; ++j) y[j] = 0;
            for (std::size_t i = 0; i < p.carriers; ++i) {
                const double* c = p.c[i];
                const float rms = s.rms[i];
                for (std::size_t j = begin; j < end; ++j) y[j] += amRmsValue(E[j], rms, c[j]);
            }
            // The limiter is not linear, so it acts on the finished sum and not on each component.
            for (std::size_t j = begin; j < end; ++j) y[j] = s.limiter(y[j]);
            break;
        }
        }
    }
    if (p.pixels)
        for (std::size_t j = begin; j < end; ++j) {
            const double y = w.y[j];
            if (y > axes.ValueAxisTop) w.py[j] = axes.PixelTop;
            else if (y < axes.ValueAxisBottom) w.py[j] = axes.PixelBottom;
            else w.py[j] = axes.ToPixelY(y);
        }
    bool moved = false;
    for (std::size_t j = begin; j < end; ++j) {
        // std::get throws for any other item type; it holds here because update() appends nothing
        // but lines after headItems_.
        auto& l = std::get<lab::DrawLineTo>(drawing_[headItems_ + j]);
        if (l.x != w.x[j] || l.y != w.py[j]) {
            l.x = w.x[j];
            l.y = w.py[j];
            moved = true;
        }
    }
    return moved;
}

const double* OscillogramTrace::carrier(const Sweep& w, float f)
{
    for (const Carrier& c : w.carriers)
        if (c.key == lab::bitsOf(f)) return c.cos.data();
    return nullptr;  // not reached: keepCarriers made every table the set-up uses
}

void OscillogramTrace::keepCarriers(Sweep& w, const TraceSource& s)
{
    std::array<float, 10> wanted{};
    std::size_t n = 0;
    if (s.kind == TraceSource::Kind::Mixer) {
        for (float f : s.frequency) wanted[n++] = f;
    } else {
        wanted[n++] = s.carrier;
    }
    // Tables stale from a failed pass go.
    std::vector<Carrier> kept;
    kept.reserve(n);
    for (Carrier& c : w.carriers) {
        if (c.stale) {
            c.stale = false;
            spare_.push_back(std::move(c));
        } else {
            kept.push_back(std::move(c));
        }
    }
    w.carriers.clear();
    staleCarriers_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const auto key = static_cast<std::uint32_t>(lab::bitsOf(wanted[i]));
        // Equal frequencies share one table, so ten components may need fewer than ten.
        if (std::any_of(w.carriers.begin(), w.carriers.end(), [&](const Carrier& c) { return c.key == key; }))
            continue;
        auto old = std::find_if(kept.begin(), kept.end(), [&](const Carrier& c) { return c.key == key; });
        if (old != kept.end()) {
            w.carriers.push_back(std::move(*old));
            kept.erase(old);
            continue;
        }
        Carrier c;
        // A spare table brings its storage along with old cosines; the stale flag set below has
        // the pass overwrite them all.
        if (!spare_.empty()) {
            c = std::move(spare_.back());
            spare_.pop_back();
        }
        c.key = key;
        c.f = wanted[i];
        c.cos.resize(w.t.size());
        c.stale = true;
        w.carriers.push_back(std::move(c));
    }
    // Tables of frequencies this set-up does not use are not kept.
    for (Carrier& c : kept) spare_.push_back(std::move(c));
    for (std::size_t c = 0; c < w.carriers.size(); ++c)
        if (w.carriers[c].stale) staleCarriers_.push_back(c);
}

}  // namespace mixerstage
