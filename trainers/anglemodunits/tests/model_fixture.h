// Benches of the FM model for the tests: loaded as the form loads them,
// powered on, and a view that records what the bench update shows.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/testsupport/ReferenceTables.h"
#include "trainers/anglemodunits/model/FM.h"

namespace fmtest {

inline const lab::testtables::ReferenceTables kSpice{std::string(LAB_TEST_DATA_DIR) + "/spice"};

struct RecordingView : anglemodunits::BenchView {
    std::set<int> enabled;
    std::optional<lab::bench::NeedleLine> needle;
    std::optional<std::string> digital;
    std::optional<anglemodunits::ScopeScreen> scope;
    std::optional<anglemodunits::ResponseScreen> response;
    std::optional<anglemodunits::SpectrumScreen> spectrum;
    void enableTable(int n) override { enabled.insert(n); }
    void showNeedle(const lab::bench::NeedleLine& l) override { needle = l; }
    void showDigitalText(const std::string& t) override { digital = t; }
    void showScope(const anglemodunits::ScopeScreen& s) override { scope = s; }
    void showResponse(const anglemodunits::ResponseScreen& s) override { response = s; }
    void showSpectrum(const anglemodunits::SpectrumScreen& s) override { spectrum = s; }
    void clear() { *this = RecordingView{}; }
};

inline anglemodunits::FM loaded()
{
    anglemodunits::FM m;
    m.LoadBench();
    return m;
}

// Loaded, then switched on (operating points, resonances, one update).
inline anglemodunits::FM powered(anglemodunits::Integer unit = 1)
{
    anglemodunits::FM m = loaded();
    m.UnitUnderStudy = unit;
    RecordingView v;
    m.PowerOn(v);
    return m;
}

// The needle's angle above the horizontal, in degrees, from its line.
inline double needleDegrees(const lab::bench::NeedleLine& n)
{
    return std::atan2(double(n.Y1 - n.Y2), double(n.X1 - n.X2)) * 180 / 3.14159265358979;
}

}  // namespace fmtest
