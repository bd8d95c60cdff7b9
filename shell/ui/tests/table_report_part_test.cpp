// A small two-table report part built from data through the shared engine:
// finalisation (display forms, verdict colours, the flag, the chime, the
// locks), the recheck with a wider tolerance and a green pass for some
// cells, and the review's fill from a saved file.
#include "platform/testsupport/Repaints.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/ReportSession.h"
#include "shell/ui/TableReportPart.h"
#include "shell/ui/TableReportParts.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <unistd.h>

namespace lab {
namespace {

namespace fs = std::filesystem;

// Table 1: frequencies and voltages at three points; table 2: two rows of
// two voltages.
struct MiniRecord : RecordHead {
    // Indexes run from 1: the brace list {100, 200, 300} puts 200 at index 2, the same index the
    // cell 1_F(2) uses.
    VbArray<float, 3> T1_F_P, T1_U_P, T1_F_E, T1_U_E;
    VbArray<float, 2> T2_U_a_P, T2_U_b_P, T2_U_a_E, T2_U_b_E;
    float Model_L = 0;
    // Names the members so that a spec can reach them by string. The layout is built once, at the
    // first call, and later calls return the same object.
    static const RecordLayout& layout()
    {
        static const RecordLayout l = [] {
            RecordLayoutOf<MiniRecord> b;
            addRecordHead(b);
            // These strings must equal the names family() makes from a stem: "1_F" gives T1_F_P
            // and T1_F_E. A spec that names a member absent from here is refused by validateSpec.
            b.array("T1_F_P", &MiniRecord::T1_F_P).array("T1_U_P", &MiniRecord::T1_U_P);
            b.array("T1_F_E", &MiniRecord::T1_F_E).array("T1_U_E", &MiniRecord::T1_U_E);
            b.array("T2_U_a_P", &MiniRecord::T2_U_a_P).array("T2_U_b_P", &MiniRecord::T2_U_b_P);
            b.array("T2_U_a_E", &MiniRecord::T2_U_a_E).array("T2_U_b_E", &MiniRecord::T2_U_b_E);
            // No family refers to this one; the part reads it straight from the record for the
            // model label.
            b.single("Model_L", &MiniRecord::Model_L);
            return b.build();
        }();
        return l;
    }
};

class MiniSession : public ReportSessionOf<MiniRecord> {
public:
    MiniSession() : ReportSessionOf(4) {}
};

// Derives every name of a cell family from its stem. For "1_F" the labels are Label_1_F_P, the
// boxes Text_1_F_E, and the record members T1_F_P and T1_F_E. The stem therefore has to begin with
// the table's number as the record spells it, even when the table is shown under another number.
ReportCellFamily family(const std::string& stem, int table, int count, DisplayForm finalForm, DisplayForm reviewForm,
                        CheckRule recheck)
{
    ReportCellFamily f;
    f.stem = stem;
    f.table = table;
    f.count = count;
    f.labelArray = "Label_" + stem + "_P";
    f.boxArray = "Text_" + stem + "_E";
    f.expectedMember = "T" + stem + "_P";
    f.enteredMember = "T" + stem + "_E";
    f.finalForm = finalForm;
    f.reviewForm = reviewForm;
    // Finalisation uses one rule for all families and just the recheck rule varies, so a cell can
    // fail at finalisation and pass at the recheck.
    f.finalCheck = kFinalisationCheck;
    f.recheck = recheck;
    // The saved value 9000 in the review tests lies outside this range, which is what makes it a
    // value no box could have taken.
    f.entry = NumericFieldRules{0, 5000};
    return f;
}

ReportPartSpec miniSpec()
{
    // Two tolerances so that one entry can tell them apart: 22.4 against 20 is 12 % off, which
    // fails at 10 and passes at 15.
    const CheckRule green10{10, kColorLightGreen};
    const CheckRule green15{15, kColorLightGreen};
    ReportPartSpec s;
    // The order matters to the tests that alter families[0], which is 1_F. 1_U has different forms
    // for finalisation and review, so 12.4 reads "12" in one and "12.4" in the other.
    s.families = {family("1_F", 1, 3, DisplayForm::Fixed1, DisplayForm::Fixed1, green10),
                  family("1_U", 1, 3, DisplayForm::Fixed0, DisplayForm::Fixed1, green10),
                  family("2_U_a", 2, 2, DisplayForm::Fixed2, DisplayForm::Fixed2, green10),
                  family("2_U_b", 2, 2, DisplayForm::Fixed2, DisplayForm::Fixed2, green15)};
    // Stems grouped together are checked in one pass over a common index, so their counts must
    // agree: 3 and 3 in table 1, 2 and 2 in table 2.
    s.tables = {{1, {{{"1_F", "1_U"}}}}, {2, {{{"2_U_a", "2_U_b"}}}}};
    s.recheck = {{{"1_F", "1_U"}}, {{"2_U_a", "2_U_b"}}};
    // With false, a click handled while the box is unticked leaves MismatchFound as it was; the
    // one-part test turns this on and expects 0.
    s.clearMismatchBeforeTickTest = false;
    s.modelLabelHiddenUntilComplete = false;
    s.chime = FinalisationChime::EveryFinalisation;
    s.returnLocksTables = true;
    // The review's fill leaves the boxes disabled, and the recheck that follows enables them.
    s.reviewFillEnablesBoxes = false;
    return s;
}

// The same tables numbered from 1 + by.
ReportPartSpec shifted(ReportPartSpec s, int by)
{
    // Just the table numbers move. Stems and member names stay, so a shifted part still reads and
    // writes the same T1 and T2 members of the record. The spec is taken by value, so the caller's
    // copy is unchanged.
    for (auto& f : s.families) f.table += by;
    for (auto& t : s.tables) t.table += by;
    return s;
}

// The smallest concrete part: the constructor lays out the controls its spec describes, and the
// overrides count calls or answer from the session, so the tests can watch what the engine asks
// for.
class MiniPart : public TableReportPart {
public:
    // The session is kept by reference and the set by plain pointer, so both must outlive the
    // part. A part opened on its own passes no set.
    MiniPart(const ReportPartServices& services, MiniSession& session, ReportPartSpec spec = miniSpec(),
             TableReportParts* set = nullptr)
        : TableReportPart(services, std::move(spec)), session_(session), set_(set)
    {
        // Taken from the base because spec has been moved from by now. Asking for the first and
        // last table also lets a shifted part lay itself out as tables 3 and 4.
        const int t1 = firstTable(), t2 = lastTable();
        setClientSizeTwips(9000, 6000);
        addPicture(0, 0, 9000, 6000);
        addHeader({QStringLiteral("Отчёт. Часть 1"),
                   {3000, 60},
                   {QPoint(300, 375), QPoint(3000, 375), QPoint(5000, 375), QPoint(3000, 675)},
                   {QPoint(1400, 375), QPoint(3600, 375), QPoint(6100, 375), QPoint(4000, 675)}});
        addModelLabel(7000, 1000, 1800, 1500);
        LabFrame* f1 = addFrame(t1, QStringLiteral("Таблица %1. Точки ").arg(t1), 60, 1000, 5100, 1700);
        // The loop bounds repeat the counts in the spec, 3 here and 2 below, and have to change
        // with them. Columns start at 60, 1710 and 3360 twips.
        for (int i = 1; i <= 3; ++i) {
            addCell(f1, "1_F", i, 60 + (i - 1) * 1650, 300);
            addCell(f1, "1_U", i, 60 + (i - 1) * 1650, 800);
        }
        LabFrame* f2 = addFrame(t2, QStringLiteral("Таблица %1. Напряжения").arg(t2), 60, 3000, 3500, 1700);
        for (int i = 1; i <= 2; ++i) {
            addCell(f2, "2_U_a", i, 60 + (i - 1) * 1650, 300);
            addCell(f2, "2_U_b", i, 60 + (i - 1) * 1650, 800);
        }
        addFinalisationFrame(5400, 3000, 1500, 1800);
        addCheck(t1, 100, 270, 1100, 300);
        addCheck(t2, 100, 570, 1100, 300);
        // Both buttons are constructed as children of Frame6, so it must be set before this
        // statement runs.
        setNavigationButtons(new QPushButton(QStringLiteral("Вернуться "), Frame6),
                             new QPushButton(QStringLiteral("Открыть часть 2 отчета"), Frame6));
    }

    int benchShown = 0;
    int chimes = 0;

protected:
    QString modelParameterText() const override
    {
        // The default number format drops trailing zeros, so 22 gives "L=22".
        return QStringLiteral("L=%1").arg(static_cast<double>(session_.ReportRecord.Model_L));
    }
    void showBench() override { ++benchShown; }
    void playChime() override { ++chimes; }
    // Finds its own part number from its first table and shows the other one: first table 3
    // belongs to part 2, so part 1 is shown and returned. Without a set there is nothing to switch
    // to and the result is null.
    TableReportPart* showOtherPart() override
    {
        if (!set_) return nullptr;
        const int other = set_->partOfTable(firstTable()) == 1 ? 2 : 1;
        set_->showPart(other);
        return set_->part(other);
    }

private:
    MiniSession& session_;
    TableReportParts* set_;
};

class TableReportPartTest : public ::testing::Test {
protected:
    // The directory name carries the process id, so test processes running at the same time do not
    // share files.
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("table_report_part_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        session.startNewWork({"Петрова", "Анна", "Игоревна", "РТ-12"}, (dir / "work.pes").string());
        services.session = &session;
        MiniRecord& r = session.ReportRecord;
        r.T1_F_P = {{100, 200, 300}};
        // 12.4 is chosen because rounding to a whole number and to one decimal give different
        // text.
        r.T1_U_P = {{12.4f, 50, 80}};
        r.T2_U_a_P = {{20, 40}};
        // The second value is 0, the case of a cell with no expected value, for which no
        // percentage can be worked out.
        r.T2_U_b_P = {{20, 0}};
        r.Model_L = 22;
    }
    void TearDown() override
    {
        part.reset();
        fs::remove_all(dir);
    }
    // load() is a separate step after construction: it locks the tables and fills the header, and
    // in a review session it also fills the entries and judges them. The session must be set up
    // before this call.
    void open(ReportPartSpec spec = miniSpec())
    {
        part = std::make_unique<MiniPart>(services, session, std::move(spec));
        part->load();
    }
    // Setting the text also stores the number in the record, as if it had been typed. The frame
    // and the box are left enabled afterwards, so a test that checks locks or enabling has to put
    // them back first.
    void type(const std::string& stem, int i, const char* text)
    {
        part->frame(part->spec().at(stem).table)->setInputEnabled(true);
        part->entryBox(stem, i)->setEnabled(true);
        part->entryBox(stem, i)->setText(QString::fromUtf8(text));
    }
    // A Qt button ignores click() while disabled, and load() disables the check, so it is enabled
    // first. The click toggles, so a second call for the same table would not tick it again.
    void tick(int table)
    {
        part->frame(table)->setInputEnabled(true);
        part->check1(table)->setEnabled(true);
        part->check1(table)->click();
    }
    // Turns the box's text colour back into one of the three known constants. Any other colour
    // gives -1, which matches no expected verdict.
    int colour(const std::string& stem, int i) const
    {
        const QColor c = part->entryBox(stem, i)->foreColor();
        for (int k : {kColorBlack, kColorLightGreen, kColorLightRed})
            if (c == qbColor(k)) return k;
        return -1;
    }
    QString labelText(const std::string& stem, int i) const { return part->expectedLabel(stem, i)->caption(); }

    fs::path dir;
    MiniSession session;
    ReportPartServices services;
    // Declared after the session and the services, so it is destroyed before them even if TearDown
    // did not reset it.
    std::unique_ptr<MiniPart> part;
    MessageBoxRecorder boxes;
};

TEST(TableCaption, BorderedCentredWrappingTimesInTheWindowColours)
{
    QWidget parent;
    // No size is passed here, so this label shows the default of 12 points; the next one overrides
    // it with 9.75.
    LabLabel* head = tableCaption(&parent, QStringLiteral("Fo, кГц"), 2805, 285, 1440, 450);
    LabLabel* small = tableCaption(&parent, QStringLiteral("SA5 -"), 600, 285, 7200, 225, 9.75);
    EXPECT_EQ(head->parentWidget(), &parent);
    EXPECT_EQ(head->caption(), QStringLiteral("Fo, кГц"));
    EXPECT_EQ(head->geometry(), twipsRect(2805, 285, 1440, 450));
    EXPECT_EQ(head->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(head->font().pointSizeF(), 12);
    EXPECT_FALSE(head->font().bold());
    EXPECT_DOUBLE_EQ(small->font().pointSizeF(), 9.75);
    EXPECT_EQ(head->borderStyle(), 1);
    EXPECT_TRUE(head->wordWrap());
    // The mask drops the vertical flags, so the check holds whatever the vertical alignment is.
    EXPECT_EQ(head->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(head->backColor(), vbColor(0x80000005));
    EXPECT_EQ(head->foreColor(), vbColor(0x80000008));
}

TEST_F(TableReportPartTest, LoadLocksEveryTableAndShowsTheHeaderFromTheData)
{
    open();
    for (int t : {1, 2}) {
        EXPECT_FALSE(part->check1(t)->isEnabled()) << t;
        EXPECT_FALSE(part->frame(t)->isInputEnabled()) << t;
    }
    for (const auto& f : part->spec().families)
        for (int i = 1; i <= f.count; ++i) {
            EXPECT_FALSE(part->entryBox(f.stem, i)->isEnabled()) << f.stem << i;
            // The object names must match what the spec derives, such as Text_1_F_E(2), the form
            // in which the shared set is asked for a box.
            EXPECT_EQ(part->entryBox(f.stem, i)->objectName().toStdString(), f.boxName(i));
            EXPECT_EQ(part->expectedLabel(f.stem, i)->objectName().toStdString(), f.labelName(i));
        }
    EXPECT_EQ(part->Label_FIO[1]->caption().trimmed(), QStringLiteral("Петрова"));
    EXPECT_EQ(part->Label_FIO[4]->caption().trimmed(), QStringLiteral("РТ-12"));
    // This part shows the model parameters from the start.
    EXPECT_TRUE(part->Label36->isVisible());
    EXPECT_EQ(part->Label36->caption(), QStringLiteral("L=22"));
    EXPECT_EQ(part->firstTable(), 1);
    EXPECT_EQ(part->lastTable(), 2);
}

TEST_F(TableReportPartTest, FinalisationShowsItsFormsPaintsTheFinalisedTablesAndChimesEveryTime)
{
    open();
    type("1_F", 1, "105");    // 5 %
    type("1_F", 2, "221");    // 10.5 %
    // 330 against 300 lies on the limit and must pass, so the tolerance includes its bound.
    type("1_F", 3, "330");    // exactly 10 %
    type("1_U", 1, "12");     // 3.2 %
    type("1_U", 2, "56");     // 12 %
    type("1_U", 3, "80");
    type("2_U_a", 1, "30");   // table 2 is not finalised: left as it is
    // Remembered before the finalisation, so the later check is that the colour did not change,
    // whatever it is.
    const QColor untouched = part->entryBox("2_U_a", 1)->foreColor();
    EXPECT_EQ(session.ReportRecord.T1_F_E[2], 221.0f);

    session.MismatchFound = -1;
    // Called directly, because a click would tick the box first and the unticked case would not be
    // reached.
    part->Check1_Click(1);  // an unticked box changes nothing, the flag included
    EXPECT_EQ(session.MismatchFound, -1);
    EXPECT_EQ(session.TableFilled[1], 0);
    session.MismatchFound = 0;

    tick(1);
    EXPECT_EQ(labelText("1_F", 1), QStringLiteral("100.0"));
    EXPECT_EQ(labelText("1_U", 1), QStringLiteral("12"));  // the whole-number form at finalisation
    EXPECT_EQ(colour("1_F", 1), kColorLightGreen);
    EXPECT_EQ(colour("1_F", 2), kColorLightRed);
    EXPECT_EQ(colour("1_F", 3), kColorLightGreen);
    EXPECT_EQ(colour("1_U", 2), kColorLightRed);
    EXPECT_EQ(session.MismatchFound, -1);
    EXPECT_EQ(session.TableFilled[1], 1);
    EXPECT_EQ(session.TableFilled[2], 0);
    // The frame and the check are locked by the finalisation while the box itself stays enabled;
    // the two states are separate.
    EXPECT_FALSE(part->frame(1)->isInputEnabled());
    EXPECT_FALSE(part->check1(1)->isEnabled());
    EXPECT_TRUE(part->entryBox("1_F", 2)->isEnabled());
    EXPECT_EQ(part->chimes, 1);
    // Several cells fail, yet there is one message for the whole finalisation.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, reportparttext::deviation);
    EXPECT_EQ(labelText("2_U_a", 1), QString());
    EXPECT_EQ(part->entryBox("2_U_a", 1)->foreColor(), untouched);

    // Table 2, 12 % off in both rows: red at finalisation, table 1 painted again.
    type("2_U_a", 1, "22.4");
    type("2_U_b", 1, "22.4");
    // 210 against 200 is 5 % off, so the cell that was red must turn green when finalising table 2
    // paints the finalised table 1 again.
    type("1_F", 2, "210");  // the record changed under the locked table
    tick(2);
    EXPECT_EQ(labelText("2_U_b", 1), QStringLiteral("20.00"));
    EXPECT_EQ(colour("2_U_a", 1), kColorLightRed);
    EXPECT_EQ(colour("2_U_b", 1), kColorLightRed);
    // Nothing was typed here and the expected value is 0: the cell is red all the same.
    EXPECT_EQ(colour("2_U_b", 2), kColorLightRed);  // no expected value
    EXPECT_EQ(colour("1_F", 2), kColorLightGreen);
    EXPECT_EQ(part->chimes, 2);
}

TEST_F(TableReportPartTest, RecheckJudgesEveryCellAtItsFamilysToleranceWithAGreenPass)
{
    open();
    type("2_U_a", 1, "22.4");  // 12 %: fails at 10 %
    type("2_U_b", 1, "22.4");  // passes at 15 %
    type("2_U_b", 2, "5");     // no expected value: red, no flag
    type("1_F", 1, "100");
    tick(2);
    EXPECT_EQ(colour("2_U_b", 1), kColorLightRed);
    // Cleared after the finalisation, so the -1 expected below can come just from the recheck.
    session.MismatchFound = 0;
    // type() left table 1 open, so it is locked again here; otherwise the lock checks at the end
    // would fail.
    part->frame(1)->setInputEnabled(false);
    part->check1(1)->setEnabled(false);
    // All boxes are disabled first, so finding them enabled afterwards shows the recheck did it.
    for (const auto& f : part->spec().families)
        for (int i = 1; i <= f.count; ++i) part->entryBox(f.stem, i)->setEnabled(false);

    part->recheckWholePart();
    EXPECT_EQ(colour("2_U_a", 1), kColorLightRed);
    EXPECT_EQ(colour("2_U_b", 1), kColorLightGreen);
    EXPECT_EQ(colour("2_U_b", 2), kColorLightRed);
    EXPECT_EQ(colour("1_F", 1), kColorLightGreen);   // a table never finalised is judged too
    // Nothing was typed in this cell, and an empty entry against 12.4 fails.
    EXPECT_EQ(colour("1_U", 1), kColorLightRed);
    EXPECT_EQ(session.MismatchFound, -1);
    for (const auto& f : part->spec().families)
        for (int i = 1; i <= f.count; ++i) EXPECT_TRUE(part->entryBox(f.stem, i)->isEnabled()) << f.stem << i;
    // The recheck leaves the locks alone.
    EXPECT_FALSE(part->frame(1)->isInputEnabled());
    EXPECT_FALSE(part->check1(1)->isEnabled());
}

TEST_F(TableReportPartTest, ReturnLocksEveryTableAndShowsTheBench)
{
    open();
    // Opened first, so the locks found after the click are the work of the return button and not
    // left from load().
    part->frame(1)->setInputEnabled(true);
    part->check1(1)->setEnabled(true);
    part->Command1->click();
    EXPECT_FALSE(part->frame(1)->isInputEnabled());
    EXPECT_FALSE(part->check1(1)->isEnabled());
    EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(part->benchShown, 1);
}

TEST_F(TableReportPartTest, ReviewFillsFromTheSavedFileWithoutStoringAndTheRecheckGivesTheVerdicts)
{
    MiniRecord& r = session.ReportRecord;
    // 104.56 against 100 is 4.56 % off and passes; 250 against 200 is 25 % off and fails.
    r.T1_F_E = {{104.56f, 250, 300}};
    r.T1_U_E = {{12.46f, 50, 9000}};  // the last could never have been typed
    r.T2_U_b_E = {{22.4f, 0}};
    session.head().SavedFlag = -1;
    ASSERT_EQ(session.writeReport(), RecordFileStatus::Ok);
    // Copied before the review starts, so the name passed on does not depend on what the session
    // does with its own.
    const std::string saved = session.ReportFileName;

    session.startReview(saved);
    // Emptying the record makes sure that whatever the part shows was read from the file.
    session.clearRecord();
    open();

    EXPECT_EQ(part->Label_FIO[2]->caption().trimmed(), QStringLiteral("Анна"));
    EXPECT_EQ(part->Label36->caption(), QStringLiteral("L=22"));
    EXPECT_EQ(labelText("1_U", 1), QStringLiteral("12.4"));  // the review's form, not the finalisation's
    // Shown rounded, while the record must keep 104.56. Setting a box's text normally stores it,
    // so a fill that went that way would replace the saved value with 104.6.
    EXPECT_EQ(part->entryBox("1_F", 1)->text(), QStringLiteral("104.6"));
    EXPECT_EQ(part->entryBox("1_U", 1)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(part->entryBox("2_U_b", 1)->text(), QStringLiteral("22.40"));
    // The record keeps the saved values: the verdicts are theirs.
    EXPECT_EQ(session.ReportRecord.T1_F_E[1], 104.56f);
    EXPECT_EQ(session.ReportRecord.T1_U_E[1], 12.46f);
    EXPECT_EQ(colour("1_F", 1), kColorLightGreen);
    EXPECT_EQ(colour("1_F", 2), kColorLightRed);
    EXPECT_EQ(colour("2_U_b", 1), kColorLightGreen);  // 12 %, within 15 % in the recheck
    EXPECT_EQ(colour("1_U", 3), kColorLightRed);       // damaged: red, shown as saved
    // The damaged value keeps a leading space and no decimal, where the family's review form would
    // give "9000.0".
    EXPECT_EQ(part->entryBox("1_U", 3)->text(), QStringLiteral(" 9000"));
    EXPECT_TRUE(part->isDamagedEntry(part->entryBox("1_U", 3)));
    EXPECT_TRUE(part->entryBox("1_F", 1)->isEnabled());  // by the recheck
    EXPECT_FALSE(part->Command1->isEnabled());
    EXPECT_FALSE(part->MnuСохр->isEnabled());
    // One message for the damaged value, in place of the deviation warning.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromStdString(damagedRecordMessage(session.SavedReportFileName)));
}

// A value the file holds that no box could have taken fails like any other
// entry: red, the flag only against a positive expected value.
TEST_F(TableReportPartTest, ReviewJudgesAnUntypeableValueAFailure)
{
    MiniRecord& r = session.ReportRecord;
    // Every entry starts equal to its expected value, so the flag can be raised by nothing but the
    // one cell changed in the loop. 2_U_b(2) is 0 against 0: red, but without the flag.
    r.T1_F_E = r.T1_F_P;
    r.T1_U_E = r.T1_U_P;
    r.T2_U_a_E = r.T2_U_a_P;
    r.T2_U_b_E = r.T2_U_b_P;
    struct Case {
        float entered;
        float expected;
        std::int16_t flag;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 80, -1},
        {std::numeric_limits<float>::infinity(), 80, -1},
        {80.4f, 80, 0},  // a typeable value within 10 %
        {9000, 0, 0},    // no expected value: red without the flag
    };
    for (const Case& c : cases) {
        r.T1_U_E[3] = c.entered;
        r.T1_U_P[3] = c.expected;
        session.ReportFileName = (dir / "crafted.pes").string();
        ASSERT_EQ(session.writeReport(), RecordFileStatus::Ok);
        session.startReview(session.ReportFileName);
        // The session lives through all the cases, so the note that damage was already reported is
        // cleared for each.
        session.DamagedValuesReported = false;
        open();
        EXPECT_EQ(session.MismatchFound, c.flag) << c.entered;
        // Red is expected in two cases: when the flag is raised, and when there is no expected
        // value, where the flag stays 0.
        EXPECT_EQ(colour("1_U", 3), c.flag == -1 || c.expected == 0 ? kColorLightRed : kColorLightGreen)
            << c.entered;
        EXPECT_EQ(colour("1_U", 1), kColorLightGreen);
        part.reset();
    }
}

TEST_F(TableReportPartTest, ReviewFillLeavesTheBoxesToTheRecheckWhereThePartSaysSo)
{
    // The fill alone: boxes stay disabled for a part whose recheck enables them.
    open();
    part->fillEntered();
    EXPECT_FALSE(part->entryBox("1_F", 1)->isEnabled());
}

// A one-part report's options: the whole part's boxes enabled by a
// finalisation, no warning after it, the model label hidden until every
// table is finalised, and then the chime.
TEST_F(TableReportPartTest, FinalisationOptionsOfAOnePartReport)
{
    ReportPartSpec s = miniSpec();
    s.finalisationEnablesEveryBox = true;
    s.warnAfterFinalisation = false;
    s.modelLabelHiddenUntilComplete = true;
    s.chime = FinalisationChime::PartComplete;
    s.clearMismatchBeforeTickTest = true;
    open(std::move(s));
    EXPECT_FALSE(part->Label36->isVisible());
    type("1_F", 1, "300");
    // type() enabled this box, so it is disabled again to show that the finalisation enables it.
    part->entryBox("1_F", 1)->setEnabled(false);
    session.MismatchFound = -1;
    part->Check1_Click(1);  // not ticked: the flag is cleared all the same
    EXPECT_EQ(session.MismatchFound, 0);
    tick(1);
    EXPECT_EQ(session.MismatchFound, -1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(part->chimes, 0);
    EXPECT_FALSE(part->Label36->isVisible());
    for (const auto& f : part->spec().families)
        for (int i = 1; i <= f.count; ++i) EXPECT_TRUE(part->entryBox(f.stem, i)->isEnabled()) << f.stem << i;
    // Enabling every box does not unlock the other table: its frame still refuses input until its
    // own turn.
    EXPECT_FALSE(part->frame(2)->isInputEnabled());
    tick(2);
    EXPECT_EQ(part->chimes, 1);
    EXPECT_TRUE(part->Label36->isVisible());
}

// Two parts held by the shared set: each loaded at its first use, a table
// reached on its own part, the part switch showing the other part
// rechecked, the report-view button, and unloading.
TEST_F(TableReportPartTest, TwoPartsHeldTogether)
{
    // Each entry gives a factory and the first and last table of its part. The factories capture
    // the set while it is still being constructed, which works because they are not called until
    // later.
    TableReportParts set({{[&] { return new MiniPart(services, session, miniSpec(), &set); }, 1, 2},
                          {[&] { return new MiniPart(services, session, shifted(miniSpec(), 2), &set); }, 3, 4}});
    EXPECT_EQ(set.partOfTable(2), 1);
    EXPECT_EQ(set.partOfTable(3), 2);
    // Parts are numbered from 1, and 0 means that no part has the table.
    EXPECT_EQ(set.partOfTable(5), 0);
    EXPECT_FALSE(set.isTableTicked(3));
    EXPECT_EQ(set.peek(2), nullptr);  // asking does not load

    // Enabling a table loads the part that holds it, here part 2, and leaves part 1 unloaded.
    // Table 3 on the same part stays locked.
    set.setTableEnabled(4, true);
    ASSERT_NE(set.peek(2), nullptr);
    EXPECT_EQ(set.peek(1), nullptr);
    EXPECT_TRUE(set.peek(2)->frame(4)->isInputEnabled());
    EXPECT_TRUE(set.peek(2)->check1(4)->isEnabled());
    EXPECT_FALSE(set.peek(2)->check1(3)->isEnabled());
    set.peek(2)->check1(4)->click();
    EXPECT_TRUE(set.isTableTicked(4));
    // TableFilled goes by the shifted number: ticking table 4 must not mark table 2, although both
    // have the same stems.
    EXPECT_EQ(session.TableFilled[4], 1);
    EXPECT_EQ(session.TableFilled[2], 0);

    // The part switch of part 2: part 1 loaded, shown and rechecked whole.
    set.peek(2)->Command3->click();
    EXPECT_FALSE(set.peek(2)->isVisible());
    ASSERT_NE(set.peek(1), nullptr);
    EXPECT_TRUE(set.peek(1)->isVisible());
    EXPECT_TRUE(set.peek(1)->entryBox("1_F", 1)->isEnabled());

    // The box is named by its array name and index. Disabling it here prepares the check below
    // that viewing the part rechecks it, which enables the box again.
    set.setBoxEnabled(1, "Text_1_F_E(2)", false);
    EXPECT_FALSE(set.peek(1)->entryBox("1_F", 2)->isEnabled());
    int benchHidden = 0;
    set.peek(1)->hide();
    set.viewPart(1, [&] { ++benchHidden; });
    EXPECT_EQ(benchHidden, 1);
    EXPECT_TRUE(set.peek(1)->isVisible());
    EXPECT_TRUE(set.peek(1)->entryBox("1_F", 2)->isEnabled());

    set.unloadAll();
    EXPECT_EQ(set.peek(1), nullptr);
    EXPECT_EQ(set.peek(2), nullptr);
    // The tick lives in the part's own check box, so it goes when the part is unloaded.
    EXPECT_FALSE(set.isTableTicked(4));
    set.loadAllHidden();
    ASSERT_NE(set.peek(1), nullptr);
    ASSERT_NE(set.peek(2), nullptr);
    EXPECT_FALSE(set.peek(1)->isVisible());
    EXPECT_FALSE(set.peek(2)->isVisible());
    EXPECT_FALSE(set.isTableTicked(4));  // a fresh part
}

// The parts are built while the program is idle, one at a time, after the
// set is made and after every unload; a button then only loads the one it
// needs, and what it gets is a fresh part.
TEST_F(TableReportPartTest, PartsAreBuiltWhileIdleAndHandedOutFresh)
{
    // Declared before the set because the factories count through a reference to it.
    int built = 0;
    TableReportParts set({{[&] { ++built; return new MiniPart(services, session, miniSpec(), &set); }, 1, 2},
                          {[&] { ++built; return new MiniPart(services, session, shifted(miniSpec(), 2), &set); },
                           3, 4}});
    EXPECT_EQ(built, 0) << "nothing is built before the program is idle";
    QCoreApplication::processEvents();
    EXPECT_EQ(built, 1) << "one part at each idle moment";
    QCoreApplication::processEvents();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(set.peek(1), nullptr) << "built is not loaded";
    EXPECT_EQ(set.peek(2), nullptr);

    // The callback may be empty when there is nothing to hide.
    set.viewPart(1, nullptr);
    EXPECT_EQ(built, 2) << "the part built ahead is the one shown";
    ASSERT_NE(set.peek(1), nullptr);
    EXPECT_TRUE(set.peek(1)->isVisible());
    EXPECT_EQ(set.peek(1)->Label36->text(), QStringLiteral("L=%1").arg(static_cast<double>(session.ReportRecord.Model_L)));
    set.setTableEnabled(1, true);
    set.peek(1)->check1(1)->click();
    EXPECT_TRUE(set.isTableTicked(1));

    set.unloadAll();
    EXPECT_EQ(set.peek(1), nullptr);
    lab::deliverRepaints();
    // Part 2 was built but never loaded, so unloading leaves it ready and just part 1 needs a new
    // build: 2 + 1 = 3.
    EXPECT_EQ(built, 3) << "only the part unloaded is built again";
    set.viewPart(1, nullptr);
    EXPECT_EQ(built, 3);
    EXPECT_FALSE(set.isTableTicked(1)) << "a fresh part";
}

TEST(TableReportPartSpec, ASpecThatDoesNotFitTheRecordIsRefused)
{
    MiniSession session;
    ReportPartServices services;
    services.session = &session;
    // Each case starts again from a good spec and breaks one thing, so the exception can be traced
    // to that change.
    ReportPartSpec bad = miniSpec();
    bad.families[0].expectedMember = "T1_X_P";
    EXPECT_THROW(validateSpec(bad, MiniRecord::layout()), std::logic_error);
    bad = miniSpec();
    bad.families[0].count = 2;  // the member holds 3
    EXPECT_THROW(validateSpec(bad, MiniRecord::layout()), std::logic_error);
    bad = miniSpec();
    bad.recheck.push_back({{"1_F", "2_U_a"}});  // 3 and 2 indexes in one pass
    EXPECT_THROW(validateSpec(bad, MiniRecord::layout()), std::logic_error);
    bad = miniSpec();
    bad.tables[0].check.push_back({{"nothing"}});
    EXPECT_THROW(validateSpec(bad, MiniRecord::layout()), std::logic_error);
    // The unaltered spec must pass, which shows the refusals above come from the alterations.
    EXPECT_NO_THROW(validateSpec(miniSpec(), MiniRecord::layout()));
}

// A part whose expected values are scaled to the entry's unit, whose
// finalisation leaves MismatchFound to the load and whose recheck only
// colours: the RF amplifier's form.
TEST_F(TableReportPartTest, ScaledCellsAndAFinalisationThatLeavesTheFlagAndARecheckThatOnlyColours)
{
    ReportPartSpec spec = miniSpec();
    // The scale applies to the label and to the comparison alike: the record's 200 is shown as
    // 0.2, so typing 200 in that box fails.
    spec.families[0].scale = kKilo;  // 1_F: 100 in the record is 0.1 in its box
    spec.finalisationClearsMismatch = false;
    spec.recheckEnablesBoxes = false;
    open(spec);
    type("1_F", 1, "0.1");
    type("1_F", 2, "200");
    session.MismatchFound = -1;
    tick(1);
    EXPECT_EQ(labelText("1_F", 1), QStringLiteral("0.1"));
    EXPECT_EQ(labelText("1_F", 2), QStringLiteral("0.2"));
    EXPECT_EQ(colour("1_F", 1), kColorLightGreen);
    EXPECT_EQ(colour("1_F", 2), kColorLightRed);
    EXPECT_EQ(session.MismatchFound, -1);
    // Cleared so that the -1 at the end comes from the recheck, which here leaves the boxes
    // disabled but still raises the flag.
    session.MismatchFound = 0;
    part->entryBox("2_U_a", 1)->setEnabled(false);
    part->recheckWholePart();
    EXPECT_FALSE(part->entryBox("2_U_a", 1)->isEnabled());
    EXPECT_EQ(colour("2_U_a", 1), kColorLightRed);  // empty against 20
    EXPECT_EQ(session.MismatchFound, -1);
}

}  // namespace
}  // namespace lab
