/*
 * Collects the distinct crossings of all harmonic pairs, sorts them into zone boundaries starting
 * at 0, and converts a zone into scroll bar settings.
 */
#include "trainers/spurfinder/model/Zones.h"

#include "platform/core/VbRuntime.h"
#include "trainers/spurfinder/model/Nomogram.h"

#include <utility>

namespace spurfinder {

void AddZoneBoundary(std::vector<float>& zb, float a, std::int16_t& count)
{
    // The slot at count is scratch space, so the initial 0 in BuildZoneBoundaries is overwritten
    // and a real crossing at 0 still counts as new. The -1 never equals an accepted value.
    zb.resize(std::size_t(count) + 1);
    zb[count] = -1;
    if (a < 0 || a > 1) return;
    for (int i = 0; i <= count; ++i)
        if (zb[i] - a == 0.0f) return;
    zb[count] = a;
    ++count;
    zb.resize(std::size_t(count) + 1);
    zb[count] = -1;
}

namespace {

// Smallest first; the first among equals is taken.
void selectionSort(std::vector<float>& v)
{
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[j] < v[best]) best = j;
        std::swap(v[i], v[best]);
    }
}

}  // namespace

ZoneBoundaryList BuildZoneBoundaries(int type, int nLimit, int mLimit, char sep)
{
    std::vector<float> zb{0.0f};
    std::int16_t count = 0;
    for (int n = 0; n <= nLimit; ++n)
        for (int m = 0; m <= mLimit; ++m)
            for (Family f : kFamilies)
                if (const auto a = crossingValue(type, f, n, m)) AddZoneBoundary(zb, float(*a), count);

    ZoneBoundaryList r;
    if (count > 0) {
        r.last = static_cast<std::int16_t>(count - 1);
        // Cuts off the -1 marker, which would otherwise sort to the front.
        zb.resize(std::size_t(count));
    } else {
        zb = {0.0f};  // no crossing: only the start of the axis
        r.last = 0;
    }
    selectionSort(zb);
    // Crossings 0.5 and 0.25 become 0, 0.25, 0.5 with last = 2; a list already starting at 0 stays
    // as it is.
    if (zb[0] > 0) {
        ++r.last;
        zb.push_back(0.0f);
        selectionSort(zb);
    }
    r.text2 = "Границы зон:\r\n";
    for (int k = 0; k <= r.last; ++k)
        r.text2 += "a" + std::to_string(k) + " =" + lab::vbFormat(zb[k], "0.000", sep) + ";" + "\r\n";
    r.boundaries = std::move(zb);
    return r;
}

// Works in ten-thousandths: zone 0.25 to 0.5 gives h4 2500 to 5000 at 3750 and h3 0 to 2500 at
// 1250, so the initial band 0.375 ± 0.125 exactly fills the zone.
ZoneFit fitZone(float lower, float upper)
{
    auto toInt = [](double v) { return int(lab::roundHalfEven(v)); };
    ZoneFit z{};
    z.h4Min = toInt(lower * 10000.0f);
    z.h4Max = toInt(upper * 10000.0f);
    z.h4Value = toInt((z.h4Max + z.h4Min) / 2.0);
    z.h3Min = 0;
    z.h3Max = toInt((upper - lower) * 10000.0f);
    z.h3Value = toInt((z.h3Max + z.h3Min) / 2.0);
    return z;
}

}  // namespace spurfinder
