// The two-port model window as the user drives it.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/core/VbRuntime.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VbColor.h"
#include "trainers/twoportmodel/forms/Form1.h"
#include "trainers/twoportmodel/forms/SideForms.h"

namespace twoportmodel {
namespace {

// Drives a real Form1 through its boxes, button, menu actions and mouse handlers, and checks
// captions, pictures and messages. Each test gets a freshly loaded form with default entries, and
// a recorder counts the message boxes, so a test can tell an accepted calculation from a refused
// one. The last two tests measure whether texts fit their labels.
class ModelWindow : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>();
        form->load();
    }
    // A result as shown with the regional separator.
    static QString shown(const char* pointText)
    {
        return QString(pointText).replace('.', QChar(lab::decimalSeparator()));
    }

    // Declared before form, so it exists before the form is created and is destroyed after it.
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;
};

TEST_F(ModelWindow, EntriesAndResultsHaveTheirNames)
{
    // The object names must keep the numbering of Box, Text1 to Text14.
    for (int n = 1; n <= 14; ++n)
        EXPECT_NE(form->findChild<lab::TextCell*>(QString("Text%1").arg(n)), nullptr) << n;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label23", "Label24", "Label27",
                             "Label28", "Label29"})
        EXPECT_NE(form->findChild<lab::LabLabel*>(name), nullptr) << name;
    EXPECT_EQ(form->Text[kRg]->Text(), "500");
    EXPECT_EQ(form->Text[kKmin]->Text(), "-20");
    EXPECT_TRUE(form->Label24->caption().isEmpty());  // nothing until "Расчет"
}

TEST_F(ModelWindow, CalculationShowsTheResults)
{
    form->Command1->click();
    EXPECT_EQ(boxes.count(), 0);
    // 1 / (6.28 * sqrt(270 µH * 490 pF)) is 437.8 kHz; a more exact 2π would show 437.6.
    EXPECT_EQ(form->Label24->caption(), shown("437.8"));
    // At 450 kHz the 490 pF give 1384.74 µS and the coil takes away 1310.58 µS.
    EXPECT_EQ(form->Label23->caption(), shown("74.16"));
    EXPECT_EQ(form->Label4->caption(), shown("0.166"));
    EXPECT_EQ(form->Label3->caption(), shown("31.192"));
    EXPECT_EQ(form->Label1->caption(), shown("4.685"));
    EXPECT_EQ(form->Label2->caption(), shown("9.994"));
    // From the two values above: 4.685 / (4.685² + 9.994²) per mS is about 38.45 ohms.
    EXPECT_EQ(form->Label28->caption(), shown("38.453"));
    EXPECT_EQ(form->Label29->caption(), shown("-82.033"));
    // The curves are drawn in light blue.
    const QImage img = form->PicHighF->image();
    int blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == lab::qbColor(9)) ++blue;
    // Only pixels of exactly this colour count, not blended edges, so the bound is a loose
    // minimum.
    EXPECT_GT(blue, 1000);
}

TEST_F(ModelWindow, ARejectedEntryKeepsTheShownResults)
{
    form->Command1->click();
    const QImage before = form->PicHighF->image();
    form->Text[kLk]->setText("0");
    // Valid by itself and would relabel the grid, so an unchanged picture shows that the new scale
    // was not applied either.
    form->Text[kKmax]->setText("10");
    form->Command1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Lк"));
    EXPECT_EQ(form->Label24->caption(), shown("437.8"));
    EXPECT_EQ(form->PicHighF->image(), before);
}

TEST_F(ModelWindow, ReadoutFollowsTheMouseInsideThePlot)
{
    // No calculation has run yet: the scale comes from loading the form, and the top left corner
    // reads Kmax and fmin.
    form->PicHighF_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(form->Label27->isHidden());
    EXPECT_EQ(form->Label27->caption(), "60 дБ 1 кГц");
    form->PicHighF_MouseMove(0, 0, 9000, 5800);
    // Right half and low: left of the pointer, held above the bottom.
    EXPECT_LT(form->Label27->geometry().right(), form->PicHighF->width());
    // The plot ends at 5885 twips; at 15 twips a pixel that is 392 whole pixels, plus one for
    // rounding.
    EXPECT_LE(form->Label27->geometry().bottom(), 5885 / 15 + 1);
    form->Form_MouseMove();
    EXPECT_TRUE(form->Label27->isHidden());
}

TEST_F(ModelWindow, ModelPictureAndAboutForm)
{
    const QString cwd = QDir::currentPath();
    // With the root as working directory, the model picture must load without relying on the
    // directory the test was started from.
    QDir::setCurrent(QDir::rootPath());
    form->Model->trigger();
    ASSERT_NE(form->modelForm(), nullptr);
    EXPECT_TRUE(form->modelForm()->isVisible());
    // The trailing space belongs to the title.
    EXPECT_EQ(form->modelForm()->windowTitle(), "Модель ");
    EXPECT_TRUE(form->modelForm()->Picture->hasPicture());
    form->About->trigger();
    ASSERT_NE(form->aboutForm(), nullptr);
    EXPECT_TRUE(form->aboutForm()->isVisible());
    // The working directory is shared by the whole process, so later tests need it put back.
    QDir::setCurrent(cwd);
}

TEST_F(ModelWindow, CaptionsOfEveryWindowAreWhole)
{
    // Substitutions come before the window is shown, because the measured widths depend on the
    // fonts in use.
    lab::installFontSubstitutions();
    form->show();
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(form.get())) ADD_FAILURE() << bad.toStdString();
    Form2 about;
    about.show();
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&about)) ADD_FAILURE() << bad.toStdString();
    // In their windows: clear of lines, buttons and edges.
    for (const QString& bad : lab::testfit::wholeTextProblems(form.get())) ADD_FAILURE() << bad.toStdString();
    for (const QString& bad : lab::testfit::wholeTextProblems(&about)) ADD_FAILURE() << bad.toStdString();
}

TEST_F(ModelWindow, ResultsAreWholeAtTheirWidest)
{
    lab::installFontSubstitutions();
    form->show();
    // Extreme but accepted entries: a tiny source resistance, a huge slope,
    // a sharp tank far from the working frequency.
    const struct {
        // Rг of 0,0001 ohm becomes a conductance of 10000 S; the commas also exercise the second
        // decimal mark.
        int box;
        const char* text;
    } entries[] = {{kRg, "0,0001"}, {kR11, "99999999"}, {kS, "99999999"}, {kR22, "99999999"},
                   {kRn, "99999999"}, {kCbk, "99999"},  {kF, "0,001"},     {kLk, "0,0001"}};
    for (const auto& e : entries) form->Text[e.box]->setText(e.text);
    form->Command1->click();
    const QList<lab::LabLabel*> results{form->Label24, form->Label23, form->Label4, form->Label3,
                                        form->Label1,  form->Label2,  form->Label28, form->Label29};
    for (lab::LabLabel* l : results) {
        // A refused calculation would leave the labels empty, so this also proves that the entries
        // were accepted.
        EXPECT_FALSE(l->caption().isEmpty()) << l->objectName().toStdString();
        EXPECT_EQ(lab::testfit::overflow(l, l->caption()).toStdString(), "");
    }
    for (lab::LabLabel* l : results) {
        // Beyond what the calculation gave, each label must hold a sign, twelve digits and three
        // decimals.
        l->setCaption(QStringLiteral("-123456789012.345"));
        EXPECT_EQ(lab::testfit::overflow(l, l->caption()).toStdString(), "");
    }
}

}  // namespace
}  // namespace twoportmodel
