/*
 * Drives the main window the way a student does and checks what it shows, what it stores in
 * SpurState and which files it saves. The steps depend on each other: a changed limit or type
 * opens Command1, the nomogram opens Command3, the zone list opens Command2, and the diagram
 * follows. Form2Fixture adds that walk and a pixel counter to the shared window, and SaveFixture
 * adds a pictures folder of its own for each test. Message boxes are recorded, so a test clears
 * them before the step whose messages it counts and queues the answers to input boxes before the
 * command that asks for them.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/VbColor.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/tests/form2_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using namespace spurfinder;

QString q(const char* s) { return QString::fromUtf8(s); }

// Tests that need zones or the diagram start from here. With the default limits n = m = 1 and type
// 1 the walk ends with the boundaries 0, 0.5 and 1, that is two zones, with zone 1 chosen and a =
// 0.25.
struct Form2Fixture : spurtest::Form2Window {
    // The student's way to the diagram: limits, type, the three buttons.
    void runToDiagram(int type, const char* n = "1", const char* m = "1")
    {
        // The order matters: a click on a disabled button does nothing, and Command3 and Command2
        // are each opened by the step before.
        nomogram(type, n, m);
        form->Command3->click();
        form->Command2->click();
    }
    // Takes just the texts, so that a whole list can be compared at once: this also fails when a
    // second, unexpected message was shown.
    std::vector<QString> messages() const
    {
        std::vector<QString> t;
        for (const auto& m : boxes.messages()) t.push_back(m.text);
        return t;
    }
    // Pixels of a palette colour in a picture's image.
    static int count(const QImage& img, int palette)
    {
        // Both sides are masked to the low 24 bits, so the alpha byte, which depends on the image
        // format, does not affect the match.
        const QRgb want = lab::qbColor(palette).rgb();
        int n = 0;
        // The comparison yields 0 or 1, and that is added to n. The match is exact, so blended
        // edge pixels of a line or letter are not counted.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
        return n;
    }
};

// The state right after load and show, before any entry. Later tests rely on these values, for
// example on type 1 being chosen and on both limits being 1.
TEST_F(Form2Fixture, StartsWithTheButtonsClosedAndTheNomogramPictureShown)
{
    EXPECT_EQ(form->windowTitle(), q("Расчёт комбинационных частот"));
    EXPECT_EQ(form->clientSizeTwips(), QSize(14250, 10215));
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command3->isEnabled());
    EXPECT_FALSE(form->Frame2->isInputEnabled());
    EXPECT_FALSE(form->Frame3->isInputEnabled());
    EXPECT_FALSE(form->Picture1->isHidden());
    EXPECT_TRUE(form->Picture6->isHidden());
    EXPECT_TRUE(form->Frame4->isHidden());
    EXPECT_FALSE(form->Text7->isEnabled());
    EXPECT_FALSE(form->FormulaLabels[0]->isHidden());
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(form->FormulaLabels[std::size_t(k)]->isHidden());
    EXPECT_FALSE(form->Picture3->isHidden());
    EXPECT_TRUE(form->Picture4->isHidden());
    EXPECT_EQ(state.SignalHarmonicCount, 1);
    EXPECT_EQ(state.LoHarmonicCount, 1);
    EXPECT_EQ(state.ConversionType, 1);
    EXPECT_EQ(state.AMin, 0);
    EXPECT_EQ(state.AMax, 1);
    EXPECT_TRUE(form->Option2[1]->value());
    EXPECT_EQ(form->Check1->value(), lab::vbUnchecked);

    QStringList menu;
    for (QAction* a : form->menuBar()->actions()) menu << a->text();
    // The list is compared whole, so the order of the menu items matters as well as their texts.
    EXPECT_EQ(menu, (QStringList{q("Выход"), q("Справка"), q("Сохранить график"), q("Поражённые частоты"),
                                 q("О программе")}));
    const struct {
        const char* name;
        QRect twips;
    } places[] = {
        {"Command1", {150, 120, 2415, 800}},   {"Command3", {135, 2880, 2415, 800}},
        {"Command2", {135, 3780, 2415, 795}},  {"Picture1", {2670, 120, 11475, 6975}},
        {"Picture6", {2670, 120, 11475, 6975}}, {"Text2", {120, 4680, 2415, 2385}},
        {"HScroll1", {360, 1560, 1815, 315}},  {"Frame2", {180, 7290, 4845, 2820}},
        {"Frame3", {5100, 8100, 2355, 1995}},  {"Frame1", {7530, 8100, 3180, 2010}},
        {"Frame4", {10800, 8790, 3345, 1305}}, {"Label9", {5310, 7245, 5085, 735}},
        {"Text1", {1320, 25, 375, 585}},       {"Text3", {2400, 25, 375, 585}},
        {"HScroll4", {1080, 2115, 1365, 315}}, {"HScroll3", {3150, 2115, 1230, 315}},
    };
    // Places are given in twips, 1440 to the inch, while widgets stand on whole pixels. At 96 dpi
    // one pixel is 15 twips, hence the tolerance of 15.
    for (const auto& p : places) {
        auto* w = form->findChild<QWidget*>(q(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_NEAR(lab::twipsGeometry(w).left(), p.twips.left(), 15) << p.name;
        EXPECT_NEAR(lab::twipsGeometry(w).top(), p.twips.top(), 15) << p.name;
        EXPECT_NEAR(lab::twipsGeometry(w).width(), p.twips.width(), 15) << p.name;
        EXPECT_NEAR(lab::twipsGeometry(w).height(), p.twips.height(), 15) << p.name;
    }
    // These controls are checked for existence under their object names only; other tests find
    // boxes and labels by such names, so a renamed control breaks them too.
    for (const char* name : {"Option1(1)", "Option1(4)", "Option2(1)", "Option2(2)", "Text4", "Text5", "Text6",
                             "Text7", "Label14", "Label23", "Label21", "Label25", "Check1"})
        EXPECT_NE(form->findChild<QWidget*>(q(name)), nullptr) << name;
}

// Every caption is readable whole: a label's or a box's text fits its width
// on one line, a button's lines fit at the button's own size.
TEST_F(Form2Fixture, CaptionsAreNotCutOff)
{
    int checked = 0;
    for (lab::LabLabel* l : form->findChildren<lab::LabLabel*>()) {
        // An auto-sized label takes its size from its text, so there is no fixed width to compare
        // with.
        if (l->caption().isEmpty() || l->autoSize()) continue;
        // labels wrap at blanks: the wrapped caption stays inside the label
        const QRect used = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 10000),
                                                                 Qt::TextWordWrap, l->caption());
        // Wrapping breaks at blanks, so a single word wider than the label still makes the used
        // width too large and is caught here. Too many lines show up in the height; the 10000
        // given above leaves room to measure it.
        EXPECT_LE(used.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(used.height(), l->height()) << l->objectName().toStdString();
        ++checked;
    }
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const QFontMetrics fm(b->font());
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            EXPECT_EQ(p->font().pointSizeF(), 14.25) << p->objectName().toStdString();
            // A push button's caption is broken by explicit line feeds, so the lines are measured
            // one by one for width and together for height. The 8 and 4 pixels taken off leave a
            // margin inside the button's edge.
            const QStringList lines = p->text().split(QLatin1Char('\n'));
            for (const QString& line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), p->width() - 8) << p->objectName().toStdString();
            EXPECT_LE(int(lines.size()) * fm.lineSpacing(), p->height() - 4) << p->objectName().toStdString();
        } else if (!b->text().isEmpty()) {
            // Other buttons, such as the options, need room beside the text, so 20 pixels are
            // added to its width before the comparison.
            EXPECT_LE(fm.horizontalAdvance(b->text()) + 20, b->width()) << b->objectName().toStdString();
        }
        ++checked;
    }
    // the two lines of a wrapped caption are its words
    EXPECT_EQ(form->Command2->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), q("Спектральная диаграмма"));
    // Without this the test would pass when findChildren returns next to nothing, since both loops
    // would have nothing to check.
    EXPECT_GT(checked, 20);
}

// The button opens on a change of text, not on the value. Setting the text already there raises no
// event, and 0 is a valid limit that leaves the button open.
TEST_F(Form2Fixture, HarmonicLimitsOpenTheNomogramButton)
{
    form->Text3->setText(q("1"));  // unchanged: no event
    EXPECT_FALSE(form->Command1->isEnabled());
    form->Text3->setText(q("2"));
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_EQ(state.LoHarmonicCount, 2);
    form->Text3->setText(q("0"));
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_EQ(state.LoHarmonicCount, 0);
    EXPECT_TRUE(boxes.messages().empty());
}

// A refused entry gives a message and puts the box back to its own default: 1 for the limits and
// Text7, 0 for Text4 and Text5. The minus sign in "-1" is refused as a non-digit, before the range
// is looked at.
TEST_F(Form2Fixture, RefusedEntriesShowTheValidatorMessagesAndTheirDefault)
{
    const struct {
        const char* box;
        const char* typed;
        const char* message;
        const char* ends;
    } cases[] = {
        {"Text1", "x", "   ERROR: Это цифровое поле!", "1"},
        {"Text1", "12", "   ERROR: Out of Range 0- 9", "1"},
        {"Text3", "-1", "   ERROR: Это цифровое поле!", "1"},
        {"Text7", "20000", "   ERROR: Out of Range 0- 15000", "1"},
        {"Text4", "6000", "   ERROR: Out of Range 0- 5000", "0"},
        {"Text5", "a", "   ERROR: Это цифровое поле!", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.typed);
        boxes.clear();
        auto* box = form->findChild<lab::TextCell*>(q(c.box));
        // A valid "2" comes first, so that the next text is a change whatever the box held before.
        // As front() must be the expected message, it also shows that "2" itself raised none.
        box->setText(q("2"));
        box->setText(q(c.typed));
        EXPECT_EQ(box->text(), q(c.ends));
        ASSERT_FALSE(boxes.messages().empty());
        EXPECT_EQ(boxes.messages().front().text, q(c.message));
        EXPECT_EQ(boxes.messages().front().icon, lab::MsgIcon::None);
        EXPECT_EQ(boxes.messages().front().title, lab::defaultMessageTitle());
    }
    // The "2" accepted for a moment in each case must not stay behind: the state goes back to the
    // default together with the box.
    EXPECT_EQ(state.SignalHarmonicCount, 1);
    EXPECT_EQ(state.LoHarmonicCount, 1);
    EXPECT_EQ(state.WorkingFrequency, 0);
}

// n and m are harmonic numbers: read whole, a fraction refused with a
// message that says a whole number is needed; "3." and "3,0" are 3.
TEST_F(Form2Fixture, HarmonicLimitsAreWholeNumbers)
{
    const struct {
        const char* box;
        const char* typed;
        const char* message;  // empty: accepted
        const char* ends;
        int count;
    } cases[] = {
        {"Text1", "1.5", "   ERROR: Здесь нужно целое число!", "1", 1},
        {"Text3", "2,5", "   ERROR: Здесь нужно целое число!", "1", 1},
        {"Text1", "8.01", "   ERROR: Здесь нужно целое число!", "1", 1},
        {"Text3", "1e3", "   ERROR: Это цифровое поле!", "1", 1},
        {"Text1", "3.", "", "3.", 3},
        {"Text3", "3,0", "", "3.0", 3},
        {"Text1", "9", "", "9", 9},
        {"Text3", " 4", "", " 4", 4},
    };
    // An accepted text stays as typed, except that the comma becomes the separator the fixture
    // set: "3,0" ends as "3.0" and " 4" keeps its blank. "8.01" is refused rather than rounded to
    // 8, and "1e3" counts as a non-number, not as 1000.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.typed);
        boxes.clear();
        auto* box = form->findChild<lab::TextCell*>(q(c.box));
        box->setText(q("2"));
        box->setText(q(c.typed));
        EXPECT_EQ(box->text(), q(c.ends));
        // Text1 feeds the signal limit and Text3 the LO limit. For a refused entry the expected
        // count is the default 1, not the 2 set just before.
        const std::int16_t count = std::string(c.box) == "Text1" ? state.SignalHarmonicCount : state.LoHarmonicCount;
        EXPECT_EQ(count, c.count);
        if (*c.message) {
            ASSERT_FALSE(boxes.messages().empty());
            EXPECT_EQ(boxes.messages().front().text, q(c.message));
        } else {
            EXPECT_TRUE(boxes.messages().empty());
        }
    }
}

TEST_F(Form2Fixture, ZoneNumberIsReadWhole)
{
    runToDiagram(1);
    // "2abc" starts with a valid zone number and "2e0" has the value 2, so reading a leading part
    // or accepting an exponent would let them through. Zone 1 has to stay chosen in the box and in
    // the state.
    for (const char* typed : {"2abc", "1.5", "2e0"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        form->Text6->setText(q(typed));
        EXPECT_EQ(messages(), std::vector<QString>{q("Анализируй границы и номера зон!")});
        EXPECT_EQ(form->Text6->text(), q("1"));
        EXPECT_EQ(state.WorkingZone, 1);
    }
    boxes.clear();
    // Blanks around the number are allowed, unlike other extra characters.
    form->Text6->setText(q(" 2 "));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(state.WorkingZone, 2);
}

// The cases run 2, 3, 4, 1 because type 1 is already chosen: put first, it would be no change and
// raise no event.
TEST_F(Form2Fixture, ConversionTypeShowsItsFormulaAndClosesTheLaterButtons)
{
    runToDiagram(1);
    ASSERT_FALSE(form->Frame4->isHidden());
    const struct {
        int type;
        const char* label;
        bool picture3;
    } cases[] = {
        {2, "Fпч.н = Fпч/Fв = (Fг-Fс)/Fв = 1- a;  Fс > Fг; Fв = Fс; a = Fг/Fс", false},
        {3, "Fпч.н = Fпч/Fв = (Fг + Fс)/Fв = 1 + a; Fг > Fс; Fв = Fг; a = Fс/Fг", true},
        {4, "Fпч.н = Fпч/Fв = (Fг + Fс)/Fв = 1 + a; Fс > Fг; Fв = Fс; a = Fг/Fс", false},
        {1, "Fпч.н = Fпч/Fв = (Fг - Fс)/Fв = 1 - a; Fг > Fс; Fв = Fг; a = Fс/Fг", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Opened by hand for each case, because the previous type change has closed them and the
        // check below would otherwise prove nothing.
        form->Command3->setEnabled(true);
        form->Command2->setEnabled(true);
        form->Option1[std::size_t(c.type)]->setValue(true);
        EXPECT_EQ(state.ConversionType, c.type);
        for (int k = 1; k <= 4; ++k) {
            // The formula labels are Label7 to Label10 for types 1 to 4, hence 6 + k. The one for
            // the chosen type is shown and the other three are hidden.
            lab::LabLabel* l = form->findChild<lab::LabLabel*>(QStringLiteral("Label%1").arg(6 + k));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->isHidden(), k != c.type) << k;
            if (k == c.type) {
                EXPECT_EQ(l->caption(), q(c.label));
            }
        }
        // Picture3 belongs to the types with Fг > Fс, 1 and 3, and Picture4 to those with Fс > Fг,
        // 2 and 4.
        EXPECT_EQ(form->Picture3->isHidden(), !c.picture3);
        EXPECT_EQ(form->Picture4->isHidden(), c.picture3);
        EXPECT_TRUE(form->Frame4->isHidden());
        EXPECT_FALSE(form->Command2->isEnabled());
        EXPECT_FALSE(form->Command3->isEnabled());
    }
    // Neither the pictures nor the lists are cleared.
    EXPECT_FALSE(form->Picture6->isHidden());
    // The three boundaries 0, 0.5 and 1 are still those of the type 1 run. They are replaced when
    // the buttons are used again, not when the type changes.
    EXPECT_EQ(state.ZoneBoundaries.size(), 3u);
}

TEST_F(Form2Fixture, TheTwoAScrollBarsLimitEachOther)
{
    // The bars count in steps of 0.0001, so 10000 stands for a = 1. With both bars at the same
    // place the lower limit is taken one step down, to 0.9999, so the scale never gets zero width
    // here.
    form->HScroll1->setValue(form->HScroll2->value());
    EXPECT_FLOAT_EQ(state.AMin, 1 - 0.0001f);
    EXPECT_EQ(form->Label3->caption(), q("= 0.9999"));
    EXPECT_EQ(form->HScroll2->min(), 10000);
    EXPECT_EQ(state.ScaleXMin, state.AMin);
    // The lower bar has to move first: HScroll2 has its minimum at 10000 now, and 3000 can be
    // reached only after HScroll1 has brought that minimum down.
    form->HScroll1->setValue(2000);
    form->HScroll2->setValue(3000);
    EXPECT_EQ(form->HScroll1->max(), 3000);
    EXPECT_EQ(form->Label6->caption(), q("= 0.3000"));
    EXPECT_FLOAT_EQ(state.ScaleXMax, 0.3f);
}

TEST_F(Form2Fixture, NomogramZonesAndDiagramInTurn)
{
    // The box already reads "1", so it goes through "2" to raise the change that opens the button.
    form->Text1->setText(q("2"));
    form->Text1->setText(q("1"));
    ASSERT_TRUE(form->Command1->isEnabled());
    form->Command1->click();
    EXPECT_TRUE(form->Command3->isEnabled());
    EXPECT_FALSE(form->Frame3->isInputEnabled());
    // An equation gives the a at which a combination meets the wanted 1 - a. For 0+1a it is a = 1
    // - a, so a=0.500; for 1+1a it is 1 + a = 1 - a, so a=0. The list is ordered by a.
    QString equations = q("Уравнения комбинаций:\r\n");
    for (const char* e : {"1+1a; a=0.", "1+0a; a=0.", "1-0a; a=0.", "0+1a; a=0.500", "1a-0; a=0.500", "0a-0; a=1.000",
                          "1-1a; a=1.000", "0+0a; a=1.000", "1a-1; a=1.000", "0-0a; a=1.000"})
        equations += q(e) + q(";\r\n");
    EXPECT_EQ(form->Text2->text(), equations);
    EXPECT_GT(count(form->Picture1->image(), kLightRed), 2000);
    EXPECT_GT(count(form->Picture1->image(), kDarkYellow), 1000);

    form->Command3->click();
    // Ten equations give three boundaries, since equal values of a are merged into one.
    EXPECT_EQ(form->Text2->text(), q("Границы зон:\r\na0 =0.000;\r\na1 =0.500;\r\na2 =1.000;\r\n"));
    EXPECT_EQ(form->Text6->text(), q("1"));
    // Zone 1 runs from 0 to 0.5, which is 0 to 5000 in bar steps. The working point goes to the
    // middle, 2500 or 0.25, and the deviation of 0.25 then reaches both edges of the zone.
    EXPECT_EQ(form->HScroll4->min(), 0);
    EXPECT_EQ(form->HScroll4->max(), 5000);
    EXPECT_EQ(form->HScroll4->value(), 2500);
    EXPECT_EQ(form->HScroll3->max(), 5000);
    EXPECT_EQ(form->HScroll3->value(), 2500);
    EXPECT_EQ(form->Text4->text(), q("0.2500"));
    EXPECT_EQ(form->Text5->text(), q("0.2500"));
    EXPECT_FLOAT_EQ(state.WorkingFrequency, 0.25f);
    EXPECT_FLOAT_EQ(state.FrequencyDeviation, 0.25f);
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(form->Frame2->isInputEnabled());

    form->Command2->click();
    EXPECT_TRUE(form->Picture1->isHidden());
    EXPECT_FALSE(form->Picture6->isHidden());
    EXPECT_FALSE(form->Frame4->isHidden());
    EXPECT_TRUE(form->Frame3->isInputEnabled());
    // For type 1 the LO is the unit, so Label25 reads 1, the signal in Label21 is a = 0.25 and the
    // intermediate frequency in Label23 is 1 - 0.25 = 0.75.
    EXPECT_EQ(form->Label23->caption(), q("0.7500"));
    EXPECT_EQ(form->Label21->caption(), q("0.2500"));
    EXPECT_EQ(form->Label25->caption(), q("1.0000"));
    EXPECT_GT(count(form->Picture6->image(), kDarkYellow), 500);  // the zone's components
    EXPECT_GT(count(form->Picture6->image(), kLightRed), 500);
    EXPECT_TRUE(boxes.messages().empty());
    // Drawing the nomogram again swaps the pictures back, so the two are never shown together in
    // this walk.
    form->Command1->click();
    EXPECT_FALSE(form->Picture1->isHidden());
    EXPECT_TRUE(form->Picture6->isHidden());
}

// Option2(2) turns the ratios into kHz from the signal frequency in Text7. Type 2 has a = Fг/Fс,
// so 1 kHz and a = 0.25 give Fг = 0.25 and 1 - 0.25 = 0.75. Type 1 has a = Fс/Fг, so Fг = 1/0.25 =
// 4 and the difference is 3.
TEST_F(Form2Fixture, DenormalisedReadoutOfTheZoneMean)
{
    const struct {
        int type;
        const char *ifTwo, *fgTwo, *ifThree, *fcThree, *fgThree;
    } cases[] = {
        {2, "0.75 кГц", "0.25 кГц", "750.000 кГц", "1000.000 кГц", "250.000 кГц"},
        {1, "3.00 кГц", "4.00 кГц", "3000.000 кГц", "1000.000 кГц", "4000.000 кГц"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The case before leaves the kHz readout on, so normalised units are chosen again.
        // Otherwise choosing Option2(2) below would be no change, and Text7 would not start from
        // "1".
        form->Option2[1]->setValue(true);
        runToDiagram(c.type);
        ASSERT_FLOAT_EQ(state.WorkingFrequency, 0.25f);
        form->Option2[2]->setValue(true);
        EXPECT_EQ(form->Text7->text(), q("1"));
        EXPECT_TRUE(form->Text7->isEnabled());
        EXPECT_FALSE(form->Label15->isHidden());
        EXPECT_EQ(form->Label23->caption(), q(c.ifTwo));
        EXPECT_EQ(form->Label21->caption(), q("1.00 кГц"));
        EXPECT_EQ(form->Label25->caption(), q(c.fgTwo));
        // A change in Text7 writes the labels with three decimals, while the choice of units and
        // the drawing of the diagram write two.
        form->Text7->setText(q("1000"));
        EXPECT_EQ(form->Label23->caption(), q(c.ifThree));
        EXPECT_EQ(form->Label21->caption(), q(c.fcThree));
        EXPECT_EQ(form->Label25->caption(), q(c.fgThree));
        form->Command2->click();  // the diagram's own readout: two decimals
        EXPECT_EQ(form->Label21->caption(), q("1000.00 кГц"));
    }
    form->Option2[1]->setValue(true);
    EXPECT_FALSE(form->Text7->isEnabled());
    // Back in normalised units Text7 is closed and repeats the a from Text4, so the 1000 typed
    // before is gone.
    EXPECT_EQ(form->Text7->text(), form->Text4->text());
    EXPECT_EQ(form->Label21->caption(), q("0.2500"));
}

TEST_F(Form2Fixture, ZoneNumbersOutsideTheZonesAreRefused)
{
    runToDiagram(1);
    // With two zones, 0 lies below the first and 3 above the last. 99999 does not fit a 16-bit
    // integer, and still has to end in the same message rather than an overflow.
    for (const char* typed : {"0", "3", "99999", "x"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        form->Text6->setText(q(typed));
        EXPECT_EQ(messages(), std::vector<QString>{q("Анализируй границы и номера зон!")});
        EXPECT_EQ(form->Text6->text(), q("1"));
        EXPECT_EQ(state.WorkingZone, 1);
    }
    // Zone 2 runs from 0.5 to 1, so the bar's limits move to 5000 and 10000 and the working point
    // to the middle, 0.75.
    form->Text6->setText(q("2"));
    EXPECT_EQ(form->HScroll4->min(), 5000);
    EXPECT_EQ(form->HScroll4->max(), 10000);
    EXPECT_FLOAT_EQ(state.WorkingFrequency, 0.75f);
}

TEST_F(Form2Fixture, NoCrossingLeavesOneBoundaryAndNoDiagram)
{
    runToDiagram(1);
    ASSERT_EQ(state.CombinationList.size(), 10u);
    boxes.clear();
    // Type 3 wants 1 + a. With the LO limit at 0 the combinations come to 0 or a in size, and 1 +
    // a is larger than both for a from 0 to 1, so there is no crossing.
    form->Option1[3]->setValue(true);
    form->Text3->setText(q("0"));
    form->Command1->click();
    EXPECT_TRUE(state.CombinationList.empty());  // the previous run's equations are gone
    EXPECT_EQ(form->Text2->text(), q("Уравнения комбинаций:\r\n"));
    form->Command3->click();
    EXPECT_EQ(form->Text2->text(), q("Границы зон:\r\na0 =0.000;\r\n"));
    // The list still starts with the boundary 0, but one boundary encloses no zone, and so the
    // message comes and Command2 stays closed.
    EXPECT_EQ(state.ZoneBoundaries, std::vector<float>{0});
    EXPECT_EQ(state.LastZoneBoundary, 0);
    EXPECT_EQ(messages(), std::vector<QString>{q("Анализируй границы и номера зон!")});
    EXPECT_FALSE(form->Command2->isEnabled());
    form->Text4->setText(q("0.5"));  // a working-zone change does not open it either
    EXPECT_FALSE(form->Command2->isEnabled());
    boxes.clear();
    // The handler is called directly because click() on the closed button would do nothing. It has
    // to check the zones itself and not rely on the button's state.
    form->Command2_Click();  // the picture saving's redraw
    EXPECT_EQ(messages(), std::vector<QString>{q("Анализируй границы и номера зон!")});
}

TEST_F(Form2Fixture, EveryZoneListRefitsZoneOne)
{
    runToDiagram(1);
    // Values away from the middle of zone 1, so that a missing refit would show as 0.3 and 0.01
    // below.
    form->Text4->setText(q("0.3"));
    form->Text5->setText(q("0.01"));
    ASSERT_FLOAT_EQ(state.WorkingFrequency, 0.3f);
    form->Command1->click();
    form->Command3->click();  // Text6 reads "1" already, the bars stand at the middle
    EXPECT_FLOAT_EQ(state.WorkingFrequency, 0.25f);
    EXPECT_FLOAT_EQ(state.FrequencyDeviation, 0.25f);
    EXPECT_EQ(form->Text4->text(), q("0.2500"));
    EXPECT_EQ(form->Text5->text(), q("0.2500"));
}

TEST_F(Form2Fixture, DiagramRaisesTheAMaxLimitAndTheNomogramLowersItAgain)
{
    runToDiagram(2);
    EXPECT_EQ(form->HScroll2->max(), 15000);  // 1+1a at ā + Δ = 0.5: 1.25 + 0.25
    // The bar is moved to the new end, so that the nomogram has to bring back the value as well as
    // the limit: a max goes from 1.5 to 1.
    form->HScroll2->setValue(15000);
    EXPECT_FLOAT_EQ(state.AMax, 1.5f);
    form->Command1->click();
    EXPECT_EQ(form->HScroll2->max(), 10000);
    EXPECT_FLOAT_EQ(state.AMax, 1);
    EXPECT_EQ(form->Label6->caption(), q("= 1.0000"));
}

// The largest working point the boxes accept: the diagram lies far right of
// its scale, the a max limit stays where it was (it would pass 32767).
TEST_F(Form2Fixture, LargestWorkingPointKeepsTheAMaxLimit)
{
    runToDiagram(1);
    ASSERT_EQ(form->HScroll2->max(), 15000);  // 1+1a at ā + Δ = 0.5: 1.5
    form->Text4->setText(q("5000"));
    form->Text5->setText(q("5000"));
    ASSERT_TRUE(form->Command2->isEnabled());
    form->Command2->click();
    // In bar steps the right edge of 10001 would be 100010000, far above 32767, so the limit of
    // the first diagram, 15000, is kept.
    EXPECT_EQ(form->HScroll2->max(), 15000);
    EXPECT_FLOAT_EQ(state.DiagramFrequencyMax, 1 + 5000 + 5000 * 1.0f);  // 1+1a at the upper edge
    // The readout is not cut to the scale: 1 - 5000 = -4999.
    EXPECT_EQ(form->Label23->caption(), q("-4999.0000"));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(Form2Fixture, CursorReadoutOverTheDiagram)
{
    runToDiagram(1);
    // The scale from 0 to 1 is 11225 twips wide, so a quarter of it reads .25. The label stands
    // 250 twips to the right of the mouse at the same height.
    form->Picture6_MouseMove(11225 / 4.0, 3000);
    EXPECT_TRUE(form->Label14->isHidden());  // Check1 not ticked
    form->Check1->setValue(lab::vbChecked);
    form->Picture6_MouseMove(11225 / 4.0, 3000);
    EXPECT_FALSE(form->Label14->isHidden());
    EXPECT_EQ(form->Label14->caption(), q(".25"));
    const QRect g = lab::twipsGeometry(form->Label14);
    EXPECT_NEAR(g.left(), 11225 / 4.0 + 250, 15);
    EXPECT_NEAR(g.top(), 3000, 15);
    form->Option2[2]->setValue(true);
    form->Text7->setText(q("1000"));
    // Half the scale is 0.5 of the LO, and the LO is 1000 / 0.25 = 4000 kHz, so the readout is
    // 2000. At 6900 the label would pass the lower edge of the picture, 6975 high, so it is moved
    // up until it just fits.
    form->Picture6_MouseMove(11225 / 2.0, 6900);
    EXPECT_EQ(form->Label14->caption(), q("2000. кГц"));
    EXPECT_NEAR(lab::twipsGeometry(form->Label14).top(), 6975 - lab::twipsGeometry(form->Label14).height(), 15);
    // With a = 0 the LO frequency 1000 / a has no value, so the label is hidden instead of showing
    // a number.
    form->Text4->setText(q("0"));
    form->Picture6_MouseMove(5000, 3000);
    EXPECT_TRUE(form->Label14->isHidden());
}

TEST_F(Form2Fixture, RedrawnDiagramTakesNoOldReadout)
{
    runToDiagram(1);
    form->show();
    form->Check1->setValue(lab::vbChecked);
    form->Picture6_MouseMove(11225 / 4.0, 3000);
    ASSERT_TRUE(form->Label14->isVisible());
    // A new diagram (the same button, or after the nomogram): the readout of
    // the old one goes until the mouse moves over the new one.
    form->Command2->click();
    EXPECT_FALSE(form->Label14->isVisible());
    form->Picture6_MouseMove(11225 / 4.0, 3000);
    ASSERT_TRUE(form->Label14->isVisible());
    form->Command1->click();
    form->Command3->click();
    form->Command2->click();
    EXPECT_FALSE(form->Label14->isVisible());
}

// Gives each test a group named after the test, and so a folder that no other test writes to.
struct SaveFixture : Form2Fixture {
    QString group;
    QString folder;
    void SetUp() override
    {
        Form2Fixture::SetUp();
        group = q("РТ-") + QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = lab::picturesDir() + q("/") + group;
        // Files left by an earlier run would shift the series numbers that the tests expect, so
        // the folder is removed before the test starts.
        QDir(folder).removeRecursively();
    }
    void answer(const char* surname) { answer(surname, group); }
    void answer(const char* surname, const QString& g)
    {
        // The answers are used up in the order they are queued, and the window asks for the
        // surname first and the group second.
        boxes.answerInput(q(surname));
        boxes.answerInput(g);
    }
};

TEST_F(SaveFixture, SavesTheNomogramBeforeAnyDrawingAndNumbersTheSeries)
{
    // The blanks around the surname are dropped: the file is Иванов.bmp.
    answer(" Иванов ");
    form->NGr->trigger();
    EXPECT_TRUE(QFile::exists(folder + q("/Иванов.bmp")));
    EXPECT_FALSE(form->Picture1->isHidden());
    EXPECT_EQ(state.CombinationList.size(), 10u);  // drawn although the button was closed
    const QImage saved(folder + q("/Иванов.bmp"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), form->Picture1->image().size());
    // The caption lines stand in black in the top-left corner; a redraw
    // without them has fewer black pixels there.
    const QRect corner(lab::twips(750), 0, lab::twips(4000), lab::twips(650));
    // Called directly, this draws the nomogram without the caption lines. The same corner of both
    // images is then compared, so axes and numbers there count equally and the surplus of black
    // comes from the caption.
    form->Command1_Click();
    EXPECT_GT(count(saved.copy(corner), kBlack), count(form->Picture1->image().copy(corner), kBlack) + 100);
    answer(" Иванов ");
    form->NGr->trigger();
    answer(" Иванов ");
    form->NGr->trigger();
    // The first file has no number; the next ones with the same name get 1 and 2, and none
    // overwrites another.
    EXPECT_TRUE(QFile::exists(folder + q("/Иванов1.bmp")));
    EXPECT_TRUE(QFile::exists(folder + q("/Иванов2.bmp")));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(SaveFixture, SavesTheSpectralDiagramWhenItIsShown)
{
    runToDiagram(1);
    answer("Петров");
    // The saved picture is the one on show: here that is the diagram, and it stays on show after
    // the save.
    form->NGr->trigger();
    EXPECT_FALSE(form->Picture6->isHidden());
    const QImage saved(folder + q("/Петров.bmp"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(count(saved, kDarkYellow), 500);
    const QRect corner(lab::twips(750), 0, lab::twips(5000), lab::twips(850));
    form->Command2_Click();
    EXPECT_GT(count(saved.copy(corner), kBlack), count(form->Picture6->image().copy(corner), kBlack) + 100);
}

TEST_F(SaveFixture, DefaultOrEmptyAnswersAskAgainAndCancelEndsTheSave)
{
    // The surname is asked for three times: the word Фамилия itself and an empty answer are not
    // accepted, while фамилия in small letters is, as the comparison heeds case. The group is
    // asked for twice, which makes five requests, and number 3 is the first for the group.
    boxes.answerInput(q("Фамилия"));
    boxes.answerInput(q(""));
    boxes.answerInput(q("фамилия"));
    boxes.answerInput(q("Группа"));
    boxes.answerInput(group);
    form->NGr->trigger();
    EXPECT_EQ(boxes.inputRequests().size(), 5u);
    EXPECT_EQ(boxes.inputRequests()[0].prompt, q("Введите фамилию"));
    EXPECT_EQ(boxes.inputRequests()[0].title, q("Формирование имени файла рисунка"));
    EXPECT_EQ(boxes.inputRequests()[3].prompt, q("Введите номер группы"));
    EXPECT_TRUE(QFile::exists(folder + q("/фамилия.bmp")));

    boxes.clear();
    boxes.answerInput(q("Сидоров"));
    // An empty optional stands for Cancel. Coming at the second question, it ends the save without
    // a file, a message or a further question.
    boxes.answerInput(std::nullopt);
    form->NGr->trigger();
    EXPECT_EQ(boxes.inputRequests().size(), 2u);
    EXPECT_FALSE(QFile::exists(folder + q("/Сидоров.bmp")));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(SaveFixture, AFailedSaveIsReported)
{
    // The parent folder has to exist before the blocking file can be created in it.
    QDir().mkpath(lab::picturesDir());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the group's folder should be
    blocker.close();
    answer("Петров");
    form->NGr->trigger();
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].icon, lab::MsgIcon::Critical);
    EXPECT_EQ(boxes.messages()[0].title, q("Ошибка!"));
    // SetUp removes a folder of this name but not a plain file, so the blocker is taken away here.
    QFile::remove(folder);
}

TEST_F(SaveFixture, GroupAndSurnameAreMadeSafe)
{
    answer("../Петров", q("../") + group);
    form->NGr->trigger();
    EXPECT_TRUE(boxes.messages().empty());
    // The canonical path is taken after the save, because it is empty for a folder that does not
    // exist. With links and dots resolved, a plain prefix comparison can tell whether a file lies
    // inside.
    const QString root = QDir(lab::picturesDir()).canonicalPath();
    int found = 0;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // The exact names made from "../" are left open: it is enough that the file name still
        // holds the surname and its folder the group.
        if (!f.fileName().contains(q("Петров")) || !f.canonicalPath().contains(group)) continue;
        ++found;
        // The slash is part of the prefix, so a neighbouring folder whose name merely begins like
        // the root does not match.
        EXPECT_TRUE(f.canonicalFilePath().startsWith(root + q("/")));
        QFile::remove(f.filePath());
    }
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(QFileInfo::exists(root + q("/../Петров.bmp")));
}

TEST_F(Form2Fixture, MenuCommands)
{
    // Triggered twice on purpose: the second call must not open another window, so one visible
    // help window is counted below.
    form->Nhelp->trigger();
    form->Nhelp->trigger();
    int helpWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<lab::HelpWindow*>(w); h && h->isVisible()) {
            ++helpWindows;
            EXPECT_EQ(h->locationName(), q("Расчёт комбинационных составляющих.mht"));
            EXPECT_TRUE(h->browser()->toPlainText().contains(q("Номограмма")));
        }
    EXPECT_EQ(helpWindows, 1);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_FALSE(ended);
    form->NВыход->trigger();
    // The exit command goes through the shell, whose callback in the fixture sets this flag
    // instead of ending the test program.
    EXPECT_TRUE(ended);
}

TEST_F(Form2Fixture, AffectedFrequenciesHideThisWindowUntilTheReturn)
{
    bool hiddenMeanwhile = false;
    // The timer has to be set before the trigger, which does not return until the other window is
    // closed. It fires in the event loop that runs meanwhile, looks at both windows and then
    // returns as the user would.
    QTimer::singleShot(0, [&] {
        hiddenMeanwhile = form->isHidden();
        ASSERT_NE(form->affectedForm(), nullptr);
        EXPECT_TRUE(form->affectedForm()->isVisible());
        form->affectedForm()->NReturn_Click();
    });
    form->NF->trigger();
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_FALSE(form->isHidden());
    EXPECT_TRUE(form->affectedForm()->isHidden());
}

// Both windows work on the same SpurState, so Form1 could overwrite the plot scale that Form2
// still draws and reads the mouse with.
TEST_F(Form2Fixture, TheAffectedWindowKeepsItsOwnScale)
{
    runToDiagram(1);
    // Moves a min to 0.1, away from its default 0, so that a scale merely reset to the defaults
    // would be noticed too.
    form->HScroll1->setValue(1000);
    const float min = state.ScaleXMin, max = state.ScaleXMax;
    const std::int16_t right = state.PlotRight;
    Form1 affected(state);
    affected.load();
    affected.HScroll2->setValue(500);
    affected.Command1_Click();
    EXPECT_EQ(state.ScaleXMin, min);
    EXPECT_EQ(state.ScaleXMax, max);
    EXPECT_EQ(state.PlotRight, right);
}

}  // namespace
