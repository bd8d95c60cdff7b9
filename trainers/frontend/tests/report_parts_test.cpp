// The two report parts driven through their controls: load, typing,
// finalisation and its colours, completion, recheck, saving, review of a
// saved report, the menus and the close box.
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "trainers/frontend/forms/FrmОтчет.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <fstream>

namespace frontend {
namespace {

using formtest::typeKeys;
namespace fs = std::filesystem;
using lab::MsgResult;

// Drives both report parts through their boxes, ticks, buttons and menus, and checks the record,
// the colours, the messages and the saved file. The fixture joins one ReportState, a printer with
// cancelled dialogs and counting callbacks to a ReportForms, whose parts load on first use through
// p(). Measured values go straight into the record's P_ fields and the student's entries into the
// E_ fields or the boxes; finalising or viewing a part then compares the two. Review tests save
// through the fixture's state and open the file with a second state and second forms.
const QString kDeviation = lab::reportparttext::deviation;

class ReportPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() / ("report_parts_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto d = std::make_unique<formtest::CancelledPrintDialogs>();
        // The plain pointer is taken before ownership moves into the printer; it lets tests count
        // dialog requests and is valid as long as the printer lives.
        dialogs = d.get();
        printer = std::make_unique<lab::PrintService>(std::move(d));
        services = {&state, printer.get(), [this] { ++ended; }, [this] { ++registrations; }};
        forms = std::make_unique<ReportForms>(state, services,
                                              BenchLink{[] { return nullptr; }, [this] { ++benchShown; }});
        forms->playSound = [this](const QString& f) { sounds.push_back(f); };
        // Comes after the forms are built but before any part is loaded, so that the first p()
        // call finds the student in the state.
        state.startNewWork({"Иванов", "Пётр", "Сергеевич", "РТ-31"}, (dir / "work.pes").string());
    }
    // The forms go first, while the state, the printer and the directory they work with still
    // exist.
    void TearDown() override
    {
        forms.reset();
        fs::remove_all(dir);
    }

    ReportPartBase* p(int n) { return forms->part(n); }
    lab::TextCell* box(int part, const std::string& stem, int i) { return p(part)->entryBox(stem, i); }
    lab::LabLabel* label(int part, const std::string& stem, int i) { return p(part)->expectedLabel(stem, i); }
    ReportRecord& rec() { return state.ReportRecord; }
    // Finalises a table as a student would. The table is enabled first, because its tick box is
    // disabled after loading and Qt ignores click() on a disabled button.
    void tick(int table)
    {
        ReportPartBase* part = p(table <= 4 ? 1 : 2);
        forms->setTableEnabled(table, true);
        part->check1(table)->click();
    }
    // Counts exact matches only, so a test can ask about one message whatever else was shown.
    int countMessages(const QString& text) const
    {
        int n = 0;
        for (const auto& m : boxes.messages()) n += m.text == text;
        return n;
    }

    fs::path dir;
    ReportState state;
    formtest::CancelledPrintDialogs* dialogs = nullptr;
    std::unique_ptr<lab::PrintService> printer;
    lab::ReportPartServices services;
    std::unique_ptr<ReportForms> forms;
    lab::MessageBoxRecorder boxes;
    std::vector<QString> sounds;
    int ended = 0, registrations = 0, benchShown = 0;
};

TEST_F(ReportPartsTest, EveryCellOfBothPartsIsThereByName)
{
    int cells[3] = {0, 0, 0};
    for (const auto& f : cellFamilies()) {
        // A count of 0 marks a single cell, addressed with index 0; other families run from 1 to
        // their count. Both kinds therefore pass through the same loop, at least once each.
        const int lo = f.count == 0 ? 0 : 1, hi = f.count == 0 ? 0 : f.count;
        for (int i = lo; i <= hi; ++i) {
            ++cells[f.part];
            EXPECT_NE(p(f.part)->findChild<lab::TextCell*>(QString::fromStdString(entryBoxName(f, i))), nullptr)
                << entryBoxName(f, i);
            EXPECT_NE(p(f.part)->findChild<lab::LabLabel*>(QString::fromStdString(labelName(f, i))), nullptr)
                << labelName(f, i);
        }
    }
    EXPECT_EQ(cells[1], 78);
    EXPECT_EQ(cells[2], 54);
    for (int n = 1; n <= 7; ++n) {
        ReportPartBase* part = p(n <= 4 ? 1 : 2);
        EXPECT_NE(part->findChild<lab::LabFrame*>(QStringLiteral("Frame(%1)").arg(n)), nullptr) << n;
        EXPECT_EQ(part->check1(n)->text(), QStringLiteral("Таблица %1").arg(n));
    }
    EXPECT_EQ(p(1)->Command1->text(), QStringLiteral("Вернуться "));
    EXPECT_EQ(p(2)->Command1->text(), QStringLiteral("Вернуться к эксперименту"));
    EXPECT_EQ(p(1)->Command3->text(), QStringLiteral("Открыть часть 2 отчета"));
    EXPECT_EQ(p(2)->Command3->text(), QStringLiteral("Открыть часть 1 отчета"));
    EXPECT_EQ(p(1)->frame(6 - 5)->title(),
              QStringLiteral("Таблица 1. ВЦ с емкостной связью. Исследование резонансного коэффициента передачи"));
    EXPECT_EQ(p(2)->frame(6)->title(), QStringLiteral("Таблица 6. ВЦ с индуктивной связью в режиме укорочения. "));
    // The pictures are only for looking at. save() reports failure through its return value, which
    // is ignored here, so a missing directory does not fail the test.
    p(1)->grab().save(QStringLiteral("/tmp/shots/report_part1.png"));
    p(2)->grab().save(QStringLiteral("/tmp/shots/report_part2.png"));
}

// The form-level controls of both parts at their places in twips (inside
// Picture1, or inside Frame6 for the finalisation boxes); a size of 0 is a
// control sized to its text.
TEST_F(ReportPartsTest, ControlsSitAtTheirPlacesInTwips)
{
    struct Place {
        int part;
        const char* name;
        int left, top, width, height;
    } places[] = {
        {1, "Picture1", 60, 0, 15330, 11070},     {2, "Picture1", 0, 0, 15300, 11070},
        {1, "Label1", 4740, 60, 0, 0},            {2, "Label1", 4740, 60, 0, 0},
        {1, "Label2", 3015, 375, 0, 0},           {1, "Label_FIO(1)", 4170, 375, 0, 0},
        {1, "Label3", 6360, 375, 0, 0},           {1, "Label_FIO(2)", 6990, 375, 0, 0},
        {1, "Label4", 9225, 375, 0, 0},           {1, "Label_FIO(3)", 10380, 375, 0, 0},
        {2, "Label5", 6150, 675, 0, 0},           {2, "Label_FIO(4)", 7200, 675, 0, 0},
        {1, "Label36", 12780, 90, 2355, 3825},    {2, "Label36", 8280, 1500, 6105, 1935},
        {1, "Frame6", 30, 3990, 1755, 3195},      {2, "Frame6", 7770, 8850, 3795, 1785},
        {1, "Check1(1)", 270, 270, 1095, 300},    {1, "Check1(4)", 270, 1170, 1095, 300},
        {2, "Check1(5)", 210, 270, 1095, 465},    {2, "Check1(6)", 210, 720, 1095, 465},
        {2, "Check1(7)", 210, 1170, 1095, 465},   {1, "Command1", 150, 1530, 1305, 510},
        {2, "Command1", 1920, 240, 1635, 615},    {1, "Command3", 150, 2580, 1305, 510},
        {2, "Command3", 3390, 9510, 1605, 525},   {1, "Frame(1)", 30, 990, 12675, 2865},
        {1, "Frame(2)", 1830, 4080, 7215, 2835},  {1, "Frame(3)", 9090, 4110, 6075, 2805},
        {1, "Frame(4)", 270, 7380, 14565, 2865},  {2, "Frame(5)", 300, 1080, 7335, 2595},
        {2, "Frame(6)", 300, 3750, 14565, 2085},  {2, "Frame(7)", 300, 5880, 14565, 2865},
    };
    for (const Place& c : places) {
        // Adds the control and part to every failure inside the loop body, since the bare numbers
        // would not tell which row was wrong.
        SCOPED_TRACE(std::string(c.name) + " of part " + std::to_string(c.part));
        QWidget* w = p(c.part)->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(w, nullptr);
        const QRect g = lab::twipsGeometry(w);
        EXPECT_EQ(g.topLeft(), QPoint(c.left, c.top));
        if (c.width) { EXPECT_EQ(g.size(), QSize(c.width, c.height)); }
    }
    for (int n : {1, 2}) {
        EXPECT_EQ(p(n)->clientSizeTwips(), QSize(15270, 10740)) << n;
        // Tick boxes are numbered across both parts, so the first one is 1 in part 1 and 5 in part
        // 2.
        EXPECT_EQ(p(n)->findChild<QWidget*>(QStringLiteral("Check1(%1)").arg(n == 1 ? 1 : 5))->parentWidget(),
                  p(n)->findChild<QWidget*>(QStringLiteral("Frame6")));
    }
    // Part 2's button to part 1 stands outside the finalisation frame.
    EXPECT_EQ(p(2)->Command3->parentWidget()->objectName(), QStringLiteral("Picture1"));
    EXPECT_EQ(p(1)->Command3->parentWidget()->objectName(), QStringLiteral("Frame6"));
}

TEST_F(ReportPartsTest, LoadLocksTablesAndShowsTheStudent)
{
    // Set before the first p() call, which is what loads the part. A flag left over from earlier
    // work must be reset before the load looks at it, or the student would get a warning about
    // nothing.
    state.MismatchFound = -1;
    ReportPartBase* part = p(1);
    EXPECT_EQ(state.MismatchFound, 0);
    EXPECT_TRUE(boxes.messages().empty());  // the load cleared the flag first
    EXPECT_FALSE(part->Label36->isVisibleTo(part));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(part->frame(n)->isInputEnabled());
        EXPECT_FALSE(part->check1(n)->isEnabled());
    }
    // Besides the locked frames, the entry boxes themselves start disabled, both numbered and
    // single ones.
    EXPECT_FALSE(box(1, "Fmax", 7)->isEnabled());
    EXPECT_FALSE(box(1, "Szk_Fomin_B1_2", 0)->isEnabled());
    // The captions keep the record's fixed widths: 20 characters for the surname and 10 for the
    // group.
    EXPECT_EQ(part->Label_FIO[1]->caption(), QStringLiteral("Иванов              "));
    EXPECT_EQ(part->Label_FIO[4]->caption(), QStringLiteral("РТ-31     "));
}

TEST_F(ReportPartsTest, TypingStoresTheValueAndRejectsLetters)
{
    // Called only to load the part, whose boxes the following lines use.
    p(1);
    forms->setTableEnabled(2, true);
    lab::TextCell* b = box(1, "Fmin", 3);
    // Enabling the table does not replace this: the test enables the box as well before it sends
    // keys to it.
    b->setEnabled(true);
    typeKeys(b, QStringLiteral("12,5"));
    // A decimal comma is turned into a point, and the record follows the text as it is typed.
    EXPECT_EQ(b->text(), QStringLiteral("12.5"));
    EXPECT_FLOAT_EQ(rec().E_Fmin[3], 12.5f);
    typeKeys(b, QStringLiteral("x"));
    // One letter throws away the whole entry, not just itself: the text and the stored value both
    // go back to 0.
    EXPECT_EQ(b->text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(rec().E_Fmin[3], 0.0f);
    EXPECT_EQ(countMessages(QStringLiteral("   ERROR: Это цифровое поле!")), 1);
    // The antenna-circuit frequencies take up to 10000 kHz.
    lab::TextCell* foa = box(1, "2_Foa", 2);
    foa->setText(QStringLiteral("7500"));
    EXPECT_FLOAT_EQ(rec().E_2_Foa[2], 7500.0f);
    foa->setText(QStringLiteral("10001"));
    EXPECT_EQ(countMessages(QStringLiteral("   ERROR: Out of Range 0- 10000")), 1);
    // 6000 is refused here, although 7500 was accepted above, because this box has the ordinary
    // limit of 5000.
    box(1, "Uzk_fo_Fomax_B1_1", 0)->setText(QStringLiteral("6000"));
    EXPECT_EQ(countMessages(QStringLiteral("   ERROR: Out of Range 0- 5000")), 1);
}

TEST_F(ReportPartsTest, FinalisationShowsExpectedValuesAndColoursEntries)
{
    p(1);
    rec().P_1_Fo_B1_1_B5_1[1] = 465.5f;
    rec().P_1_Fo_B1_1_B5_1[2] = 464.5f;
    rec().P_1_Fo_B1_1_B5_1[3] = 100;
    rec().P_1_Ko_B1_1_B5_1[1] = 1.234f;
    forms->setTableEnabled(1, true);
    box(1, "1_Fo_B1_1_B5_1", 1)->setEnabled(true);
    box(1, "1_Fo_B1_1_B5_1", 1)->setText(QStringLiteral("470"));  // within 10 %
    box(1, "1_Fo_B1_1_B5_1", 3)->setText(QStringLiteral("111"));  // 11 % off
    p(1)->check1(1)->click();

    EXPECT_EQ(label(1, "1_Fo_B1_1_B5_1", 1)->caption(), QStringLiteral(" 466"));
    EXPECT_EQ(label(1, "1_Fo_B1_1_B5_1", 2)->caption(), QStringLiteral(" 464"));
    EXPECT_EQ(label(1, "1_Ko_B1_1_B5_1", 1)->caption(), QString::fromStdString(lab::displayValue(1.234f, lab::DisplayForm::Fixed2)));
    EXPECT_EQ(label(1, "1_Fo_B1_2_B5_2", 3)->caption(), QStringLiteral(" 0"));  // never measured
    EXPECT_EQ(box(1, "1_Fo_B1_1_B5_1", 1)->foreColor(), lab::qbColor(10));
    EXPECT_EQ(box(1, "1_Fo_B1_1_B5_1", 3)->foreColor(), lab::qbColor(12));
    EXPECT_EQ(box(1, "1_Fo_B1_2_B5_2", 3)->foreColor(), lab::qbColor(12));
    // The box is enabled even though the frame around it no longer accepts input, so it is the
    // frame that locks a finalised table.
    EXPECT_TRUE(box(1, "1_Fo_B1_2_B5_2", 3)->isEnabled());
    EXPECT_FALSE(p(1)->frame(1)->isInputEnabled());
    EXPECT_FALSE(p(1)->check1(1)->isEnabled());
    EXPECT_EQ(state.TableFilled[1], 1);
    // Raised by the entry that is 11 % off. Cells that were never measured turn red without
    // raising it.
    EXPECT_EQ(state.MismatchFound, -1);
    EXPECT_EQ(countMessages(kDeviation), 1);
    // Table 2 was not finalised: its boxes keep their colour.
    EXPECT_NE(box(1, "Fmax", 1)->foreColor(), lab::qbColor(12));
    // Only one of the part's four tables is finalised, so the part is not complete.
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ReportPartsTest, CompletingAPartPlaysTheChimeAndShowsTheModel)
{
    rec().ModelParameters.L2 = 20e-6f;
    rec().ModelParameters.C1 = 200e-12f;
    rec().ModelParameters.R5 = 3000;
    p(1);
    p(2);
    // Taken out of order, because completion depends on all four tables being filled and not on
    // which came last.
    for (int t : {3, 1, 4}) tick(t);
    EXPECT_TRUE(sounds.empty());
    tick(2);
    EXPECT_EQ(sounds, std::vector<QString>{QStringLiteral("tada.WAV")});
    EXPECT_TRUE(p(1)->Label36->isVisibleTo(p(1)));
    // Each part completes by itself: the other one is loaded but keeps its model text hidden.
    EXPECT_FALSE(p(2)->Label36->isVisibleTo(p(2)));
    const QString text = p(1)->Label36->caption();
    // The record holds basic units and the text converts them: 20e-6 H becomes 20 µH and 200e-12 F
    // becomes 200 pF, while ohms stay as they are.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Параметры модели:    L2= 20 мкГн;"))) << text.toStdString();
    // The letter before the 1 is the Cyrillic one; the escape makes that visible, since a Latin C
    // looks the same but would not match.
    EXPECT_TRUE(text.contains(QStringLiteral("; \u04211= 200 пФ;"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("R5= 3000 Ом"))) << text.toStdString();
    // Unmeasured cells are red but raise no warning.
    EXPECT_EQ(countMessages(kDeviation), 0);
}

TEST_F(ReportPartsTest, UntickingChangesNothingButTheFlag)
{
    p(1);
    forms->setTableEnabled(2, true);
    lab::LabCheckBox* c = p(1)->check1(2);
    c->setValue(lab::vbChecked);
    ASSERT_EQ(state.TableFilled[2], 1);
    // Raised by hand so that the reset made by the click handler can be seen.
    state.MismatchFound = -1;
    forms->setTableEnabled(3, true);
    p(1)->check1(3)->setValue(lab::vbUnchecked);  // already unticked: no click
    // The handler is called directly, because setting an unticked box to unticked raises no click.
    // With the box unticked it only resets the mismatch flag; the table stays open for input and
    // is not marked as filled.
    p(1)->Check1_Click(3);
    EXPECT_EQ(state.MismatchFound, 0);
    EXPECT_EQ(state.TableFilled[3], 0);
    EXPECT_TRUE(p(1)->frame(3)->isInputEnabled());
}

// A recheck uses colour 0 for a pass, not the 10 used at finalisation. The 10 % limit is
// inclusive: 55 against 50 passes, while 89 against 100 is 11 % off and fails. The 3_Foa boxes are
// enabled like the others but are neither judged nor repainted.
TEST_F(ReportPartsTest, RecheckPaintsEveryCellBlackOrRedAndLeavesFoaOfTableSix)
{
    p(2);
    rec().P_4_Foa[1] = 50;
    rec().E_4_Foa[1] = 55;  // exactly 10 %
    rec().P_Uzk_fo_Fomax = 100;
    rec().E_Uzk_fo_Fomax = 89;
    const QColor before = box(2, "3_Foa", 1)->foreColor();
    state.MismatchFound = 0;
    forms->viewPart(2);
    EXPECT_EQ(box(2, "4_Foa", 1)->foreColor(), lab::qbColor(0));
    EXPECT_EQ(box(2, "Uzk_fo_Fomax", 0)->foreColor(), lab::qbColor(12));
    // A measured value of 0 counts as never measured, and its entry turns red whatever it holds.
    EXPECT_EQ(box(2, "3_Ko_B1_2", 3)->foreColor(), lab::qbColor(12));  // P = 0
    EXPECT_EQ(box(2, "3_Foa", 1)->foreColor(), before);
    EXPECT_TRUE(box(2, "3_Foa", 2)->isEnabled());
    EXPECT_TRUE(box(2, "B2_1_Spk", 0)->isEnabled());
    EXPECT_EQ(state.MismatchFound, -1);
    EXPECT_EQ(countMessages(kDeviation), 0);  // the view buttons do not warn
}

TEST_F(ReportPartsTest, SaveWritesTheRecordAndConfirms)
{
    rec().E_Fmin[1] = 1.5f;
    p(1)->MnuСохр_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Файл отчёта '*.pes' успешно сохранён!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Запись файла"));
    // Binary mode matters, because the checks below depend on exact byte offsets.
    std::ifstream in(dir / "work.pes", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 1200u);
    // Two FF bytes are −1 as a 16-bit integer.
    EXPECT_EQ(bytes.substr(70, 2), "\xFF\xFF");
    // 1.5f is 3FC00000 in hexadecimal and is stored with the lowest byte first. The length is
    // given because the text starts with zero bytes, which would otherwise end it at once.
    EXPECT_EQ(bytes.substr(908, 4), std::string("\x00\x00\xC0\x3F", 4));
    // The name is stored with one byte per letter, so six letters need 14 blanks to fill the
    // 20-byte field.
    EXPECT_EQ(bytes.substr(0, 20), std::string("\xC8\xE2\xE0\xED\xEE\xE2") + std::string(14, ' '));
}

TEST_F(ReportPartsTest, FailedSaveShowsOnlyItsOwnMessage)
{
    // Without a file name the save cannot create a file, which makes it fail without touching the
    // disk.
    state.ReportFileName.clear();
    p(2)->MnuСохр_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Невозможно создать файл!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    // The flag is already set although nothing was written, so it does not tell whether a save
    // succeeded.
    EXPECT_EQ(rec().SavedFlag, -1);
}

TEST_F(ReportPartsTest, QuestionsAnsweredNoChangeNothingAndReviewSkipsThem)
{
    // The recorder answers No until told otherwise, so both questions are asked and neither
    // callback runs.
    p(1)->mnuOK_Click();
    p(1)->MnuRet_Click();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(registrations, 0);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("Подтверждение выхода из программы"));
    EXPECT_EQ(boxes.messages()[1].title, QStringLiteral("Выход из программы"));
    boxes.answer(MsgResult::Yes);
    p(1)->mnuOK_Click();
    EXPECT_EQ(ended, 1);
    state.ReviewMode = 1;
    boxes.clear();
    p(1)->mnuOK_Click();
    p(1)->MnuRet_Click();
    // One exit came from the Yes answer and one from review mode, which leaves without asking.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(ReportPartsTest, PrintAsksFirstAndCancelPrintsNothing)
{
    p(1)->mnuПеч_Click();  // answered No
    EXPECT_EQ(dialogs->printerAsked, 0);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Готовы печатать?"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("  "));
    boxes.answer(MsgResult::Yes);
    p(1)->mnuПеч_Click();
    EXPECT_EQ(dialogs->printerAsked, 1);
    // Both are the question itself, from the refused and the accepted attempt. Cancelling the
    // printer dialog is not an error and adds no message.
    EXPECT_EQ(boxes.count(), 2);  // cancelled: no failure message
}

// Closing hides the part and keeps it loaded, so its entries survive. Where it leads depends on
// the mode: to the bench during work, to registration in review.
TEST_F(ReportPartsTest, CloseBoxGoesBackToTheBench)
{
    ReportPartBase* part = p(2);
    QCloseEvent e;
    QApplication::sendEvent(part, &e);
    EXPECT_EQ(benchShown, 1);
    EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(forms->peek(2), part);  // still loaded
    state.ReviewMode = 1;
    part->show();
    QCloseEvent again;
    QApplication::sendEvent(part, &again);
    EXPECT_EQ(registrations, 1);
}

TEST_F(ReportPartsTest, SwitchingPartsRechecksTheOther)
{
    p(1)->Command3_Click();
    // peek does not load a part, and p(2) has not been called yet, so a pointer here proves that
    // the button loaded part 2.
    ReportPartBase* two = forms->peek(2);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isVisible());
    EXPECT_FALSE(p(1)->isVisible());
    // Nothing was measured in this test, so every judged cell compares against 0 and turns red,
    // which makes the recheck visible.
    EXPECT_EQ(box(2, "4_Ko_B1_2_B3_1", 2)->foreColor(), lab::qbColor(12));
    EXPECT_TRUE(box(2, "4_Ko_B1_2_B3_1", 2)->isEnabled());
}

// A saved report with one entry that passed... or failed at finalisation
// keeps its verdict in review, even where its rounded display form would
// judge otherwise.
TEST_F(ReportPartsTest, ReviewFillsFromTheFileAndKeepsTheVerdicts)
{
    rec().P_1_Ko_B1_1_B5_1[1] = 1.12f;
    rec().E_1_Ko_B1_1_B5_1[1] = 1.234f;  // 10.18 % off; its display 1.23 is 9.8 % off
    rec().P_Fmax[2] = 465.5f;
    rec().E_Fmax[2] = 464.5f;
    rec().SavedFlag = -1;
    ASSERT_EQ(state.writeReport(), lab::RecordFileStatus::Ok);

    ReportState review;
    // A different name is put in first, so that finding the saved one afterwards proves that the
    // file replaced it.
    review.head().Surname = "Другой";
    review.startReview((dir / "work.pes").string());
    ReportForms rf(review, {&review, printer.get(), [] {}, [] {}}, BenchLink{[] { return nullptr; }, [] {}});
    ReportPartBase* part = rf.part(1);
    EXPECT_EQ(part->Label_FIO[1]->caption(), QStringLiteral("Иванов              "));
    EXPECT_EQ(part->expectedLabel("Fmax", 2)->caption(), QStringLiteral("466"));
    EXPECT_EQ(part->entryBox("Fmax", 2)->text(), QStringLiteral("464"));
    EXPECT_EQ(part->entryBox("1_Ko_B1_1_B5_1", 1)->foreColor(), lab::qbColor(12));
    // The box shows a rounded value, but filling it must not write that value back: the record
    // keeps 1.234, and the verdict is based on it.
    EXPECT_FLOAT_EQ(review.ReportRecord.E_1_Ko_B1_1_B5_1[1], 1.234f);
    EXPECT_EQ(part->entryBox("Fmax", 2)->foreColor(), lab::qbColor(0));
    EXPECT_FALSE(part->Command1->isEnabled());
    EXPECT_FALSE(part->MnuСохр->isEnabled());
    EXPECT_TRUE(part->Label36->isVisibleTo(part));
    EXPECT_FALSE(part->frame(1)->isInputEnabled());
    // Only the entry that is 10.18 % off counts. 464.5 against 465.5 is well inside the limit, and
    // unmeasured cells do not warn.
    EXPECT_EQ(countMessages(kDeviation), 1);
}

// Both parts of a reviewed report printed to PDF: every caption, name and
// value as text, each page small.
TEST_F(ReportPartsTest, FilledPartsPrintAsText)
{
    rec().P_Fmax[2] = 465.5f;
    rec().E_Fmax[2] = 464.5f;
    rec().P_4_Foa[2] = 700;
    rec().SavedFlag = -1;
    ASSERT_EQ(state.writeReport(), lab::RecordFileStatus::Ok);
    ReportState review;
    review.startReview((dir / "work.pes").string());
    const QString pdf = QString::fromStdString((dir / "part.pdf").string());
    // This printer writes to the given path, unlike the fixture's, whose dialogs are cancelled.
    lab::PrintService pdfPrinter(std::make_unique<lab::testprint::PdfDialogs>(pdf));
    ReportForms rf(review, {&review, &pdfPrinter, [] {}, [] {}}, BenchLink{[] { return nullptr; }, [] {}});
    const QStringList values[] = {{QStringLiteral("Иванов"), QStringLiteral("466"), QStringLiteral("464")},
                                  {QStringLiteral("700")}};
    for (int n : {1, 2}) {
        ReportPartBase* part = rf.part(n);
        part->show();
        // The print command asks for confirmation first, and without a Yes no page would be made.
        boxes.answer(MsgResult::Yes);
        part->mnuПеч_Click();
        lab::testprint::expectPrintedAsText(pdf, part, values[n - 1]);
        part->hide();
        // Both parts print to the same path, so the file is removed to keep the second check from
        // reading the first part's page.
        QFile::remove(pdf);
    }
}

TEST_F(ReportPartsTest, ReviewWithoutFileFillsFromMemory)
{
    ReportState review;
    // The mode is set directly and no file is named, so the load reports the missing file once and
    // then fills the part from the values already in the record.
    review.ReviewMode = 1;
    review.ReportRecord.P_4_Foa[2] = 700;
    ReportForms rf(review, {&review, printer.get(), [] {}, [] {}}, BenchLink{[] { return nullptr; }, [] {}});
    ReportPartBase* part = rf.part(2);
    EXPECT_EQ(countMessages(QStringLiteral("Файл результатов еще не сформирован!")), 1);
    EXPECT_EQ(part->expectedLabel("4_Foa", 2)->caption(), QStringLiteral(" 700"));
    EXPECT_EQ(part->entryBox("Uzk_fo_Fomax", 0)->text(), QString::fromStdString(lab::displayValue(0, lab::DisplayForm::Fixed2)));
}

// An expected value that no integer display can hold ends the finalisation:
// the table stays finalised, no check, no chime, no warning.
TEST_F(ReportPartsTest, FinalisationErrorStopsAfterTheLabelsBeforeIt)
{
    p(1);
    rec().P_Fmax[1] = 465;
    // A 16-bit integer ends at 32767. Labels are filled in index order, so the first one is
    // already written when this value stops the run.
    rec().P_Fmax[2] = 40000;  // beyond 16 bits
    rec().E_Fmax[1] = 10;     // far off: the check would warn
    tick(2);
    ASSERT_EQ(countMessages(lab::reportparttext::finalisationError), 1);
    EXPECT_EQ(boxes.messages().front().icon, lab::MsgIcon::Critical);
    EXPECT_EQ(boxes.messages().front().title, QStringLiteral("Ошибка!"));
    // The table is marked as filled before the labels are written, so the error does not open it
    // again.
    EXPECT_EQ(state.TableFilled[2], 1);
    EXPECT_FALSE(p(1)->check1(2)->isEnabled());
    EXPECT_EQ(label(1, "Fmax", 1)->caption(), QStringLiteral("465"));
    EXPECT_EQ(label(1, "Fmax", 2)->caption(), QString());
    EXPECT_NE(box(1, "Fmax", 1)->foreColor(), lab::qbColor(12));  // the check did not run
    EXPECT_EQ(countMessages(kDeviation), 0);
    EXPECT_TRUE(p(1)->MnuRet->isVisible());
}

// An overflow of the deviation ends a recheck with its message: the cells
// before it keep their new colours, the later ones their old colours and
// their disabled state.
TEST_F(ReportPartsTest, RecheckErrorKeepsWhatWasDone)
{
    p(1);
    rec().P_2_Foa[1] = 100;
    rec().E_2_Foa[1] = 100;
    // 5000 divided by the smallest positive float, about 1.4e-45, is about 3.6e48 and far beyond
    // the float limit of 3.4e38, so computing the deviation overflows.
    rec().P_Fmax[1] = std::numeric_limits<float>::denorm_min();
    rec().E_Fmax[1] = 5000;
    const QColor before = box(1, "1_Fo_B1_1_B5_1", 1)->foreColor();
    forms->viewPart(1);
    EXPECT_EQ(countMessages(lab::reportparttext::checkError), 1);
    EXPECT_EQ(box(1, "2_Foa", 1)->foreColor(), lab::qbColor(0));  // group 1 was done
    // This cell has no measured value, so it shows that the first group was worked through to its
    // end and not only at index 1.
    EXPECT_EQ(box(1, "2_Foa", 4)->foreColor(), lab::qbColor(12));
    EXPECT_TRUE(box(1, "Fmin", 1)->isEnabled());                    // enabled before the compare
    EXPECT_FALSE(box(1, "Fmax", 2)->isEnabled());                   // never reached
    EXPECT_FALSE(box(1, "1_Fo_B1_1_B5_1", 1)->isEnabled());
    EXPECT_EQ(box(1, "1_Fo_B1_1_B5_1", 1)->foreColor(), before);
}

// The finalised-table check of part 2 colours only finalised tables and
// leaves the Fоа boxes of table 6 alone.
TEST_F(ReportPartsTest, FinalisedTableCheckCoversOnlyFinalisedTables)
{
    p(2);
    rec().P_3_Foa[1] = 500;
    // 80 % off on purpose: if this box were judged, it would turn red and raise the mismatch flag,
    // and both are checked below.
    rec().E_3_Foa[1] = 100;
    rec().P_3_Fo_B1_1[2] = 800;
    rec().E_3_Fo_B1_1[2] = 790;
    const QColor foaBefore = box(2, "3_Foa", 1)->foreColor();
    const QColor t7Before = box(2, "4_Foa", 1)->foreColor();
    tick(6);
    // 790 against 800 is 1.25 % off, so the entry passes and gets the finalisation colour.
    EXPECT_EQ(box(2, "3_Fo_B1_1", 2)->foreColor(), lab::qbColor(10));
    EXPECT_EQ(box(2, "3_Foa", 1)->foreColor(), foaBefore);
    // Table 7 is not finalised, so its boxes keep their colour even though they have no measured
    // values either.
    EXPECT_EQ(box(2, "4_Foa", 1)->foreColor(), t7Before);
    EXPECT_EQ(state.MismatchFound, 0);  // the unmeasured cells have P = 0
    EXPECT_EQ(countMessages(kDeviation), 0);
}

}  // namespace
}  // namespace frontend
