// A whole laboratory run as a student does it, through the real forms:
// register, switch on, set each of the seven variants, press its table
// buttons, type a reading, finalise, open both parts, save, print both to
// PDF; then a teacher reviews the saved file.  The saved bytes are checked
// against the record and the values typed.
#include "platform/core/Cp1251.h"
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/gaincontrol/forms/Program.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"
#include "trainers/gaincontrol/forms/report/EntryCells.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <gtest/gtest.h>

namespace gaincontrol {
namespace {

// Answers the print dialogs without a user: the printer is turned to a PDF file and the page
// set-up is accepted. The name is held by pointer and read at each print, so a test can set it
// after the program has been built; the string must outlive this object.
struct PdfDialogs : lab::PrintDialogs {
    QString* file;
    explicit PdfDialogs(QString* f) : file(f) {}
    bool choosePrinter(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*file);
        return true;
    }
    bool setUpPage(QPrinter&, QWidget*) override { return true; }
};

// Index 0 is a null filler, so that the switch number is the index: 7 reads SwitchSA7. There is no
// range check; sa must be 1 to 8.
std::int16_t position(const AgcModule& m, int sa)
{
    const std::int16_t* p[] = {nullptr,       &m.SwitchSA1, &m.SwitchSA2, &m.SwitchSA3, &m.SwitchSA4,
                               &m.SwitchSA5, &m.SwitchSA6, &m.SwitchSA7, &m.SwitchSA8};
    return *p[sa];
}

// The order of the members matters: program is built last, from the shell, the random source and
// the address of pdf, and is destroyed first, while those still exist. The shell's callback and
// the print dialogs point into this object, so it must stay where it was built.
struct LabRun {
    LabRun() : program(shell, random, std::make_unique<PdfDialogs>(&pdf)) {}

    FormResearch* bench() { return program.benchForm.peek(); }
    QWidget* widget(const QString& name)
    {
        QWidget* w = bench()->findChild<QWidget*>(name);
        if (!w) throw std::runtime_error("no control " + name.toStdString());
        return w;
    }
    // A click takes a switch to its other position, so one already at p is left alone. The picture
    // to click is named after the position showing now, and SA8 uses the digit 7: at position 1 it
    // is "Pictures71". A failed ASSERT leaves just this function, which is why the tests wrap
    // setUp in ASSERT_NO_FATAL_FAILURE.
    void setSwitch(int sa, int p)
    {
        if (position(program.bench, sa) == p) return;
        lab::testinput::clickMiddle(
            widget(QStringLiteral("Pictures%1%2").arg(sa == 8 ? 7 : sa).arg(position(program.bench, sa))));
        ASSERT_EQ(position(program.bench, sa), p) << "SA" << sa;
    }
    // SA1 … SA6, SA8 in order.
    void setUp(std::array<int, 7> positions)
    {
        // SA7 is left out because it is the power switch, worked through Picture3 and Picture4.
        // The last entry of positions therefore belongs to SA8.
        const int numbers[7] = {1, 2, 3, 4, 5, 6, 8};
        for (int k = 0; k < 7; ++k) setSwitch(numbers[k], positions[size_t(k)]);
    }

    int ended = 0;
    lab::Shell shell{shellTexts(), [this] { ++ended; }};
    lab::SeededRandom random{20261231};
    QString pdf;
    Program program;
};

// Takes the first box of the first frame with this table number; that frame must have a box. The
// reference points into frames, so the vector has to outlive it.
const lab::reports2::EntryBox& firstBox(const std::vector<lab::reports2::EntryFrame>& frames, int table)
{
    for (const auto& f : frames)
        if (f.table == table) return f.boxes.front();
    throw std::runtime_error("no frame");
}

// Elements count from 1 and lie four bytes apart: element 17 starts 64 bytes after the member's
// offset. Elements 0 and 1 both read the member's start. The copy by memcpy works for an offset
// that is not aligned for a float.
float floatAt(const QByteArray& bytes, const std::string& member, int element)
{
    const int offset = *ReportRecord::layout().offsetOf(member);
    float v;
    std::memcpy(&v, bytes.constData() + offset + 4 * (element > 0 ? element - 1 : 0), 4);
    return v;
}

TEST(GainControlRun, AStudentsWholeRunIsSavedPrintedAndReviewed)
{
    QTemporaryDir dir;
    lab::MessageBoxRecorder boxes;
    LabRun run;
    run.pdf = dir.filePath("part.pdf");
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(run.program, dir.path()));
    ASSERT_NE(run.bench(), nullptr);
    run.bench()->sound = [](const QString&) {};
    EXPECT_TRUE(run.bench()->isVisible());

    // Switch on: the calculation, then the bench with its start set-up.
    lab::testinput::clickMiddle(run.widget("Picture4"));
    ASSERT_EQ(run.program.bench.SwitchSA7, 1);
    // No table is finalised yet, so the button to part 1 is still hidden; the same button is
    // checked again after the last stage.
    EXPECT_FALSE(run.bench()->viewButton(1)->isVisible());

    // Each variant with its tables (SA1 … SA6, SA8).
    struct Stage {
        std::array<int, 7> switches;
        std::vector<int> tables;
    };
    // Together the stages name tables 1 to 11 once each, which the count of typed readings relies
    // on. setUp clicks just the switches that differ from the stage before: from the first to the
    // second, SA2 and SA3 go from 2 to 1 and the rest stay.
    const Stage stages[] = {
        {{1, 2, 2, 1, 2, 1, 1}, {1, 2, 3, 4}},  // manual
        {{1, 1, 1, 1, 2, 1, 1}, {5, 6}},        // simple AGC
        {{1, 2, 1, 1, 2, 1, 2}, {7}},           // amplified in one stage
        {{1, 1, 1, 1, 2, 2, 2}, {8}},           // relay
        {{1, 2, 1, 1, 2, 2, 2}, {9}},           // amplified in two stages
        {{2, 2, 2, 1, 2, 1, 1}, {10}},          // controlled attenuator
        {{2, 2, 1, 1, 2, 2, 1}, {11}},          // combined
    };
    const std::vector<lab::reports2::EntryFrame> frames = entryFrames();
    int typed = 0;
    for (const Stage& s : stages) {
        ASSERT_NO_FATAL_FAILURE(run.setUp(s.switches));
        for (int t : s.tables) {
            QPushButton* b = run.bench()->tableButton(t);
            ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "table " << t;
            lab::testinput::clickMiddle(b);
            lab::reports2::DataEntryForm* entry = run.program.reportForms.entryForm();
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->isVisible());
            const lab::reports2::EntryBox& box = firstBox(frames, t);
            // Each table gets its own number, 11 for table 1 up to 21 for table 11, so a reading
            // stored in another table's field shows when the file is read back.
            entry->box(box.objectName())->setText(QString::number(10 + t));
            ++typed;
            // MnuФин marks the table filled, locks its button and changes its lamp; MnuВерн brings
            // back the bench, which the next stage has to click.
            entry->MnuФин->trigger();
            entry->MnuВерн->trigger();
            EXPECT_TRUE(run.bench()->isVisible());
            EXPECT_EQ(run.program.report.TableFilled[t], 1);
            EXPECT_FALSE(b->isEnabled()) << "table " << t;
            EXPECT_EQ(run.bench()->tableLamp(t)->backColor(), lab::qbColor(10)) << "table " << t;
        }
    }
    EXPECT_EQ(typed, kTableCount);
    EXPECT_TRUE(run.bench()->viewButton(1)->isVisible());
    EXPECT_TRUE(run.bench()->viewButton(2)->isEnabled());

    // Part 1 from the bench: saved and printed.
    lab::testinput::clickMiddle(run.bench()->viewButton(1));
    lab::reports2::ReportPart2* part1 = run.program.reportForms.part(1);
    ASSERT_NE(part1, nullptr);
    EXPECT_TRUE(part1->isVisible());
    EXPECT_FALSE(run.bench()->isVisible());
    // The file is written here but compared with the record only after both parts have been
    // printed, so opening and printing the parts must leave the record unchanged.
    part1->MnuСохр->trigger();
    EXPECT_EQ(boxes.last().text, "Файл отчёта '*.pes' успешно сохранён!");
    for (int part : {1, 2}) {
        // Part 1 is still open from the save. Part 2 is opened by a button of the bench, so part 1
        // has to be left first.
        if (part == 2) {
            run.program.reportForms.part(1)->MnuExp->trigger();
            ASSERT_TRUE(run.bench()->isVisible());
            lab::testinput::clickMiddle(run.bench()->viewButton(2));
        }
        lab::reports2::ReportPart2* p = run.program.reportForms.part(part);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isVisible());
        // The answer must be set before the command, because trigger() runs directly connected
        // handlers before it returns.
        boxes.answer(lab::MsgResult::Yes);
        p->mnuПеч->trigger();
        QFile f(run.pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << part;
        // Latin-1 gives one character for each byte, so the binary parts of the PDF do not disturb
        // the search.
        const QString text = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(text.startsWith("%PDF")) << part;
        // Counts the page objects. The [^s] keeps out "/Type /Pages", the node of the page tree,
        // so one match means one printed page.
        EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page[^s]")), 1) << part;
        f.close();
        // Without this, part 2 could pass on the file left by part 1.
        QFile::remove(run.pdf);
    }

    // The saved file: the record's 2246 bytes with the student, the typed
    // readings, the expected values and the circuit in use.
    QFile saved(QString::fromStdString(run.program.report.ReportFileName));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_EQ(bytes.size(), 2246);
    EXPECT_EQ(bytes.toStdString(), run.program.report.recordBytes());
    // The file holds the name in Windows-1251, so the UTF-8 literal is converted before the
    // search.
    EXPECT_TRUE(bytes.contains(QByteArray::fromStdString(lab::utf8ToCp1251("Иванов"))));
    for (int t = 1; t <= kTableCount; ++t) {
        const lab::reports2::EntryBox& box = firstBox(frames, t);
        // Whole numbers this small are exact in a float, so no tolerance is needed.
        EXPECT_EQ(floatAt(bytes, box.recordMember(), box.recordElement()), float(10 + t)) << box.name;
    }
    const ReportRecord& r = run.program.report.ReportRecord;
    // Guards the next check, which two zeros would pass as well.
    EXPECT_NE(floatAt(bytes, "Uhf_reg_Ie_P", 1), 0.0f);
    EXPECT_EQ(floatAt(bytes, "Uhf_reg_Ie_P", 1), r.Uhf_reg_Ie_P[1]);
    EXPECT_EQ(floatAt(bytes, "CircuitR", 1), 110000.0f);
    EXPECT_EQ(floatAt(bytes, "CircuitR", 17), r.CircuitR[17]);
    EXPECT_EQ(r.SupplyEk, run.program.bench.DrawnSupplyVoltage);

    // Switch-off: the tables open again, the forms gone, the record kept.
    run.program.reportForms.part(2)->MnuExp->trigger();
    lab::testinput::clickMiddle(run.widget("Picture3"));
    // The forms are asked for afresh: a null shows that they are unloaded and not just hidden.
    EXPECT_EQ(run.program.reportForms.entryForm(), nullptr);
    EXPECT_EQ(run.program.reportForms.part(1), nullptr);
    EXPECT_EQ(run.program.reportForms.part(2), nullptr);
    for (int t = 1; t <= kTableCount; ++t) EXPECT_EQ(run.program.report.TableFilled[t], 0);
    EXPECT_EQ(run.bench()->tableLamp(1)->backColor(), QColor(255, 0, 0));
    EXPECT_EQ(run.ended, 0);

    // The teacher: a fresh program reviews the saved file.
    const QString file = saved.fileName();
    saved.close();
    // This program has its own model, record and random source, so the name and reading it shows
    // must come from the saved file.
    LabRun teacher;
    teacher.program.showRegistration();
    lab::FrmRegistration* reg = teacher.program.registration.peek();
    ASSERT_NE(reg, nullptr);
    reg->folder = dir.path();
    // Replaces the choice of a file by a fixed answer; it has to be in place before
    // CmdReview_Click asks for it.
    reg->chooseSavedReport = [file] { return file; };
    reg->CmdReview_Click();
    ASSERT_NE(teacher.bench(), nullptr);
    EXPECT_TRUE(teacher.bench()->isVisible());
    EXPECT_EQ(teacher.program.report.ReviewMode, 1);
    EXPECT_FALSE(teacher.widget("Picture4")->isEnabled());
    ASSERT_TRUE(teacher.bench()->viewButton(2)->isVisible());
    lab::testinput::clickMiddle(teacher.bench()->viewButton(2));
    lab::reports2::ReportPart2* review = teacher.program.reportForms.part(2);
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->MnuСохр->isEnabled());
    EXPECT_EQ(review->fioLabel(1)->caption().trimmed(), "Иванов");
    const lab::reports2::EntryBox& t45 = firstBox(frames, 9);
    // The review has a label where the entry form has a box. Its name is the box's with "Text_"
    // replaced by "Label_", hence the cut of five characters.
    lab::LabLabel* shown = review->findChild<lab::LabLabel*>(
        QString::fromStdString("Label_" + t45.objectName().substr(std::string("Text_").size())));
    ASSERT_NE(shown, nullptr) << t45.objectName();
    // Table 9 was given 10 + 9 = 19. Just the start is compared, so characters after the number do
    // not matter.
    EXPECT_TRUE(shown->caption().startsWith("19")) << shown->caption().toStdString();
    // A review ends at once on "Выход" of the bench.
    review->MnuExp->trigger();
    // Taken before the exit, so that an equal count afterwards proves no message box came up.
    const int before = boxes.count();
    teacher.bench()->mnuВыход_Click();
    EXPECT_EQ(teacher.ended, 1);
    EXPECT_EQ(boxes.count(), before);
}

}  // namespace
}  // namespace gaincontrol

namespace gaincontrol {
namespace {

// "На регистрационную форму" unloads the report forms and the bench; the
// next work loads a new bench that the report forms reach.
TEST(GainControlRun, BackToRegistrationAndANewWorkReachTheNewBench)
{
    QTemporaryDir dir;
    lab::MessageBoxRecorder boxes;
    LabRun run;
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(run.program, dir.path()));
    run.bench()->sound = [](const QString&) {};
    lab::testinput::clickMiddle(run.widget("Picture4"));
    // The manual variant of the full run, which opens tables 1 to 4; the test needs 1 now and 2 in
    // the next work.
    ASSERT_NO_FATAL_FAILURE(run.setUp({1, 2, 2, 1, 2, 1, 1}));
    lab::testinput::clickMiddle(run.bench()->tableButton(1));
    run.program.reportForms.entryForm()->MnuФин->trigger();
    run.program.reportForms.entryForm()->MnuВерн->trigger();
    lab::testinput::clickMiddle(run.bench()->viewButton(1));
    boxes.answer(lab::MsgResult::Yes);
    run.program.reportForms.part(1)->MnuRet->trigger();
    // Lets queued events run before the forms are checked for being unloaded.
    QApplication::processEvents();
    EXPECT_FALSE(run.program.benchForm.isLoaded());
    EXPECT_EQ(run.program.reportForms.part(1), nullptr);
    EXPECT_EQ(run.program.reportForms.entryForm(), nullptr);
    ASSERT_NE(run.program.registration.peek(), nullptr);
    EXPECT_TRUE(run.program.registration.peek()->isVisible());

    // A new work: a new bench, switched on; its table button reaches the entry form and its lamp.
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(run.program, dir.path()));
    ASSERT_TRUE(run.program.benchForm.isLoaded());
    // The hook belongs to the form, so the one set on the first bench does not carry over.
    run.bench()->sound = [](const QString&) {};
    EXPECT_EQ(run.program.bench.SwitchSA7, 2);
    lab::testinput::clickMiddle(run.widget("Picture4"));
    ASSERT_NO_FATAL_FAILURE(run.setUp({1, 2, 2, 1, 2, 1, 1}));
    // Table 1 was finalised in the first work, so table 2 is used here: its lamp can change only
    // through the new bench.
    lab::testinput::clickMiddle(run.bench()->tableButton(2));
    ASSERT_NE(run.program.reportForms.entryForm(), nullptr);
    // MnuВерн is not called, as finalising alone must set the lamp and the buttons. One filled
    // table is enough to show the button to part 1.
    run.program.reportForms.entryForm()->MnuФин->trigger();
    EXPECT_EQ(run.bench()->tableLamp(2)->backColor(), lab::qbColor(10));
    EXPECT_TRUE(run.bench()->viewButton(1)->isVisible());
    EXPECT_FALSE(run.bench()->tableButton(2)->isEnabled());
}

}  // namespace
}  // namespace gaincontrol
