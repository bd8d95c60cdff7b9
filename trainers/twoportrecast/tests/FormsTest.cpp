// The parameter window as the user drives it: boxes, options, frames, help.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/ui/App.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "trainers/twoportrecast/forms/Form1.h"

namespace twoportrecast {
namespace {

// Fixture that gives each test a fresh Form1 with load() already run but not yet shown; tests that
// measure text call show() themselves. The message recorder is a member declared before the form,
// so it exists when load() runs in SetUp and is destroyed after the form.
class RecastWindow : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>();
        form->load();
        // Fixes the separator after load(), so the expected texts hold whatever the locale of the
        // machine is.
        form->state.decimalSeparator = '.';
    }
    // Finds a box by its object name, so cell(18) looks for "Text18" and gives nullptr when there
    // is none. The first test checks for that; the others dereference the result directly.
    lab::TextCell* cell(int n) { return form->findChild<lab::TextCell*>(QString("Text%1").arg(n)); }

    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;
};

TEST_F(RecastWindow, EveryControlHasItsName)
{
    for (int n = 1; n <= 26; ++n) EXPECT_NE(cell(n), nullptr) << n;
    for (const char* name : {"Option1(0)", "Option1(1)", "option2(0)", "option2(1)"})
        EXPECT_NE(form->findChild<lab::LabOptionButton*>(name), nullptr) << name;
    for (const char* name : {"Label9", "Label10", "Label11", "Label12"})
        EXPECT_NE(form->findChild<lab::LabLabel*>(name), nullptr) << name;
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        EXPECT_NE(form->findChild<QPushButton*>(name), nullptr) << name;
    // The leading blank is part of the start text and is compared exactly.
    EXPECT_EQ(cell(18)->Text(), " 1000");
    EXPECT_EQ(cell(20)->Text(), " 5000");
    EXPECT_EQ(cell(21)->Text(), " 10");
    EXPECT_TRUE(form->Option1[0]->value());
    EXPECT_TRUE(form->option2[0]->value());
    // The S boxes stay blank until something is entered or computed.
    for (const BoxPair& p : kSBoxes) {
        EXPECT_TRUE(cell(p.first)->Text().isEmpty());
        EXPECT_TRUE(cell(p.second)->Text().isEmpty());
    }
}

TEST_F(RecastWindow, TypedTextIsCheckedAndCorrectedInTheBox)
{
    // The cases run one after another on the same form. "12a" and "-5" are refused with a message
    // and become "0", while the comma in "3,25" turns into a point silently.
    const struct {
        int box;
        const char* typed;
        const char* shown;
        int messages;
    } cases[] = {{13, "12a", "0", 1}, {14, "3,25", "3.25", 0}, {18, "-5", "0", 1}, {8, "0.5", "0.5", 0}};
    for (const auto& c : cases) {
        boxes.clear();
        cell(c.box)->setText(c.typed);
        EXPECT_EQ(cell(c.box)->Text(), c.shown) << c.typed;
        // The correction has to reach both the widget and the state, or the two would drift apart.
        EXPECT_EQ(form->state.Text[c.box], c.shown);
        EXPECT_EQ(boxes.count(), c.messages) << c.typed;
    }
    // Box 8 was filled by the last case. It stores into S11.Re because the form starts with
    // option2(0), the algebraic form.
    EXPECT_DOUBLE_EQ(form->state.S11.Re, 0.5);
    // The transistor boxes are not checked.
    cell(21)->setText("x");
    EXPECT_EQ(cell(21)->Text(), "x");
}

TEST_F(RecastWindow, ModesEnableTheirFrames)
{
    // The frames swap as two groups: Frame2 and Frame4 take input under Option1(0), Frame3 under
    // Option1(1).
    EXPECT_TRUE(form->Frame2->isInputEnabled());
    EXPECT_TRUE(form->Frame4->isInputEnabled());
    EXPECT_FALSE(form->Frame3->isInputEnabled());
    form->Option1[1]->setValue(true);
    EXPECT_FALSE(form->Frame2->isInputEnabled());
    EXPECT_FALSE(form->Frame4->isInputEnabled());
    EXPECT_TRUE(form->Frame3->isInputEnabled());
}

TEST_F(RecastWindow, TransistorThenConversionFillsTheSFrame)
{
    // The transistor must come first: it fills the Y boxes that the conversion then reads.
    form->Command2->click();
    form->Command1->click();
    EXPECT_EQ(boxes.count(), 0);
    for (const BoxPair& p : kSBoxes) {
        EXPECT_FALSE(cell(p.first)->Text().isEmpty());
        EXPECT_EQ(cell(p.first)->Text().toStdString(), form->state.Text[p.first]);
        EXPECT_EQ(cell(p.second)->Text().toStdString(), form->state.Text[p.second]);
    }
    EXPECT_EQ(form->Label12->caption(), " + j ");
    form->option2[1]->setValue(true);
    EXPECT_EQ(form->Label9->caption(), "град ");
    EXPECT_EQ(cell(8)->Text().toStdString(), form->state.Text[8]);
    // After the switch box 8 holds the modulus, and the state keeps the value as shown in the
    // text, rounded to eleven decimals.
    EXPECT_DOUBLE_EQ(form->state.S11Abs, cell(8)->Text().toDouble());
}

TEST_F(RecastWindow, HelpPicturesComeFromTheProgramFolder)
{
    // Another current directory changes nothing.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::rootPath());
    form->Command3->click();
    Form2* help = form->helpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pictureName(), "1.jpg");
    EXPECT_TRUE(help->Picture1->hasPicture());
    EXPECT_GT(help->Picture1->width(), 100);

    form->Option1[1]->setValue(true);
    form->Command5->click();
    EXPECT_EQ(form->helpForm(), help);  // the same window, the other picture
    EXPECT_EQ(help->pictureName(), "2.jpg");
    EXPECT_TRUE(help->Picture1->hasPicture());

    // A missing picture leaves the box blank.
    EXPECT_FALSE(help->showPicture("3.jpg"));
    // A failed load also clears the previous picture, so 2.jpg does not stay in view under another
    // request.
    EXPECT_FALSE(help->Picture1->hasPicture());
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(cwd);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RecastWindow, NegativeAngleOfThreeDigitsKeepsItsSignInView)
{
    // S22 = -0.5 - j0.6 has the angle -129.8...: in the exponential form
    // the box shows it whole, minus sign first.
    form->Option1[1]->setValue(true);
    cell(kSBoxes[3].first)->setText("-0.5");
    cell(kSBoxes[3].second)->setText("-0.6");
    // The parts are typed before this switch because the same boxes mean modulus and angle
    // afterwards. Both parts are negative, so the angle is atan(0.6 / 0.5) - 180, about 50.19 -
    // 180 = -129.81.
    form->option2[1]->setValue(true);
    form->show();
    lab::TextCell* angle = cell(kSBoxes[3].second);
    ASSERT_TRUE(angle->Text().startsWith("-129.8")) << angle->Text().toStdString();
    // A line edit scrolls to keep its cursor visible; with the cursor at the end of a long text
    // the minus sign could slide out of view.
    EXPECT_EQ(angle->cursorPosition(), 0);
    EXPECT_EQ(lab::testfit::lineEditOverflow(angle).toStdString(), "");
    // The widest angle the rule gives, and every other box of the frame.
    angle->setText("-179.99999999999");
    EXPECT_EQ(lab::testfit::lineEditOverflow(angle).toStdString(), "");
    EXPECT_EQ(angle->cursorPosition(), 0);
    // As a number -179.99999999999 lies well inside the signed range of the box, so the check
    // stays silent.
    EXPECT_EQ(boxes.count(), 0);
}

// A help picture keeps its logical size and is drawn from the file made for
// the screen's pixel ratio: at 100 % 1.jpg itself, at 200 % 1@2x.jpg pixel
// for pixel (run again under QT_SCALE_FACTOR=2 by twoportrecast_tests_scaled).
TEST_F(RecastWindow, HelpPicturesAreDrawnFromTheFileOfTheScreensRatio)
{
    form->Command3->click();
    Form2* help = form->helpForm();
    ASSERT_NE(help, nullptr);
    const qreal dpr = help->devicePixelRatioF();
    EXPECT_EQ(help->Picture1->size(), QSize(510, 255));
    const QImage shown = help->Picture1->image();
    // The image is counted in device pixels: 510 x 255 at ratio 1, 1020 x 510 at ratio 2.
    ASSERT_EQ(shown.size(), QSize(510, 255) * dpr);
    const QString file = lab::assetPath(dpr > 1 ? QStringLiteral("1@2x.jpg") : QStringLiteral("1.jpg"));
    QImage source(file);
    ASSERT_FALSE(source.isNull()) << file.toStdString();
    // QImage comparison needs equal formats, so the file is brought to the format of the drawn
    // image first.
    source = source.convertToFormat(shown.format());
    source.setDevicePixelRatio(shown.devicePixelRatio());
    EXPECT_EQ(shown, source);
}

TEST_F(RecastWindow, EveryCaptionIsWhole)
{
    // Text widths depend on the font in use, so the substitutions are installed before the window
    // is shown and measured.
    lab::installFontSubstitutions();
    form->show();
    // Each misfit is added as its own failure, so one run lists them all.
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(form.get()))
        ADD_FAILURE() << bad.toStdString();
    for (const QString& bad : lab::testfit::wholeTextProblems(form.get(), {{"Text*", "-0.0001"}}))
        ADD_FAILURE() << bad.toStdString();
}

}  // namespace
}  // namespace twoportrecast
