// The bench window pixel for pixel against reference renders
// (pictures/bench.txt): the start, every switch position reached by clicks,
// the knob and generator turned with the needle up the scale, the switches
// back and the digital voltmeter; each as a full paint and as the window
// shows it after the repaints the event loop delivered (a repaint that leaves
// a stale region fails).  LAB_WRITE_PICTURES=1 writes the reference file.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/PictureReference.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QAction>
#include <gtest/gtest.h>

#include <memory>

namespace frontend {
namespace {

TEST(BenchPictures, EveryStateRendersTheReferencePixels) {
    if (!lab::testpictures::inFreshProcess()) return;
    lab::SeededRandom random{20261231};
    InputCircuitBench bench;
    ReportState report;
    lab::Shell shell;
    shell.texts = shellTexts();
    shell.endProgram = [] {};
    FormResearch form(bench, report, shell, random);
    form.show();
    lab::testpictures::PictureLog log(QStringLiteral(LAB_TEST_DATA_DIR "/pictures/bench.txt"));
    log.check(QStringLiteral("start"), &form);

    for (const formtest::SwitchPictures& s : formtest::kSwitches) {
        for (int p = 2; p <= int(s.pictures.size()); ++p) {
            formtest::setSwitch(&form, bench, s.sw, p);
            log.check(QStringLiteral("SA%1-%2").arg(s.sw).arg(p), &form);
        }
    }

    form.findChild<lab::Knob*>(QStringLiteral("Knob1"))->turnTo(90);
    formtest::clickWidget(form.findChild<QWidget*>(QStringLiteral("LabelF(2)")));
    formtest::clickWidget(form.findChild<QWidget*>(QStringLiteral("LabelAtt(6)")));
    form.findChild<lab::LabScrollBar*>(QStringLiteral("HScrU"))->setValue(10);
    // The generator at the frequency of the highest reading, the needle well up the scale.
    auto* f = form.findChild<lab::LabScrollBar*>(QStringLiteral("HScrF"));
    int best = f->min();
    float highest = -1;
    for (int v = f->min(); v <= f->max(); v += 2) {
        f->setValue(v);
        if (bench.VoltmeterReading > highest) highest = bench.VoltmeterReading, best = v;
    }
    f->setValue(best);
    formtest::clickWidget(form.findChild<QWidget*>(QStringLiteral("LabelVoltmeter(2)")));  // 10 mV
    ASSERT_GT(bench.VoltmeterReading, 0.3f * bench.FullScale) << "the needle well up the scale";
    log.check(QStringLiteral("tuned"), &form);

    formtest::setSwitch(&form, bench, 4, 1);
    formtest::setSwitch(&form, bench, 7, 1);
    formtest::setSwitch(&form, bench, 1, 1);
    log.check(QStringLiteral("switches-back"), &form);

    form.findChild<QAction*>(QStringLiteral("MnuЦифровой"))->trigger();
    log.check(QStringLiteral("digital"), &form);
}

}  // namespace
}  // namespace frontend
