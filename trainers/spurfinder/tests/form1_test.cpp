/*
 * Drives Form1 through real widget signals and synthetic mouse events, then checks captions,
 * scroll bars, painted pixels and saved files. The fixture gives the form a SpurState that the
 * tests also read and change, so a value can be followed from a bar through "Расчёт" to a label or
 * a line. The bars count in hundredths of a window unit. Pointer positions come from the plot
 * scale in that state, so a test calculates first and then hovers or drags. calculations() tells
 * whether an action redrew, and the message box recorder stands in for the user's answers.
 */
#include "platform/core/VbRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/VbColor.h"
#include "shell/core/Validation.h"
#include "trainers/spurfinder/forms/Form1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace {

using namespace spurfinder;

// The source holds Cyrillic captions as UTF-8 bytes, so they are decoded as UTF-8 before they are
// compared with a QString.
QString q(const char* s) { return QString::fromUtf8(s); }

// Form1 over the main window's limits n = 1, m = 1.
struct Form1Fixture : testing::Test {
    // Stands before the form because the form keeps working on this same object: tests change the
    // limits after construction and read the plot scale back. Members are destroyed in reverse
    // order, so the form goes before the state it uses.
    SpurState state;
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;

    // The limits are small so that the results can be checked by hand: n = 1 and m = 1 store
    // 2·1·(1 + 1) = 4 frequencies. Tests that need more raise the limits in the state before they
    // calculate.
    void SetUp() override
    {
        state.SignalHarmonicCount = 1;
        state.LoHarmonicCount = 1;
        form = std::make_unique<Form1>(state);
        form->load();
        form->show();
    }

    // A mouse event on Picture6 at (x, y) twips, as the user's hand makes it.
    void mouse(QEvent::Type type, Qt::MouseButton button, double x, double y = 3000)
    {
        // toPixels counts from the drawing area, while a mouse event counts from the widget's
        // corner, so the offset of the client area is added.
        const QPointF at = form->Picture6->toPixels(x, y) + form->Picture6->clientRect().topLeft();
        // Qt reports the buttons still held after the event, so a release carries none. A move
        // with NoButton is a plain hover, and a move with LeftButton is part of a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, form->Picture6->mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the form has already reacted when the next line checks
        // it.
        QApplication::sendEvent(form->Picture6, &e);
    }
    // The pointer's x over a window value of the last "Расчёт".
    double xOf(float value) const { return ToPixelX(state.AffectedPlot, value); }
    // Positions are worked out on the scale in force when the drag starts. After a zoom the same
    // value lies at another x, so from and to are given as window values and not as twips.
    void drag(float from, float to)
    {
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, xOf(from));
        mouse(QEvent::MouseMove, Qt::LeftButton, (xOf(from) + xOf(to)) / 2);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, xOf(to));
    }
    void rightClick(double x = 5000)
    {
        mouse(QEvent::MouseButtonPress, Qt::RightButton, x);
        mouse(QEvent::MouseButtonRelease, Qt::RightButton, x);
    }
    // The height 3000 is well inside the plot, so the readout does not have to be raised from the
    // bottom edge.
    void hover(float value) { mouse(QEvent::MouseMove, Qt::NoButton, xOf(value), 3000); }
    // The window 0 … end with Fг.н, then "Расчёт".
    void calculate(int end, int h3)
    {
        // Moving the bars only updates captions and limits; the click does the calculation.
        // HScroll1 is left alone, so the window starts at 0 unless the test moved it, and end has
        // to lie above that start.
        form->HScroll3->setValue(h3);
        form->HScroll2->setValue(end);
        form->Command1->click();
    }
    // Replaces each point in the text, so it suits numbers and not captions that contain other
    // points.
    QString fmt(const char* text) const { return q(text).replace('.', QChar(state.DecimalSeparator)); }
    // Label14's place in twips of the picture's drawing area.
    QRect readoutPlace() const
    {
        return lab::twipsGeometry(form->Label14).translated(-lab::pixelsToTwips(form->Picture6->clientRect().x()),
                                                            -lab::pixelsToTwips(form->Picture6->clientRect().y()));
    }
};

TEST_F(Form1Fixture, ControlsStandAtTheirPlacesInTheirDesignState)
{
    EXPECT_EQ(form->windowTitle(), q("Поражённые частоты"));
    const struct {
        const char* name;
        QRect twips;
    } placed[] = {
        {"Picture6", {150, 120, 13845, 7425}},
        {"HScroll1", {120, 8070, 1800, 285}},
        {"HScroll2", {120, 8910, 1800, 285}},
        {"HScroll3", {120, 9750, 1800, 285}},
    };
    for (const auto& p : placed) {
        auto* w = form->findChild<QWidget*>(q(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        const QRect g = lab::twipsGeometry(w);
        // At 96 dpi one pixel is 15 twips, so a place may be off by one pixel of rounding and no
        // more.
        EXPECT_NEAR(g.x(), p.twips.x(), 15) << p.name;
        EXPECT_NEAR(g.y(), p.twips.y(), 15) << p.name;
        EXPECT_NEAR(g.width(), p.twips.width(), 15) << p.name;
        EXPECT_NEAR(g.height(), p.twips.height(), 15) << p.name;
    }
    for (const char* name : {"Label14", "Label7", "Label2", "Label3", "Label4", "Label5", "Label6", "Label11",
                             "Label10", "Label8", "Frame3", "Check1", "Option2(1)", "Option2(2)", "Label12", "Text7",
                             "Label15", "Frame1", "Label16", "Label17", "Label20", "Frame2", "Label18", "Label13",
                             "Command1", "Label9", "Label1"})
        EXPECT_NE(form->findChild<QWidget*>(q(name)), nullptr) << name;
    EXPECT_NE(form->findChild<QAction*>(q("NGr")), nullptr);
    EXPECT_NE(form->findChild<QAction*>(q("NReturn")), nullptr);

    EXPECT_EQ(form->Label3->caption(), fmt("= 0.000"));
    EXPECT_EQ(form->Label6->caption(), fmt("= 0.020"));
    EXPECT_EQ(form->Label8->caption(), fmt("= 0.000"));
    EXPECT_TRUE(form->Option2[1]->value());
    EXPECT_FALSE(form->Text7->isEnabled());
    EXPECT_EQ(form->Text7->text(), q("1"));
    EXPECT_TRUE(form->Label15->isHidden());
    EXPECT_TRUE(form->Label14->isHidden());
    EXPECT_EQ(form->Label18->caption(), q("Частота Fг = 0"));
    EXPECT_EQ(form->Command1->toolTip(), q("Все пересчитать"));
    // The list keeps one closing entry after the frequencies, so a size of 1 means that nothing is
    // stored.
    EXPECT_EQ(state.AffectedFrequencies.size(), 1u);
    EXPECT_EQ(form->calculations(), 0);  // nothing is drawn at load
}

// Every caption is read whole: fixed labels hold their (wrapped) text, the
// labels that size themselves stay inside their frame, buttons and frame
// titles fit; at the start, and with the largest counts and a long Fг.
TEST_F(Form1Fixture, CaptionsAreNotCutOff)
{
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const lab::LabLabel* l : form->findChildren<lab::LabLabel*>()) {
            // Label15 is skipped on the first two passes because it is hidden in the normalised
            // mode; the last pass, made after the mode switch, measures it.
            if (l->caption().isEmpty() || l->isHidden())
                continue;
            SCOPED_TRACE(l->objectName().toStdString());
            const QFontMetrics fm(l->font());
            if (l->autoSize()) {
                EXPECT_GE(l->width(), fm.horizontalAdvance(l->caption()));
                EXPECT_GE(l->x(), 0);
                EXPECT_LE(l->x() + l->width(), l->parentWidget()->width());
            } else {
                // The text is wrapped at the label's own width in a rectangle of ample height, so
                // the result tells how high the label must be. A single word wider than the label
                // shows up as too great a width.
                const QRect used =
                    fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->caption());
                EXPECT_LE(used.width(), l->width());
                EXPECT_LE(used.height(), l->height());
            }
        }
        for (const QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty())
                continue;
            SCOPED_TRACE(b->objectName().toStdString());
            // Room beside the text in pixels: a push button needs only its margins, while check
            // boxes and option buttons also draw their mark there.
            const int indicator = qobject_cast<const QPushButton*>(b) ? 8 : 20;
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + indicator, b->width());
        }
        for (const lab::LabFrame* f : form->findChildren<lab::LabFrame*>())
            EXPECT_LE(QFontMetrics(f->font()).horizontalAdvance(f->title()) + 10, f->width())
                << f->objectName().toStdString();
    };
    check("at the start");
    state.SignalHarmonicCount = 9;
    state.LoHarmonicCount = 9;
    // With Fг.н = 0 both values of a pair equal 1/n. That gives 2·9·10 = 180 values, of which only
    // 9 are distinct, so 171 are repeats.
    calculate(10000, 0);  // 180 stored, 171 repeats
    EXPECT_EQ(form->Label20->caption(), q("Повторяющихся комбинаций  171"));
    check("the largest counts");
    form->Option2[2]->setValue(true);
    // The text is set after the option, because switching the mode puts Text7 back to 1. The
    // caption below then reads 99.99·465 = 46495.35.
    form->Text7->setText(q("465"));
    calculate(10000, 9999);
    EXPECT_EQ(form->Label18->caption(), q("Частота Fг =  46495.35 кГц"));
    check("a long Fг");
}

// The two window bars hold each other apart, while dragged as well as on a change.
TEST_F(Form1Fixture, WindowBarsKeepTheStartBelowTheEnd)
{
    form->HScroll1->setValue(50);  // beyond the designer's end 0.02
    // A start of 50 raises the lowest end to 51, and the end, which stood at 2, is pushed up with
    // it. The start's own maximum then follows the new end: 51 − 1 = 50.
    EXPECT_EQ(form->HScroll2->min(), 51);
    EXPECT_EQ(form->HScroll2->value(), 51);
    EXPECT_EQ(form->HScroll1->max(), 50);
    EXPECT_EQ(form->Label3->caption(), fmt("= 0.500"));
    EXPECT_EQ(form->Label6->caption(), fmt("= 0.510"));
    form->HScroll2->dragTo(10000, false);  // the thumb still held
    EXPECT_EQ(form->HScroll1->max(), 9999);
    EXPECT_EQ(form->Label6->caption(), fmt("= 100.000"));
    form->HScroll1->dragTo(9999, false);
    // At the top of the bar the minimum stops at 9999 and does not become 10000, as
    // WindowEndMinimum(9999, 10000) gives it.
    EXPECT_EQ(form->HScroll2->min(), 9999);
    EXPECT_FLOAT_EQ(state.AffectedPlot.ScaleXMin, 99.99f);
    form->HScroll3->dragTo(35, false);
    EXPECT_EQ(form->Label8->caption(), fmt("= 0.350"));
    EXPECT_FLOAT_EQ(state.LoFrequencyNorm, 0.35f);
    EXPECT_EQ(form->Label18->caption(), q("Частота Fг = 0"));  // left as it was
    EXPECT_EQ(form->calculations(), 0);  // no bar redraws
}

// Before the first "Расчёт" the picture has no scale: the mouse does nothing.
TEST_F(Form1Fixture, MouseOverTheEmptyPictureDoesNothing)
{
    // The readout is switched on and the bars are moved off their design values, so that only the
    // missing scale can keep the label hidden and a zoom by mistake would show in the bars.
    form->Check1->setValue(lab::vbChecked);
    form->HScroll1->setValue(5);
    form->HScroll2->setValue(50);
    rightClick();
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, 1000);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, 9000);
    mouse(QEvent::MouseMove, Qt::NoButton, 40);
    EXPECT_EQ(form->HScroll1->value(), 5);
    EXPECT_EQ(form->HScroll2->value(), 50);
    EXPECT_EQ(form->calculations(), 0);
    EXPECT_TRUE(form->Label14->isHidden());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1Fixture, CalculationCountsLabelsAndPaints)
{
    calculate(100, 35);  // 1, 1, 1.35, 0.65 in the window 0 … 1
    EXPECT_EQ(form->Label8->caption(), fmt("= 0.350"));
    EXPECT_EQ(form->Label6->caption(), fmt("= 1.000"));
    EXPECT_EQ(form->Label16->caption(), q(" 4"));
    EXPECT_EQ(form->Label17->caption(), q("Отображено 3"));
    EXPECT_EQ(form->Label20->caption(), q("Повторяющихся комбинаций  1"));
    EXPECT_EQ(form->Label18->caption(), q("Частота Fг =  .35"));
    // The counts size themselves to their text, so they have to be centred in Frame1 again when
    // the text changes. The tolerance of 30 twips is two pixels.
    for (lab::LabLabel* l : {form->Label16, form->Label17, form->Label20}) {
        const QRect g = lab::twipsGeometry(l);
        EXPECT_NEAR(g.x() + g.width() / 2.0, lab::twipsGeometry(form->Frame1).width() / 2.0, 30);
    }
    const QImage img = form->Picture6->image();
    const auto colourAt = [&](double x, double y) {
        const QPointF p = form->Picture6->toPixels(x, y);
        return img.pixelColor(int(std::lround(p.x())), int(std::lround(p.y())));
    };
    // The line of 0.65 rises from the bottom at 7425 to about 2431, since its height is 1.345 of
    // the scale's 2, so y = 5000 lies on it. The marker reaches up to about 557, so y = 2000 lies
    // on that.
    EXPECT_EQ(colourAt(xOf(0.65f), 5000), lab::qbColor(6));     // the line of 0.65
    EXPECT_EQ(colourAt(xOf(0.35f), 2000), lab::qbColor(12));    // the Fг.н marker
    // 0.55 lies halfway between the grid lines at 0.5 and 0.6, and y = 5000 between two horizontal
    // ones, so the background shows.
    EXPECT_EQ(colourAt(xOf(0.55f), 5000), QColor(Qt::white));   // no line at 0.55
}

TEST_F(Form1Fixture, DragZoomsAndRightClickShowsUpToTheLargestFrequency)
{
    calculate(100, 35);
    drag(0.5f, 0.8f);
    EXPECT_EQ(form->HScroll1->value(), 50);
    EXPECT_EQ(form->HScroll2->value(), 80);
    // One calculation comes from the button and one from the zoom when the mouse is released.
    EXPECT_EQ(form->calculations(), 2);
    EXPECT_EQ(form->Label3->caption(), fmt("= 0.500"));
    EXPECT_EQ(form->Label17->caption(), q("Отображено 1"));  // 0.65

    // Neither a drag to the left nor a press and release on one spot may zoom: the bars and the
    // count stay as they were.
    drag(0.7f, 0.6f);  // to the left
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, 4000);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, 4000);  // a click
    EXPECT_EQ(form->HScroll1->value(), 50);
    EXPECT_EQ(form->HScroll2->value(), 80);
    EXPECT_EQ(form->calculations(), 2);

    rightClick();
    EXPECT_EQ(form->HScroll1->value(), 0);
    // The largest value 1.35 is rounded to the whole number 1, and the bar takes 1·100.
    EXPECT_EQ(form->HScroll2->value(), 100);  // LargestAffected 1: 1.35 stays outside
    EXPECT_EQ(form->calculations(), 3);
    EXPECT_EQ(form->Label17->caption(), q("Отображено 3"));
}

// Zooms that the bars could not take are held at the bars' ends.
TEST_F(Form1Fixture, ZoomsStayWithinTheScrollBars)
{
    state.LoHarmonicCount = 9;
    calculate(10000, 10000);  // window 0 … 100, Fг.н = 100: the largest frequency is 901
    rightClick();
    // 901 would need a bar value of 90100, so the end is held at the bar's maximum.
    EXPECT_EQ(form->HScroll2->value(), 10000);
    EXPECT_EQ(form->calculations(), 2);

    mouse(QEvent::MouseButtonPress, Qt::LeftButton, xOf(50));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, 13845 + 600);  // beyond the picture
    EXPECT_EQ(form->HScroll1->value(), 5000);
    EXPECT_EQ(form->HScroll2->value(), 10000);

    // The start goes first. It still stands at 5000 from the zoom, which keeps the end at 5001 or
    // more, so an end of 36 could not be set before it.
    form->HScroll1->setValue(35);
    form->HScroll2->setValue(36);
    form->Command1->click();
    drag(0.3502f, 0.3504f);  // both ends round to 35 hundredths
    EXPECT_EQ(form->HScroll1->value(), 35);
    // The end also rounds to 35, but it may not fall below start + 1, so it stays at 36 and the
    // window keeps its width.
    EXPECT_EQ(form->HScroll2->value(), 36);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1Fixture, ReadoutOfTheLineUnderThePointer)
{
    calculate(100, 35);
    hover(1.0f);
    EXPECT_TRUE(form->Label14->isHidden());  // Check1 not ticked
    form->Check1->setValue(lab::vbChecked);
    hover(0.35f);
    EXPECT_TRUE(form->Label14->isHidden());  // the normalised mode has no Fг.н readout
    hover(0.65f);
    ASSERT_FALSE(form->Label14->isHidden());
    EXPECT_EQ(form->Label14->caption(), q("(Fпч-1Fг)/1; "));
    QRect g = readoutPlace();
    EXPECT_NEAR(g.x() + g.width(), xOf(0.65f) - 50, 15);  // left of the pointer in the right half
    EXPECT_NEAR(g.y(), 3000, 15);
    form->HScroll2->setValue(200);
    form->Command1->click();  // window 0 … 2: 0.65 in the left half
    hover(0.65f);
    EXPECT_NEAR(readoutPlace().x(), xOf(0.65f) + 250, 15);
    hover(1.0f);
    // With m = 0 the sum and the difference are the same value, so 1 is stored twice and the
    // readout names both entries.
    EXPECT_EQ(form->Label14->caption(), q("Fпч/1; Fпч/1; "));
    mouse(QEvent::MouseMove, Qt::NoButton, xOf(1.0f), 7400);
    g = readoutPlace();
    // At y = 7400 a label beside the pointer would hang below the plot, so it is raised until its
    // foot stands on 7425.
    EXPECT_NEAR(g.y() + g.height(), 7425, 15);  // kept above the plot's bottom
    hover(0.8f);
    EXPECT_TRUE(form->Label14->isHidden());

    form->Option2[2]->setValue(true);
    EXPECT_TRUE(form->Text7->isEnabled());
    EXPECT_FALSE(form->Label15->isHidden());
    form->Text7->setText(q("465"));
    hover(0.65f);
    // The frequency under the pointer is multiplied by what Text7 holds now, 0.65·465 = 302.25;
    // the test presses "Расчёт" no further time.
    EXPECT_EQ(form->Label14->caption(), fmt("302.2500 кГц"));
    hover(0.35f);
    EXPECT_EQ(form->Label14->caption(), fmt("162.7500 кГц"));  // the Fг.н marker
}

TEST_F(Form1Fixture, IntermediateFrequencyEntryFallsBackToOne)
{
    form->Option2[2]->setValue(true);
    const struct {
        const char* typed;
        std::string message;  // "" none
        const char* text;
    } cases[] = {
        {"465", "", "465"},
        {"4x", lab::kNotNumericMessage, "1"},
        {"20000", lab::outOfRangeMessage(0, 15000), "1"},
        {"-5", lab::kNotNumericMessage, "1"},
        {"", "", ""},
        {",5", "", ".5"},      // the comma becomes the point
        {" 465", "", " 465"},  // a blank only in the first place
        {"4 6", lab::kNotNumericMessage, "1"},
        {"15000.01", lab::outOfRangeMessage(0, 15000), "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared for each entry, so the count below belongs to this entry alone. Exactly one box
        // also means that putting the 1 back raises no second message.
        boxes.clear();
        form->Text7->setText(q(c.typed));
        EXPECT_EQ(form->Text7->text(), q(c.text));
        if (c.message.empty()) {
            EXPECT_EQ(boxes.count(), 0);
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QString::fromStdString(c.message));
            EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
        }
    }
    form->Text7->setText(q("465"));
    form->HScroll3->setValue(35);
    form->Option2[1]->setValue(true);  // the switch reads Text7, then resets it
    EXPECT_EQ(form->Label18->caption(), q("Частота Fг = .35"));
    EXPECT_EQ(form->Text7->text(), q("1"));
    // The text is filled in while the normalised mode is still on, so the switch finds 465 there:
    // 0.35·465 = 162.75. Were Text7 reset before it is read, the caption would show .35.
    form->Text7->setText(q("465"));
    form->Option2[2]->setValue(true);
    EXPECT_EQ(form->Label18->caption(), q("Частота Fг = 162.75 кГц"));
    EXPECT_EQ(form->Text7->text(), q("1"));
}

// The main window's plot scale is its own: this window neither reads nor moves it.
TEST_F(Form1Fixture, KeepsItsOwnPlotScale)
{
    state.ScaleXMin = 0.2f;
    state.ScaleXMax = 0.7f;
    state.PlotRight = 11225;
    // Goes through the actions that set this window's scale: a calculation, a zoom and a bar. The
    // last moves only the start, so the end 0.8 of the zoom remains.
    calculate(100, 35);
    drag(0.5f, 0.8f);
    form->HScroll1->setValue(10);
    EXPECT_EQ(state.ScaleXMin, 0.2f);
    EXPECT_EQ(state.ScaleXMax, 0.7f);
    EXPECT_EQ(state.PlotRight, 11225);
    EXPECT_FLOAT_EQ(state.AffectedPlot.ScaleXMin, 0.1f);
    EXPECT_FLOAT_EQ(state.AffectedPlot.ScaleXMax, 0.8f);
}

TEST_F(Form1Fixture, ReturnHidesAndHandsBack)
{
    int returned = 0;
    // The callback checks that the form is already hidden when it is called, so the caller can
    // show its own window at once.
    form->onReturn = [&] {
        EXPECT_TRUE(form->isHidden());
        ++returned;
    };
    calculate(100, 35);
    form->NReturn->trigger();
    EXPECT_EQ(returned, 1);
    form->show();  // shown again: nothing was reset
    EXPECT_EQ(form->Label16->caption(), q(" 4"));
    EXPECT_EQ(form->HScroll2->value(), 100);

    // A close asked by the desktop returns too; the form stays loaded.
    EXPECT_FALSE(form->close());
    // close() gave false because the form refuses the close event, hides itself and takes the same
    // way back as the menu item.
    EXPECT_EQ(returned, 2);
    EXPECT_TRUE(form->isHidden());
    EXPECT_FALSE(form->isUnloaded());
}

struct Form1SaveFixture : Form1Fixture {
    void SetUp() override
    {
        Form1Fixture::SetUp();
        // The folder is emptied before and after each test, since a picture left over would change
        // the number added to the next file name. Anything else kept in that folder is deleted
        // too.
        QDir(lab::picturesDir()).removeRecursively();
    }
    void TearDown() override { QDir(lab::picturesDir()).removeRecursively(); }
    QString path(const char* group, const char* file) const
    {
        return lab::picturesDir() + "/" + q(group) + "/" + q(file);
    }
};

// Red caption pixels in the top-left corner, where nothing else is drawn.
int captionPixels(const QImage& img, const lab::Canvas* c)
{
    // The captions start at x = 750 and y = 50, 250, 450 and 650. Starting at 800 leaves out the
    // red grid labels at x = 50. The window must also keep the red markers out of this corner.
    const QPointF a = c->toPixels(800, 60), b = c->toPixels(6000, 800);
    int red = 0;
    for (int y = int(a.y()); y < int(b.y()); ++y)
        for (int x = int(a.x()); x < int(b.x()); ++x) {
            const QColor px = img.pixelColor(x, y);
            // The bounds are loose so that the paler pixels at the edges of smoothed letters count
            // as well.
            red += px.red() > 160 && px.green() < 120 && px.blue() < 120;
        }
    return red;
}

TEST_F(Form1SaveFixture, SavesTheRecalculatedPictureWithItsCaptions)
{
    for (const char* answer : {"Фамилия", "Петров", "", "РТ-11"})  // the default and an empty answer are asked again
        boxes.answerInput(q(answer));
    // The window stays at its design 0 … 0.02, so the markers at 0.35 and 1 lie outside it and the
    // red pixels counted below are caption text.
    form->HScroll3->setValue(35);
    form->NGr->trigger();
    EXPECT_EQ(boxes.inputRequests().size(), 4u);
    EXPECT_EQ(form->calculations(), 1);  // "Расчёт" ran in full
    EXPECT_EQ(form->Label16->caption(), q(" 4"));
    const QImage saved(path("РТ-11", "Петров.bmp"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), form->Picture6->image().size());
    EXPECT_GT(captionPixels(saved, form->Picture6), 100);
    EXPECT_EQ(boxes.count(), 0);

    boxes.answerInput(q("Петров"));
    boxes.answerInput(q("РТ-11"));
    form->NGr->trigger();
    // The name is already taken in that folder, so the second picture gets a number after the
    // name.
    EXPECT_TRUE(QFile::exists(path("РТ-11", "Петров1.bmp")));
    form->Command1->click();
    EXPECT_EQ(captionPixels(form->Picture6->image(), form->Picture6), 0);  // a redraw clears the captions
}

TEST_F(Form1SaveFixture, CancelEndsTheSave)
{
    // nullopt is the Cancel button. The lists cancel at the first question, at the second, and
    // when the name is asked again after the default was given.
    const std::vector<std::vector<std::optional<QString>>> answers = {
        {std::nullopt},
        {q("Петров"), std::nullopt},
        {q("Фамилия"), std::nullopt},
    };
    for (const auto& a : answers) {
        for (const auto& text : a)
            boxes.answerInput(text);
        form->NGr->trigger();
    }
    // No calculation has run, so the questions come before the redraw and a cancelled save leaves
    // the picture as it was.
    EXPECT_EQ(form->calculations(), 0);
    EXPECT_FALSE(QDir(lab::picturesDir()).exists() &&
                 !QDir(lab::picturesDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1SaveFixture, AFailedSaveIsReported)
{
    // SetUp removed the folder, and opening a file does not create its parent, so it is made here
    // first.
    QDir().mkpath(lab::picturesDir());
    QFile blocker(lab::picturesDir() + q("/РТ-22"));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    boxes.answerInput(q("Петров"));
    boxes.answerInput(q("РТ-22"));
    form->NGr->trigger();
    // The failure is told in one box with the critical icon, unlike the entry checks of Text7,
    // whose boxes carry none.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    EXPECT_FALSE(boxes.last().text.isEmpty());
}

}  // namespace
