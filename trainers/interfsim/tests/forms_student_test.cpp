// A student's whole path through the bench: training, then the ten stages
// in order (one wrong attempt first), the stage pictures written, and the
// view mode showing them.
#include "trainers/interfsim/tests/forms_fixture.h"

#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace interfsim::formtest {
namespace {

using lab::testinput::typeKeys;

const QColor kDone = lab::vbColor(0x00C0FFC0);
const QColor kNotDone = lab::vbColor(0x008080FF);

QString picture(const FormResearch& f, int index) { return f.stagePicturePath(index); }

// The rows (in twips of Picture1) where two images differ; empty when equal.
std::pair<int, int> changedRows(const QImage& a, const QImage& b)
{
    int first = -1, last = -1;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

class StudentPath : public BenchFixture {
protected:
    void conversion(Conversion c) { form->Option5[std::size_t(int(c))]->click(); }
    void chooseStage(int s)
    {
        boxes.clear();
        form->MnuStage[std::size_t(s)]->trigger();
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.messages().front().text, QString::fromStdString(stageTask(s).text));
    }
    // Save; true when the stage was accepted.
    bool save(int expectedStage)
    {
        const QImage before = form->Picture1->image();
        boxes.clear();
        const int current = form->CurrentStage;
        form->Command4->click();
        const bool accepted = form->CurrentStage == current + 1;
        if (accepted) {
            // The caption lines are printed at the top of the plot: the accepted
            // picture differs from the plot only there.
            const QImage saved(picture(*form, expectedStage - 1));
            EXPECT_FALSE(saved.isNull());
            const auto rows = changedRows(before, saved);
            EXPECT_GE(rows.first, 0) << "stage " << expectedStage;
            const int lines = expectedStage <= 3 ? 3 : 4;
            EXPECT_LE(lab::pixelsToTwips(rows.second), 150 + 300 * lines + 100) << "stage " << expectedStage;
            EXPECT_EQ(form->Option1[std::size_t(expectedStage - 1)]->backColor(), kDone);
            EXPECT_TRUE(form->MnuStage[std::size_t(expectedStage)]->isChecked());
            EXPECT_FALSE(form->MnuStage[std::size_t(expectedStage)]->isEnabled());
        } else {
            EXPECT_EQ(boxes.messages().front().text, QString::fromStdString(stageFailure(expectedStage)));
        }
        EXPECT_TRUE(QFileInfo(picture(*form, form->CurrentStage)).isFile());
        return accepted;
    }
    int fif() const { return int(value(6)); }
};

TEST_F(StudentPath, TrainingThenTenStagesThenViewMode)
{
    // The start: a random IF filter, written with its leading blank.
    EXPECT_TRUE(text(10).startsWith(' '));
    EXPECT_GE(value(10), 10);
    EXPECT_LE(value(10), 59);
    EXPECT_GE(fif(), 400);
    EXPECT_LE(fif(), 799);
    EXPECT_EQ(form->HScroll[5]->value(), fif());
    EXPECT_FALSE(form->mnu22->isEnabled());
    EXPECT_FALSE(form->Command4->isEnabled());

    // Training: the two messages, then the main-channel hint blinking.
    boxes.clear();
    form->mnu23->trigger();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.messages()[0].text, kTrainingMessage1);
    EXPECT_TRUE(form->mnu23->isChecked());
    EXPECT_EQ(text(4), "0");
    form->mnu28->trigger();
    EXPECT_EQ(form->Check[2]->value(), lab::vbChecked);
    EXPECT_EQ(form->Check[3]->value(), lab::vbChecked);
    EXPECT_TRUE(form->Label31->isVisible());
    EXPECT_TRUE(form->Label34->isVisible());
    EXPECT_TRUE(form->Label34->caption().contains(QStringLiteral(" кГц")));
    form->Timer1_Timer();
    EXPECT_EQ(form->Label31->foreColor(), lab::vbColor(0x000000FF));
    form->Timer1_Timer();
    EXPECT_EQ(form->Label31->foreColor(), lab::vbColor(0x00FFFFFF));
    // A plan that cannot be: the warning instead of the hints.
    conversion(Conversion::DownLower);
    EXPECT_TRUE(form->Label32->isVisible());
    EXPECT_FALSE(form->Label31->isVisible());
    conversion(Conversion::DownUpper);
    form->mnu24->trigger();
    EXPECT_FALSE(form->mnu23->isChecked());
    EXPECT_TRUE(form->mnu22->isEnabled());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Check[2]->value(), lab::vbUnchecked);
    EXPECT_EQ(text(4), "1");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(form->Option1[std::size_t(i)]->backColor(), kNotDone);

    // Stage 1: the image channel of the upper down-conversion; one miss first.
    chooseStage(1);
    EXPECT_FALSE(form->Text[7]->isEnabled());
    EXPECT_EQ(text(7), "1");
    EXPECT_TRUE(form->Command4->isEnabled());
    int fi = 250 + 2 * fif();
    type(11, QString::number(fi - 1));
    EXPECT_FALSE(save(1));
    EXPECT_EQ(form->CurrentStage, 0);
    type(11, QString::number(fi));
    EXPECT_TRUE(save(1));

    // Stage 2: the lower down-conversion with f0 = 2000 (scrolled there).
    chooseStage(2);
    conversion(Conversion::DownLower);
    scroll(1, 2000);
    EXPECT_EQ(text(5), " 2000");
    type(11, QString::number(2000 - 2 * fif()));
    EXPECT_TRUE(save(2));

    // Stage 3: the up-conversion; the item drew a new IF.
    chooseStage(3);
    conversion(Conversion::Up);
    scroll(1, 250);
    type(11, QString::number(2 * fif() - 250));
    EXPECT_TRUE(save(3));

    // Stage 4: |F1 − F2| = f0.
    chooseStage(4);
    EXPECT_EQ(value(11), 1);  // its bar, moved to 1, writes back " 1"
    EXPECT_FALSE(form->Text[11]->isEnabled());
    conversion(Conversion::DownUpper);
    type(8, QStringLiteral("280"));
    scroll(2, 530);
    EXPECT_TRUE(save(4));

    // Stage 5: |F1 − F2| = fз of the lower down-conversion.
    chooseStage(5);
    conversion(Conversion::DownLower);
    scroll(1, 2000);
    type(8, QStringLiteral("100"));
    type(7, QString::number(100 + 2000 - 2 * fif()));
    EXPECT_TRUE(save(5));

    // Stage 6: |F1 − 2F2| = f0 (the upper down-conversion).
    chooseStage(6);
    conversion(Conversion::DownUpper);
    scroll(1, 250);
    type(8, QStringLiteral("300"));
    type(7, QStringLiteral("850"));
    EXPECT_TRUE(save(6));

    // Stage 7: F1 + 2F2 = fз.
    chooseStage(7);
    type(8, QStringLiteral("100"));
    type(7, QString::number(250 + 2 * fif() - 200));
    EXPECT_TRUE(save(7));

    // Stage 8: |F1 − 2F2| = f0 of the lower down-conversion.
    chooseStage(8);
    conversion(Conversion::DownLower);
    scroll(1, 2000);
    type(8, QStringLiteral("300"));
    type(7, QStringLiteral("2600"));
    EXPECT_TRUE(save(8));

    // Stage 9: F1 + 2F2 = fз of the lower down-conversion.
    chooseStage(9);
    type(8, QStringLiteral("100"));
    type(7, QString::number(2000 - 2 * fif() - 200));
    EXPECT_TRUE(save(9));

    // Stage 10: 3·Fс = fз of the upper down-conversion.
    chooseStage(10);
    conversion(Conversion::DownUpper);
    int f0 = 250;
    while ((f0 + 2 * fif()) % 3 != 0) ++f0;
    scroll(1, f0);
    type(11, QString::number((f0 + 2 * fif()) / 3));
    EXPECT_TRUE(save(10));
    EXPECT_EQ(boxes.messages().back().text, QString::fromUtf8(kAllStagesDone));
    EXPECT_FALSE(form->Command4->isEnabled());
    for (int s = 1; s <= 10; ++s) {
        EXPECT_TRUE(form->MnuStage[std::size_t(s)]->isChecked());
        EXPECT_FALSE(form->MnuStage[std::size_t(s)]->isEnabled());
    }
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(QFileInfo(picture(*form, i)).isFile()) << i;

    // View mode: every indicator enabled and green, the first picture shown.
    form->GraphicsModeSwitch->click();
    EXPECT_EQ(form->GraphicsMode, 5);
    EXPECT_EQ(form->Frame10->title(), QStringLiteral("Показать графику"));
    EXPECT_TRUE(form->StagePictureList->isVisible());
    EXPECT_EQ(form->StagePictureList->listCount(), 10);  // index 10 is not listed
    EXPECT_FALSE(form->Frame[3]->isInputEnabled());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(form->Option1[std::size_t(i)]->isEnabled());
        EXPECT_EQ(form->Option1[std::size_t(i)]->backColor(), kDone);
    }
    EXPECT_TRUE(form->Picture1->hasPicture());
    for (int i : {3, 9, 0}) {
        form->Option1[std::size_t(i)]->click();
        EXPECT_EQ(form->StagePictureList->fileName(), QFileInfo(picture(*form, i)).fileName());
        const QImage shown = form->Picture1->image();
        const QImage file(picture(*form, i));
        EXPECT_EQ(changedRows(shown.convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32)).first, -1)
            << "stage picture " << i;
    }
    // Back to saving: the plot is drawn again, the indicators locked and green.
    form->GraphicsModeSwitch->click();
    EXPECT_EQ(form->GraphicsMode, 4);
    EXPECT_FALSE(form->Picture1->hasPicture());
    EXPECT_FALSE(form->Option1[0]->isEnabled());
    EXPECT_FALSE(form->Command4->isEnabled());
}

TEST_F(BenchFixture, AFailedPictureWriteIsReportedAndTheStageStillAdvances)
{
    form->mnu24->trigger();
    form->MnuStage[1]->trigger();
    form->writePicture = [](const QImage&, const QString&) { return false; };
    type(11, QString::number(250 + 2 * int(value(6))));
    boxes.clear();
    form->Command4->click();
    int failures = 0;
    for (const auto& m : boxes.messages())
        if (m.text == kCannotWrite) {
            ++failures;
            EXPECT_EQ(m.icon, lab::MsgIcon::Critical);
            EXPECT_EQ(m.title, QStringLiteral("Ошибка!"));
        }
    EXPECT_EQ(failures, 2);  // the accepted picture and the next stage's
    EXPECT_EQ(form->CurrentStage, 1);
    EXPECT_EQ(form->LastSavedStage, 0);
}

TEST_F(BenchFixture, IndicatorsFollowTheFilesThatExist)
{
    // Pictures of stages 1 and 3 only (a gap), and a stray file.
    form.reset();
    const QString dir = folder.path() + QStringLiteral("/РТ-11/Иванов");
    QDir().mkpath(dir);
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(dir + QStringLiteral("/Иванов0.bmp")));
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(dir + QStringLiteral("/Иванов2.bmp")));
    QFile stray(dir + QStringLiteral("/ИвановX.bmp"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("not a bitmap");
    stray.close();
    open();
    EXPECT_EQ(form->Option1[0]->backColor(), kDone);
    EXPECT_EQ(form->Option1[1]->backColor(), kNotDone);
    EXPECT_EQ(form->Option1[2]->backColor(), kDone);
    boxes.clear();
    form->GraphicsModeSwitch->click();
    EXPECT_TRUE(form->Option1[2]->isEnabled());
    EXPECT_FALSE(form->Option1[1]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
    form->Option1[2]->click();
    EXPECT_EQ(form->StagePictureList->fileName(), QStringLiteral("Иванов2.bmp"));
    EXPECT_EQ(form->Picture1->image().pixelColor(5, 5), QColor(Qt::green));
    // A picture that is gone by now: the message, and the plot stays.
    QFile::remove(dir + QStringLiteral("/Иванов0.bmp"));
    form->Option1[0]->click();
    EXPECT_EQ(boxes.last().text, kCannotOpen);
    EXPECT_EQ(form->Picture1->image().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(BenchFixture, ValidatorExamples)
{
    struct Case {
        int box;
        const char* typed;
        const char* ends;
        bool message;
    } cases[] = {
        {1, "100a", " 100", true},   // a letter: the reset value
        {2, "", " 1100", true},      // empty reads 0: out of range
        {4, "", "", false},          // 0 stages are allowed
        {13, "1,5", " .1", true},    // 1.5 above 0.9
        {13, "0,5", "0.5", false},
        {13, "0.2.5", "0.250", false},
        {11, "0", " 400", true},     // the reset differs from the design text
        {3, "11", " 4", true},
        {12, " 20", " 20", false},   // a leading blank is fine
        {12, "2 0", " 50", true},    // a blank elsewhere is not
    };
    for (const auto& c : cases) {
        boxes.clear();
        form->Text[std::size_t(c.box)]->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(text(c.box), QString::fromUtf8(c.ends)) << c.box << " " << c.typed;
        EXPECT_EQ(boxes.count() > 0, c.message) << c.box << " " << c.typed;
    }
    // A fraction survives only where the bar already stands at its rounding
    // (pasted: typed key by key, the first digit is below the minimum).
    form->Text[5]->setText(QStringLiteral("250.4"));
    EXPECT_EQ(text(5), " 250");
    EXPECT_EQ(form->HScroll[1]->value(), 250);
    form->Text[5]->setText(QStringLiteral("250.2"));
    EXPECT_EQ(text(5), "250.2");
    boxes.clear();
    type(5, QStringLiteral("3"));  // one key: below 10, the reset value
    EXPECT_EQ(text(5), " 250");
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(BenchFixture, EmptyBandWarnsAndClearsThePlot)
{
    boxes.clear();
    form->Text[1]->setText(QStringLiteral("1500"));  // Fмин above Fмакс 1100
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Fmax > Fmin"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Предупреждение!"));
    const QImage img = form->Picture1->image();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), img.pixelColor(5, 5));
}

TEST_F(BenchFixture, ReadoutAndLegend)
{
    form->Picture1_MouseMove(100, 100);
    EXPECT_FALSE(form->Label18->isVisible());  // "Отключить"
    form->Option2->click();
    form->Picture1_MouseMove(9000, form->bench().PlotTop);
    EXPECT_TRUE(form->Label18->isVisible());
    EXPECT_TRUE(form->Label18->caption().startsWith(QString::fromStdString(lab::vbFormat(form->bench().PlotDbMax, "##.#"))));
    EXPECT_LT(lab::twipsGeometry(form->Label18).right(), 9000);
    form->Command2->click();
    EXPECT_TRUE(form->Picture2->isVisible());
    EXPECT_TRUE(form->Command3->isVisible());
    form->Command3->click();
    EXPECT_FALSE(form->Picture2->isVisible());
    EXPECT_TRUE(form->Command2->isVisible());
}

// The bench as a whole window: every caption whole, the cursor readout at
// its widest with a pixel between its frame and its first and last
// characters, in both scales.
TEST_F(BenchFixture, EveryCaptionAndTheReadoutAreWhole)
{
    form->Option2->click();
    form->Picture1_MouseMove(9000, form->bench().PlotTop);
    ASSERT_TRUE(form->Label18->isVisible());
    EXPECT_EQ(lab::testfit::wholeTextProblems(form.get()).join(QLatin1Char('\n')).toStdString(), "");
    form->Option3->click();
    form->Picture1_MouseMove(9000, (form->bench().PlotTop + form->bench().PlotBottom) / 2);
    EXPECT_EQ(lab::testfit::labelProblems(form->Label18, form.get()).join(QLatin1Char('\n')).toStdString(), "");
}

// View mode locks the bench's frames: their boxes take the frame's grey and
// look as locked as they are; save mode gives them their white back.
TEST_F(BenchFixture, ViewModeGreysTheLockedBoxes)
{
    const QColor white = form->Text[6]->backColor();
    form->GraphicsModeSwitch->click();
    EXPECT_NE(form->Text[6]->backColor(), white);
    EXPECT_EQ(form->Text[6]->backColor(), form->Text[6]->parentWidget()->palette().color(QPalette::Window));
    form->GraphicsModeSwitch->click();
    EXPECT_EQ(form->Text[6]->backColor(), white);
}

TEST_F(BenchFixture, ExitEndsAtOnce)
{
    form->mnu2->trigger();
    EXPECT_EQ(ends, 1);
    form->close();  // the title bar's close box does the same
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace interfsim::formtest

namespace interfsim::formtest {
namespace {

// A pictures folder that cannot be made (a file stands in its path): each
// write says so, the stage work goes on, nothing crashes.
TEST(PicturesFolder, UnwritableFolderGivesItsMessage)
{
    lab::MessageBoxRecorder boxes;
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    lab::SeededRandom random{5};
    lab::Shell shell{shellTexts(), [] {}};
    FormResearch form(random, shell, Student{"Петров", "", "", "РТ-12"}, dir.path() + QStringLiteral("/file/Петров"));
    form.load();
    form.mnu24->trigger();
    form.MnuStage[1]->trigger();
    boxes.clear();
    form.Command4->click();  // not reproduced: one write, refused
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.messages()[1].text, kCannotWrite);
    EXPECT_EQ(form.CurrentStage, 0);
    // View mode with nothing listed: every indicator red, nothing loaded.
    form.GraphicsModeSwitch->click();
    for (auto* o : form.Option1) EXPECT_FALSE(o->isEnabled());
    EXPECT_FALSE(form.Picture1->hasPicture());
}

}  // namespace
}  // namespace interfsim::formtest
