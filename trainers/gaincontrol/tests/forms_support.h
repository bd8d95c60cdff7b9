/*
 * Builds the bench form over a model and report state that the test can read directly, and drives
 * it by mouse clicks on its child widgets. A click goes through the form into the model, and the
 * next click finds its picture from the position the model then holds. What the form reports
 * outwards is caught by hooks and kept in counters and lists, in the order it came. Lookups and
 * switch moves that fail throw, so a test stops at the cause.
 */
#pragma once
// The gain-control bench form as the forms tests drive it: the form on a
// fresh model with a fixed seed, its controls by name, the switch pictures
// and fragments per position, and the sounds the switches asked for.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/gaincontrol/forms/FormResearch.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"
#include "trainers/gaincontrol/model/AgcModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <memory>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

namespace gaincontrol::formtest {

// SA1 … SA6, SA8: the schematic fragments of positions 1 and 2.
struct SwitchFragments {
    int sa;
    std::vector<int> first, second;
};
// The numbers follow no single rule: SA2 has four fragments for each position, the others one, and
// for SA4 and SA8 the higher number belongs to position 1 (14 and 28, against 13 and 27).
inline const std::vector<SwitchFragments> kFragments = {
    {1, {5}, {6}},   {2, {7, 15, 17, 21}, {8, 16, 18, 22}}, {3, {9}, {10}}, {4, {14}, {13}},
    {5, {11}, {12}}, {6, {19}, {20}},                       {8, {28}, {27}},
};

// Any number outside 1 to 7 reads SA8, so a mistyped switch number is not reported.
inline std::int16_t position(const AgcModule& m, int sa)
{
    switch (sa) {
    case 1: return m.SwitchSA1;
    case 2: return m.SwitchSA2;
    case 3: return m.SwitchSA3;
    case 4: return m.SwitchSA4;
    case 5: return m.SwitchSA5;
    case 6: return m.SwitchSA6;
    case 7: return m.SwitchSA7;
    default: return m.SwitchSA8;
    }
}

// The form is declared last, so it is destroyed before the model, report, shell and random source
// it was given. The hooks capture this, so the object must not be moved.
struct Bench {
    explicit Bench(std::int16_t reviewMode = 0, std::uint64_t seed = 20261231) : random(seed)
    {
        // Set before the form is built, so that the form finds the mode in place from its
        // constructor on.
        report.ReviewMode = reviewMode;
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        form = std::make_unique<FormResearch>(bench, report, shell, random);
        form->sound = [this](const QString& file) { sounds << file; };
        form->onPowerOff = [this] { ++powerOffs; };
        form->onTablePress = [this](int t) { tables.push_back(t); };
        form->onViewPart = [this](int p) { parts.push_back(p); };
        form->show();
    }

    template <class T>
    T* child(const QString& name) const
    {
        T* w = form->findChild<T*>(name);
        if (!w) throw std::runtime_error("no control " + name.toStdString());
        return w;
    }
    QWidget* widget(const QString& name) const { return child<QWidget>(name); }
    QPushButton* command(int n) const { return form->tableButton(n); }
    QAction* action(const QString& name) const { return child<QAction>(name); }

    // The picture switch sa shows now.
    QWidget* switchPicture(int sa) const
    {
        return widget(QStringLiteral("Pictures%1%2").arg(sa == 8 ? 7 : sa).arg(position(bench, sa)));
    }
    void click(int sa) { lab::testinput::clickMiddle(switchPicture(sa)); }
    // The second check catches a click that had no effect; without it a test would go on with the
    // wrong circuit.
    void setSwitch(int sa, int p)
    {
        if (position(bench, sa) != p) click(sa);
        if (position(bench, sa) != p) throw std::runtime_error("switch did not reach its position");
    }
    // The power switch's visible picture clicked (Picture4 off, Picture3 on).
    void power() { lab::testinput::clickMiddle(widget(bench.SwitchSA7 == 1 ? "Picture3" : "Picture4")); }
    void pressRow(const char* row, int index)
    {
        lab::testinput::clickMiddle(widget(QStringLiteral("%1(%2)").arg(QString::fromLatin1(row)).arg(index)));
    }
    std::set<int> enabledCommands() const
    {
        std::set<int> on;
        for (int n = 1; n <= kTableCount; ++n)
            if (command(n)->isEnabled()) on.insert(n);
        return on;
    }
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents;
    // isVisible() would also depend on the window being shown.
    std::set<int> visibleCommands() const
    {
        std::set<int> on;
        for (int n = 1; n <= kTableCount; ++n)
            if (!command(n)->isHidden()) on.insert(n);
        return on;
    }
    QString caption(const char* label) const { return child<lab::LabLabel>(QString::fromUtf8(label))->caption(); }

    lab::SeededRandom random;
    lab::Shell shell;
    int ended = 0;
    int powerOffs = 0;
    QStringList sounds;
    std::vector<int> tables, parts;
    AgcModule bench;
    ReportState report;
    std::unique_ptr<FormResearch> form;
};

}  // namespace gaincontrol::formtest
