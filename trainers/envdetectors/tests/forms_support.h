/*
 * Puts a live form over a newly made model and lets a test operate it by simulated clicks, then
 * read what followed. A click lands on the picture a switch's stack currently shows, and the
 * helpers read the switch position back from the model. The hooks installed at construction write
 * into plain counters and lists that the test inspects. They capture this object, so it must stay
 * where it was built.
 */
#pragma once
// The detector bench form as the forms tests drive it: the form on a fresh
// model with a fixed seed, its controls by name, the switch pictures and
// contact fragments per position as the bench draws them, the sounds asked
// for and the report side's hooks counted.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/PictureStack.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/envdetectors/forms/FormResearch.h"
#include "trainers/envdetectors/forms/FormResearchTexts.h"
#include "trainers/envdetectors/model/AmModule.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace envdetectors::formtest {

// Per switch: its panel pictures and, per position, its contact fragments.
struct SwitchPictures {
    int sw;
    std::vector<QString> pictures;
    // The outer index is the position less one and matches pictures, so for switch 6 fragments[2]
    // belongs to position 3.
    std::vector<std::vector<QString>> fragments;
};

inline std::vector<SwitchPictures> switchPictures()
{
    auto p = [](int sw, int n) { return QStringLiteral("Pictures%1%2").arg(sw).arg(n); };
    auto b = [](const char* n) { return QString::fromLatin1(n); };
    std::vector<SwitchPictures> out = {
        {1,
         {p(1, 1), p(1, 2), p(1, 3)},
         {{b("Pictureb111"), b("Pictureb121"), b("Pictureb131"), b("Picture8")},
          {b("Pictureb112"), b("Pictureb122"), b("Pictureb132"), b("Picture7")},
          {b("Pictureb113"), b("Pictureb123"), b("Pictureb133"), b("Picture6")}}},
        {6, {p(6, 1), p(6, 2), p(6, 3), p(6, 4)}, {{b("Pictureb61")}, {b("Pictureb62")}, {b("Pictureb63")}, {b("Pictureb64")}}},
        {9, {p(9, 1), p(9, 2)}, {{b("Pictureb91"), b("Picture4")}, {b("Pictureb92"), b("Picture5")}}},
    };
    // The regular two-position switches are generated, so the list runs 1, 6, 9, 2, 3, 4, 5, 7, 8:
    // look entries up by sw, not by index.
    for (int sw : {2, 3, 4, 5, 7, 8})
        out.push_back({sw, {p(sw, 1), p(sw, 2)},
                       {{QStringLiteral("Pictureb%1%2").arg(sw).arg(1)}, {QStringLiteral("Pictureb%1%2").arg(sw).arg(2)}}});
    return out;
}

struct Bench {
    explicit Bench(short reviewMode = 0, std::uint64_t seed = 20261231) : random(seed)
    {
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        form = std::make_unique<FormResearch>(bench, shell, random);
        form->ReviewMode = reviewMode;
        // Samples the model while the sound is being asked for, which shows whether the clicked
        // switch had already moved by then.
        form->sound = [this](const QString& file) {
            sounds << file;
            positionsAtSound.push_back(bench.Position(clicked));
        };
        form->onPowerOn = [this] {
            ++powerOns;
            supplyAtPowerOn = bench.SupplyVoltage;
        };
        form->onPowerOff = [this] { ++powerOffs; };
        form->onTablePress = [this](int n) { tables.push_back(n); };
        form->show();
        QCoreApplication::processEvents();
    }

    template <class T = QWidget>
    T* child(const QString& name) const
    {
        T* w = form->findChild<T*>(name);
        if (!w) throw std::runtime_error("no control " + name.toStdString());
        return w;
    }
    lab::PictureStack* stack(int sw) const { return child<lab::PictureStack>(QStringLiteral("SA%1").arg(sw)); }
    void click(int sw)
    {
        // Stored before the click, because the sound hook reads it while the click is being
        // handled.
        clicked = sw;
        lab::testinput::clickMiddle(stack(sw)->visiblePicture());
    }
    void setSwitch(int sw, int position)
    {
        // Relies on clicks stepping round the positions. Five tries are enough for the
        // four-position switch, where 2 back to 1 takes three; a switch already in place gets no
        // click and makes no sound.
        for (int guard = 0; guard < 5 && bench.Position(sw) != position; ++guard) click(sw);
        if (bench.Position(sw) != position) throw std::runtime_error("switch did not reach its position");
    }
    void press(const QString& name) { lab::testinput::clickMiddle(child<QWidget>(name)); }
    void powerOn() { setSwitch(7, 1); }

    lab::SeededRandom random;
    AM_Module bench;
    lab::Shell shell;
    // Declared after the source, model and shell handed to its constructor, so it is destroyed
    // before them.
    std::unique_ptr<FormResearch> form;
    int ended = 0, powerOns = 0, powerOffs = 0, clicked = 0;
    // Stays at -1 until the power-on hook has run.
    float supplyAtPowerOn = -1;
    QStringList sounds;
    std::vector<int> positionsAtSound;
    std::vector<int> tables;
};

}  // namespace envdetectors::formtest
