// The results table: the 10 % check, the repetition, a failing check, the
// student's caption, and the picture of the window saved for the teacher.
#include "trainers/hissbench/tests/forms_fixture.h"

#include "platform/ui/LabFrame.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/VbColor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <stdexcept>

namespace hissbench::formtest {
namespace {

// Drives the results table of the bench form through its widgets: values are typed into the entry
// boxes, Command1 runs the check and Command2 clears the table for a repetition. Verdicts are read
// back from text colours, answer labels, button visibility and message boxes, with the expected
// numbers taken from the same bench object the form works on. Output voltages have to be captured
// with the switches before a check can judge them against non-zero values. Saving a picture goes
// through a menu item that asks two questions, whose answers are queued beforehand.
class ResultsTest : public BenchTest {
protected:
    // Columns count from 1 as in the bench's own calls, while the array counts from 0: column 1
    // reads element 0. Column 0 would wrap to a huge index.
    lab::TextCell* entry(int column) const { return box(QString::fromUtf8(kResultColumns[size_t(column - 1)].Entry)); }
    lab::LabLabel* answer(int column) const {
        return child<lab::LabLabel>(QString::fromUtf8(kResultColumns[size_t(column - 1)].Answer));
    }
    lab::LabFrame* table() const { return child<lab::LabFrame>(QStringLiteral("Frame3")); }
    // The three output voltages captured: SA3 = 1 with SA2 = 1, 2, then 3 (SA1 = 2).
    void captureOutputs() {
        // SA1 and the first SA2 position are not set here, so this relies on the freshly loaded
        // form standing at SA1 = 2 and SA2 = 1. SA3 goes first so that the SA2 = 1 voltage is
        // taken before SA2 moves on.
        setSwitch(3, 1);
        setSwitch(2, 2);
        setSwitch(2, 3);
    }
    void typeEntry(int column, const QString& keys) {
        lab::TextCell* e = entry(column);
        // Without this, typing into a box that already holds text would add to it. The value then
        // arrives as key presses, the way a locked table can refuse it.
        e->clear();
        typeKeys(e, keys);
    }
    static QColor red() { return lab::qbColor(12); }
    static QColor green() { return lab::qbColor(10); }
};

TEST_F(ResultsTest, AnEmptyTableIsAllRedAndLockedWithTheExactValuesShown) {
    // Nothing is captured or typed first, so empty boxes must count as wrong answers.
    click(QStringLiteral("Command1"));
    for (int c = 1; c <= ResultColumns; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(entry(c)->foreColor(), red());
        EXPECT_TRUE(answer(c)->isVisible());
        EXPECT_EQ(answer(c)->caption(), QString::fromStdString(bench.AnswerText(c)));
    }
    // The output voltages were never measured: their exact values are 0.
    EXPECT_EQ(number(answer(3)->caption()), 0.0);
    EXPECT_FALSE(table()->isInputEnabled());
    EXPECT_FALSE(widget(QStringLiteral("Command1"))->isVisible());
    EXPECT_TRUE(widget(QStringLiteral("Command2"))->isVisible());
    typeKeys(entry(1), QStringLiteral("5"));  // locked
    EXPECT_EQ(entry(1)->text(), QString());
}

// Every column against its exact value: within 10 % green, beyond it red.
class TenPercentTest : public ResultsTest, public ::testing::WithParamInterface<std::pair<double, bool>> {};

TEST_P(TenPercentTest, ColoursEveryColumnByTheTenPercentRule) {
    const auto [deviation, passes] = GetParam();
    // Has to precede the loop: an uncaptured output voltage has the exact value 0, which would
    // stop the test at the check for P > 0.
    captureOutputs();
    for (int c = 1; c <= ResultColumns; ++c) {
        const double P = bench.ExpectedValue(c);
        ASSERT_GT(P, 0) << c;
        // With P = 200, a deviation of 0.095 types 219.000000 and 0.105 types 221.000000, either
        // side of the limit at 220. Six decimals keep the rounding far smaller than that
        // half-percent margin.
        typeEntry(c, QString::number(P * (1 + deviation), 'f', 6));
    }
    click(QStringLiteral("Command1"));
    for (int c = 1; c <= ResultColumns; ++c)
        EXPECT_EQ(entry(c)->foreColor(), passes ? green() : red()) << kResultColumns[size_t(c - 1)].Header;
    // The form reports a failed check in a message box, so none may appear even when every entry
    // is red.
    EXPECT_EQ(boxes.count(), 0);
}

// Each sign is tried just inside and just outside the limit; exactly 10 % is left untested, where
// floating-point rounding could tip the verdict.
INSTANTIATE_TEST_SUITE_P(Deviations, TenPercentTest,
                         ::testing::Values(std::pair{0.0, true}, std::pair{0.095, true}, std::pair{-0.095, true},
                                           std::pair{0.105, false}, std::pair{-0.105, false}));

TEST_F(ResultsTest, TheNoiseEmfIsJudgedForTheBandOfTheMomentOfTheCheck) {
    captureOutputs();
    // Read before the band changes, because the bench works out the expected value from its
    // current settings.
    const double eshWide = bench.ExpectedValue(5);
    typeEntry(5, QString::number(eshWide, 'f', 4));
    click(QStringLiteral("LabelRPU2(1)"));  // 1 kHz: Eш ten times smaller
    click(QStringLiteral("Command1"));
    EXPECT_EQ(entry(5)->foreColor(), red());
    // If the wide-band value were 50, the answer shown must be 5 within 0.5.
    EXPECT_NEAR(number(answer(5)->caption()), eshWide / 10, eshWide / 100);
}

TEST_F(ResultsTest, RepeatingClearsTheTableAndDrawsANewTwoPort) {
    captureOutputs();
    // Only column 1 is filled, so the check leaves one green and one red column. That difference
    // is what shows, at the end, that the colours outlive the repetition.
    typeEntry(1, QString::number(bench.ExpectedValue(1), 'f', 3));
    click(QStringLiteral("Command1"));
    ASSERT_EQ(entry(1)->foreColor(), green());
    ASSERT_EQ(entry(2)->foreColor(), red());

    click(QStringLiteral("Command2"));
    EXPECT_TRUE(widget(QStringLiteral("Command1"))->isVisible());
    EXPECT_TRUE(widget(QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(widget(QStringLiteral("Command2"))->isVisible());
    EXPECT_TRUE(table()->isInputEnabled());
    for (int c = 1; c <= ResultColumns; ++c) {
        EXPECT_EQ(entry(c)->text(), QString()) << c;
        EXPECT_FALSE(answer(c)->isVisible()) << c;
    }
    // The bench is back at SA3 = 1, SA2 = 3, SA1 = 2, so Uвых.кор is captured
    // again for the new two-port; the other two wait for their settings.
    EXPECT_EQ(bench.UoutEsh, 0);
    EXPECT_EQ(bench.UoutIsh, 0);
    // The frequency is read from the bench after the repetition, so the label must follow the
    // newly drawn two-port.
    EXPECT_EQ(caption(QStringLiteral("Label88")),
              QStringLiteral("Измерение провести на частоте Fс = %1 кГц").arg(bench.MeasuringFrequency));
    // New entries appear in the colours of the last check until the next one.
    typeKeys(entry(1), QStringLiteral("7"));
    EXPECT_EQ(entry(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(entry(1)->foreColor(), green());
    EXPECT_EQ(entry(2)->foreColor(), red());
}

TEST_F(ResultsTest, AFailingCheckKeepsTheEntriesAndTheCheckButton) {
    typeEntry(1, QStringLiteral("1234"));
    typeEntry(2, QStringLiteral("56.7"));
    // The form calls the check through this replaceable function, which lets a test make it throw
    // without touching the bench. The exception has to be caught inside the click handler for the
    // message box to appear.
    form->checkResults = [](const std::array<std::string, ResultColumns>&) -> CheckOutcome {
        throw std::overflow_error("overflow");
    };
    click(QStringLiteral("Command1"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при проверке данных!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    EXPECT_EQ(entry(1)->text(), QStringLiteral("1234"));
    EXPECT_EQ(entry(2)->text(), QStringLiteral("56.7"));
    EXPECT_TRUE(widget(QStringLiteral("Command1"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Command2"))->isVisible());
    EXPECT_TRUE(table()->isInputEnabled());
    for (int c = 1; c <= ResultColumns; ++c) EXPECT_FALSE(answer(c)->isVisible()) << c;

    // Mended, the same entries are checked.
    form->checkResults = [this](const std::array<std::string, ResultColumns>& e) { return bench.CheckResults(e); };
    click(QStringLiteral("Command1"));
    EXPECT_TRUE(widget(QStringLiteral("Command2"))->isVisible());
    EXPECT_TRUE(answer(1)->isVisible());
}

TEST_F(ResultsTest, AHugeEntryIsJudgedNotFailed) {
    captureOutputs();
    // 400 nines are about 1e400, beyond the largest double of about 1.8e308, so the entry has no
    // finite value. It must still end as a red verdict and not take the error path.
    typeEntry(1, QString(400, QLatin1Char('9')));
    click(QStringLiteral("Command1"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(entry(1)->foreColor(), red());
    EXPECT_TRUE(widget(QStringLiteral("Command2"))->isVisible());
}

class StudentCaptionTest : public BenchTest {
protected:
    // Runs before the form is constructed, so the names are already in the bench when the form
    // loads.
    void configure(NoiseBench& b) override {
        b.Surname = "Иванов";
        b.FirstName = "Иван";
        b.Patronymic = "Иванович";
        b.Group = "РТ-11";
    }
};

TEST_F(StudentCaptionTest, TheTableCaptionNamesTheStudentInYellow) {
    auto* frame = child<lab::LabFrame>(QStringLiteral("Frame3"));
    EXPECT_EQ(frame->title(), QStringLiteral("Результаты эксперимента. Иванов Иван Иванович группа РТ-11"));
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), lab::qbColor(14));
}

class SavePictureTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // Files left by an interrupted run would shift the numbering of the series. The whole
        // folder that lab::picturesDir() names is deleted, before and after each test.
        QDir(lab::picturesDir()).removeRecursively();
    }
    void TearDown() override {
        QDir(lab::picturesDir()).removeRecursively();
        ResultsTest::TearDown();
    }
    void save(const std::optional<QString>& surname, const std::optional<QString>& group) {
        // Answers are queued before the menu item is triggered, since the questions are asked
        // during that call. The order must match: surname, then group; std::nullopt stands for
        // Cancel.
        boxes.answerInput(surname);
        boxes.answerInput(group);
        menu(QStringLiteral("Mnu3"));
    }
    QStringList savedFiles() const {
        QStringList files;
        // The walk starts at the user data folder but paths are given relative to the pictures
        // folder, so a file written beside it would show up with a leading "..".
        QDirIterator it(lab::userDataDir(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(lab::picturesDir()).relativeFilePath(it.next());
        // QDirIterator promises no order, and the tests compare whole lists.
        files.sort();
        return files;
    }
};

TEST_F(SavePictureTest, TwoSavesWriteTheSeriesUnderTheGroupFolderInHome) {
    ASSERT_TRUE(lab::picturesDir().startsWith(QDir::homePath()));
    save(QStringLiteral("Иванов"), QStringLiteral("РТ-11"));
    // The spaces around the surname must be dropped, making it the same name as before and so the
    // second of the series.
    save(QStringLiteral("  Иванов "), QStringLiteral("РТ-11"));
    EXPECT_EQ(savedFiles(), (QStringList{QStringLiteral("РТ-11/Иванов.bmp"), QStringLiteral("РТ-11/Иванов1.bmp")}));
    ASSERT_EQ(boxes.inputRequests().size(), 4u);
    EXPECT_EQ(boxes.inputRequests()[0].prompt, QStringLiteral("Введите фамилию"));
    EXPECT_EQ(boxes.inputRequests()[1].prompt, QStringLiteral("Введите номер группы"));
    EXPECT_EQ(boxes.inputRequests()[1].title, QStringLiteral("Формирование имени файла рисунка"));
    ASSERT_EQ(boxes.count(), 2);
    for (const auto& m : boxes.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Файл отчёта '*.bmp' успешно сохранён!"));
        EXPECT_EQ(m.icon, lab::MsgIcon::Information);
        EXPECT_EQ(m.title, QStringLiteral("Запись файла"));
    }
    // The whole bench window, menu bar included.
    const QImage picture(lab::picturesDir() + QStringLiteral("/РТ-11/Иванов.bmp"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), form->width());
    EXPECT_GT(picture.height(), form->client()->height());
}

TEST_F(SavePictureTest, CancelOnEitherQuestionSavesNothing) {
    boxes.answerInput(std::nullopt);
    menu(QStringLiteral("Mnu3"));
    EXPECT_EQ(boxes.inputRequests().size(), 1u);  // the group is not asked
    // Resets the recorder so that the counts below belong to the second attempt alone.
    boxes.clear();
    save(QStringLiteral("Иванов"), std::nullopt);
    EXPECT_EQ(boxes.inputRequests().size(), 2u);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(savedFiles(), QStringList());
}

TEST_F(SavePictureTest, AGroupThatClimbsOutStaysInsideThePicturesFolder) {
    save(QStringLiteral("../Иванов"), QStringLiteral("../x"));
    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files[0].startsWith(QStringLiteral("..")));
    // savedFiles() lists files only, so a bare folder created outside would escape it; this looks
    // for the folder itself.
    EXPECT_FALSE(QFileInfo::exists(lab::picturesDir() + QStringLiteral("/../x")));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
}

TEST_F(SavePictureTest, AFailedWriteIsReportedInsteadOfTheSuccess) {
    // SetUp removed the folder, and opening a file does not create its parents.
    QDir().mkpath(lab::picturesDir());
    QFile blocker(lab::picturesDir() + QStringLiteral("/РТ-12"));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    save(QStringLiteral("Иванов"), QStringLiteral("РТ-12"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    // The wording is left free; it only has to say something other than the success message.
    EXPECT_FALSE(boxes.last().text.isEmpty());
    EXPECT_NE(boxes.last().text, QStringLiteral("Файл отчёта '*.bmp' успешно сохранён!"));
}

}  // namespace
}  // namespace hissbench::formtest
