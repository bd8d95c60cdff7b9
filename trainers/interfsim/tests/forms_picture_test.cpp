// The plot with its curves kept between recalculations is the plot drawn
// afresh, pixel for pixel: two benches on the same random stream, one
// replaying every picture plainly, driven through the same student actions.
#include "trainers/interfsim/tests/forms_fixture.h"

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
        plain->curveLayer().setEnabled(false);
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
        const QImage kept = form->Picture1->image(), fresh = plain->Picture1->image();
        ASSERT_EQ(kept.size(), fresh.size()) << what;
        EXPECT_TRUE(kept == fresh) << what;
        EXPECT_EQ(form->Picture1->currentX(), plain->Picture1->currentX()) << what;
        EXPECT_EQ(form->Picture1->currentY(), plain->Picture1->currentY()) << what;
        EXPECT_EQ(form->Picture1->drawWidth(), plain->Picture1->drawWidth()) << what;
        EXPECT_EQ(form->Picture1->foreColor(), plain->Picture1->foreColor()) << what;
        EXPECT_EQ(form->Picture1->drawFont(), plain->Picture1->drawFont()) << what;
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
    int kept = 0;
    const auto count = [&] { kept += form->curveLayer().lastKept(); };
    both("training", [](FormResearch& f) { f.mnu23->trigger(); });
    both("nonlinear main channel", [](FormResearch& f) { f.mnu28->trigger(); });
    for (int n = 1; n <= 10; ++n)
        both("product box " + std::to_string(n),
             [n](FormResearch& f) { f.Check[std::size_t(n)]->setValue(lab::vbChecked); });
    const int before = kept;
    for (int i = 0; i < 6; ++i) {
        both("F1 step", [](FormResearch& f) { step(f, 2, 7); });
        count();
    }
    EXPECT_EQ(kept - before, 6);  // F1 leaves the curves alone
    // The first two conversion types are new; then each comes back kept.
    for (int k : {1, 2, 0, 1, 2, 0}) {
        both("conversion " + std::to_string(k), [k](FormResearch& f) { f.Option5[std::size_t(k)]->click(); });
        count();
    }
    EXPECT_EQ(kept - before, 6 + 4);
    for (int i = 0; i < 3; ++i) {
        both("product box 10 clicked", [](FormResearch& f) { f.Check[10]->click(); });
        count();
    }
    EXPECT_EQ(kept - before, 6 + 4 + 3);
    both("F2 step", [](FormResearch& f) { step(f, 3, 5); });
    both("F2 step back", [](FormResearch& f) { step(f, 3, -5); });
    both("Fc step", [](FormResearch& f) { step(f, 4, 40); });
    both("f0 step", [](FormResearch& f) { step(f, 1, 30); });
    both("Fmin", [](FormResearch& f) { f.Text[1]->setText(QStringLiteral("200")); });
    both("empty band", [](FormResearch& f) { f.Text[1]->setText(QStringLiteral("1500")); });
    both("band again", [](FormResearch& f) { f.Text[1]->setText(QStringLiteral("150")); });
    both("preselector stages", [](FormResearch& f) { f.Text[4]->setText(QStringLiteral("3")); });
    both("linear image channel", [](FormResearch& f) { f.mnu25->trigger(); });
    both("end of training", [](FormResearch& f) { f.mnu24->trigger(); });
    both("stage 1", [](FormResearch& f) { f.MnuStage[1]->trigger(); });
    both("F1 after training", [](FormResearch& f) { step(f, 2, -3); });
    both("save", [](FormResearch& f) { f.Command4->click(); });
    both("view mode", [](FormResearch& f) { f.GraphicsModeSwitch->click(); });
    both("back from view mode", [](FormResearch& f) { f.GraphicsModeSwitch->click(); });
    both("F1 once more", [](FormResearch& f) { step(f, 2, 2); });
    EXPECT_TRUE(form->curveLayer().lastKept());
}

}  // namespace
}  // namespace interfsim::formtest
