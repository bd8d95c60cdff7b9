// A calculation's progress over a disabled bench: the form with its texts
// while it runs, the bench given back at the end and when the calculation
// leaves without ending (an exception).
#include "shell/ui/ProgressOverForm.h"

#include "platform/ui/Label.h"
#include "platform/ui/ProgressForm.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(ProgressOverForm, ShowsThePhasesOverADisabledBench)
{
    QWidget bench;
    bench.show();
    lab::ProgressOverForm p(&bench, 900);
    EXPECT_EQ(p.form(), nullptr);
    p.begin();
    ASSERT_NE(p.form(), nullptr);
    EXPECT_FALSE(bench.isEnabled());
    EXPECT_TRUE(p.form()->isVisible());
    EXPECT_EQ(p.form()->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(p.form()->windowTitle(), QStringLiteral("Загрузка исходных данных"));
    EXPECT_EQ(p.form()->Label38->caption(), QStringLiteral("Инициализация параметров макета:"));
    p.phase("Расчет таблицы 3...");
    p.show(350);
    p.yieldEvents();
    EXPECT_EQ(p.form()->Label1->caption(), QStringLiteral("Расчет таблицы 3..."));
    EXPECT_EQ(p.form()->ProgressBar1->value(), 350);
    EXPECT_EQ(p.form()->ProgressBar1->max(), 900);
    p.end();
    EXPECT_EQ(p.form(), nullptr);
    EXPECT_TRUE(bench.isEnabled());
}

TEST(ProgressOverForm, ACalculationThatNeverEndsStillGivesTheBenchBack)
{
    QWidget bench;
    try {
        lab::ProgressOverForm p(&bench, 100);
        p.begin();
        throw std::runtime_error("fault");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(bench.isEnabled());
    lab::ProgressOverForm none(nullptr, 100);  // no bench: nothing to disable
    none.begin();
    none.end();
}

TEST(ProgressOverForm, ABarIntervalSkipsValuesAndTheYieldHookSeesTheForm)
{
    QWidget bench;
    lab::ProgressOverForm p(&bench, 1000);
    p.setBarInterval(3600 * 1000);  // nothing after the first value within the hour
    std::vector<double> seen;
    p.afterYield = [&](lab::ProgressForm* f) {
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(bench.isEnabled());
        seen.push_back(f->ProgressBar1->value());
    };
    p.yieldEvents();  // before begin: no form, no hook
    EXPECT_TRUE(seen.empty());
    p.begin();
    p.show(100);
    p.yieldEvents();
    p.show(200);
    p.yieldEvents();
    EXPECT_EQ(seen, (std::vector<double>{100, 100}));
    p.end();
    // A new calculation shows its first value again.
    p.begin();
    p.show(300);
    p.yieldEvents();
    EXPECT_EQ(seen.back(), 300);
    p.end();
    EXPECT_TRUE(bench.isEnabled());
}

}  // namespace
