// The stage checks, caption lines and picture names.
#include "platform/core/RandomSource.h"
#include "trainers/interfsim/model/Stages.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace interfsim {
namespace {

// The recalculation is what fills in the oscillator and image frequencies that the stage checks
// compare with; a bench with only its panel values set would not do. Stage counts and Q values
// keep their defaults.
SelectivityBench bench(Conversion type, double f0, double fif, double f1, double f2, double fc)
{
    SelectivityBench b;
    Panel p;
    p.conversion = type;
    p.f0 = f0;
    p.fif = fif;
    p.f1 = f1;
    p.f2 = f2;
    p.fc = fc;
    b.recalculate(p);
    return b;
}

TEST(StageCheck, TableOfSetUps)
{
    using enum Conversion;
    // Signals a row does not use are parked at 1 kHz. Stage 1 tests Fс − fг = fпч: 1180 − 715 =
    // 465. Stage 2 tests the mirror case, 735 − 270 = 465. Stage 5 wants the difference on the
    // image: 800 − 530 = 270 = |1200 − 930|.
    struct Case {
        int stage;
        Conversion type;
        double f0, fif, f1, f2, fc;
        bool reproduced;
    } cases[] = {
        {1, DownUpper, 250, 465, 1, 1, 1180, true},
        {1, DownUpper, 250, 465, 1, 1, 1179, false},
        {1, DownLower, 1000, 465, 1, 1, 1000, true},  // fг + fпч = f0: the type is not tested
        {2, DownLower, 1200, 465, 1, 1, 270, true},
        {2, DownLower, 1200, 465, 1, 1, 271, false},
        {3, Up, 250, 465, 1, 1, 680, true},
        {4, DownUpper, 250, 465, 600, 350, 1, true},
        {4, DownUpper, 250, 465, 600, 351, 1, false},
        {5, DownLower, 1200, 465, 800, 530, 1, true},
        {6, DownUpper, 250, 465, 25, 300, 1, true},   // through the second equality
        {6, DownUpper, 250, 465, 650, 200, 1, true},  // the first: |650 − 400| = 250
        {6, DownUpper, 250, 465, 26, 300, 1, false},
        {7, DownUpper, 250, 465, 380, 400, 1, true},  // 380 + 800 = 1180
        {7, DownUpper, 250, 465, 400, 380, 1, true},  // 800 + 380
        {9, DownLower, 1200, 465, 100, 85, 1, true},   // fз 270 = 100 + 170
        {10, DownUpper, 250, 465, 1, 1, 393, false},  // 3·393 = 1179
        {10, DownUpper, 251, 465, 1, 1, 393.6666667, true},  // a typed fraction, as a single
        {10, DownUpper, 251, 465, 1, 1, 393.6, false},
        {10, DownUpper, 260, 470, 1, 1, 400, true},   // fз = 1200
    };
    // The near misses show that the equalities have no tolerance of a kilohertz or even a
    // fraction: 600 − 351 = 249 misses 250, and 3·393.6 = 1180.8 misses 1181.
    for (const auto& c : cases)
        EXPECT_EQ(stageReproduced(c.stage, bench(c.type, c.f0, c.fif, c.f1, c.f2, c.fc)), c.reproduced)
            << "stage " << c.stage << " fc " << c.fc << " f1 " << c.f1 << " f2 " << c.f2;
}

// For random whole-kHz plans, Fс = fз reproduces stage 1 in the upper
// down-conversion, stage 3 in the up-conversion and stage 2 in the lower
// one where f0 ≥ 2·fпч; Fс = fз ± 1 reproduces none.
TEST(StageCheck, ImageFrequencyReproducesTheLinearStagesOnly)
{
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> freq(10, 2000), ifd(100, 2000);
    int tried = 0;
    // The count is of plans tested, not of pairs drawn. The upper down-conversion accepts every
    // pair, so each round adds at least one and the loop ends.
    while (tried < 300) {
        const int f0 = freq(gen), fif = ifd(gen);
        for (auto [type, stage] : {std::pair{Conversion::DownUpper, 1}, {Conversion::Up, 3}, {Conversion::DownLower, 2}}) {
            auto b = bench(type, f0, fif, 1, 1, 1);
            if (!b.PlanValid) continue;
            // Below 2·fпч the image is folded to a positive value and no longer satisfies fг − Fс
            // = fпч. With f0 = 1000 and fпч = 600 the oscillator is 400 and the image 200, but 400
            // − 200 is not 600.
            if (type == Conversion::DownLower && f0 < 2 * fif) continue;
            ++tried;
            const double fi = b.ImageFreq;
            for (int d : {0, -1, 1}) {
                auto c = bench(type, f0, fif, 1, 1, fi + d);
                EXPECT_EQ(stageReproduced(stage, c), d == 0) << f0 << " " << fif << " " << d;
            }
        }
    }
}

TEST(StageCaption, LinesAndPlaces)
{
    auto b = bench(Conversion::DownUpper, 250, 465, 1, 1, 1180);
    // These are set on the bench after its recalculation, and the caption reads them from there,
    // so the last line shows 3 and 25 where the second bench shows the defaults 10 and 20.
    b.FilterStages = 3;
    b.FilterQ = 25;
    const auto one = stageCaption(1, b, "Иванов Иван Иванович; Группа № РТ-11");
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].text, "Поражение по зеркальному каналу для верхнего преобразования вниз");
    EXPECT_EQ(one[1].text, "Иванов Иван Иванович; Группа № РТ-11");
    EXPECT_EQ(one[2].text, "n2= 3; Q2= 25; fп= 1180; fo= 250; fпч= 465");
    EXPECT_DOUBLE_EQ(one[0].x, 2360);
    EXPECT_DOUBLE_EQ(one[2].y, 750);
    auto c = bench(Conversion::DownUpper, 250, 465, 600, 350, 1);
    const auto four = stageCaption(4, c, "x");
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[1].text, "порядка для верхнего преобразования вниз на разностной частоте (f1-f2)");
    EXPECT_EQ(four[3].text, "n2= 10; Q2= 20; f1= 600; f2= 350; fc= 250; fпч= 465");
    // A title of two lines pushes the values one line down, from 750 to 1050, so lines are 300
    // apart.
    EXPECT_DOUBLE_EQ(four[3].y, 1050);
    const auto ten = stageCaption(10, c, "x");
    EXPECT_EQ(ten[0].text, "Нелинейное поражение по симметричному каналу для верхнего ");
    EXPECT_EQ(ten[1].text, "преобразованиявниз на частоте 3fс");
}

TEST(StageTask, TextsInputsAndClosings)
{
    // The comparison starts at the first line break, which leaves the task's own wording free and
    // fixes only the closing sentence.
    EXPECT_EQ(stageTask(8).text.substr(stageTask(8).text.find("\r\n")), "\r\n Сохранить результат в виде одного кадра.");
    EXPECT_EQ(stageTask(4).inputs, StageInputs::Interferers);
    EXPECT_EQ(stageTask(10).inputs, StageInputs::Signal);
    EXPECT_FALSE(stageTask(2).newIntermediateFreq);
    EXPECT_TRUE(stageTask(3).newIntermediateFreq);
    EXPECT_THROW(stageTask(11), std::out_of_range);
}

TEST(StagePicture, NamesFromTheFirstSevenCharacters)
{
    // The names come padded with blanks. Seven characters are taken before the blanks are trimmed,
    // so leading blanks use up places. Characters are counted, not bytes: "Констан" takes fourteen
    // bytes in UTF-8. No dot or slash of the name may reach the file name, and a blank name gets a
    // substitute.
    EXPECT_EQ(stagePictureName("Иванов              ", 0), "Иванов0.bmp");
    EXPECT_EQ(stagePictureName("Константинопольский ", 10), "Констан10.bmp");
    EXPECT_EQ(stagePictureName("  Ли                ", 3), "Ли3.bmp");
    EXPECT_EQ(stagePictureName("../../x             ", 1), "____x1.bmp");
    EXPECT_EQ(stagePictureName("                    ", 2), "без_имени2.bmp");
}

TEST(StageDraws, RangesAndEnds)
{
    // The scripted values are used up one per draw, in this order. A draw u becomes 10 + ⌊50u⌋ for
    // Q and 400 + ⌊400u⌋ for the frequency, so 0.999999 gives 59 and 799, never 60 or 800.
    lab::ScriptedRandom r{0.0, 0.999999, 0.0, 0.999999};
    EXPECT_EQ(drawFilterQ(r), 10);
    EXPECT_EQ(drawFilterQ(r), 59);
    EXPECT_EQ(drawIntermediateFreq(r), 400);
    EXPECT_EQ(drawIntermediateFreq(r), 799);
    lab::SeededRandom s(3);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) ++seen[drawFilterQ(s)];
    // Fifty distinct whole numbers with least 10 and greatest 59 can only be the full range
    // without gaps. With about 400 draws expected for each value, a missing one points to the draw
    // and not to chance.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(seen.begin()->first, 10);
    EXPECT_EQ(seen.rbegin()->first, 59);
}

}  // namespace
}  // namespace interfsim
