// Both curves of the plot come from one sweep: every item of each curve is
// the stage computed afresh at its frequency, mapped by the plot's scale,
// to the bit; and the sweep leaves fs, Kin and K at its last step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "trainers/twoportmodel/model/TwoPortProgram.h"

namespace twoportmodel {
namespace {

constexpr double kPicW = 9645, kPicH = 5985;

TEST(TwoPortSweep, EachCurveItemIsTheStageAtItsFrequency)
{
    const struct {
        const char* kmin;
        const char* kmax;
        const char* fmin;
        const char* fmax;
    } cases[] = {{"-20", "60", "1", "1000"},
                 {"-5", "20", "1", "1000"},     // both curves beyond the scale both ways
                 {"0", "35", "300", "600"},
                 {"-20", "60", "1000", "1"},     // downward sweep
                 {"10", "45", "437", "437.5"}};  // a narrow band, the level 0 off the scale
    for (const auto& cs : cases) {
        SCOPED_TRACE(std::string(cs.kmin) + " " + cs.kmax + " " + cs.fmin + " " + cs.fmax);
        EntryTexts t = defaultTexts();
        t[kKmin] = cs.kmin;
        t[kKmax] = cs.kmax;
        t[kFmin] = cs.fmin;
        t[kFmax] = cs.fmax;
        TwoPortProgram prog;
        const auto out = prog.Command1_Click(t, kPicW, kPicH, '.');
        ASSERT_FALSE(out.error) << *out.error;
        const Circuit c = circuitFrom(t);
        const float step = (prog.ScaleXMax - prog.ScaleXMin) / 1000;
        int curve = -1;
        float f = 0;
        double lastKin = 0, lastK = 0;
        int items = 0;
        for (const lab::DrawItem& item : out.plot) {
            const auto* p = std::get_if<lab::DrawPoint>(&item);
            if (p && p->color == kForeColor) {  // a curve starts at the level 0
                ++curve;
                f = prog.ScaleXMin;
                EXPECT_EQ(p->x, float(prog.ToPixelX(prog.ScaleXMin)));
                EXPECT_EQ(p->y, float(prog.ToPixelY(0)));
                continue;
            }
            const auto* to = std::get_if<lab::DrawLineTo>(&item);
            if (!p && !to) continue;
            ASSERT_GE(curve, 0);
            const StagePoint s = stageAt(c, static_cast<double>(f) * kTwoPiAsWritten);
            const double level = 20 * std::log(curve == 0 ? s.Kin : s.K) / std::log(10.0);
            const float x = p ? p->x : to->x, y = p ? p->y : to->y;
            EXPECT_EQ(x, float(prog.ToPixelX(f))) << curve << " at " << f;
            if (p) EXPECT_EQ(y, float(prog.ToPixelY(level))) << curve << " at " << f;
            else EXPECT_EQ(y, float(level > prog.ScaleYMax ? prog.PlotTop : prog.PlotBottom)) << curve << " at " << f;
            lastKin = s.Kin;
            lastK = s.K;
            ++items;
            f += step;
        }
        EXPECT_EQ(curve, 1);
        EXPECT_GE(items, 2000);
        EXPECT_EQ(prog.fs, f);
        EXPECT_EQ(prog.Kin, lastKin);
        EXPECT_EQ(prog.K, lastK);
    }
}

}  // namespace
}  // namespace twoportmodel
