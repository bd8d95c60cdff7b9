// A calculation's progress over a disabled bench: the form with its texts
// while it runs, the bench given back at the end and when the calculation
// leaves without ending (an exception).
#include "shell/ui/ProgressOverForm.h"

#include "platform/ui/Label.h"
#include "platform/ui/ProgressForm.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
