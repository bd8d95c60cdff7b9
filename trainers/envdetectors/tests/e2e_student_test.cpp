// The whole program as a student and then a teacher use it: register, power
// on (the progress form shows its phases and closes), set each table's
// switches, press "Таблица 4.N", type the readings key by key, finalise,
// open both report parts and see green and red, print a part to PDF, save
// and check the saved bytes; register again, review that file and see the
// same verdicts.
#include "platform/core/Cp1251.h"
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ProgressForm.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/Registration.h"
#include "trainers/envdetectors/forms/Program.h"
#include "trainers/envdetectors/forms/report/EntryTables.h"
#include "trainers/envdetectors/forms/report/PartTables.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

namespace envdetectors {
namespace {

// Sends the press and the release synchronously to the widget's centre, so whatever the click
// starts has run when this returns. A null widget fails here, but ASSERT leaves just this helper
// and the calling test goes on.
void click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

using lab::testprint::PdfDialogs;

// The switch positions of each table's stage (0: any), SA1 … SA9 without SA7.
const std::map<int, std::map<int, int>> kStages = {
    {1, {{1, 2}, {2, 2}, {4, 2}, {8, 1}, {9, 2}}}, {2, {{1, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 1}, {9, 1}}},
    {3, {{1, 2}, {2, 2}, {6, 2}, {8, 1}, {9, 1}}}, {4, {{1, 2}, {2, 2}, {4, 2}, {6, 1}, {8, 1}, {9, 1}}},
    {5, {{1, 2}, {2, 2}, {4, 2}, {9, 1}}},         {6, {{1, 3}, {3, 2}}},
    {7, {{1, 3}, {3, 2}, {5, 1}, {9, 1}}},         {8, {{1, 3}, {5, 1}, {9, 1}}},
    {9, {{1, 1}, {9, 1}}},
};

// Each test gets its own Program, temporary folder and message recorder. program is declared after
// tmp, shell and random, so it is destroyed before them.
class StudentAndTeacher : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell.texts = lab::ShellTexts{};
        shell.endProgram = [this] { ++ended; };
        // The PDF path is set before the dialogs object is moved into Program, and the test later
        // reads that same path back.
        auto dialogs = std::make_unique<PdfDialogs>();
        dialogs->file = tmp.filePath("part1.pdf");
        program = std::make_unique<Program>(shell, random, std::move(dialogs));
    }
    // Null while the bench form is not loaded. The tests rely on this to tell that the bench was
    // closed or never opened.
    FormResearch* bench() const { return program->benchForm.isLoaded() ? program->benchForm.peek() : nullptr; }
    lab::FrmRegistration* registration() { return program->registration.get(); }
    // Takes the new-work route. The form is fetched after showRegistration(), and its folder is
    // pointed at the temporary directory before the click.
    void registerAs(const char* surname, const char* group)
    {
        program->showRegistration();
        lab::FrmRegistration* r = registration();
        r->folder = tmp.path();
        r->TextSurname->setText(QString::fromUtf8(surname));
        r->TextFirstName->setText(QStringLiteral("Пётр"));
        r->TextPatronymic->setText(QStringLiteral("Ильич"));
        r->TextGroup->setText(QString::fromUtf8(group));
        click(r->CmdNewWork);
    }
    // Clicks whichever picture of the switch is showing and reads the position again after each
    // click. A switch already in place gets no click, and the limit of four keeps one that never
    // arrives from looping for ever.
    void setSwitch(int sw, int position)
    {
        for (int guard = 0; guard < 4 && program->bench.Position(sw) != position; ++guard)
            click(bench()->switches().stack(sw)->visiblePicture());
        ASSERT_EQ(program->bench.Position(sw), position) << "SA" << sw;
    }
    // Null when the part is not loaded or has no label of that name. verdicts() skips such cells,
    // so a missing one shows up as a short map.
    lab::LabLabel* label(int part, const std::string& name) const
    {
        auto* p = program->parts.part(part);
        return p ? p->findChild<lab::LabLabel*>(QString::fromStdString(name)) : nullptr;
    }
    // Every entered cell of both parts with its verdict colour.
    std::map<std::string, int> verdicts() const
    {
        // Maps each entered label to 10 for green, 12 for red or -1 for any other colour. Labels
        // of both parts are read, so a part that is not loaded contributes nothing.
        std::map<std::string, int> out;
        const auto configs = partConfigs();
        for (int part = 1; part <= 2; ++part)
            for (const lab::ReportCell& c : configs[static_cast<std::size_t>(part - 1)].cells)
                for (int i = c.first; i <= c.last; ++i) {
                    const lab::LabLabel* l = label(part, c.enteredLabel(i));
                    if (!l) continue;
                    const QColor k = l->foreColor();
                    out[c.enteredLabel(i)] = k == lab::qbColor(10) ? 10 : k == lab::qbColor(12) ? 12 : -1;
                }
        return out;
    }
    // Finds the expected partner of an entered member by swapping the last two characters:
    // High_Io_SA6_2_E becomes High_Io_SA6_2_P. element counts from 1, so 3 reads index 2, while 0
    // marks a plain single and reads index 0.
    float expectedOf(const std::string& entered, int element) const
    {
        const std::string p = entered.substr(0, entered.size() - 2) + "_P";
        const lab::RecordField* f = ReportRecord::layout().find(p);
        EXPECT_NE(f, nullptr) << p;
        // locate() is given a non-const record here, hence the cast; the value is just read.
        auto& r = const_cast<ReportRecord&>(program->report.ReportRecord);
        return static_cast<const float*>(f->locate(&r))[element > 0 ? element - 1 : 0];
    }

    QTemporaryDir tmp;
    lab::Shell shell;
    // The fixed seed draws the same circuit on each run, which lets the test compare a calculated
    // value with a literal.
    lab::SeededRandom random{2468};
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;
    int ended = 0;
};

// One continuous session: each step works on the state the step before left behind, so the blocks
// cannot be reordered or run alone.
TEST_F(StudentAndTeacher, RegisterMeasureFinaliseCheckPrintSaveAndReview)
{
    registerAs("Кузнецов", "РТ-42");
    ASSERT_NE(bench(), nullptr);
    ASSERT_TRUE(bench()->isVisible());

    // Power on: the progress form shows its phases over a disabled bench.
    std::set<QString> phases;
    // Latches: a single tick that finds the bench enabled beside a visible progress form is enough
    // to fail the check below.
    bool benchEnabledMeanwhile = false;
    QTimer watch;
    // A zero interval fires whenever events are processed, so the lambda samples the progress form
    // from inside the calculation that the click on SA7 runs.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<lab::ProgressForm*>(w); f && f->isVisible()) {
                phases.insert(f->Label1->caption());
                benchEnabledMeanwhile = benchEnabledMeanwhile || bench()->isEnabled();
            }
    });
    // Taken before power on, because the calculation changes the generator settings table by table
    // and must put them back. The comparison afterwards is exact, with no tolerance.
    const float level = program->bench.GeneratorLevel, depth = program->bench.ModulationDepth;
    const float modulation = program->bench.ModulationFrequency;
    watch.start();
    setSwitch(7, 1);
    // Stopped at once so that phases holds captions of the calculation alone.
    watch.stop();
    // The generator as its controls set it, whatever the tables used.
    EXPECT_EQ(program->bench.GeneratorLevel, level);
    EXPECT_EQ(program->bench.ModulationDepth, depth);
    EXPECT_EQ(program->bench.ModulationFrequency, modulation);
    // A short phase can pass between two ticks, so five distinct captions are enough, and the next
    // check accepts either of the first two tables.
    EXPECT_GE(phases.size(), 5u);
    EXPECT_TRUE(phases.count(QStringLiteral("Расчет таблицы 1...")) == 1 ||
                phases.count(QStringLiteral("Расчет таблицы 2...")) == 1);
    EXPECT_FALSE(benchEnabledMeanwhile);
    EXPECT_TRUE(bench()->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<lab::ProgressForm*>(w) && w->isVisible());
    EXPECT_NEAR(program->report.ReportRecord.High_Mkrit1_P, 22.8, 0.05);

    // Every table: its stage's switches, its button, the readings typed key
    // by key (each 2 % below its expected value but the first of the table,
    // 40 % over and with a decimal comma), "Финализация".
    for (int t = 1; t <= 9; ++t) {
        SCOPED_TRACE(t);
        // A switch that the stage does not list stays where the previous table left it. Table 6
        // names just SA1 and SA3, so SA6 is still at 1 from table 4.
        for (auto [sw, pos] : kStages.at(t)) setSwitch(sw, pos);
        QPushButton* button = bench()->tableButton(t);
        // The button has to be enabled by the switch positions just set, so this also checks that
        // the stage is recognised.
        ASSERT_TRUE(button->isEnabled());
        click(button);
        auto* form = program->parts.entryForm();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->frame(t)->isVisible());
        bool first = true;
        for (const auto& f : entryFrames())
            if (f.table == t)
                for (const auto& b : f.boxes) {
                    const float p = expectedOf(b.recordMember(), b.recordElement());
                    const bool red = first && t != 7;  // table 4.7's theory cells are exact
                    // With an expected value of 10, the first box of a table gets 14.0000 and the
                    // others 9.8000. The first box of table 4.7 also gets the 2 % reduction, but
                    // is still typed with a comma.
                    QString keys = QString::number(p * (red ? 1.4 : 0.98), 'f', 4);
                    if (first) keys.replace('.', ',');
                    first = false;
                    lab::TextCell* box = form->box(b.objectName());
                    box->setText(QString());
                    lab::testinput::typeKeys(box, keys);
                    // The comma typed in the first box must appear as a point, so 14,0000 reads
                    // back as 14.0000.
                    EXPECT_EQ(box->text(), QString(keys).replace(',', '.')) << b.objectName();
                }
        // Cleared so that the count of 1 below belongs to the finalising message alone.
        boxes.clear();
        form->MnuФин->trigger();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Результаты измерений успешно сохранены в отчёте!"));
        // A finalised table cannot be opened again from the bench.
        EXPECT_FALSE(button->isEnabled());
        // Goes back to the bench, whose switches the next pass of the loop clicks.
        form->MnuВерн->trigger();
        EXPECT_TRUE(bench()->isVisible());
    }
    EXPECT_TRUE(bench()->reportButton(1)->isEnabled());
    EXPECT_TRUE(bench()->reportButton(2)->isEnabled());

    // Part 1 through "Посмотреть  часть 1 отчёта": green and red; part 2's
    // load then warns of part 1's mismatch.
    boxes.clear();
    click(bench()->reportButton(1));
    ASSERT_NE(program->parts.part(1), nullptr);
    EXPECT_FALSE(bench()->isVisible());
    EXPECT_EQ(boxes.count(), 0);
    program->parts.part(1)->MnuExp->trigger();
    click(bench()->reportButton(2));
    ASSERT_EQ(boxes.count(), 1);
    // The literal is 30 characters long with its leading blank, so the rest of the message is left
    // unchecked.
    EXPECT_EQ(boxes.last().text.left(30), QStringLiteral(" Замечено существенное отличие"));
    // Part 1 is still loaded behind part 2 here, which is why one call can collect the labels of
    // both. The result is kept for comparison with the review.
    const std::map<std::string, int> student = verdicts();
    EXPECT_EQ(student.size(), 94u);
    int reds = 0;
    for (auto [name, colour] : student) {
        // -1 would mean a cell that was entered but never judged.
        EXPECT_NE(colour, -1) << name;
        reds += colour == 12;
    }
    EXPECT_EQ(reds, 8);  // one per table but 4.7
    // Element 1 was the first box typed in table 4.1 and so 40 % over; element 2 was 2 % low and
    // stays within tolerance.
    EXPECT_EQ(student.at("Label_High_Io_SA6_2_E(1)"), 12);
    EXPECT_EQ(student.at("Label_High_Io_SA6_2_E(2)"), 10);
    // The record's arrays count from 1, so index 2 matches the (2) in the label's name.
    EXPECT_EQ(label(1, "Label_High_Io_SA6_2_E(2)")->caption(),
              QString::fromStdString(lab::displayValue(program->report.ReportRecord.High_Io_SA6_2_E[2],
                                                       lab::DisplayForm::Fixed1)));

    // Part 1 printed to PDF: one page.
    program->parts.part(2)->switches.front()->trigger();
    // The answer must be in place before trigger(), which does not return until the menu's work is
    // done.
    boxes.answer(lab::MsgResult::Yes);
    program->parts.part(1)->mnuПеч->trigger();
    QFile pdf(tmp.filePath("part1.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdf.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    // The [^s] leaves out the /Pages tree node, so the count covers single page objects. Latin-1
    // turns each byte into one character, which keeps the binary parts harmless to the search.
    EXPECT_EQ(QString::fromLatin1(pdfBytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    lab::testprint::expectPrintedAsText(tmp.filePath("part1.pdf"), program->parts.part(1));

    // "Сохранить": 824 bytes, the head in code page 1251 padded with blanks,
    // the saved flag, every member at its offset.
    boxes.clear();
    program->parts.part(1)->MnuСохр->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Запись файла"));
    const QString saved = QString::fromStdString(program->report.ReportFileName);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 824);
    const std::string surname = lab::utf8ToCp1251("Кузнецов");
    // The surname takes 8 bytes in code page 1251, not the 16 of UTF-8, so 12 blanks follow it.
    EXPECT_EQ(bytes.left(20), QByteArray::fromStdString(surname + std::string(20 - surname.size(), ' ')));
    const std::string group = lab::utf8ToCp1251("РТ-42");
    EXPECT_EQ(bytes.mid(60, 10), QByteArray::fromStdString(group + std::string(10 - group.size(), ' ')));
    // Both bytes are FF, a 16-bit -1, which is how Visual Basic stores True.
    EXPECT_EQ(bytes.mid(70, 2), QByteArray("\xff\xff", 2));
    const lab::RecordLayout& layout = ReportRecord::layout();
    for (const lab::RecordField& f : layout.fields()) {
        // Skips the head's text and flag fields, which are checked above. The 188 singles that
        // remain, two for each of 94 cells, take 752 bytes and start at byte 72.
        if (f.type != lab::FieldType::Single) continue;
        const int at = *layout.offsetOf(f.name);
        const auto* v = static_cast<const float*>(f.locate(&program->report.ReportRecord));
        for (int i = 0; i < f.count; ++i) {
            float onFile = 0;
            // Copied out byte by byte because the file buffer gives no alignment for a float. The
            // values are stored raw, so they must match exactly.
            std::memcpy(&onFile, bytes.constData() + at + 4 * i, 4);
            EXPECT_EQ(onFile, v[i]) << f.name << "(" << i + 1 << ")";
        }
    }
    float kg20row2 = 0;
    // The loop above takes its offsets from the layout and would follow a changed order; this
    // literal would not. The head's 72 bytes and 58 singles before this member give 72 + 58 * 4 =
    // 304, and row 2 comes before row 1 here.
    std::memcpy(&kg20row2, bytes.constData() + 304, 4);
    EXPECT_EQ(kg20row2, program->report.ReportRecord.High_Kg_m_20_SA6_2_E);

    // The teacher: back to registration (the question answered Yes), the
    // saved file reviewed: the bench locked, the same verdicts.
    boxes.answer(lab::MsgResult::Yes);
    program->parts.part(1)->MnuRet->trigger();
    // Going back to registration unloads the bench, the parts and the entry form, so the review
    // cannot show labels left over from the student.
    EXPECT_EQ(bench(), nullptr);
    EXPECT_EQ(program->parts.part(1), nullptr);
    EXPECT_EQ(program->parts.entryForm(), nullptr);
    lab::FrmRegistration* r = registration();
    ASSERT_TRUE(r->isVisible());
    program->report.ReportRecord = ReportRecord{};  // nothing of the student's left in memory
    // Replaces the file choice with a fixed answer. The path is captured by value, so the callback
    // does not depend on this scope.
    r->chooseSavedReport = [saved] { return saved; };
    click(r->CmdReview);
    ASSERT_NE(bench(), nullptr);
    EXPECT_EQ(program->report.ReviewMode, 1);
    // With SA7 locked, it cannot start the power-on calculation, which would overwrite the
    // expected values read from the file.
    EXPECT_FALSE(bench()->switches().stack(7)->picture(2)->isEnabled());
    ASSERT_TRUE(bench()->reportButton(1)->isEnabled());
    ASSERT_TRUE(bench()->reportButton(2)->isEnabled());
    click(bench()->reportButton(1));
    EXPECT_FALSE(program->parts.part(1)->MnuСохр->isEnabled());
    program->parts.part(1)->MnuExp->trigger();
    click(bench()->reportButton(2));
    // Compares names and colours together, so all 94 verdicts must come out again from the file's
    // contents alone.
    EXPECT_EQ(verdicts(), student);
    // Trimmed because the name is stored padded with blanks to 20 characters.
    EXPECT_EQ(label(1, "Label_FIO(1)")->caption().trimmed(), QStringLiteral("Кузнецов"));

    // New work afterwards starts from a zeroed record, no flags, no mismatch.
    boxes.clear();
    program->parts.part(2)->MnuRet->trigger();
    EXPECT_EQ(boxes.count(), 0);  // review asks nothing
    registerAs("Белов", "РТ-43");
    EXPECT_EQ(program->report.ReviewMode, 0);
    EXPECT_EQ(program->report.MismatchFound, 0);
    // The review had just loaded a non-zero reading into this cell, so zero shows that new work
    // clears the record.
    EXPECT_EQ(program->report.ReportRecord.High_Io_SA6_2_E[1], 0.0f);
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(program->report.TableFilled[t], 0);
    // The bench model keeps its own set of filled flags beside the report's, and both must be
    // cleared.
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(program->bench.TableFilled[static_cast<std::size_t>(t)], 0);
    EXPECT_TRUE(bench()->switches().stack(7)->picture(2)->isEnabled());
}

// A review of a file the reader refuses: its message, the bench not opened.
TEST_F(StudentAndTeacher, AReviewOfAShortOrForeignFileIsRefused)
{
    // Shows the form without registering, since registerAs() would open the bench that this test
    // expects to stay closed.
    program->showRegistration();
    lab::FrmRegistration* r = registration();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QString path = tmp.filePath(QStringLiteral("bad%1.pes").arg(k));
        // For k = 0 no file is written, so the chosen path does not exist.
        if (k > 0) {
            // The file is closed at the end of this block, so its contents are on disk before the
            // review reads them.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // In the 824-byte file the flag at bytes 70 and 71 reads 01 01 instead of FF FF, so
            // the right length alone is not enough.
            f.write(QByteArray(k == 1 ? 500 : 824, '\x01'));  // short; long enough without the saved flag
        }
        r->chooseSavedReport = [path] { return path; };
        // Cleared on each pass, so every refusal must show exactly one message of its own.
        boxes.clear();
        click(r->CmdReview);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
        EXPECT_EQ(bench(), nullptr);
        EXPECT_EQ(program->report.ReviewMode, 0);
    }
}

}  // namespace
}  // namespace envdetectors
