// The shared check that every caption and value of a window is shown whole
// (platform/testsupport/LabelFit.h): each fault it exists to find, made on a
// small window, and the same window without the fault passing.
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace lab {
namespace {

// A bare 400 x 300 window. Controls are made with root or a child of it as parent, so Qt deletes
// them with it and the tests free nothing.
struct Window {
    QWidget root;
    Window() { root.resize(400, 300); }
    LabLabel* label(const QString& name, const QString& text, QRect at, bool border = false) {
        auto* l = new LabLabel(name, &root);
        l->setCaption(text);
        l->setBorderStyle(border ? 1 : 0);
        l->setGeometry(at);
        return l;
    }
    // One problem per line, and an empty string when there is none, which is what the tests
    // compare with.
    QString problems(const std::vector<testfit::Widest>& widest = {}) {
        return testfit::wholeTextProblems(&root, widest).join(QStringLiteral("\n"));
    }
};

TEST(WholeText, AClearWindowHasNoProblem) {
    Window w;
    w.label("Caption", "Таблица 1", {10, 10, 120, 20});
    w.label("Cell", "12,5", {10, 40, 60, 22}, true);
    auto* frame = new LabFrame("Frame1", "Частота", &w.root);
    frame->setGeometry(150, 10, 200, 100);
    // A label inside a frame has coordinates relative to that frame, so this one lies at 160, 50
    // in the window.
    auto* inside = new LabLabel("Inside", frame);
    inside->setCaption("f, кГц");
    inside->setGeometry(10, 40, 80, 20);
    EXPECT_EQ(w.problems(), "");
}

TEST(WholeText, ABorderedCellKeepsAPixelToEachBorder) {
    Window w;
    const QFontMetrics fm(w.root.font());
    const int text = fm.horizontalAdvance("8888");
    // Room for the text and its border lines but not the pixel clear of them.
    w.label("Cell", "8888", {10, 10, text + 3, fm.height() + 6}, true)->setAlignmentVb(2);
    EXPECT_NE(w.problems(), "");
    // Four pixels are the least that passes: one of border and one of clearance on each side. The
    // three above fall one short.
    w.root.findChild<LabLabel*>("Cell")->resize(text + 4, fm.height() + 6);
    EXPECT_EQ(w.problems(), "");
}

TEST(WholeText, ACaptionCrossedByALineOrCoveredByAButtonIsFound) {
    Window w;
    w.label("Caption", "150…250", {10, 10, 120, 20});
    auto* line = new LabLine("Line1", &w.root);
    // Lines are placed in twips, 15 to a pixel, so this one runs at y 18 through a label that
    // spans y 10 to 30; the next, at y 40, clears it.
    line->setLineTwips(0, 15 * 18, 15 * 300, 15 * 18);  // through the text
    EXPECT_NE(w.problems().indexOf("Line1"), -1) << w.problems().toStdString();
    line->setLineTwips(0, 15 * 40, 15 * 300, 15 * 40);  // below it
    EXPECT_EQ(w.problems(), "");
    auto* b = new QPushButton("Таблица 4", &w.root);
    b->setObjectName("Command4");
    // Reaches from x -60 to 20, while the caption begins at x 10.
    b->setGeometry(-60, 5, 80, 30);  // over the first digit
    EXPECT_NE(w.problems().indexOf("covered by Command4"), -1) << w.problems().toStdString();
    b->move(200, 5);
    EXPECT_EQ(w.problems(), "");
}

TEST(WholeText, ACaptionRunningIntoTheRowBelowOrOutOfItsWindowIsFound) {
    Window w;
    // A long title wrapped onto a second line that the name row covers.
    w.label("Label1", "Отчёт по лабораторной работе. Часть 1", {10, 10, 120, 60});
    // Begins at y 28, inside the 60 pixels that Label1 takes from y 10.
    w.label("Label2", "Фамилия", {10, 28, 120, 20});
    EXPECT_NE(w.problems().indexOf("overlaps the text of Label2"), -1) << w.problems().toStdString();
    auto* l = w.root.findChild<LabLabel*>("Label1");
    // Without wrapping, adjustSize gives the title one line, which ends above Label2 once that
    // stands at y 40.
    l->setWordWrap(false);
    l->adjustSize();
    l->move(10, 5);
    w.root.findChild<LabLabel*>("Label2")->move(10, 40);
    EXPECT_EQ(w.problems(), "");
    l->move(390, 5);
    EXPECT_NE(w.problems().indexOf("outside"), -1);
}

TEST(WholeText, AFrameBelowItsWindowAndAFrameCaptionWiderThanItsFrameAreFound) {
    Window w;
    auto* frame = new LabFrame("Frame1", "Таблица 4.3. Детекторная характеристика", &w.root);
    // Ends at y 350 in a window 300 high. The resize below brings the end to 290 but leaves only
    // 60 pixels for the caption, so each step shows one fault.
    frame->setGeometry(10, 200, 380, 150);
    EXPECT_NE(w.problems().indexOf("Frame1 at"), -1) << w.problems().toStdString();
    frame->resize(60, 90);
    EXPECT_NE(w.problems().indexOf("needs"), -1) << w.problems().toStdString();
    frame->resize(380, 90);
    EXPECT_EQ(w.problems(), "");
}

TEST(WholeText, AValueIsCheckedAtTheWidestTextOfTheTableAndRestored) {
    Window w;
    auto* cell = new TextCell("Text_U(1)", &w.root);
    cell->setGeometry(10, 10, 50, 24);
    cell->setText("1");
    int changes = 0;
    // Counts change notices: the check tries the widest texts in the real controls, and neither
    // the trial nor the restoring may look like typing to the cell's handler.
    cell->onChange = [&] { ++changes; };
    auto* value = w.label("Label_U(1)", "", {10, 50, 40, 20}, true);
    EXPECT_EQ(w.problems({{"Text_U(*)", "12"}, {"Label_U(*)", "1,5"}}), "");
    const QString wide = w.problems({{"Text_U(*)", "-12345,678"}, {"Label_U(*)", "-12345,678"}});
    EXPECT_NE(wide.indexOf("Text_U(1)"), -1) << wide.toStdString();
    EXPECT_NE(wide.indexOf("Label_U(1)"), -1) << wide.toStdString();
    EXPECT_EQ(cell->text(), "1");
    EXPECT_EQ(value->text(), "");
    EXPECT_EQ(changes, 0);
    // A pattern that matches no control is itself a problem; otherwise a renamed control would
    // silently drop out of the check.
    EXPECT_NE(w.problems({{"Nothing*", "1"}}).indexOf("no such control"), -1);
}

TEST(WholeText, AButtonCaptionWiderThanItsButtonIsFound) {
    Window w;
    auto* b = new QPushButton("Посмотреть  часть 1 отчёта", &w.root);
    b->setObjectName("Command4");
    b->setGeometry(10, 10, 80, 33);
    EXPECT_NE(w.problems().indexOf("Command4"), -1);
    auto* wrap = new WrappingButton("Посмотреть  часть 2 отчёта", &w.root);
    wrap->setObjectName("Command3");
    wrap->setGeometry(10, 60, 140, 33);
    // Only the plain button is widened; the wrapping one passes at its 140 pixels.
    b->resize(220, 33);
    EXPECT_EQ(w.problems(), "");
}

}  // namespace
}  // namespace lab
