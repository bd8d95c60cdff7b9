#pragma once
// The band-pass bench form as the forms tests and benchmarks drive it: the
// form on a fresh bench state with a fixed seed, its controls by name, and
// the switch pictures and fragments per position as drawn on the bench.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchFormControls.h"
#include "platform/testsupport/InputEvents.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/bandpassamps/forms/FormResearch.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <QAction>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <vector>

namespace bandpassamps::formtest {

using lab::benchtest::SwitchPictures;
inline const std::vector<SwitchPictures> kSwitches = {
    {1, {57, 56}, {{27, 49}, {28, 50}}},
    {2, {2, 3, 4, 7, 8}, {{34}, {35}, {33}, {30}, {32}}},
    {3, {9, 10, 11}, {{36, 46}, {37, 47}, {29, 48}}},
    {4, {20, 19}, {{39}, {38}}},
    {5, {59, 58}, {{41}, {40}}},
    {6, {22, 21}, {{42}, {43}}},
    {7, {61, 60}, {{45}, {44}}},
    {8, {17, 16, 18}, {{51}, {52}, {53}}},
    {9, {24, 23}, {{55}, {54}}},
    {10, {63, 62}, {{5}, {6}}},
};

// The bench form, shown, on its own bench state and a fixed seed.
struct Bench : lab::benchtest::BenchFormControls<Bench> {
    explicit Bench(std::int16_t reviewMode = 0, std::uint64_t seed = 20261231)
        : BenchFormControls(kSwitches), random(seed)
    {
        report.ReviewMode = reviewMode;
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        form = std::make_unique<FormResearch>(bench, report, shell, random);
        form->show();
    }


    lab::SeededRandom random;
    lab::Shell shell;
    int ended = 0;
    Ifamp bench;
    ReportState report;
    std::unique_ptr<FormResearch> form;
};

}  // namespace bandpassamps::formtest
