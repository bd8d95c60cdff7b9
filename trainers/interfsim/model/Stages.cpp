/*
 * Keeps the wording of the ten stages in tables indexed by stage minus one, and decides from the
 * bench's frequencies whether a stage is reproduced. The public lookups, the check and the caption
 * builder first pass the stage number through one range guard, so a bad number throws before a
 * table is read. Tasks, failure messages and titles are separate tables whose rows must stay in
 * the same order. The caption, student line and picture name are built only from the arguments and
 * these constants. The two random draws alone change outside state, that of the source they are
 * given.
 */
#include "trainers/interfsim/model/Stages.h"

#include "platform/core/RandomSource.h"
#include "platform/core/SafeName.h"
#include "platform/core/Utf8.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace interfsim {

namespace {

// The four closings differ only in word order and in blanks at either end, so exchanging one for
// another changes the text a caller receives.
const char* const kClosingA = "Сохранить результат в виде одного кадра.";
const char* const kClosingB = "Результат сохранить в виде одного кадра. ";
const char* const kClosingC = "Сохранить результат в виде одного кадра. ";
const char* const kClosingD = " Сохранить результат в виде одного кадра.";

StageTask task(StageInputs inputs, bool newIf, const char* text, const char* closing)
{
    // The std::string conversion is what makes the joining possible, since two plain character
    // pointers cannot be added.
    return {inputs, newIf, std::string(text) + "\r\n" + closing};
}

// The table is built on the first call and lives until the program ends, so references handed out
// by stageTask stay valid. Row order is the stage order: row 0 is stage 1.
const std::array<StageTask, kStages>& tasks()
{
    using enum StageInputs;
    static const std::array<StageTask, kStages> t = {
        task(Signal, false,
             "1. Для верхнего преобразования вниз создать помеховую ситуацию линейного поражения РПрУ по "
             "зеркальному (симметричному) каналу.",
             kClosingA),
        task(Signal, false,
             "2. Для нижнего преобразования вниз создать помеховую ситуацию линейного поражения РПрУ по "
             "зеркальному (симметричному) каналу.",
             kClosingA),
        task(Signal, true,
             "3. Для преобразования вверх создать помеховую ситуацию линейного поражения РПрУ по зеркальному "
             "(симметричному) каналу.",
             kClosingA),
        task(Interferers, true,
             "4. Для верхнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "основному каналу за счёт эффекта интермодуляции второго порядка для частоты (f1-f2).",
             kClosingB),
        task(Interferers, true,
             "5. Для нижнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "зеркальному каналу за счёт эффекта интермодуляции второго порядка для разностной частоты (f1-f2).",
             kClosingB),
        task(Interferers, true,
             "6. Для верхнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "основному каналу за счёт эффекта интермодуляции третьего порядка на разностной частоте (2f1-f2).",
             kClosingC),
        task(Interferers, true,
             "7. Для верхнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "зеркальному каналу за счёт эффекта интермодуляции третьего порядка на суммарной частоте (2f1+f2).",
             kClosingC),
        task(Interferers, true,
             "8. Для нижнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "основному каналу за счёт эффекта интермодуляции третьего порядка на разностной частоте (2f1-f2).",
             kClosingD),
        task(Interferers, true,
             "9. Для нижнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "зеркальному каналу за счёт эффекта интермодуляции третьего порядка на суммарной частоте (2f1+f2).",
             kClosingD),
        task(Signal, true,
             "10. Для верхнего преобразования вниз создать помеховую ситуацию нелинейного поражения РПрУ по "
             "зеркальному каналу на частоте 3fс за счёт эффекта гармонических искажений.",
             kClosingC),
    };
    return t;
}

// Rows follow the order of tasks(). A row too few would still compile and leave the last stage
// with an empty message, so count the rows after an edit.
const std::array<std::string, kStages> kFailures = {
    "Помеховая ситуация не воспроизведена!!! Нет поражения по зеркальному каналу для верхнего преобразования вниз.",
    "Помеховая ситуация не воспроизведена!!! Нет поражения по зеркальному каналу для нижнего преобразования вниз.",
    "Помеховая ситуация не воспроизведена!!! Нет поражения по зеркальному каналу для преобразования вверх.",
    "Помеховая ситуация не воспроизведена!!! Нет поражения по основному каналу за счёт эффекта интермодуляции "
    "второго порядка для верхнего преобразования вниз на разностной частоте (f1-f2).",
    "Помеховая ситуация не воспроизведена!!! Нет поражения по зеркальному каналу за счёт эффекта интермодуляции "
    "второго порядка для нижнего преобразования вниз на разностной частоте (f1-f2).",
    "Помеховая ситуация не воспроизведена!!! Нет нелинейного поражения по основному каналу за счёт эффекта "
    "интермодуляции третьего порядка для верхнего преобразования вниз на разностной частоте (2f1-f2).",
    "Помеховая ситуация не воспроизведена!!! Нет нелинейного поражения по зеркальному каналу за счёт эффекта "
    "интермодуляции третьего порядка для верхнего преобразования вниз на суммарной частоте (2f1+f2).",
    "Помеховая ситуация не воспроизведена!!! Нет нелинейного поражения по основному каналу за счёт эффекта "
    "интермодуляции третьего порядка для нижнего преобразования вниз на разностной частоте (2f1-f2).",
    "Помеховая ситуация не воспроизведена!!! Нет нелинейного поражения по зеркальному каналу за счёт эффекта "
    "интермодуляции третьего порядка для нижнего преобразования вниз на суммарной частоте (2f1+f2).",
    "Помеховая ситуация не воспроизведена!!! Нет нелинейного поражения по зеркальному каналу для верхнего "
    "преобразования вниз на частоте 3fс.",
};

// The heading of one caption, split by hand into at most two lines because stageCaption does no
// wrapping.
struct Title {
    const char* line1;
    const char* line2;  // nullptr: one line
    bool interferers;   // parameter line Q, else P
};
// The interferers flag is held apart from StageTask::inputs. Both mark stages 4 to 9, so a change
// to one table needs the same change in the other.
const std::array<Title, kStages> kTitles = {{
    {"Поражение по зеркальному каналу для верхнего преобразования вниз", nullptr, false},
    {"Поражение по зеркальному каналу для нижнего преобразования вниз", nullptr, false},
    {"Поражение по зеркальному каналу для преобразования вверх", nullptr, false},
    {"Поражение по основному каналу за счёт эффекта интермодуляции второго",
     "порядка для верхнего преобразования вниз на разностной частоте (f1-f2)", true},
    {"Поражение по зеркальному каналу за счёт эффекта интермодуляции второго",
     "порядка для нижнего преобразования вниз на разностной частоте (f1-f2)", true},
    {"Поражение по основному каналу за счёт эффекта интермодуляции третьего",
     "порядка для верхнего преобразования вниз на разностной частоте (2f1-f2)", true},
    {"Поражение по зеркальному каналу за счёт эффекта интермодуляции третьего",
     "порядка для верхнего преобразования вниз на суммарной частоте (2f1+f2)", true},
    {"Поражение по основному каналу за счёт эффекта интермодуляции третьего",
     "порядка для нижнего преобразования вниз на разностной частоте (2f1-f2)", true},
    {"Поражение по зеркальному каналу за счёт эффекта интермодуляции третьего",
     "порядка для нижнего преобразования вниз на суммарной частоте (2f1+f2)", true},
    {"Нелинейное поражение по симметричному каналу для верхнего ", "преобразованиявниз на частоте 3fс", false},
}};

// Must run before the stage is turned into an index: stage 0 would give -1, which the cast to
// std::size_t turns into a huge subscript.
void checkStage(int stage)
{
    if (stage < 1 || stage > kStages) throw std::out_of_range("stage 1..10");
}

// Left-hand side formed wide, rounded once to single, compared exactly.
bool equal(double lhs, Single rhs) { return static_cast<Single>(lhs) == rhs; }

}  // namespace

const StageTask& stageTask(int stage)
{
    checkStage(stage);
    return tasks()[static_cast<std::size_t>(stage - 1)];
}

const std::string& stageFailure(int stage)
{
    checkStage(stage);
    return kFailures[static_cast<std::size_t>(stage - 1)];
}

// Compares frequencies only and leaves the bench unchanged. There is no tolerance: with an
// oscillator at 750 and an intermediate frequency of 500, stage 1 needs a signal of exactly 1250,
// and 1249 is refused.
bool stageReproduced(int stage, const SelectivityBench& b)
{
    checkStage(stage);
    // The values are widened before any arithmetic, so doubling and adding cause no rounding to
    // single in between. The right-hand sides below are taken straight from the bench, as equal()
    // needs them in single.
    const double lo = b.LocalOscFreq, fif = b.IntermediateFreq, f0 = b.PreselectorF0;
    const double f1 = b.InterfererF1, f2 = b.InterfererF2, fc = b.SignalFc;
    switch (stage) {
    case 1: return equal(lo + fif, b.SignalFc);
    case 2: return equal(lo - fif, b.SignalFc);
    case 3: return equal(2.0 * lo + f0, b.SignalFc);
    // The absolute value lets either interferer be the higher one: 280 and 530 give 250 in both
    // orders.
    case 4: return equal(std::fabs(f1 - f2), b.PreselectorF0);
    case 5: return equal(std::fabs(f1 - f2), b.ImageFreq);
    // Stages 6 and 8 share one test, and either interferer may be the doubled one. For f0 = 250,
    // F1 = 850 and F2 = 300 pass by |850 - 600|; exchanged, the first form gives 1400 and the
    // second gives 250.
    case 6:
    case 8: return equal(std::fabs(f1 - 2.0 * f2), b.PreselectorF0) || equal(std::fabs(f2 - 2.0 * f1), b.PreselectorF0);
    // The sum has no sign to remove, but again either interferer may be doubled: F1 = 1050 and F2
    // = 100 meet an image frequency of 1250 by 1050 + 200.
    case 7:
    case 9: return equal(f1 + 2.0 * f2, b.ImageFreq) || equal(2.0 * f1 + f2, b.ImageFreq);
    case 10: return equal(3.0 * fc, b.ImageFreq);
    }
    // Not reached once checkStage has passed, as the cases cover 1 to 10. A new stage without a
    // case would end here and never be accepted.
    return false;
}

std::string studentLine(const std::string& surname, const std::string& firstName, const std::string& patronymic,
                        const std::string& group)
{
    std::string s = surname;
    // An empty part is skipped together with its blank, so a student without a patronymic gets no
    // double or trailing blank before the semicolon. The surname is written even when empty.
    for (const std::string* part : {&firstName, &patronymic})
        if (!part->empty()) s += " " + *part;
    return s + "; Группа № " + group;
}

// The order of the push_back calls is the order from top to bottom, because a line's height comes
// from its position in the list.
std::vector<lab::CaptionLine> stageCaption(int stage, const SelectivityBench& b, const std::string& student)
{
    checkStage(stage);
    const Title& t = kTitles[static_cast<std::size_t>(stage - 1)];
    using lab::vbStr;
    std::string params = "n2=" + vbStr(b.FilterStages) + "; Q2=" + vbStr(b.FilterQ);
    if (t.interferers)
        params += "; f1=" + vbStr(b.InterfererF1) + "; f2=" + vbStr(b.InterfererF2) + "; fc=" + vbStr(b.PreselectorF0);
    else
        params += "; fп=" + vbStr(b.SignalFc) + "; fo=" + vbStr(b.PreselectorF0);
    params += "; fпч=" + vbStr(b.IntermediateFreq);
    std::vector<std::string> lines{t.line1};
    // The null test is required, as a std::string cannot be made from a null pointer.
    if (t.line2) lines.emplace_back(t.line2);
    lines.push_back(student);
    lines.push_back(params);
    std::vector<lab::CaptionLine> out;
    // The left edge lies 10000 twips in from the plot's width, so a width of 15000 puts the text
    // at 5000.
    const double x = b.PlotWidth - 10000.0;
    // A one-line title gives three lines at 150, 450 and 750; a two-line title adds a fourth at
    // 1050.
    for (std::size_t i = 0; i < lines.size(); ++i) out.push_back({x, 150.0 + 300.0 * i, lines[i]});
    return out;
}

std::string stagePictureStem(const std::string& studentName)
{
    // The first 7 characters, then blanks trimmed at both ends.
    std::string first;
    std::size_t at = 0;
    // Counts characters while stepping by bytes, so a multi-byte letter is never cut in half:
    // seven Cyrillic letters take 14 bytes. A shorter name ends the loop early.
    for (int n = 0; n < 7 && at < studentName.size(); ++n) {
        const auto seq = lab::readUtf8(studentName, at);
        first.append(studentName, at, seq.length);
        at += seq.length;
    }
    const auto a = first.find_first_not_of(' ');
    const auto e = first.find_last_not_of(' ');
    // Trimming follows the cut, so leading blanks use up some of the seven characters: two blanks
    // and "Abcdefgh" leave "Abcde" (a = 2, e = 6, length 5). A blank or empty name has no first
    // character, and substr would throw on npos, hence the test.
    first = a == std::string::npos ? std::string{} : first.substr(a, e - a + 1);
    return lab::makeSafeFileName(first);
}

// The index is neither padded nor range-checked. Index 10 adds two digits, so that name does not
// fit the viewer's pattern with its single "?".
std::string stagePictureName(const std::string& studentName, int index)
{
    return stagePictureStem(studentName) + std::to_string(index) + ".bmp";
}

// Reseeds first, so the draw comes from the new state. With next() in [0, 1) the result is a whole
// number from 10 to 59; 0.5 gives 35.
int drawFilterQ(lab::RandomSource& random)
{
    random.reseed();
    return static_cast<int>(std::floor(random.next() * 50.0 + 10.0));
}

// Works like drawFilterQ with a range of 400 to 799: 0.5 gives 600, and 800 is not reached while
// next() stays below 1.
int drawIntermediateFreq(lab::RandomSource& random)
{
    random.reseed();
    return static_cast<int>(std::floor(random.next() * 400.0 + 400.0));
}

}  // namespace interfsim
