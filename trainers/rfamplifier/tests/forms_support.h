#pragma once
// The RF amplifier bench form as the forms tests and benchmarks drive it:
// the form on a fresh bench state with a fixed seed, its controls by name,
// the switch pictures and fragments per position as drawn on the bench, and
// the sounds the switches asked for.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchFormControls.h"
#include "platform/testsupport/InputEvents.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/rfamplifier/forms/FormResearch.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"
#include "trainers/rfamplifier/model/ReportRecord.h"
#include "trainers/rfamplifier/model/Rfamp.h"

#include <QAction>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <vector>

namespace rfamplifier::formtest {

using lab::benchtest::SwitchPictures;
inline const std::vector<SwitchPictures> kSwitches = {
    {1, {38, 52}, {{2}, {3}}},
    {2, {50, 55}, {{9}, {10}}},
    {3, {49, 44, 43, 42, 35}, {{8, 15}, {7, 14}, {6, 13}, {5, 12}, {4, 11}}},
    {4, {46, 32}, {{22}, {21}}},
    {5, {54, 53, 41, 40, 39}, {{19}, {18}, {17}, {16}, {20}}},
    {6, {34, 48}, {{23}, {24}}},
};
inline constexpr int kStart[7] = {0, 1, 1, 5, 2, 5, 1};

// The bench form, shown, on its own bench state and a fixed seed.
struct Bench : lab::benchtest::BenchFormControls<Bench> {
    explicit Bench(std::int16_t reviewMode = 0, std::uint64_t seed = 20261231,
                   const QString& description = QStringLiteral("/nonexistent/Описание.txt"))
        : BenchFormControls(kSwitches), random(seed)
    {
        report.ReviewMode = reviewMode;
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        form = std::make_unique<FormResearch>(bench, report, shell, random);
        form->descriptionFile = description;
        form->sound = [this](const QString& file) { sounds << file; };
        form->onPowerOff = [this] { ++powerOffs; };
        form->show();
    }

    void power() { lab::testinput::clickMiddle(picture(bench.SwitchPower == 1 ? 51 : 36)); }

    lab::SeededRandom random;
    lab::Shell shell;
    int ended = 0;
    int powerOffs = 0;
    QStringList sounds;
    Rfamp bench;
    ReportState report;
    std::unique_ptr<FormResearch> form;
};

}  // namespace rfamplifier::formtest
