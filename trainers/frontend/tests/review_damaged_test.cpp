// The teacher's review of files that this program did not write whole: a
// refused file keeps the registration form and shows nothing of the report
// reviewed before it; a record with values that could never have been typed
// (not numbers, out of range) opens calmly, red, with one message, and every
// value fits its label or box.
#include "platform/core/RandomSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/forms/Program.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace frontend {
namespace {

// Drives the review of saved reports through the real forms, from choosing a file to the colours
// and texts of the cells. SetUp opens the registration form; a test then builds record bytes,
// writes them to a temporary folder and has review() pick that file and press the button. What
// follows is read from the part forms, the program's report and the recorder of message boxes. A
// review can start only while the registration form is visible, so a test must leave an open part
// before reviewing again.
class TeacherReview : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell.texts = shellTexts();
        // Ending the program and playing sounds are replaced with empty functions, so neither can
        // disturb the test run.
        shell.endProgram = [] {};
        program = std::make_unique<Program>(shell, random, std::make_unique<formtest::CancelledPrintDialogs>());
        program->parts.playSound = [](const QString&) {};
        program->showRegistration();
    }

    std::string file(const char* name) const { return QDir(tmp.path()).filePath(QString::fromUtf8(name)).toStdString(); }
    static void put(const std::string& path, const std::string& bytes)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a review opens it. Binary mode keeps a 0x0A byte from being changed on
        // platforms that translate line ends.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Takes the record by value, so the flag set here does not reach the caller's copy.
    static std::string bytesOf(ReportRecord r)
    {
        r.SavedFlag = -1;
        return ReportRecord::layout().write(&r);
    }
    // Every single-precision member of the record's bytes set to v (the
    // entered values only, or all of them).
    static std::string withFloats(std::string bytes, float v, bool enteredOnly)
    {
        const auto& l = ReportRecord::layout();
        for (const auto& f : l.fields()) {
            // With enteredOnly set, the expected values and the model parameters keep their bytes;
            // names and the flag are skipped in both modes because they are not singles.
            if (f.type != lab::FieldType::Single || (enteredOnly && !f.name.starts_with("E_"))) continue;
            const int at = *l.offsetOf(f.name);
            // Elements are counted from 0 here: the third of E_Fmin, whose offset is 908, is
            // written at 908 + 4 * 2 = 916.
            for (int i = 0; i < f.count; ++i) std::memcpy(bytes.data() + at + 4 * i, &v, 4);
        }
        return bytes;
    }
    // Returns void because the ASSERT macros need it. A failed one leaves this helper but not the
    // calling test.
    void review(const std::string& path)
    {
        lab::FrmRegistration* reg = program->registration.peek();
        ASSERT_NE(reg, nullptr);
        ASSERT_TRUE(reg->isVisible());
        // Replaces the file choice with a fixed answer. The path is captured by value because the
        // function stays on the form after this call returns.
        reg->chooseSavedReport = [path] { return QString::fromStdString(path); };
        reg->CmdReview->click();
    }
    static bool fitsIn(const QString& text, const QWidget* w)
    {
        return QFontMetrics(w->font()).horizontalAdvance(text) <= w->width();
    }

    QTemporaryDir tmp;
    lab::Shell shell;
    lab::SeededRandom random{77};
    // Declared after the shell and random source given to its constructor, so it is destroyed
    // before them.
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;
};

// Reviews a whole file first, so that the refused one has a name and values it could wrongly leave
// on show.
TEST_F(TeacherReview, RefusedFileStaysOnTheRegistrationFormWithNothingOfTheLastReport)
{
    ReportRecord first;
    first.Surname = "Первый";
    first.P_Fmax[2] = 465;
    first.E_Fmax[2] = 300;  // deviates: its part would warn
    const std::string good = bytesOf(first);
    put(file("good.pes"), good);
    // One byte short, 1199 of 1200, is the smallest cut that must be refused.
    put(file("short.pes"), good.substr(0, good.size() - 1));

    review(file("good.pes"));
    ReportPartBase* one = program->parts.peek(1);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->isVisible());
    EXPECT_TRUE(one->Label_FIO[1]->caption().startsWith(QStringLiteral("Первый")));
    one->MnuRet_Click();  // no question in review
    ASSERT_EQ(program->parts.peek(1), nullptr);

    // Drops whatever the first review recorded, so the count below belongs to the refused file
    // alone.
    boxes.clear();
    review(file("short.pes"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Файл короче записи отчёта этой программы:\n") + QString::fromStdString(file("short.pes")));
    EXPECT_EQ(program->parts.peek(1), nullptr);
    EXPECT_EQ(program->parts.peek(2), nullptr);
    EXPECT_FALSE(program->benchForm.isLoaded());
    EXPECT_TRUE(program->registration.peek()->isVisible());
    // The record must equal a fresh one, so neither the surname nor the 465 of the first report
    // remains.
    EXPECT_EQ(program->report.ReportRecord, ReportRecord{});
    EXPECT_NE(program->report.ReviewMode, 1);

    // The next choice is a good file again and reviews normally.
    review(file("good.pes"));
    ASSERT_NE(program->parts.peek(1), nullptr);
    EXPECT_TRUE(program->parts.peek(1)->isVisible());
}

struct DamagedCase {
    const char* label;
    float value;
    bool enteredOnly;
};

// GoogleTest finds this overload by the argument's type and prints the label; otherwise it would
// dump the struct's raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.label; }

class DamagedRecords : public TeacherReview, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecords, OpenRedWithOneMessageAndEveryValueFits)
{
    const DamagedCase& c = GetParam();
    ReportRecord r;
    r.Surname = "Повреждённый";
    std::string bytes = bytesOf(r);
    // Fills every single with 500, and the next call overwrites the entries alone: with 12000,
    // E_Fmax holds 12000 against 500 in P_Fmax. When all floats are damaged this step would be
    // overwritten anyway.
    if (c.enteredOnly) bytes = withFloats(bytes, 500, false);  // sound expected values
    bytes = withFloats(bytes, c.value, c.enteredOnly);
    put(file("damaged.pes"), bytes);

    review(file("damaged.pes"));
    ReportPartBase* one = program->parts.peek(1);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->isVisible());
    one->Command3->click();
    ReportPartBase* two = program->parts.peek(2);
    ASSERT_NE(two, nullptr);
    two->Command3->click();  // back to part 1: a recheck keeps the red

    // Counted after opening part 1, moving to part 2 and coming back, so none of these steps may
    // repeat the message.
    ASSERT_EQ(boxes.count(), 1) << c.label << ": " << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().text, QString::fromStdString(lab::damagedRecordMessage(file("damaged.pes"))));
    int cells = 0;
    for (ReportPartBase* part : {one, two})
        for (const auto& f : cellFamilies()) {
            if (f.part != part->part()) continue;
            // The cell counter advances with the index, and the total of 132 below proves that the
            // loops did not skip a family.
            for (int i = f.count == 0 ? 0 : 1; i <= f.count; ++i, ++cells) {
                lab::TextCell* b = part->entryBox(f.stem, i);
                lab::LabLabel* l = part->expectedLabel(f.stem, i);
                EXPECT_EQ(b->foreColor(), lab::qbColor(12)) << c.label << " " << b->objectName().toStdString();
                EXPECT_TRUE(fitsIn(b->text(), b)) << c.label << " " << b->text().toStdString();
                EXPECT_TRUE(fitsIn(l->caption(), l)) << c.label << " " << l->caption().toStdString();
                // An empty text would pass the width check, so a damaged value must also show
                // something.
                EXPECT_FALSE(b->text().isEmpty());
            }
        }
    EXPECT_EQ(cells, 132);
    // The fill stored nothing: the record is the file's.
    EXPECT_EQ(ReportRecord::layout().write(&program->report.ReportRecord), bytes);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// NaN fails every comparison, 12000 lies above even the widest maximum of 10000, and -3 lies below
// the minimum of 0. The largest single is finite, so a test for infinity alone would not catch it.
INSTANTIATE_TEST_SUITE_P(
    Review, DamagedRecords,
    ::testing::Values(DamagedCase{"every float NaN", kNaN, false}, DamagedCase{"every entry NaN", kNaN, true},
                      DamagedCase{"entries beyond every range", 12000, true}, DamagedCase{"negative entries", -3, true},
                      DamagedCase{"every float the largest single", std::numeric_limits<float>::max(), false},
                      DamagedCase{"every float -infinity", -kInf, false}),
    [](const auto& info) {
        std::string s = info.param.label;
        // Test names may hold only letters, digits and underscores, so "every entry NaN" becomes
        // every_entry_NaN. The cast matters because isalnum is undefined for negative values.
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// One damaged value among sound ones: only it is red; the others keep their
// display forms and verdicts.
TEST_F(TeacherReview, OneDamagedValueAmongSoundOnes)
{
    ReportRecord r;
    r.P_Fmax[1] = 465;
    // Off by 1 from 465, which still counts as correct: the box is expected to stay black below.
    r.E_Fmax[1] = 466;
    r.P_Fmax[2] = 465;
    // Above the 5000 allowed for Fmax, and exact as a single, so the text shown has no rounding
    // tail.
    r.E_Fmax[2] = 6000.5f;
    put(file("one.pes"), bytesOf(r));
    review(file("one.pes"));
    ReportPartBase* one = program->parts.peek(1);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromStdString(lab::damagedRecordMessage(file("one.pes"))));
    EXPECT_EQ(one->entryBox("Fmax", 1)->text(), QStringLiteral("466"));
    EXPECT_EQ(one->entryBox("Fmax", 1)->foreColor(), lab::qbColor(0));
    // The damaged value comes with a leading blank, the place Visual Basic's Str keeps for a sign,
    // while the sound 466 has none.
    EXPECT_EQ(one->entryBox("Fmax", 2)->text(), QStringLiteral(" 6000.5"));
    EXPECT_EQ(one->entryBox("Fmax", 2)->foreColor(), lab::qbColor(12));
    EXPECT_EQ(one->expectedLabel("Fmax", 2)->caption(), QStringLiteral("465"));
    // A cell left at 0 is within range, so it is not damaged and keeps its two-decimal form.
    EXPECT_EQ(one->entryBox("1_Ko_B1_1_B5_1", 1)->text(), QString::fromStdString(lab::displayValue(0, lab::DisplayForm::Fixed2)));
}

}  // namespace
}  // namespace frontend
