// What the student reads: every caption of the bench and of the about box
// whole in its label, and the instrument display at its widest reading.
#include "forms_fixture.h"

#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Fonts.h"
#include "shell/ui/FrmAbout.h"

namespace hissbench::formtest {
namespace {

class LayoutTest : public BenchTest {
protected:
    void configure(NoiseBench&) override { lab::installFontSubstitutions(); }
};

TEST_F(LayoutTest, AboutTitleStaysClearOfTheCreditLine) {
    lab::FrmAbout about(shellTexts());
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&about)) ADD_FAILURE() << bad.toStdString();
    auto* title = about.findChild<lab::LabLabel*>(QStringLiteral("Label1"));
    auto* credit = about.findChild<lab::LabLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(credit, nullptr);
    EXPECT_LE(title->geometry().bottom(), credit->geometry().top());
    EXPECT_EQ(title->caption(), shellTexts().trainerTitle);
}

TEST_F(LayoutTest, EveryCaptionOfTheBenchIsWhole) {
    form->show();
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(form.get())) ADD_FAILURE() << bad.toStdString();
    // In the window: clear of lines, buttons and edges, the readouts at their widest.
    const std::vector<lab::testfit::Widest> widest = {{"LblF", "9,99E+99"}};
    for (const QString& bad : lab::testfit::wholeTextProblems(form.get(), widest)) ADD_FAILURE() << bad.toStdString();
}

TEST_F(LayoutTest, GeneratorDisplayHoldsItsWidestReading) {
    auto* display = child<lab::LabLabel>(QStringLiteral("LblF"));
    // The noise level in kT0 and the frequency in kHz at their widest.
    for (double ratio : {9.999e99, 1e300, 1.23e-300})  // a ratio of squares: never negative
        for (char sep : {'.', ','}) {
            const QString text = QString::fromStdString(formatExponent2(ratio, sep));
            display->setCaption(text);
            EXPECT_EQ(lab::testfit::overflow(display, text).toStdString(), "");
        }
    display->setCaption(QStringLiteral("10000"));
    EXPECT_EQ(lab::testfit::overflow(display, display->caption()).toStdString(), "");
}

}  // namespace
}  // namespace hissbench::formtest
