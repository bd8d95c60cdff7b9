// The report parts on the made-up two-table report: opening from the bench,
// the load step, fill and check in normal and review mode, the part switch,
// the return to the bench and to registration, saving, and the variants of
// the later trainers (three parts, the FM colouring).
#include "reports2/ReportParts.h"
#include "TwoTableReport.h"

#include "platform/ui/Label.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ReportPart.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using namespace lab;
using namespace lab::reports2;

// Holds a filled record, the bench double and two linked parts. A test that changes configs calls
// make() afterwards; one that needs other switches or services replaces parts itself. No table is
// finalised at the start and the session is not in review.
struct Parts : ::testing::Test {
    fixture::Session session{2};
    fixture::StandInBench bench;
    MessageBoxRecorder boxes;
    std::vector<std::string> unloaded;
    std::unique_ptr<ReportParts> parts;
    std::vector<ReportPartConfig> configs{fixture::partConfig(1), fixture::partConfig(2)};

    void make()
    {
        ReportPartServices services;
        // Plays the trainer's way back to the registration: it unloads the parts, part 2 first,
        // and logs each stage, so that a test can see both that it ran and in which order.
        services.returnToRegistration = [this] {
            unloaded.push_back("entry");
            parts->unload({2, 1});
            unloaded.push_back("parts");
            unloaded.push_back("registration");
        };
        parts = std::make_unique<ReportParts>(
            configs,
            std::map<int, std::vector<PartSwitch>>{{1, {{QStringLiteral("2 Часть"), QStringLiteral("Mnu2Часть"), 2}}},
                                                   {2, {{QStringLiteral("1 Часть"), QStringLiteral("Mnu1Часть"), 1}}}},
            session, bench, services);
    }
    void SetUp() override
    {
        auto& r = session.ReportRecord;
        r.Surname = "Иванов";
        r.Group = "РТ-11";
        // Expected values stand in V and Hz, entries in the units typed. Scaled, U gives 100, 200
        // and 400 mV against 100, 230 and 400, so element 2 is 15 % off and fails. The frequency,
        // 465 against 470 kHz, is about 1 % off and passes.
        r.U_P[1] = 0.1f, r.U_P[2] = 0.2f, r.U_P[3] = 0.4f;
        r.U_E[1] = 100, r.U_E[2] = 230, r.U_E[3] = 400;
        r.F_P = 465000, r.F_E = 470;
        // 3.8 against 3.5 is about 8.6 % off and still passes. The offset is -20 mV against -20.5,
        // 2.5 % off.
        r.Kg_P = 3.5f, r.Kg_E = 3.8f;
        r.Off_P = -0.02f, r.Off_E = -20.5f;
        make();
    }
    void TearDown() override { parts.reset(); }
    // cell is the place in the part's cell list, index the element, or 0 for a member that is no
    // array.
    LabLabel* entered(int part, int cell, int index) { return parts->form(part)->enteredLabel({cell, index}); }
    LabLabel* expected(int part, int cell, int index) { return parts->form(part)->expectedLabel({cell, index}); }
    QColor color(LabLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(Parts, OpeningShowsThePartHidesTheBenchAndFillsOnlyFinalisedTables)
{
    parts->open(1);
    ReportPart2* p = parts->form(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(bench.visible);
    // The labels keep the trailing blanks of the names, so the comparison includes them.
    EXPECT_EQ(p->fioLabel(1)->text(), QStringLiteral("Иванов              "));
    EXPECT_EQ(p->fioLabel(4)->text(), QStringLiteral("РТ-11     "));
    // Table 1 not finalised: nothing shown, but part 1's check judges it.
    EXPECT_EQ(entered(1, 0, 1)->text(), QString());
    // The label is blank, yet its colour is set: the check judges the 230 in the record, not the
    // text shown.
    EXPECT_EQ(color(entered(1, 0, 2)), qbColor(kColorLightRed));
    // -1 is the raised state of the flag, 0 the cleared one.
    EXPECT_EQ(session.MismatchFound, -1);
    // Finalised: shown, the expected value scaled to the entry's unit.
    session.TableFilled[1] = 1;
    // The part is already loaded; opening it again fills and checks it anew, so a table finalised
    // in the meantime appears.
    parts->open(1);
    // 0.2 V times 1000, with one decimal.
    EXPECT_EQ(expected(1, 0, 2)->text(), "200.0");
    EXPECT_EQ(entered(1, 0, 2)->text(), "230.0");
    EXPECT_EQ(expected(1, 1, 0)->text(), "465.0");
    EXPECT_EQ(color(entered(1, 0, 1)), qbColor(kColorLightGreen));
    EXPECT_EQ(color(entered(1, 1, 0)), qbColor(kColorLightGreen));
    EXPECT_EQ(color(expected(1, 0, 2)), color(expected(1, 0, 1)));  // never recoloured
}

// A long title stands whole on one line with the header on one line (it was
// wrapped under the header).
TEST_F(Parts, ALongTitleStandsOnOneLine)
{
    configs[0].title = QStringLiteral("Отчёт по лабораторной работе \"Детекторы АМ сигналов\". Часть 1");
    configs[0].headerOnOneLine = true;
    // The changed title and header option reach the part only through a new ReportParts.
    make();
    parts->open(1);
    auto* title = parts->form(1)->findChild<LabLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(title, nullptr);
    const QFontMetrics fm(title->font());
    // Wide enough for the whole caption and lower than two lines of its font: together these mean
    // that the title is neither cut nor wrapped.
    EXPECT_GE(title->width(), fm.horizontalAdvance(title->caption()));
    EXPECT_LT(title->height(), 2 * fm.height());
}

TEST_F(Parts, LongNamesStandWholeAndApartFromTheCaptions)
{
    session.ReportRecord.Surname = "Шварценеггер-Длинный";  // 20 characters
    session.ReportRecord.FirstName = "Александрина-Мария";
    parts->open(1);
    ReportPart2* p = parts->form(1);
    EXPECT_EQ(p->fioLabel(1)->text().trimmed(), QStringLiteral("Шварценеггер-Длинный"));
    // Each name has to end before the next caption begins, or the two would overlap.
    EXPECT_LE(p->fioLabel(1)->geometry().right(), p->headerCaption(2)->geometry().left());
    EXPECT_LE(p->fioLabel(2)->geometry().right(), p->headerCaption(3)->geometry().left());
}

TEST_F(Parts, PartTwoJudgesOnlyFinalisedTablesAndTheSignedCellPasses)
{
    parts->open(2);
    // Part 2's check skips a table that is not finalised, so the cell is neither filled nor
    // passed, unlike in part 1.
    EXPECT_EQ(entered(2, 0, 0)->text(), QString());
    EXPECT_NE(color(entered(2, 0, 0)), qbColor(kColorLightGreen));
    session.TableFilled[2] = 1;
    parts->open(2);
    EXPECT_EQ(entered(2, 1, 0)->text(), "-20.50");
    // -0.02 V shown in mV with two decimals. The entry is 2.5 % away from it, and signedExpected
    // lets the pair be judged in spite of the sign.
    EXPECT_EQ(expected(2, 1, 0)->text(), "-20.00");
    EXPECT_EQ(color(entered(2, 1, 0)), qbColor(kColorLightGreen));
    EXPECT_EQ(color(entered(2, 0, 0)), qbColor(kColorLightGreen));
    EXPECT_EQ(session.MismatchFound, 0);
}

TEST_F(Parts, ReviewFillsAndChecksEveryTableAndDisablesSaving)
{
    // No table is finalised here, so the values below appear through the review's own fill order,
    // which does not ask for it.
    session.ReviewMode = 1;
    parts->open(1);
    EXPECT_FALSE(parts->form(1)->MnuСохр->isEnabled());
    EXPECT_EQ(entered(1, 0, 3)->text(), "400.0");
    parts->open(2);
    EXPECT_EQ(entered(2, 0, 0)->text(), "3.80");
    EXPECT_FALSE(parts->form(2)->MnuСохр->isEnabled());
}

TEST_F(Parts, TheWarningComesAtALoadAfterAFailingCheck)
{
    // The check runs after the load step, so the flag raised here comes too late for this part's
    // own warning.
    parts->open(1);  // raises the flag
    EXPECT_EQ(boxes.count(), 0);
    parts->open(1);  // only shown again: no warning
    EXPECT_EQ(boxes.count(), 0);
    // Part 2 has not been loaded before; its load step finds the flag that part 1's check left and
    // warns.
    parts->form(1)->switches[0]->trigger();  // part 2 loads by the switch
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, reportparttext::deviation);
    // The switch neither fills nor checks; the bench stays hidden.
    session.TableFilled[2] = 1;
    EXPECT_EQ(entered(2, 0, 0)->text(), QString());
    EXPECT_FALSE(parts->form(1)->isVisible());
    EXPECT_TRUE(parts->form(2)->isVisible());
    EXPECT_FALSE(bench.visible);
}

TEST_F(Parts, ASwitchThatFillsItsTargetFillsAndChecksIt)
{
    parts = std::make_unique<ReportParts>(
        configs,
        std::map<int, std::vector<PartSwitch>>{
            {1, {{QStringLiteral("Открыть отчет 2"), QStringLiteral("MnuОтчет2"), 2, true}}}},
        session, bench, ReportPartServices{});
    // Set before the switch is used, because part 2 fills and judges finalised tables only.
    session.TableFilled[2] = 1;
    parts->open(1);
    parts->form(1)->switches[0]->trigger();
    EXPECT_EQ(entered(2, 0, 0)->text(), "3.80");
    EXPECT_EQ(color(entered(2, 0, 0)), qbColor(kColorLightGreen));
}

TEST_F(Parts, MenusBearTheirNamesInOrder)
{
    parts->open(1);
    QStringList top;
    for (QAction* a : parts->form(1)->menuBar()->actions()) top << a->objectName() + "|" + a->text();
    // Object names and captions in menu order; the report menu itself has no object name.
    const QStringList want = {"mnuПеч|Печать", "mnuОк|Выход", "MnuExp|К эксперименту",
                              "MnuRet|На регистрационную форму", "|Отчёт"};
    EXPECT_EQ(top, want);
    QStringList sub;
    for (QAction* a : parts->form(1)->MnuОтчёт->actions()) sub << a->objectName();
    // The switches to other parts come before the save command.
    EXPECT_EQ(sub, (QStringList{"Mnu2Часть", "MnuСохр"}));
    // Loads part 2, whose exit item has a name in other letters than part 1's; each has to match
    // its configuration exactly.
    parts->switchTo(1, 2);
    EXPECT_EQ(parts->form(2)->mnuOK->objectName(), "mnuOk");
}

TEST_F(Parts, BackToTheBenchKeepsThePartAndTheCloseBoxDoesTheSame)
{
    session.TableFilled[1] = 1;
    parts->open(1);
    parts->form(1)->MnuExp->trigger();
    // open(1) had hidden the bench, so this shows that the command brought it back.
    EXPECT_TRUE(bench.visible);
    EXPECT_FALSE(parts->form(1)->isVisible());
    EXPECT_EQ(entered(1, 0, 3)->text(), "400.0");
    parts->open(1);
    parts->form(1)->close();
    // Gives a deletion asked for by the close a chance to happen, so that the check for a part
    // still there means something.
    QApplication::processEvents();
    ASSERT_NE(parts->form(1), nullptr);  // not unloaded
    EXPECT_TRUE(bench.visible);
}

TEST_F(Parts, RegistrationAsksThenUnloadsInTheTrainersOrder)
{
    parts->open(1);
    parts->form(1)->MnuRet->trigger();  // answered No
    EXPECT_TRUE(unloaded.empty());
    EXPECT_EQ(boxes.last().title, reportparttext::returnTitle);
    // From here the question is answered with Yes, and the service given in make() runs.
    boxes.answer(MsgResult::Yes);
    parts->form(1)->MnuRet->trigger();
    EXPECT_EQ(unloaded, (std::vector<std::string>{"entry", "parts", "registration"}));
    // The unloaded forms go when the events run, so their pointers are checked after this. Part 2
    // was never loaded; unloading it along with part 1 must do no harm.
    QApplication::processEvents();
    EXPECT_EQ(parts->form(1), nullptr);
    EXPECT_EQ(parts->form(2), nullptr);
}

TEST_F(Parts, SavingWritesTheWholeRecordAndReportsOnlyASuccess)
{
    QTemporaryDir dir;
    // Inside a temporary directory that exists, so the write succeeds and the file has the full
    // 128 bytes.
    session.ReportFileName = (dir.path() + "/r.pes").toStdString();
    parts->open(2);
    parts->form(2)->MnuСохр->trigger();
    QFile f(QString::fromStdString(session.ReportFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), fixture::kRecordLength);
    EXPECT_EQ(boxes.last().title, QString::fromUtf8(reporttext::kSavedTitle));
    // A name that cannot be written: the failure, and no success after it.
    boxes.clear();
    // The directory "missing" does not exist, so the file cannot be opened for writing. Exactly
    // one message is allowed then: the error and no report of success.
    session.ReportFileName = (dir.path() + "/missing/r.pes").toStdString();
    parts->form(2)->MnuСохр->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QString::fromUtf8(reporttext::kErrorTitle));
}

using lab::testprint::PdfDialogs;

TEST_F(Parts, APartPrintsToOnePageThroughTheShellsPrintCommand)
{
    QTemporaryDir dir;
    auto dialogs = std::make_unique<PdfDialogs>();
    dialogs->file = dir.filePath("part.pdf");
    PrintService printer(std::move(dialogs));
    ReportPartServices services;
    services.printer = &printer;
    parts = std::make_unique<ReportParts>(configs, std::map<int, std::vector<PartSwitch>>{}, session, bench, services);
    // Without a finalised table the cells would stay empty and the printed page would lack their
    // values.
    session.TableFilled[1] = 1;
    parts->open(1);
    boxes.answer(MsgResult::Yes);
    parts->form(1)->mnuПеч->trigger();
    EXPECT_EQ(boxes.messages().front().text, reportparttext::printQuestion);
    QFile f(dir.filePath("part.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Counts the page objects: the [^s] keeps out /Pages, the node that holds them. fromLatin1
    // turns each byte into one character, so the binary parts of the file do not upset the search.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    lab::testprint::expectPrintedAsText(dir.filePath("part.pdf"), parts->form(1));
    EXPECT_EQ(printer.margins().left, 20);
    EXPECT_EQ(printer.margins().right, 10);
}

TEST_F(Parts, ACheckErrorStopsWithItsMessage)
{
    // The entry divided by the expected value comes to about 3e68, far above the largest single,
    // about 3.4e38, and the check ends in an error. Part 1's order puts F before the U cells, so
    // it happens before those are judged.
    session.ReportRecord.F_P = 1e-30f;
    session.ReportRecord.F_E = 3e38f;
    parts->open(1);  // the frequency is judged first
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, reportparttext::checkError);
    EXPECT_NE(color(entered(1, 0, 1)), qbColor(kColorLightRed));  // not reached
}

TEST_F(Parts, ThreePartsAndTheFmColouring)
{
    // A third part with no expected labels, black passes, red with the
    // expected value as tooltip, the mismatch flag cleared at its load.
    ReportPartConfig three = fixture::partConfig(2);
    three.formName = QStringLiteral("FrmОтчет3");
    three.expectedLabels = false;
    three.expectedTooltipOnFail = true;
    three.rule = kRecheck;
    three.rule.nonPositiveColor = kColorBlack;
    three.clearMismatchOnLoad = true;
    three.warnOnLoad = false;
    // The expected offset is negative; with the sign no longer allowed for, it falls under
    // nonPositiveColor and is not judged.
    three.cells[1].signedExpected = false;
    // Made from this part's own cells, so the keys used below, {0, 0} for Kg and {1, 0} for Off,
    // fit both.
    three.frames = {fixture::frameWith("Table3", three.cells, 0, 1050)};
    configs.push_back(three);
    make();
    session.ReviewMode = 1;
    // Raised beforehand, to show that the load clears the flag and that warnOnLoad off keeps the
    // warning away.
    session.MismatchFound = -1;
    session.ReportRecord.Kg_E = 5;  // 43 % off
    parts->open(3);
    ReportPart2* p = parts->form(3);
    EXPECT_EQ(p->objectName(), "FrmОтчет3");
    // With expectedLabels off there is no label to find, and the tooltip is the place where the
    // expected value can be seen.
    EXPECT_EQ(p->expectedLabel({0, 0}), nullptr);
    EXPECT_EQ(color(entered(3, 0, 0)), qbColor(kColorLightRed));
    // The blank in front is where a minus would stand, as in Visual Basic's Str.
    EXPECT_EQ(entered(3, 0, 0)->toolTip(), " 3.5");
    EXPECT_EQ(color(entered(3, 1, 0)), qbColor(kColorBlack));  // negative P: black, unjudged
    EXPECT_EQ(entered(3, 1, 0)->toolTip(), QString());
    EXPECT_EQ(session.MismatchFound, -1);  // cleared at the load, raised by Kg
    EXPECT_EQ(boxes.count(), 0);
    // Rechecked after a new expected value: the tooltip shows the value
    // judged now; corrected, the cell is black and has none.
    session.ReportRecord.Kg_P = 4;
    parts->open(3);
    EXPECT_EQ(entered(3, 0, 0)->toolTip(), " 4");
    session.ReportRecord.Kg_E = 4;
    parts->open(3);
    EXPECT_EQ(color(entered(3, 0, 0)), qbColor(kColorBlack));
    EXPECT_EQ(entered(3, 0, 0)->toolTip(), QString());
}

// The options of a trainer whose part differs: its own caption of the way
// back, the review's own rule, and "Э" cells standing below their "П".
TEST_F(Parts, ATrainersCaptionReviewRuleAndStackedCells)
{
    configs[0].experimentCaption = QStringLiteral("К эсперименту");
    // With a tolerance of 10, element 2 at 15 % off turns red. The rule holds for the review
    // alone; configs[0].rule is left as it was.
    configs[0].reviewRule = CheckRule{.tolerance = 10, .passColor = kColorBlack, .zeroExpectedFails = true};
    // Moves the entry of U element 1 only; element 2 keeps the common top of its pair, as compared
    // below.
    configs[0].frames[0].cells[0].enteredTop = 1005;
    make();
    session.ReviewMode = 1;
    parts->open(1);
    EXPECT_EQ(parts->form(1)->MnuExp->text(), "К эсперименту");
    EXPECT_EQ(color(entered(1, 0, 1)), qbColor(kColorBlack));  // 100 of 100 mV
    EXPECT_EQ(color(entered(1, 0, 2)), qbColor(kColorLightRed));
    EXPECT_GT(entered(1, 0, 1)->y(), expected(1, 0, 1)->y());
    EXPECT_EQ(entered(1, 0, 2)->y(), expected(1, 0, 2)->y());
    // An expected 0 ends the review's check with its message.
    session.ReportRecord.U_P[1] = 0;
    // Earlier openings may have raised messages already, so only the growth of the count is
    // judged.
    const int before = boxes.count();
    parts->open(1);
    ASSERT_GT(boxes.count(), before);
    EXPECT_EQ(boxes.messages().back().text, QStringLiteral("Ошибка при проверке данных!"));
    // The part opened from the bench keeps the part's own rule.
    session.ReviewMode = 0;
    session.ReportRecord.U_P[1] = 0.1f;
    session.TableFilled[1] = 1;
    parts->open(1);
    EXPECT_EQ(color(entered(1, 0, 1)), qbColor(kColorLightGreen));
}

}  // namespace
