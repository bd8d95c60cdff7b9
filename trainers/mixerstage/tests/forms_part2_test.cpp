// The program's way in (title form, registration) and report part 2 on a
// computed record and on crafted ones: cells, conversions, colours, menus,
// printing to PDF and saving 1520 bytes.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "trainers/mixerstage/forms/ReportForms.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/model/ReferenceTables.h"
#include "trainers/mixerstage/model/ReportCells.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"

namespace mixerstage {
namespace {

using lab::testprint::PdfDialogs;

// The shared helper compares the title form and its about box with the trainer's two titles. The
// block after it builds a begin form straight from a shell, without a Program, to read one more
// caption.
TEST(Program, TitleFormCarriesTheTrainersTexts)
{
    lab::shelltest::expectTitleFormAndAbout(shellTexts(), QStringLiteral("Транзисторный преобразователь частоты"),
                                            QStringLiteral("2. Лабораторная работа 'Транзисторные преобразователи частоты'"));
    const lab::Shell shell{shellTexts(), [] {}};
    lab::FrmBegin begin(shell);
    // The two leading spaces belong to the caption, because the comparison is exact.
    EXPECT_EQ(begin.findChild<lab::LabLabel*>(QStringLiteral("Label3"))->caption(),
              QStringLiteral("  Электронная версия (тренажёр) физической лабораторной работы"));
}

// Each test gets its own program with new work started in a temporary folder, a fixed seed so the
// drawn circuit repeats, and a recorder in place of real message boxes. Members are destroyed in
// reverse order, so the program goes before the random source, the shell and the folder it was
// built with.
struct PartTwo : ::testing::Test {
    QTemporaryDir dir;
    int ended = 0;
    lab::Shell shell{shellTexts(), [this] { ++ended; }};
    lab::SeededRandom random{26};
    PdfDialogs* pdf = nullptr;
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;

    void SetUp() override
    {
        auto d = std::make_unique<PdfDialogs>();
        // The path is set while the dialogs are still held here, because d is empty once it has
        // been moved into the program. The print test opens the same path.
        d->file = dir.filePath("part2.pdf");
        pdf = d.get();
        program = std::make_unique<Program>(shell, random, std::move(d));
        // A fatal assertion inside a helper only returns from that helper. The macro passes the
        // failure on, so SetUp stops and gtest skips the test body, though TearDown still runs.
        ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(*program, dir.path()));
    }
    void TearDown() override
    {
        // The parts are unloaded before the registration form, while the program that owns both is
        // still alive.
        program->parts->unload(kUnloadOrder);
        program->registration.unload();
    }
    // Returns the live record by reference, so what a test writes here is what the next opened
    // part shows and what saving writes.
    ReportRecord& rec() { return program->report.ReportRecord; }
    // Fills the record's expected values, the _P members, from the model and the seeded random
    // source. Tests that derive entries from them call this first, since an unfilled record holds
    // zeros and any scaled entry would be zero too.
    void powerOn()
    {
        CalcProgress none;
        PowerOn(program->model, rec(), random, none);
    }
    // Looked up on every call instead of being kept, because unloading destroys the form and a
    // later open makes another. It gives null while part 2 is not loaded.
    lab::reports2::ReportPart2* part() { return program->parts->form(2); }
    // The key is a cell number and an index counted from 1. Cell 0 is the Table 7 column, 1 is
    // Table8_F_Uin, 3 is Table9_Fo_С3С18 and 5 is Table9_P_С3С18, so {5, 5} is the fifth P entry.
    lab::LabLabel* entered(int cell, int i) { return part()->enteredLabel({cell, i}); }
    lab::LabLabel* expected(int cell, int i) { return part()->expectedLabel({cell, i}); }
    // The form paints its verdict through the label's WindowText palette role, so that role is
    // what the colour checks read.
    QColor color(lab::LabLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(PartTwo, AComputedRecordShowsConvertedValuesAndGreenAndRed)
{
    powerOn();
    // The student's entries: right except two.
    for (int i = 1; i <= 7; ++i) rec().Table7_Uout_Uin_E[i] = rec().Table7_Uout_Uin_P[i] * 1000;
    // Expected values are kept in base units and entries in the table's units: frequencies are
    // divided by 1000 to give kHz, voltages multiplied by 1000 to give mV. An expected 476500 Hz
    // is thus entered as 476.5.
    for (int i = 1; i <= 10; ++i) {
        rec().Table8_F_Uin_E[i] = rec().Table8_F_Uin_P[i] / 1000;
        rec().Table8_Uin_F_E[i] = rec().Table8_Uin_F_P[i] * 1000;
        rec().Table9_Fo_С3С18_E[i] = rec().Table9_Fo_С3С18_P[i] / 1000;
        rec().Table9_Uout_С3С18_E[i] = rec().Table9_Uout_С3С18_P[i] * 1000;
        rec().Table9_P_С3С18_E[i] = rec().Table9_P_С3С18_P[i] / 1000;
        rec().Table9_dF_С3С18_E[i] = rec().Table9_dF_С3С18_P[i] / 1000;
    }
    // One entry is 20 % too high and the next 20 % too low, so a check that looks at one direction
    // only would miss a red cell.
    rec().Table7_Uout_Uin_E[3] *= 1.2f;
    rec().Table9_P_С3С18_E[5] *= 0.8f;
    auto& filled = program->report.TableFilled;
    // The index is the table number. Outside review a table has to be marked as finalised before
    // its results are shown, so the marks are set before the part opens.
    filled[7] = filled[8] = filled[9] = 1;
    // Cleared first, so that the -1 expected further down can only come from opening the part.
    program->report.MismatchFound = 0;
    program->parts->open(2);
    ASSERT_NE(part(), nullptr);
    EXPECT_TRUE(part()->isVisible());
    EXPECT_EQ(part()->objectName(), "FrmОтчет2");
    // Narrows to float before formatting, so that the expected text is rounded from a
    // single-precision value and cannot differ in the last decimal through extra double digits.
    auto fixed1 = [&](double v) { return QString::fromStdString(lab::vbFormat(static_cast<float>(v), "0.0")); };
    EXPECT_EQ(expected(0, 1)->text(), fixed1(rec().Table7_Uout_Uin_P[1] * 1000.0f));
    EXPECT_EQ(expected(1, 2)->text(), fixed1(rec().Table8_F_Uin_P[2] / 1000.0f));
    EXPECT_EQ(entered(3, 4)->text(), fixed1(rec().Table9_Fo_С3С18_E[4]));
    // An untouched entry must be green, the two altered ones red, and the last index of the last
    // cell green, which shows that the colouring reaches the end of Table 9.
    EXPECT_EQ(color(entered(0, 1)), lab::qbColor(lab::kColorLightGreen));
    EXPECT_EQ(color(entered(0, 3)), lab::qbColor(lab::kColorLightRed));
    EXPECT_EQ(color(entered(5, 5)), lab::qbColor(lab::kColorLightRed));
    EXPECT_EQ(color(entered(6, 10)), lab::qbColor(lab::kColorLightGreen));
    // -1 is Visual Basic's True. Two wrong entries among many right ones are enough to set it.
    EXPECT_EQ(program->report.MismatchFound, -1);
    // The frames are locked after the opening; the cells keep their colours.
    for (const char* f : {"Table7", "Table8", "Table9"}) EXPECT_FALSE(part()->frame(QString::fromUtf8(f))->isInputEnabled()) << f;
    // No message: the warning is cleared at the load, the colours carry the verdict.
    EXPECT_EQ(boxes.count(), 0);
    part()->grab().save(QStringLiteral("/tmp/mixerstage_part2.png"));
}

// Part 2 at the widest values its cells show: the table 8 frequencies up
// to the validator's 10000 kHz, the other cells four digits and a decimal,
// every one a pixel clear of its borders.
TEST_F(PartTwo, EveryCaptionAndCellIsWholeAtItsWidestValue)
{
    program->parts->open(2);
    // Each pair gives a label name pattern and the longest text to try in the labels it matches.
    // The star covers both the entered and the expected labels with all their indexes, such as
    // Label_Table8_F_Uin_E(1).
    const std::vector<lab::testfit::Widest> widest = {
        {"Label_Table8_F_Uin_*", "9999,9"},
        {"Label_Table8_Uin_F_*", "999,9"},
        {"Label_Table7_*", "9999,9"},
        {"Label_Table9_*", "9999,9"},
    };
    // The problems are joined into one text, so a failure prints the whole list of labels that do
    // not fit and not just the first.
    EXPECT_EQ(lab::testfit::wholeTextProblems(part(), widest).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(PartTwo, HeaderMenusAndFramesAsTheFormGivesThem)
{
    program->parts->open(2);
    auto* l1 = part()->findChild<lab::LabLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(l1->caption(), kPartTitle2);
    // The trailing spaces are part of the expected caption: the name is shown at its padded width.
    EXPECT_EQ(part()->fioLabel(1)->caption(), QStringLiteral("Иванов              "));
    QStringList menus;
    // Name and text are joined so that one comparison covers both, and the order as well. The last
    // entry has no name because the action of a submenu is unnamed here; the QMenu itself carries
    // the name, which is how it is found below.
    for (QAction* a : part()->menuBar()->actions()) menus << a->objectName() + "|" + a->text();
    EXPECT_EQ(menus, (QStringList{"mnuПеч|Печать", "mnuOK|Выход", "MnuExp|К эсперименту",
                                  "MnuRet|На регистрационную форму", "|Отчёт"}));
    QStringList report;
    for (QAction* a : part()->findChild<QMenu*>(QStringLiteral("MnuОтчет"))->actions())
        report << a->text();
    EXPECT_EQ(report, (QStringList{"1 Часть", "3 Часть", "Сохранить"}));
    EXPECT_EQ(part()->frame(QStringLiteral("Table7"))->title(), QStringLiteral("Таблица 7. Зависимость Uвых(Uвх)"));
    EXPECT_EQ(part()->frame(QStringLiteral("Table8"))->title(), QStringLiteral("Таблица 8. Дополнительные каналы приема"));
    EXPECT_EQ(part()->frame(QStringLiteral("Table9"))->title(),
              QStringLiteral("Таблица 9. Характеристики входной цепи автодинного ПЧ"));
    // The corner label is searched for by its caption among all labels of the frame, so its object
    // name does not matter. The inner spaces of the caption must match exactly.
    bool corner = false;
    for (auto* l : part()->frame(QStringLiteral("Table9"))->findChildren<lab::LabLabel*>())
        corner = corner || l->caption() == QStringLiteral(" Пара-  метр");
    EXPECT_TRUE(corner);
    // Table 8's entered cells are labels: nothing can be typed into the report.
    EXPECT_NE(entered(1, 1), nullptr);
    EXPECT_EQ(entered(1, 1)->objectName(), "Label_Table8_F_Uin_E(1)");
    // "К эсперименту" leaves the part loaded and shows the bench.
    part()->MnuExp->trigger();
    // The part is hidden but still loaded, so part() can be dereferenced here. Returning to
    // registration, tested further down, makes it null instead.
    EXPECT_FALSE(part()->isVisible());
    EXPECT_TRUE(program->benchForm.peek()->isVisible());
}

TEST_F(PartTwo, PrintsToOnePdfPageAndSaves1520Bytes)
{
    powerOn();
    program->parts->open(2);
    // The answer has to be queued before the trigger, because the question is asked and answered
    // while the print action runs.
    boxes.answer(lab::MsgResult::Yes);
    part()->mnuПеч->trigger();
    QFile f(dir.filePath("part2.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects in the raw file. The [^s] keeps out the page tree node, whose type is
    // /Pages, and reading as Latin-1 maps each byte to one character, so binary streams do not
    // upset the search.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    lab::testprint::expectPrintedAsText(dir.filePath("part2.pdf"), part());

    part()->MnuСохр->trigger();
    // The path is taken from the report after saving, so the test opens the file that the program
    // itself names.
    QFile saved(QString::fromStdString(program->report.ReportFileName));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray record = saved.readAll();
    // Fatal on a wrong size, because the copies below read at fixed offsets into these bytes.
    ASSERT_EQ(record.size(), 1520);
    std::int16_t flag;
    // The flag is a 16-bit integer at byte 70, so the first float follows at 70 + 2 = 72. The
    // bytes are copied with memcpy since the buffer holds no typed objects to point at.
    std::memcpy(&flag, record.constData() + 70, 2);
    EXPECT_EQ(flag, -1);
    float fo;
    std::memcpy(&fo, record.constData() + 72, 4);
    EXPECT_EQ(fo, rec().Table1_Fo_P);
    EXPECT_EQ(boxes.messages().back().text, QStringLiteral("Файл отчёта '*.pes' успешно сохранён!"));
}

TEST_F(PartTwo, ReviewPaintsBlackAndRedAndAnEmptyRecordGivesTheMessage)
{
    powerOn();
    for (int i = 1; i <= 7; ++i) rec().Table7_Uout_Uin_E[i] = rec().Table7_Uout_Uin_P[i] * 1000;
    // An entry left at 0 counts as wrong against a nonzero expected value, which gives the one red
    // cell of Table 7.
    rec().Table7_Uout_Uin_E[2] = 0;
    for (int i = 1; i <= 10; ++i) {
        rec().Table8_F_Uin_E[i] = rec().Table8_F_Uin_P[i] / 1000;
        rec().Table8_Uin_F_E[i] = rec().Table8_Uin_F_P[i] * 1000;
    }
    program->parts->unload(kUnloadOrder);  // new work opened it; a review loads it afresh
    // Set while no part is loaded, so that the load itself runs in review mode.
    program->report.ReviewMode = 1;
    program->parts->open(2);
    // A reviewed report can be looked at but not saved again.
    EXPECT_FALSE(part()->MnuСохр->isEnabled());
    EXPECT_EQ(color(entered(0, 1)), lab::qbColor(lab::kColorBlack));
    EXPECT_EQ(color(entered(0, 2)), lab::qbColor(lab::kColorLightRed));
    EXPECT_EQ(color(entered(1, 10)), lab::qbColor(lab::kColorBlack));
    // Every table shown in review, finalised or not.
    EXPECT_FALSE(expected(6, 10)->text().isEmpty());

    // A record whose expected values are all 0: the message, no colour.
    program->parts->unload(kUnloadOrder);
    // Assigned in place, so the report keeps the same record object while all its values return to
    // zero.
    rec() = ReportRecord{};
    // Earlier steps may have recorded boxes of their own; comparing with this count ties the new
    // one to the load that follows.
    const int before = boxes.count();
    program->parts->open(2);
    ASSERT_EQ(boxes.count(), before + 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при проверке данных!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    // With nothing to compare against, the cells keep the default text colour, neither the black
    // nor the red of a review.
    EXPECT_EQ(color(entered(0, 1)), lab::reports2::windowText());
}

TEST_F(PartTwo, ReturnToRegistrationUnloadsThePartsAndKeepsTheRecord)
{
    powerOn();
    program->parts->open(2);
    boxes.answer(lab::MsgResult::Yes);
    part()->MnuRet->trigger();
    // Null means unloaded and not merely hidden.
    EXPECT_EQ(program->parts->form(2), nullptr);
    EXPECT_TRUE(program->registration.peek()->isVisible());
    // The record belongs to the program's report and not to the forms, so its computed values
    // outlive them.
    EXPECT_NE(rec().Table1_Fo_P, 0);
}

// Entries equal to the expected values in the entry's unit, one cell off.
void enterExpected(ReportRecord& r)
{
    // Members are found by name through the record's layout, so one loop serves tables of
    // different shapes. The casts rely on each cell being a float or an unbroken run of floats.
    const auto& layout = ReportRecord::layout();
    for (int part = 1; part <= 3; ++part) {
        for (const lab::ReportCell& c : partCells(part).cells) {
            auto* p = static_cast<float*>(layout.find(c.expectedMember())->locate(&r));
            auto* e = static_cast<float*>(layout.find(c.enteredMember())->locate(&r));
            // A cell without an index is a single float and is treated as an array of one. The
            // loop counts the raw storage from 0: a last index of 7 writes e[0] to e[6].
            const int n = c.indexed() ? c.last : 1;
            for (int i = 0; i < n; ++i) e[i] = static_cast<float>(c.scale.toEntryUnit(p[i]));
        }
    }
}

TEST_F(PartTwo, PartsOneAndThreeShowEveryCellOfTheirTables)
{
    powerOn();
    enterExpected(rec());
    // One wrong entry for each part opened below: Table 2 is shown in part 1 and Table 10 in part
    // 3, which is why each part must count exactly one red cell.
    rec().Table2_Fmax_E[3] *= 1.3f;
    rec().Table10_DF_С3С18_E[2] *= 1.3f;
    for (int t = 1; t <= 11; ++t) program->report.TableFilled[t] = 1;
    for (int part : {1, 3}) {
        program->parts->open(part);
        auto* f = program->parts->form(part);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        const auto& cells = partCells(part);
        int red = 0;
        // Walks the same list of cells that the form's check uses, so a cell without a label fails
        // here with its part, cell and index.
        for (const auto& v : cells.check.order) {
            auto* e = f->enteredLabel(v);
            auto* x = f->expectedLabel(v);
            ASSERT_NE(e, nullptr) << part << " " << v.cell << " " << v.index;
            ASSERT_NE(x, nullptr);
            EXPECT_FALSE(x->text().isEmpty());
            const QColor c = color(e);
            EXPECT_TRUE(c == lab::qbColor(lab::kColorLightGreen) || c == lab::qbColor(lab::kColorLightRed));
            // The comparison adds 1 for a red cell and 0 for a green one.
            red += c == lab::qbColor(lab::kColorLightRed);
        }
        EXPECT_EQ(red, 1) << part;
        f->grab().save(QStringLiteral("/tmp/mixerstage_part%1.png").arg(part));
    }
    // Table 10's C9 row in pF, its angle row in degrees.
    auto* p3 = program->parts->form(3);
    // The record holds farads and the cell shows picofarads, hence the factor 1e12: 2.1e-10 F
    // reads as 210.
    EXPECT_EQ(p3->expectedLabel({3, 1})->text(),
              QString::fromStdString(lab::vbFormat(static_cast<float>(rec().Table10_C9_С3С18_P[1] * 1e12), "0.0")));
    EXPECT_EQ(p3->expectedLabel({2, 1})->text(),
              QString::fromStdString(lab::vbFormat(rec().Table10_Beta_С3С18_P[1], "0.0")));
}

}  // namespace
}  // namespace mixerstage
