// The bench window pixel for pixel against reference renders
// (pictures/bench.txt): the start, every position of the three switches
// clicked round, the knobs turned, the digital instrument; each as a full
// paint and as the window shows it after the repaints the event loop
// delivered.  LAB_WRITE_PICTURES=1 writes the reference file.
#include "trainers/hissbench/tests/forms_fixture.h"

#include "platform/testsupport/PictureReference.h"

namespace hissbench::formtest {
namespace {

using BenchPictures = BenchTest;

TEST_F(BenchPictures, EveryStateRendersTheReferencePixels) {
    if (!lab::testpictures::inFreshProcess()) return;
    form->show();
    lab::testpictures::PictureLog log(QStringLiteral(LAB_TEST_DATA_DIR "/pictures/bench.txt"));
    log.check(QStringLiteral("start"), form.get());

    for (int sw = 1; sw <= 3; ++sw) {
        auto* stack = child<lab::PictureStack>(QStringLiteral("SA%1").arg(sw));
        for (int click = 1; click <= stack->count(); ++click) {
            clickWidget(stack->visiblePicture());
            log.check(QStringLiteral("SA%1-%2").arg(sw).arg(stack->position()), form.get());
        }
    }

    knob(QStringLiteral("Knob1"))->turnTo(4000);
    knob(QStringLiteral("Knob3"))->turnTo(2500);
    knob(QStringLiteral("Knob5"))->turnTo(700);
    log.check(QStringLiteral("knobs"), form.get());

    menu(QStringLiteral("MnuЦифровой"));
    log.check(QStringLiteral("digital"), form.get());
}

}  // namespace
}  // namespace hissbench::formtest
