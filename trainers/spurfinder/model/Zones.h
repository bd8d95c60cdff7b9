#pragma once
// Zone boundaries: the distinct crossing values of the nomogram's equations
// in ascending order with 0 in front, and how the working-zone scroll bars
// are fitted to one zone.
#include <cstdint>
#include <string>
#include <vector>

namespace spurfinder {

// Appends a to the boundaries collected so far (entries 0..count-1, a -1
// sentinel at count) when it lies in [0, 1] and is not known yet.
void AddZoneBoundary(std::vector<float>& ZoneBoundaries, float a, std::int16_t& count);

struct ZoneBoundaryList {
    std::vector<float> boundaries;      // ascending, distinct, first 0
    std::int16_t last = 0;              // index of the last boundary
    std::string text2;                  // "Границы зон:" and a0 =0.000; ...
};
// "Границы зон" for the conversion type and the harmonic limits.  When no
// crossing lies in [0, 1] at all, the list is the single boundary 0.
ZoneBoundaryList BuildZoneBoundaries(int type, int nLimit, int mLimit, char decimalSeparator);

// Zone k exists when 1 <= k <= the last boundary index.
inline bool zoneExists(const std::vector<float>& boundaries, long zone)
{
    return zone >= 1 && zone <= long(boundaries.size()) - 1;
}

// Scroll bars of the working zone fitted to [lower, upper]: HScroll4 (a
// средн) over the zone, HScroll3 (Δ) over its width, both at the middle.
struct ZoneFit {
    int h4Min, h4Max, h4Value;
    int h3Min, h3Max, h3Value;
};
ZoneFit fitZone(float lower, float upper);

}  // namespace spurfinder
