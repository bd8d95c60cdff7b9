// Power-on's calculation behind the progress form: "Загрузка исходных
// данных" with its phases while the bench is disabled; both given back at
// the end, and when the calculation fails.
#include "report_support.h"

#include "platform/ui/ProgressForm.h"
#include "trainers/envdetectors/tests/model_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using envdetectorstest::Rig;

// What the form and the bench look like at each phase.
struct Watch : envdetectors::ProgressOverBench {
    using ProgressOverBench::ProgressOverBench;
    QWidget* bench = nullptr;
    std::vector<QString> phases;
    std::vector<double> values;
    bool benchEnabledWhileShown = false, formShown = false;
    QString title, fixedCaption;
    const char* failAt = nullptr;
    void phase(std::string_view t) override
    {
        ProgressOverBench::phase(t);
        phases.push_back(form()->Label1->caption());
        formShown = form()->isVisible();
        benchEnabledWhileShown = benchEnabledWhileShown || bench->isEnabled();
        title = form()->windowTitle();
        fixedCaption = form()->Label38->caption();
        if (failAt && t == failAt) throw std::runtime_error("fault");
    }
    void show(double v) override
    {
        ProgressOverBench::show(v);
        values.push_back(form()->ProgressBar1->value());
    }
};

TEST(Progress, ThePhasesShowOverADisabledBenchWhichComesBack)
{
    Rig rig;
    rig.model = envdetectorstest::powered(2);
    Watch w(&rig.bench.window);
    w.bench = &rig.bench.window;
    envdetectors::CalcReferenceTables(rig.model, rig.state.ReportRecord, {1e-5f, 0.6f, 100}, &w);
    ASSERT_EQ(w.phases.size(), 10u);
    EXPECT_EQ(w.phases.front(), QStringLiteral("Расчет таблицы 1..."));
    EXPECT_EQ(w.phases[8], QStringLiteral("Расчет таблицы 9..."));
    EXPECT_EQ(w.title, QStringLiteral("Загрузка исходных данных"));
    EXPECT_EQ(w.fixedCaption, QStringLiteral("Инициализация параметров макета:"));
    EXPECT_TRUE(w.formShown);
    EXPECT_FALSE(w.benchEnabledWhileShown);
    EXPECT_EQ(w.values.size(), 17u);
    EXPECT_EQ(w.values.back(), 750);
    EXPECT_EQ(w.form(), nullptr);  // hidden and gone
    EXPECT_TRUE(rig.bench.window.isEnabled());
}

TEST(Progress, AFailureStillGivesTheBenchBackAndHidesTheForm)
{
    Rig rig;
    rig.model = envdetectorstest::powered(2);
    Watch w(&rig.bench.window);
    w.bench = &rig.bench.window;
    w.failAt = "Расчет таблицы 3...";
    EXPECT_THROW(envdetectors::CalcReferenceTables(rig.model, rig.state.ReportRecord, {1e-5f, 0.6f, 100}, &w),
                 std::runtime_error);
    EXPECT_EQ(w.form(), nullptr);
    EXPECT_TRUE(rig.bench.window.isEnabled());
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible() && t->windowTitle() == QStringLiteral("Загрузка исходных данных"));
}

// The report's own power-on step: the expected values of the circuit in
// force, the bench enabled afterwards.
TEST(Progress, CalculateFillsTheExpectedMembers)
{
    Rig rig;
    rig.model = envdetectorstest::powered(1);
    rig.report->calculate({1e-5f, 0.6f, 100}, &rig.bench.window);
    EXPECT_NEAR(rig.state.ReportRecord.High_Mkrit1_P, 22.8, 0.05);
    EXPECT_GT(rig.state.ReportRecord.Kg_Uin_tranzistor_P[5], 0);
    EXPECT_TRUE(rig.bench.window.isEnabled());
}

}  // namespace
