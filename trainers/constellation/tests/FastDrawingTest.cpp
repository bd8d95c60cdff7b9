// The window as it draws, against the same window drawn plainly
// (Form1::drawPlain): the same student actions on both, and after each one
// the picture box, the stream box, both lists and the whole window as it
// is on screen are the same pixel for pixel.  Run again on a screen of
// twice the pixel density (constellation_tests_scaled).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "platform/testsupport/Repaints.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "trainers/constellation/forms/Form1.h"

namespace {

using constellation::Form1;

struct Window {
    explicit Window(bool plain) : random(7), form(random) {
        if (plain) form.drawPlain();
        form.show();
        lab::deliverRepaints();
    }
    template <class T = QWidget>
    T* child(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    // What the student sees of the window: its backing store as painted,
    // event by event.
    QImage onScreen() {
        QWindow* w = form.windowHandle();
        if (w == nullptr || w->screen() == nullptr) return {};
        return w->screen()->grabWindow(w->winId()).toImage();
    }

    lab::SeededRandom random;
    Form1 form;
};

struct Step {
    std::string what;
    std::function<void(Window&)> act;
};

void chooseBits(Window& w, int k) {
    auto* combo = w.child<QComboBox>("Combo1");
    combo->setCurrentText(QString::number(k));
    w.form.Combo1_Click();
}

void randomData(Window& w, const char* length) {
    w.child<lab::TextCell>("Text2")->setText(QString::fromLatin1(length));
    w.form.Command1_Click();
}

// The steps of one set-up: a size, random data, the ordered data with its
// energy and normalisation, noise runs again and at another slider value,
// rows chosen (near and far, so the lists and the stream scroll), the
// blinking, and back to the ordered picture of the same size.
std::vector<Step> stepsFor(int k, const char* length) {
    std::vector<Step> steps = {
        {"size", [k](Window& w) { chooseBits(w, k); }},
        {"random data", [length](Window& w) { randomData(w, length); }},
        {"random noise again", [](Window& w) { w.form.Command4_Click(); }},
        {"ordered data", [](Window& w) { w.form.Command2_Click(); }},
        {"mean energy", [](Window& w) { w.form.Command3_Click(); }},
        {"normalised", [](Window& w) { w.form.Command4_Click(); }},
        {"noise again", [](Window& w) { w.form.Command4_Click(); }},
        {"slider", [](Window& w) { w.child<lab::LabScrollBar>("HScroll1")->setValue(120); }},
        {"noise at the new slider", [](Window& w) { w.form.Command4_Click(); }},
    };
    std::vector<int> rows = {1, 2, 3, 40, 200, 7};
    // row after row: the lists and the stream scroll a row at a time
    for (int row = 41; row <= 64; ++row) rows.push_back(row);
    for (int row : rows) {
        steps.push_back({"symbol row " + std::to_string(row), [row](Window& w) {
                             auto* list = w.child<QListWidget>("List1");
                             if (row < list->count()) list->setCurrentRow(row);
                         }});
    }
    steps.push_back({"coefficient row 5", [](Window& w) {
                         auto* list = w.child<QListWidget>("List2");
                         if (5 < list->count()) list->setCurrentRow(5);
                     }});
    steps.push_back({"blink off", [](Window& w) { w.form.Timer1_Timer(); }});
    steps.push_back({"blink on", [](Window& w) { w.form.Timer1_Timer(); }});
    steps.push_back({"ordered data again", [](Window& w) { w.form.Command2_Click(); }});
    steps.push_back({"normalised again", [](Window& w) {
                         w.form.Command3_Click();
                         w.form.Command4_Click();
                     }});
    return steps;
}

TEST(FastDrawing, EveryStepDrawsThePixelsOfThePlainWindow) {
    lab::MessageBoxRecorder boxes;
    Window fast(false), plain(true);
    struct SetUp {
        int k;
        const char* length;
    };
    // The last size comes back to the first: the pictures kept for it are
    // used again.
    const SetUp setUps[] = {{4, "64"}, {1, "40"}, {2, "400"}, {6, "1800"}, {10, "3000"}, {4, "64"}};
    for (const SetUp& s : setUps) {
        for (const Step& step : stepsFor(s.k, s.length)) {
            const std::string where = std::to_string(s.k) + " bits, " + step.what;
            for (Window* w : {&fast, &plain}) {
                step.act(*w);
                // The blinking is stepped by hand, never by the clock.
                w->form.findChild<QTimer*>("Timer1")->stop();
            }
            lab::deliverRepaints();
            ASSERT_EQ(fast.child<lab::Canvas>("Picture1")->image(), plain.child<lab::Canvas>("Picture1")->image())
                << where;
            for (const char* name : {"Text3", "List1", "List2"}) {
                EXPECT_EQ(fast.child(name)->grab().toImage(), plain.child(name)->grab().toImage())
                    << where << ": " << name;
            }
            const QImage screen = fast.onScreen();
            ASSERT_FALSE(screen.isNull());
            EXPECT_EQ(screen, plain.onScreen()) << where << ": the window on screen";
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The stream box keeps its fixed direction and its kept layout through new
// streams: without them every selection lays out the whole stream again.
TEST(FastDrawing, TheStreamBoxKeepsItsLayoutThroughNewStreams) {
    lab::MessageBoxRecorder boxes;
    Window w(false);
    auto* text3 = w.child<QPlainTextEdit>("Text3");
    const auto check = [&](const char* where) {
        EXPECT_EQ(text3->document()->defaultTextOption().textDirection(), Qt::LeftToRight) << where;
        for (QTextBlock b = text3->document()->begin(); b.isValid(); b = b.next()) {
            ASSERT_NE(b.layout(), nullptr) << where;
            EXPECT_TRUE(b.layout()->cacheEnabled()) << where;
        }
    };
    chooseBits(w, 6);
    w.form.Command2_Click();
    check("ordered data");
    randomData(w, "600");
    check("random data");
    EXPECT_EQ(text3->toPlainText().size(), 1200);
    w.child<QListWidget>("List1")->setCurrentRow(3);
    EXPECT_EQ(text3->textCursor().selectionStart(), 36);
    EXPECT_EQ(text3->textCursor().selectionEnd(), 48);
}

}  // namespace
