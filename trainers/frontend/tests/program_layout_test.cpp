// What the student reads on the program's other windows: the title form,
// the registration form, the bench and the about box, every caption whole
// in its label in the suite's fonts.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FrmAbout.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/Registration.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/forms/Program.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "platform/ui/Label.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frontend {
namespace {

// Opens the program's windows one after another and fails for each caption that does not fit its
// label. The bench is reached as a user reaches it: the registration form is shown, filled in and
// its new-work button clicked, after which the bench form can be peeked at. The second test takes
// the same path and then puts extreme readings into the digital voltmeter's label. Measuring
// depends on the font substitutions, so they are installed before any window is built.
class ProgramLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lab::installFontSubstitutions();
        shell.texts = shellTexts();
        shell.endProgram = [] {};
        // The shell gets its texts and its end-of-program callback before the program is
        // constructed from it.
        program = std::make_unique<Program>(shell, random, std::make_unique<formtest::CancelledPrintDialogs>());
    }
    // The widget is shown before it is measured. Failures are added without stopping, so a single
    // run lists every caption that does not fit, each with the name of its window.
    static void expectWhole(QWidget* w)
    {
        w->show();
        for (const QString& bad : lab::testfit::labelsThatDoNotFit(w))
            ADD_FAILURE() << w->objectName().toStdString() << ": " << bad.toStdString();
        for (const QString& bad : lab::testfit::wholeTextProblems(w))
            ADD_FAILURE() << w->objectName().toStdString() << ": " << bad.toStdString();
    }

    lab::SeededRandom random{7};
    lab::Shell shell;
    lab::MessageBoxRecorder boxes;
    // Declared last and therefore destroyed first, while the random source and the shell it was
    // built with still exist.
    std::unique_ptr<Program> program;
};

TEST_F(ProgramLayoutTest, TitleRegistrationAboutAndBenchCaptionsAreWhole)
{
    lab::FrmBegin title(shell);
    expectWhole(&title);
    lab::FrmAbout about(shell.texts);
    expectWhole(&about);
    program->showRegistration();
    expectWhole(program->registration.peek());
    lab::FrmRegistration* reg = program->registration.peek();
    reg->TextSurname->setText(QStringLiteral("Смирнова"));
    reg->TextFirstName->setText(QStringLiteral("Ольга"));
    reg->TextPatronymic->setText(QStringLiteral("Игоревна"));
    reg->TextGroup->setText(QStringLiteral("РТ-41"));
    reg->folder = QDir::tempPath();
    reg->CmdNewWork->click();
    // The bench form is there only if the click accepted the entries; stopping here keeps the next
    // line from using a null pointer.
    ASSERT_NE(program->benchForm.peek(), nullptr);
    expectWhole(program->benchForm.peek());
}

// Surname and group alone are enough to get from registration to the bench; the other two names
// stay empty here.
TEST_F(ProgramLayoutTest, DigitalVoltmeterHoldsItsWidestReading)
{
    program->showRegistration();
    lab::FrmRegistration* reg = program->registration.peek();
    reg->TextSurname->setText(QStringLiteral("Смирнова"));
    reg->TextGroup->setText(QStringLiteral("РТ-41"));
    reg->folder = QDir::tempPath();
    reg->CmdNewWork->click();
    ASSERT_NE(program->benchForm.peek(), nullptr);
    auto* display = program->benchForm.peek()->findChild<lab::LabLabel*>(QStringLiteral("Label22"));
    ASSERT_NE(display, nullptr);
    // The display shows at most eight characters of the reading.
    for (float v : {-88888888.0f, 88888888.0f, -8.888888e-30f, 8.888888e30f, -0.8888888f})
        for (const QString& text : {QString::fromStdString(InputCircuitBench::DigitalDisplayText(v))}) {
            display->setCaption(text);
            EXPECT_EQ(lab::testfit::overflow(display, text).toStdString(), "");
        }
}

}  // namespace
}  // namespace frontend
