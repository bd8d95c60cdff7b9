#pragma once
// A bench form as its tests drive it: controls by name (a missing one throws),
// the switch pictures and schematic fragments per position, and the checks
// built on them. A test fixture derives from BenchFormControls<Fixture> and
// has `form` (the form) and `bench` (its state, with Position(sw)).
#include "platform/testsupport/InputEvents.h"

#include <QAction>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace lab::benchtest {

struct SwitchPictures {
    int sw;
    std::vector<int> pictures;                // switch picture of position 1, 2, …
    std::vector<std::vector<int>> fragments;  // fragments of position 1, 2, …
};

template <class Fixture>
class BenchFormControls {
public:
    explicit BenchFormControls(const std::vector<SwitchPictures>& switches) : switches_(switches) {}

    template <class T>
    T* child(const QString& name) const
    {
        T* w = self().form->template findChild<T*>(name);
        if (!w) throw std::runtime_error("no control " + name.toStdString());
        return w;
    }
    QWidget* picture(int n) const { return child<QWidget>(QStringLiteral("Picture%1").arg(n)); }
    QPushButton* command(int n) const { return child<QPushButton>(QStringLiteral("Command(%1)").arg(n)); }
    QAction* action(const QString& name) const { return child<QAction>(name); }

    // The picture switch sw shows now (by the model's position).
    QWidget* shownPicture(int sw) const
    {
        const SwitchPictures& s = switches_[size_t(sw - 1)];
        return picture(s.pictures[size_t(self().bench.Position(sw) - 1)]);
    }
    void click(int sw) { lab::testinput::clickMiddle(shownPicture(sw)); }
    // Clicks switch sw until it shows position p (at most one round).
    void setSwitch(int sw, int p)
    {
        for (int guard = 0; guard < 5 && self().bench.Position(sw) != p; ++guard) click(sw);
        if (self().bench.Position(sw) != p) throw std::runtime_error("switch did not reach its position");
    }
    void pressRow(const char* row, int index)
    {
        lab::testinput::clickMiddle(child<QWidget>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(row)).arg(index)));
    }

    // The table buttons 1..count that are enabled.
    std::set<int> enabledCommands(int count) const
    {
        std::set<int> on;
        for (int n = 1; n <= count; ++n)
            if (command(n)->isEnabled()) on.insert(n);
        return on;
    }

    // Exactly the pictures of position p of switch sw are shown, on the bench and in the schematic.
    void expectShows(int sw, int p) const
    {
        const SwitchPictures& s = switches_[size_t(sw - 1)];
        for (size_t i = 0; i < s.pictures.size(); ++i) {
            const bool current = int(i) + 1 == p;
            EXPECT_EQ(picture(s.pictures[i])->isVisible(), current) << "SA" << sw << " picture " << s.pictures[i];
            for (int f : s.fragments[i])
                EXPECT_EQ(self().form->isFragmentVisible(f), current) << "SA" << sw << " fragment " << f;
        }
    }

private:
    const Fixture& self() const { return static_cast<const Fixture&>(*this); }
    const std::vector<SwitchPictures>& switches_;
};

}  // namespace lab::benchtest
