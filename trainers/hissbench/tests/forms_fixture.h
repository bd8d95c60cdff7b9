#pragma once
// The bench form driven as the student drives it: clicks on its pictures and
// label buttons, keys typed into its boxes, readings taken from its displays.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/hissbench/forms/FormResearch.h"
#include "trainers/hissbench/model/NoiseBench.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace hissbench::formtest {

using lab::testinput::pressMiddle;
using lab::testinput::releaseMiddle;
using lab::testinput::typeKeys;

inline void clickWidget(QWidget* w) {
    ASSERT_NE(w, nullptr);
    lab::testinput::clickMiddle(w);
}

// A display's number, whatever the decimal separator.
inline double number(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// The program's pieces as a test holds them, and the student's hands on the
// bench form once it is made.
class BenchHands {
protected:
    explicit BenchHands(std::uint64_t seed) : random(seed) {}

    template <class T>
    T* child(const QString& name) const {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QWidget* widget(const QString& name) const { return child<QWidget>(name); }
    QString caption(const QString& label) const { return child<lab::LabLabel>(label)->caption(); }
    lab::TextCell* box(const QString& name) const { return child<lab::TextCell>(name); }
    lab::Knob* knob(const QString& name) const { return child<lab::Knob>(name); }
    lab::LabScrollBar* bar(const QString& name) const { return child<lab::LabScrollBar>(name); }
    bool looksPressed(const QString& button) const {
        return lab::ButtonRow::looksPressed(child<lab::LabLabel>(button));
    }
    void click(const QString& name) { clickWidget(widget(name)); }
    // The menu item with that objectName.
    void menu(const QString& name) {
        QAction* a = form->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->trigger();
    }
    // Shows a resistor's entry box as the student does (a click on its value) and types.
    void typeResistor(const QString& valueLabel, const QString& entry, const QString& keys) {
        click(valueLabel);
        lab::TextCell* b = box(entry);
        b->selectAll();
        typeKeys(b, keys);
    }
    // The digital instrument on "мкВ": the reading in µV.
    double readMicrovolts() {
        if (!widget(QStringLiteral("Picture31"))->isVisible()) menu(QStringLiteral("MnuЦифровой"));
        click(QStringLiteral("LabelDigVoltmeter(1)"));
        return number(caption(QStringLiteral("Label22")));
    }
    // Switch sw (1..3) clicked until it is at position p.
    void setSwitch(int sw, int p) {
        auto* stack = child<lab::PictureStack>(QStringLiteral("SA%1").arg(sw));
        for (int guard = 0; guard < 3 && stack->position() != p; ++guard)
            clickWidget(stack->visiblePicture());
        ASSERT_EQ(stack->position(), p);
    }

    lab::SeededRandom random;
    bool ended = false;
    lab::Shell shell{shellTexts(), [this] { ended = true; }};
    NoiseBench bench;
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<FormResearch> form;
};

// A loaded bench form for each test.
class BenchTest : public ::testing::Test, protected BenchHands {
protected:
    BenchTest() : BenchHands(20261231) {}
    void SetUp() override {
        QCoreApplication::setApplicationName(QStringLiteral("hissbench"));
        configure(bench);
        form = std::make_unique<FormResearch>(bench, random, shell);
        form->load();
    }
    void TearDown() override { form.reset(); }

    // Before the form loads (the student's name, say).
    virtual void configure(NoiseBench&) {}
};

}  // namespace hissbench::formtest
