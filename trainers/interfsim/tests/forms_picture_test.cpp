// The plot with its curves kept between recalculations is the plot drawn
// afresh, pixel for pixel: two benches on the same random stream, one
// replaying every picture plainly, driven through the same student actions.
#include "trainers/interfsim/tests/forms_fixture.h"

#include "platform/testsupport/BoxLeft.h"
#include "platform/ui/Canvas.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace interfsim::formtest {
namespace {

class KeptCurves : public BenchFixture {
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        plain = std::make_unique<FormResearch>(plainRandom, shell, Student{"Иванов", "Иван", "Иванович", "РТ-11"},
                                               plainFolder.path() + QStringLiteral("/РТ-11/Иванов"));
        plain->plotReplay().setEnabled(false);
        plain->load();
        plain->show();
    }
    void TearDown() override { plain.reset(); }

    // The same action on both benches; then the same picture, the same state.
    void both(const std::string& what, const std::function<void(FormResearch&)>& act)
    {
        act(*form);
        act(*plain);
        QCoreApplication::processEvents();
        SCOPED_TRACE(what);
        const lab::BoxLeft kept = lab::BoxLeft::of(*form->Picture1), fresh = lab::BoxLeft::of(*plain->Picture1);
        ASSERT_EQ(kept.image.size(), fresh.image.size());
        lab::expectSameLeft(kept, fresh);
    }
    static void step(FormResearch& f, int bar, int by)
    {
        f.HScroll[std::size_t(bar)]->setValue(f.HScroll[std::size_t(bar)]->value() + by);
    }

    lab::SeededRandom plainRandom{20261231};
    QTemporaryDir plainFolder;
    std::unique_ptr<FormResearch> plain;
};

TEST_F(KeptCurves, EveryActionGivesThePlainPicture)
{
    using Last = PlotReplay::Last;
    const auto last = [&] { return form->plotReplay().last(); };
    both("training", [](FormResearch& f) { f.mnu23->trigger(); });
    both("nonlinear main channel", [](FormResearch& f) { f.mnu28->trigger(); });
    for (int n = 1; n <= 10; ++n)
        both("product box " + std::to_string(n),
             [n](FormResearch& f) { f.Check[std::size_t(n)]->setValue(lab::vbChecked); });
    // F1 leaves the curves alone; a step back gives a picture drawn before.
    for (int i = 0; i < 6; ++i) {
        both("F1 step", [](FormResearch& f) { step(f, 2, 7); });
        EXPECT_EQ(last(), Last::CurvesKept) << i;
    }
    both("F1 step back", [](FormResearch& f) { step(f, 2, -7); });
    EXPECT_EQ(last(), Last::PictureKept);
    // Two new conversion types, then each comes back as it was drawn
    // (the first as the step back left it).
    const std::vector<std::pair<int, Last>> types = {{1, Last::Drawn},       {2, Last::Drawn},
                                                     {0, Last::PictureKept}, {1, Last::PictureKept},
                                                     {2, Last::PictureKept}, {0, Last::PictureKept}};
    for (const auto& [k, expected] : types) {
        both("conversion " + std::to_string(k), [k](FormResearch& f) { f.Option5[std::size_t(k)]->click(); });
        EXPECT_EQ(last(), expected) << k;
    }
    for (Last expected : {Last::CurvesKept, Last::PictureKept, Last::PictureKept}) {
        both("product box 10 clicked", [](FormResearch& f) { f.Check[10]->click(); });
        EXPECT_EQ(last(), expected);
    }
    both("F2 step", [](FormResearch& f) { step(f, 3, 5); });
    EXPECT_EQ(last(), Last::Drawn);  // the effective selectivity reads F2
    both("F2 step back", [](FormResearch& f) { step(f, 3, -5); });
    both("Fc step", [](FormResearch& f) { step(f, 4, 40); });
    EXPECT_EQ(last(), Last::CurvesKept);
    both("f0 step", [](FormResearch& f) { step(f, 1, 30); });
    both("Fmin", [](FormResearch& f) { f.Text[1]->setText(QStringLiteral("200")); });
    both("empty band", [](FormResearch& f) { f.Text[1]->setText(QStringLiteral("1500")); });
    both("band again", [](FormResearch& f) { f.Text[1]->setText(QStringLiteral("150")); });
    both("preselector stages", [](FormResearch& f) { f.Text[4]->setText(QStringLiteral("3")); });
    both("linear image channel", [](FormResearch& f) { f.mnu25->trigger(); });
    both("end of training", [](FormResearch& f) { f.mnu24->trigger(); });
    both("stage 1", [](FormResearch& f) { f.MnuStage[1]->trigger(); });
    both("F1 after training", [](FormResearch& f) { step(f, 2, -3); });
    // "Save" prints its captions in a smaller font; the plot drawn again
    // after it leaves the plot's font as drawing it does.
    both("save", [](FormResearch& f) { f.Command4->click(); });
    both("recalculation", [](FormResearch& f) { f.Command1->click(); });
    both("save again", [](FormResearch& f) { f.Command4->click(); });
    both("recalculation again", [](FormResearch& f) { f.Command1->click(); });
    EXPECT_EQ(last(), Last::PictureKept);
    both("view mode", [](FormResearch& f) { f.GraphicsModeSwitch->click(); });
    both("back from view mode", [](FormResearch& f) { f.GraphicsModeSwitch->click(); });
    both("F1 once more", [](FormResearch& f) { step(f, 2, 2); });
    EXPECT_EQ(last(), Last::CurvesKept);
}

}  // namespace
}  // namespace interfsim::formtest
