// The gain-control report parts through the real forms from crafted
// records: which tables each routine fills and colours in normal and review
// mode, the texts and verdicts of the 10 % rule, the load step's warning,
// the part switch, "К эксперименту", "На регистрационную форму", "Выход",
// saving and printing.
#include "report_fixture.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ReportPart.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace lab;
using namespace lab::reports2;
using gcfixture::ReportFixture;

// Text with the regional decimal separator.
QString dec(const char* s) { return QString::fromUtf8(s).replace('.', QChar::fromLatin1(decimalSeparator())); }

// Tests here find labels by objectName and read a verdict from the text colour: light red for a
// failed entry, light green for a passed one, the plain window text colour for a cell no check has
// reached.
struct Parts : ReportFixture {
    // An alias of the record the forms read, so a test edits r and then calls openPart to see the
    // change; a part already filled keeps its old captions until then.
    gaincontrol::ReportRecord& r = state.ReportRecord;

    // Gives null both when the part is not loaded and when it has no label of that name, so a
    // misspelt name shows up as a null dereference in the colour helpers.
    LabLabel* label(int part, const QString& name) const
    {
        ReportPart2* p = report->part(part);
        return p ? p->findChild<LabLabel*>(name) : nullptr;
    }
    QColor color(LabLabel* l) const { return l->palette().color(QPalette::WindowText); }
    bool isRed(LabLabel* l) const { return color(l) == qbColor(kColorLightRed); }
    bool isGreen(LabLabel* l) const { return color(l) == qbColor(kColorLightGreen); }
    bool untouched(LabLabel* l) const { return color(l) == windowText(); }

    // Every expected value positive, every entry right on it: a report that passes.
    void passingRecord()
    {
        // Walks the record's layout and pairs "X_P" with "X_E" by swapping the last two
        // characters, so a single-precision field ending in _P needs an _E partner with at least
        // as many elements. The default pair suits cells shown a thousandfold: 0.002 * 1000 = 2.0,
        // equal to the entry. The loops below correct the cells with another scale.
        for (const RecordField& f : gaincontrol::ReportRecord::layout().fields()) {
            const std::string name = f.name;
            if (f.type != FieldType::Single || !name.ends_with("_P")) continue;
            const RecordField* e = gaincontrol::ReportRecord::layout().find(name.substr(0, name.size() - 2) + "_E");
            auto* p = static_cast<float*>(f.locate(&r));
            auto* en = static_cast<float*>(e->locate(&r));
            for (int i = 0; i < f.count; ++i) p[i] = 0.002f, en[i] = 2.0f;
        }
        // The unscaled (%, dB) and the kHz and uV cells.
        for (float* p : {&r.Kg_reg_500_Iemin_P, &r.Kg_reg_500_Iemax_P, &r.Kg_forward_P, &r.Kg_reg_120_P,
                         &r.Kg_simple_120_P, &r.Kreg_komb_P})
            *p = 2.0f;
        // These arrays are indexed from 1, as are the label names, while the pointer from locate()
        // above starts at 0 for the same first element.
        for (auto* a : {&r.Kg_simple_SA4_1_P, &r.Kg_simple_SA4_2_P})
            for (int i = 1; i <= 3; ++i) (*a)[i] = 2.0f;
        for (auto* a : {&r.Kg_reg_Uin_P, &r.Kg_simple_P, &r.Kg_att_P, &r.Kg_komb_P})
            for (int i = 1; i <= 11; ++i) (*a)[i] = 2.0f;
        // Frequencies are kept in Hz and entered in kHz: 2000 / 1000 = 2.0, again equal to the
        // entry.
        for (float* p : {&r.Fo_reg_500_Iemin_P, &r.Fo_reg_500_Iemax_P, &r.DF_reg_500_Iemin_P, &r.DF_reg_500_Iemax_P,
                         &r.Fo_forward_P, &r.DF_forward_P})
            *p = 2000.0f;
        // Microvolt cells are scaled by a million: 0.000002 * 1000000 = 2.0.
        r.Uin_reg_120_P = r.Uin_simple_120_P = 0.000002f;
    }
    // Every entered-value label of a part (the objectName "Label_*_E...").
    std::vector<LabLabel*> enteredLabels(int part) const
    {
        // The expected-value labels carry "_P" and the captions lack the "Label_" prefix, so the
        // two tests on the name leave just the cells that a check can colour.
        std::vector<LabLabel*> out;
        for (LabLabel* l : report->part(part)->findChildren<LabLabel*>())
            if (l->objectName().startsWith("Label_") && l->objectName().contains("_E")) out.push_back(l);
        return out;
    }
};

// Which tables a label belongs to, by the stems of the two parts.
int tableOf(const QString& name)
{
    // The first stem found wins, so the order matters. "SA4" must precede "_simple_", or
    // Label_Kg_simple_SA4_1_E(1) would count as table 5 instead of 6, and "_ampl_2" must precede
    // "_ampl_", or table 9 would be taken for table 7.
    static const std::vector<std::pair<const char*, int>> stems{
        {"Uhf_reg_Ie", 1},       {"Iemin_reg", 2},        {"Iemax_reg", 2},       {"_reg_500_", 2},
        {"_forward", 3},         {"SA4", 6},              {"Uhf_reg_Uin", 4},     {"Ulf_reg_Uin", 4},
        {"Kg_reg_Uin", 4},       {"Uin_reg_120", 4},      {"Kg_reg_120", 4},      {"Ie_state", 4},
        {"_simple_120", 5},      {"_simple_", 5},         {"_ampl_2", 9},         {"_ampl_", 7},
        {"_estafet", 8},         {"_att", 10},            {"_komb", 11},
    };
    for (const auto& [stem, table] : stems)
        if (name.contains(QString::fromUtf8(stem))) return table;
    // Zero marks a name no stem covers; the tests that go through whole parts treat it as a
    // failure or as a label outside the table in hand.
    return 0;
}

// Table 1 alone is finalised, so the test can tell showing from judging: tables 2, 3 and 6 keep
// blank captions and still get colours.
TEST_F(Parts, PartOneShowsFinalisedTablesButJudgesThemAll)
{
    passingRecord();
    state.TableFilled[1] = 1;
    report->openPart(1);
    ReportPart2* p = report->part(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(bench.visible);
    EXPECT_EQ(label(1, "Label_Uhf_reg_Ie_P(10)")->caption(), dec("2.0"));
    EXPECT_EQ(label(1, "Label_Uhf_reg_Ie_E(10)")->caption(), dec("2.0"));
    // Tables 2, 3 and 5 stay empty (table 5 one blank) but are judged: their
    // entries are held 0 here.
    r.Iemin_reg_E = 0;
    r.Kg_simple_SA4_2_E[3] = 0;
    // Opening a loaded part fills and judges it afresh, so the two zeroed entries now count. An
    // entry of 0 against 2.0 is 100 % off.
    report->openPart(1);
    int judged = 0;
    for (LabLabel* l : enteredLabels(1)) {
        const int t = tableOf(l->objectName());
        ASSERT_TRUE(t == 1 || t == 2 || t == 3 || t == 6) << l->objectName().toStdString();
        // An unfinalised cell of table 6 holds one space, the others an empty string, so the two
        // kinds of blank are compared exactly.
        if (t != 1) { EXPECT_EQ(l->caption(), t == 6 ? " " : "") << l->objectName().toStdString(); }
        EXPECT_FALSE(untouched(l)) << l->objectName().toStdString();
        ++judged;
    }
    // The labels of tables 1, 2, 3 and 6 in turn, 37 in all; the count keeps the loop from passing
    // on a part that has lost cells.
    EXPECT_EQ(judged, 10 + 10 + 5 + 12);
    EXPECT_TRUE(isRed(label(1, "Label_Iemin_reg_E")));
    EXPECT_TRUE(isRed(label(1, "Label_Kg_simple_SA4_2_E(3)")));
    EXPECT_TRUE(isGreen(label(1, "Label_Iemax_reg_E")));
    // The flag holds -1 for true and 0 for false. It lives in the state, not in the form, and so
    // outlasts the unloading below.
    EXPECT_EQ(state.MismatchFound, -1);
    EXPECT_EQ(label(1, "Label_Iemin_reg_P")->caption(), "");
    EXPECT_EQ(boxes.count(), 0);  // the warning comes at the next load
    report->openPart(1);
    EXPECT_EQ(boxes.count(), 0);  // only shown again
    // The warning belongs to the loading of a form, not to its showing. Only after the unload does
    // openPart load part 1 again, find the flag still set and warn.
    report->unloadAll();
    QApplication::processEvents();
    report->openPart(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, reportparttext::deviation);
}

// A deviation found by part 2 is warned of while part 1 first loads, over
// the still visible bench, before part 1 is filled.
TEST_F(Parts, TheWarningComesAtTheLoadBeforeTheFill)
{
    passingRecord();
    state.TableFilled[4] = 1;
    state.TableFilled[1] = 1;
    // 9 against an expected 2.0 is 350 % off, enough for part 2 to set the flag.
    r.Kg_reg_Uin_E[2] = 9;  // far off
    report->openPart(2);
    ASSERT_EQ(state.MismatchFound, -1);
    EXPECT_EQ(boxes.count(), 0);
    // Goes back to the bench first, so that the bench is visible when part 1 starts to load.
    report->part(2)->MnuExp->trigger();
    struct Seen {
        QString text;
        bool benchVisible;
        QString tableOne;
    };
    std::vector<Seen> seen;
    // The handler runs while the box is up, so it catches the state at that moment: an empty
    // caption means the fill has not happened yet, and "?" would mean that part 1 does not exist
    // yet.
    const MessageBoxHandler before = setMessageBoxHandler([&](const MessageBoxRequest& m) {
        LabLabel* l = report->part(1) ? label(1, "Label_Uhf_reg_Ie_E(1)") : nullptr;
        seen.push_back({m.text, bench.visible, l ? l->caption() : QStringLiteral("?")});
        return MsgResult::OK;
    });
    report->openPart(1);
    // The old handler goes back before the first ASSERT, because a failed ASSERT leaves the test
    // at once and the lambda refers to the local vector seen.
    setMessageBoxHandler(before);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, reportparttext::deviation);
    EXPECT_TRUE(seen[0].benchVisible);
    EXPECT_EQ(seen[0].tableOne, "");
    EXPECT_EQ(label(1, "Label_Uhf_reg_Ie_E(1)")->caption(), dec("2.0"));
    EXPECT_FALSE(bench.visible);
}

// One row of the verdict table. The pointers lead into the fixture's record, p is in the record's
// own unit and e in the unit the student types, so the two differ by the cell's scale.
struct Shown {
    const char* label;      // entered-value label; its expected one is *_P
    float* expected;
    float* entered;
    float p, e;
    // Written with a point; dec() turns it into the regional separator before the comparison.
    const char* expectedText;
    bool red;
};

TEST_F(Parts, PartOneTextsAndVerdicts)
{
    passingRecord();
    for (int t : {1, 2, 3, 6}) state.TableFilled[t] = 1;
    // The deviation is |entered - scaled expected| * 100 / scaled expected, and only more than 10
    // fails. For 465000 Hz shown as 465.0, an entry of 470 is 1.1 % off and passes, 520 is 11.8 %
    // off and fails. 400 against 450.0 is 11.1 % off, 8.9 against 8.0 is 11.25 %. The texts also
    // fix the decimals, which vary by cell: "0.120" but "4.5".
    const Shown cases[] = {
        {"Label_Fo_reg_500_Iemin_E", &r.Fo_reg_500_Iemin_P, &r.Fo_reg_500_Iemin_E, 465000, 470, "465.0", false},
        {"Label_Fo_reg_500_Iemax_E", &r.Fo_reg_500_Iemax_P, &r.Fo_reg_500_Iemax_E, 465000, 520, "465.0", true},
        {"Label_Iemin_reg_E", &r.Iemin_reg_P, &r.Iemin_reg_E, 0.00012f, 0.12f, "0.120", false},
        {"Label_Iemax_reg_E", &r.Iemax_reg_P, &r.Iemax_reg_E, 0.0045f, 4.5f, "4.5", false},
        {"Label_Uin_reg_500_Iemax_E", &r.Uin_reg_500_Iemax_P, &r.Uin_reg_500_Iemax_E, 0.0015f, 1.5f, "1.500", false},
        {"Label_Ulf_simple_SA4_1_E(1)", &r.Ulf_simple_SA4_1_P[1], &r.Ulf_simple_SA4_1_E[1], 0.45f, 400, "450.0",
         true},
        {"Label_Kg_forward_E", &r.Kg_forward_P, &r.Kg_forward_E, 10, 11, "10.0", false},  // exactly 10 %
        {"Label_Kg_reg_500_Iemin_E", &r.Kg_reg_500_Iemin_P, &r.Kg_reg_500_Iemin_E, 10, 9, "10.0", false},
        {"Label_DF_forward_E", &r.DF_forward_P, &r.DF_forward_E, 8000, 8.9f, "8.0", true},
    };
    // All rows are written before the one openPart below, so they are judged in a single pass and
    // must name different cells.
    for (const Shown& c : cases) *c.expected = c.p, *c.entered = c.e;
    report->openPart(1);
    for (const Shown& c : cases) {
        QString p = QString::fromUtf8(c.label);
        // The last "_E" is replaced, not the end of the name, because an array cell has its index
        // after it: "Label_Ulf_simple_SA4_1_E(1)" becomes "Label_Ulf_simple_SA4_1_P(1)".
        p.replace(p.lastIndexOf("_E"), 2, "_P");
        EXPECT_EQ(label(1, p)->caption(), dec(c.expectedText)) << c.label;
        EXPECT_EQ(isRed(label(1, c.label)), c.red) << c.label;
        EXPECT_EQ(untouched(label(1, p)), true) << c.label;  // expected labels keep their colour
    }
    EXPECT_EQ(state.MismatchFound, -1);
}

// A percentage of a zero or negative expected value means nothing, so such a cell is red whatever
// was entered: -3 against -3 is equal and still fails. It does not set MismatchFound, so it brings
// no warning at the next load.
TEST_F(Parts, ANonPositiveExpectedValueIsRedWithoutTheFlag)
{
    passingRecord();
    for (int t : {4, 11}) state.TableFilled[t] = 1;
    r.Kg_reg_Uin_P[4] = 0;
    r.Kreg_komb_P = -3;
    r.Kreg_komb_E = -3;
    report->openPart(2);
    EXPECT_TRUE(isRed(label(2, "Label_Kg_reg_Uin_E(4)")));
    EXPECT_TRUE(isRed(label(2, "Label_Kreg_komb_E")));
    EXPECT_TRUE(isGreen(label(2, "Label_Kg_reg_Uin_E(5)")));
    EXPECT_EQ(state.MismatchFound, 0);
}

TEST_F(Parts, PartTwoShowsAndJudgesOnlyFinalisedTables)
{
    passingRecord();
    state.TableFilled[4] = 1;  // table 4.1; 4.2 not
    // 0.0001 is shown as 100.0, so 111 is 11 % off and red. In the two lines below, 3.8 against
    // 3.5 is 8.6 % off and green, and 1.4 against 1.25 is 12 % off and red.
    r.Uin_reg_120_P = 0.0001f, r.Uin_reg_120_E = 111;
    r.Kg_reg_120_P = 3.5f, r.Kg_reg_120_E = 3.8f;
    r.Ie_state_P = 0.00125f, r.Ie_state_E = 1.4f;
    r.Uhf_reg_Uin_P[10] = 7, r.Uhf_reg_Uin_E[10] = 0;  // element 10 is never shown or judged
    report->openPart(2);
    EXPECT_EQ(label(2, "Label_Uin_reg_120_P")->caption(), dec("100.0"));
    EXPECT_TRUE(isRed(label(2, "Label_Uin_reg_120_E")));
    EXPECT_EQ(label(2, "Label_Kg_reg_120_P")->caption(), dec("3.5"));
    EXPECT_TRUE(isGreen(label(2, "Label_Kg_reg_120_E")));
    EXPECT_EQ(label(2, "Label_Ie_state_P")->caption(), dec("1.25"));
    EXPECT_TRUE(isRed(label(2, "Label_Ie_state_E")));
    // The record has an element 10 in this row but the form has no label for it. The 7 against 0
    // set above would otherwise be a 100 % deviation.
    EXPECT_EQ(label(2, "Label_Uhf_reg_Uin_E(10)"), nullptr);
    int shown = 0;
    for (LabLabel* l : enteredLabels(2)) {
        const int t = tableOf(l->objectName());
        ASSERT_NE(t, 0) << l->objectName().toStdString();
        if (t == 4) {
            EXPECT_FALSE(l->caption().isEmpty()) << l->objectName().toStdString();
            EXPECT_FALSE(untouched(l)) << l->objectName().toStdString();
            ++shown;
        } else {
            EXPECT_TRUE(l->caption().isEmpty()) << l->objectName().toStdString();
            EXPECT_TRUE(untouched(l)) << l->objectName().toStdString();
        }
    }
    // Three rows of nine columns, and the single cells Uin_reg_120, Kg_reg_120 and Ie_state.
    EXPECT_EQ(shown, 27 + 3);
    // The whole part has 18 rows of nine columns and 8 single cells, 170 labels, which is also the
    // sum of the part 2 counts in the next test.
    EXPECT_EQ(enteredLabels(2).size(), std::size_t(18 * 9 + 8));
    EXPECT_EQ(state.MismatchFound, -1);
}

// Each table finalised alone: part 1 shows it alone and judges all four of
// its tables; part 2 shows and judges it alone.
TEST_F(Parts, EachFinalisedTableAloneIsShownByItsPart)
{
    struct Alone {
        int table, part, labels;
    };
    // The counts follow from rows times columns plus single cells: table 5 has 4 * 9 + 2 = 38,
    // table 10 has 2 * 9 + 2 = 20, table 11 has 3 * 9 + 1 = 28.
    const Alone cases[] = {{1, 1, 10}, {2, 1, 10}, {3, 1, 5},  {6, 1, 12}, {4, 2, 30}, {5, 2, 38},
                           {7, 2, 18}, {8, 2, 18}, {9, 2, 18}, {10, 2, 20}, {11, 2, 28}};
    passingRecord();
    for (const Alone& c : cases) {
        state.TableFilled.clear();
        state.TableFilled[c.table] = 1;
        // A loaded form keeps its captions and colours, so the part is unloaded between cases;
        // otherwise the cells of the previous table could pass for shown or judged ones.
        report->unloadAll();
        QApplication::processEvents();
        report->openPart(c.part);
        int shown = 0;
        for (LabLabel* l : enteredLabels(c.part)) {
            const std::string name = l->objectName().toStdString();
            const bool mine = tableOf(l->objectName()) == c.table;
            EXPECT_EQ(!l->caption().trimmed().isEmpty(), mine) << c.table << " " << name;
            // Part 1 judges every table; part 2 only the finalised one.
            EXPECT_EQ(!untouched(l), mine || c.part == 1) << c.table << " " << name;
            // The record passes everywhere, so even the cells part 1 judges without showing come
            // out green.
            EXPECT_FALSE(isRed(l)) << c.table << " " << name;
            shown += mine;
        }
        EXPECT_EQ(shown, c.labels) << c.table;
    }
    EXPECT_EQ(state.MismatchFound, 0);
}

// The order of a check, seen through its stop at a run-time error: with the
// deviation of one single-precision cell beyond the single range, exactly
// the cells before it in the order are coloured.
struct Visit {
    // The cell's name without "Label_" and "_E", used both for the record field and for the label.
    std::string stem;
    // Counted from 1 as in the label names; 0 stands for a cell without an index.
    int index;
    // True when the deviation is rounded to single precision. Only such a cell can be made to
    // overflow and stop the check, so only these serve as stopping points; the others are just
    // watched for colour.
    bool single;
};

// The order in which part 1 judges its 37 cells, in both modes. A star at the end of a stem marks
// a single-precision cell and is cut off before the name is used.
std::vector<Visit> partOneCheckOrder()
{
    std::vector<Visit> o;
    for (const char* s : {"Uin_forward", "Kg_forward*", "DF_forward*", "Fo_forward*", "Ie_forward", "Iemin_reg",
                          "Iemax_reg", "DF_reg_500_Iemin*", "Fo_reg_500_Iemin*", "Kg_reg_500_Iemin*",
                          "Uin_reg_500_Iemin", "DF_reg_500_Iemax*", "Fo_reg_500_Iemax*", "Kg_reg_500_Iemax*",
                          "Uin_reg_500_Iemax"}) {
        std::string stem = s;
        const bool single = stem.back() == '*';
        if (single) stem.pop_back();
        o.push_back({stem, 0, single});
    }
    // The four rows of table 6 are taken together for one column before the next column starts.
    for (int i = 1; i <= 3; ++i) {
        o.push_back({"Kg_simple_SA4_2", i, true});
        o.push_back({"Kg_simple_SA4_1", i, true});
        o.push_back({"Ulf_simple_SA4_2", i, false});
        o.push_back({"Ulf_simple_SA4_1", i, false});
    }
    for (int i = 1; i <= 10; ++i) o.push_back({"Uhf_reg_Ie", i, false});
    return o;
}

std::vector<Visit> partTwoReviewCheckOrder()
{
    // Ie_state is marked as not single here, unlike in partTwoCheckOrder, because the review keeps
    // its deviation in double precision.
    std::vector<Visit> o{{"Uout_att_SA1_1", 0, true}, {"Uout_att_SA1_2", 0, true}, {"Kreg_komb", 0, true},
                         {"Uin_simple_120", 0, false}, {"Kg_simple_120", 0, true},  {"Uin_reg_120", 0, false},
                         {"Kg_reg_120", 0, true},      {"Ie_state", 0, false}};
    const char* rows[] = {"Uhf_reg_Uin", "Ulf_reg_Uin", "Kg_reg_Uin", "Uhf_simple", "Ulf_simple", "Kg_simple",
                          "Ie_simple",   "Ulf_ampl",    "Ie_ampl",    "Ulf_estafet", "Ie_estafet", "Ulf_ampl_2",
                          "Ie_ampl_2",   "Ulf_att",     "Kg_att",     "Uhf_komb",   "Ulf_komb",   "Kg_komb"};
    // Column 1 of all 18 rows comes first, then column 2, and so on, across the table borders.
    // Among the rows only those starting with "Kg_" are rounded to single.
    for (int i = 1; i <= 9; ++i)
        for (const char* r : rows) o.push_back({r, i, std::string(r).rfind("Kg_", 0) == 0});
    return o;
}

// Unlike in review, a table is finished, column by column, before the next one begins, and the
// eight single cells come last instead of first.
std::vector<Visit> partTwoCheckOrder()
{
    std::vector<Visit> o;
    const std::vector<std::vector<const char*>> tables{
        {"Uhf_reg_Uin", "Ulf_reg_Uin", "Kg_reg_Uin"}, {"Uhf_simple", "Ulf_simple", "Kg_simple", "Ie_simple"},
        {"Ulf_ampl", "Ie_ampl"}, {"Ulf_estafet", "Ie_estafet"}, {"Ulf_ampl_2", "Ie_ampl_2"}, {"Ulf_att", "Kg_att"},
        {"Uhf_komb", "Ulf_komb", "Kg_komb"}};
    for (const auto& rows : tables)
        for (int i = 1; i <= 9; ++i)
            for (const char* r : rows) o.push_back({r, i, std::string(r).rfind("Kg_", 0) == 0});
    for (const Visit& v : std::vector<Visit>{{"Uout_att_SA1_1", 0, true}, {"Uout_att_SA1_2", 0, true},
                                             {"Kreg_komb", 0, true},      {"Uin_simple_120", 0, false},
                                             {"Kg_simple_120", 0, true},  {"Uin_reg_120", 0, false},
                                             {"Kg_reg_120", 0, true},     {"Ie_state", 0, true}})
        o.push_back(v);
    return o;
}

// Breaks one single-precision cell at a time and loads the part. If that cell is number k of the
// order, exactly the cells 0 to k - 1 must be coloured, so a swap of two cells shows up as long as
// a stopping point lies at or between them.
void runOrder(Parts& t, int part, bool review, const std::vector<Visit>& order)
{
    // The review must judge all tables with none finalised. The normal check of part 2 skips
    // unfinalised tables, so there all eleven are set.
    for (int table = 1; table <= 11; ++table) t.state.TableFilled[table] = review ? 0 : 1;
    auto member = [&](const std::string& name, int index) {
        const RecordField* f = gaincontrol::ReportRecord::layout().find(name);
        // locate() points at the first element, which the labels call 1, hence the index less one;
        // a single cell has index 0 and takes no offset.
        return static_cast<float*>(f->locate(&t.r)) + (index > 0 ? index - 1 : 0);
    };
    auto labelName = [](const Visit& v) {
        return QString::fromStdString("Label_" + v.stem + "_E" + (v.index ? "(" + std::to_string(v.index) + ")" : ""));
    };
    int stops = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (!order[k].single) continue;
        // Restores the cell broken in the previous round, then breaks the next. 3e38 entered
        // against 1e-30 gives a deviation near 3e70, which a double holds but a single, with its
        // limit of about 3.4e38, does not.
        t.passingRecord();
        *member(order[k].stem + "_P", order[k].index) = 1e-30f;
        *member(order[k].stem + "_E", order[k].index) = 3e38f;
        t.state.ReviewMode = review ? 1 : 0;
        t.report->unloadAll();
        QApplication::processEvents();
        t.boxes.clear();
        t.report->openPart(part);
        // Exactly one box: the check's error and no deviation warning at the load. A failed ASSERT
        // leaves only this helper, so the calling test goes on with its next line.
        ASSERT_EQ(t.boxes.count(), 1) << order[k].stem;
        EXPECT_EQ(t.boxes.last().text, "Ошибка при проверке данных!");
        for (std::size_t j = 0; j < order.size(); ++j)
            EXPECT_EQ(!t.untouched(t.label(part, labelName(order[j]))), j < k)
                << "stop at " << labelName(order[k]).toStdString() << ", " << labelName(order[j]).toStdString();
        ++stops;
    }
    // Guards against an order list with too few single-precision cells, for which the loop would
    // prove little or nothing.
    EXPECT_GT(stops, 5);
}

TEST_F(Parts, PartOneChecksInItsOrder)
{
    runOrder(*this, 1, false, partOneCheckOrder());
    runOrder(*this, 1, true, partOneCheckOrder());  // the review check: the same order
}

TEST_F(Parts, PartTwosReviewCheckTakesTheSingleValuesFirstThenColumnByColumn)
{
    runOrder(*this, 2, true, partTwoReviewCheckOrder());
}

TEST_F(Parts, PartTwosCheckGoesTableByTableThenTheSingleValues)
{
    runOrder(*this, 2, false, partTwoCheckOrder());
}

// TableFilled stays unset here, so the filling and judging come from ReviewMode alone. Part 1 is
// opened first and has no deviation, and the one in part 2 sets the flag as in normal mode.
TEST_F(Parts, ReviewFillsAndJudgesEveryTableOfBothParts)
{
    passingRecord();
    state.ReviewMode = 1;
    r.Ulf_att_E[9] = 3;  // 50 % off
    for (int part : {1, 2}) {
        report->openPart(part);
        EXPECT_FALSE(report->part(part)->MnuСохр->isEnabled());
        for (LabLabel* l : enteredLabels(part)) {
            EXPECT_NE(l->caption().trimmed(), "") << l->objectName().toStdString();
            EXPECT_FALSE(untouched(l)) << l->objectName().toStdString();
            EXPECT_EQ(isRed(l), l->objectName() == "Label_Ulf_att_E(9)") << l->objectName().toStdString();
        }
    }
    EXPECT_EQ(state.MismatchFound, -1);
}

// The review judges Iэ.исх with its deviation in double precision, the
// normal check rounded to single: an entry whose double deviation is just
// above 10 % while its single one is 10 passes the one and fails the other.
TEST_F(Parts, TheReviewJudgesIeStateInDoublePrecision)
{
    passingRecord();
    // An independent search for such a pair near 1.25 mA.
    auto pairNear = [](float& p, float& e) {
        // Near 10 a single has steps of about 9.5e-7, so a deviation up to about 4.8e-7 above 10
        // rounds down to 10. One step of e moves the deviation by about 9.5e-6, some twenty times
        // that gap, so most values of p offer no fitting e and the search moves on to the next p.
        for (int k = 0; k < 100000; ++k, p = std::nextafter(p, 1.0f)) {
            const double sp = 1000.0 * double(p);
            e = std::nextafter(float(1.1 * sp), 0.0f);
            // Starts just below 110 % of the scaled expected value and steps up through
            // neighbouring singles, so the limit is crossed within the few tries.
            for (int j = 0; j < 4; ++j, e = std::nextafter(e, 2.0f)) {
                const double d = std::fabs(double(e) - sp) * 100 / sp;
                if (d > 10 && float(d) <= 10.0f) return true;
            }
        }
        return false;
    };
    float p = 0.00125f, e = 0;
    // Both arguments are passed by reference and hold the found pair afterwards; the ASSERT stops
    // the test if there is none, as the two verdicts below would then mean nothing.
    ASSERT_TRUE(pairNear(p, e));
    r.Ie_state_P = p, r.Ie_state_E = e;
    state.TableFilled[4] = 1;
    report->openPart(2);
    EXPECT_TRUE(isGreen(label(2, "Label_Ie_state_E")));
    report->unloadAll();
    QApplication::processEvents();
    state.ReviewMode = 1;
    report->openPart(2);
    EXPECT_TRUE(isRed(label(2, "Label_Ie_state_E")));
}

TEST_F(Parts, HeadersMenusAndNames)
{
    r.Surname = "Иванов";
    r.FirstName = "Иван";
    r.Patronymic = "Иванович";
    r.Group = "РТ-11";
    report->openPart(1);
    // Part 2 is loaded by the switch while part 1 is only hidden, so both forms exist for the loop
    // below.
    report->part(1)->switches.front()->trigger();  // "2 Часть"
    struct Names {
        int part;
        const char* form;
        const char* exit;
        const char* sw;
        const char* swCaption;
        int titleY, nameY, groupY;
    };
    // The numbers cross over: part 1 is the form FrmОтчет2 and part 2 is FrmОтчет1. The names of
    // the exit entries also differ, with Cyrillic last letters in part 1 and Latin ones in part 2,
    // so they must not be merged into one.
    const Names names[] = {{1, "FrmОтчет2", "mnuОк", "Mnu2Часть", "2 Часть", 0, 255, 555},
                           {2, "FrmОтчет1", "mnuOk", "Mnu1Часть", "1 Часть", 60, 375, 675}};
    for (const Names& n : names) {
        ReportPart2* p = report->part(n.part);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->objectName(), QString::fromUtf8(n.form));
        EXPECT_TRUE(p->windowTitle().isEmpty());
        QStringList bar;
        for (QAction* a : p->menuBar()->actions())
            bar << (a->menu() ? a->menu()->objectName() : a->objectName()) + "=" + a->text();
        EXPECT_EQ(bar.join(' ').toStdString(), QStringList({"mnuПеч=Печать", QString::fromUtf8(n.exit) + "=Выход", "MnuExp=К эксперименту",
                                    "MnuRet=На регистрационную форму", "MnuОтчёт=Отчёт"}).join(' ').toStdString());
        QStringList menu;
        for (QAction* a : p->MnuОтчёт->actions()) menu << a->objectName() + "=" + a->text();
        EXPECT_EQ(menu.join(' ').toStdString(),
                  (QString::fromUtf8(n.sw) + "=" + n.swCaption + " MnuСохр=Сохранить").toStdString());
        EXPECT_EQ(label(n.part, "Label1")->caption(),
                  QString("Отчёт по лабораторной работе \"Исследование АРУ\". Часть %1").arg(n.part));
        // The design position goes to whole pixels and back at 15 twips a pixel, as the label's
        // own position does, so 255 is compared as 17 pixels, again 255.
        EXPECT_EQ(twipsGeometry(label(n.part, "Label1")).top(), twips(n.titleY) * 15);
        EXPECT_EQ(twipsGeometry(label(n.part, "Label2")).top(), twips(n.nameY) * 15);
        EXPECT_EQ(twipsGeometry(label(n.part, "Label5")).top(), twips(n.groupY) * 15);
        EXPECT_EQ(label(n.part, "Label_FIO(1)")->caption().trimmed(), "Иванов");
        EXPECT_EQ(label(n.part, "Label_FIO(4)")->caption().trimmed(), "РТ-11");
    }
    const QSize one = report->part(1)->client()->size(), two = report->part(2)->client()->size();
    EXPECT_EQ(one, QSize(twips(15045), twips(10185)));
    EXPECT_EQ(two, QSize(twips(14985), twips(9285)));
    // Centred on the screen when they loaded.
    for (int part : {1, 2}) {
        const QRect area = report->part(part)->screen()->availableGeometry();
        const QPoint off = report->part(part)->frameGeometry().center() - area.center();
        // A few pixels are allowed for rounding in the two centres.
        EXPECT_LE(off.manhattanLength(), 4) << part << " " << off.x() << "," << off.y();
    }
    // Group titles of part 2, verbatim.
    QStringList titles;
    // The captions are compared whole, so the run of spaces in the first title and the space at
    // the end of "Комбинир. АРУ " are part of what is checked.
    for (LabLabel* l : report->part(2)->findChildren<LabLabel*>()) titles << l->caption();
    for (const char* t : {"Нерегулируемый каскад,                Iэ = Iэ.исх", "Простая АРУ",
                          "Усиленная АРУ в 1-ом каскаде", "Эстафетная АРУ", "Усиленная АРУ в 2-ух каскадах",
                          "Управляемый аттенюатор", "Комбинир. АРУ ", "Kг(Uнч=120 мВ), %"})
        EXPECT_TRUE(titles.contains(QString::fromUtf8(t))) << t;
}

// All tables are finalised, so an empty part 2 after the switch can only mean that the switch does
// not fill. The entry changed to 99 later proves the same for part 1, which still shows 2.0 when
// it comes back.
TEST_F(Parts, TheSwitchShowsTheOtherPartWithoutFillingIt)
{
    passingRecord();
    for (int t = 1; t <= 11; ++t) state.TableFilled[t] = 1;
    report->openPart(1);
    report->part(1)->switches.front()->trigger();  // "2 Часть": part 2 loads, empty
    EXPECT_FALSE(report->part(1)->isVisible());
    ASSERT_NE(report->part(2), nullptr);
    EXPECT_TRUE(report->part(2)->isVisible());
    EXPECT_FALSE(bench.visible);
    EXPECT_EQ(label(2, "Label_Uhf_komb_E(1)")->caption(), "");
    EXPECT_TRUE(untouched(label(2, "Label_Uhf_komb_E(1)")));
    // Part 1 as it was hidden.
    r.Uhf_reg_Ie_E[1] = 99;
    report->part(2)->switches.front()->trigger();
    EXPECT_TRUE(report->part(1)->isVisible());
    EXPECT_EQ(label(1, "Label_Uhf_reg_Ie_E(1)")->caption(), dec("2.0"));
    // Only a bench button fills.
    report->part(1)->MnuExp->trigger();
    EXPECT_TRUE(bench.visible);
    EXPECT_FALSE(report->part(1)->isVisible());
    report->openPart(2);
    EXPECT_EQ(label(2, "Label_Uhf_komb_E(1)")->caption(), dec("2.0"));
}

TEST_F(Parts, ToTheBenchAndTheCloseBoxKeepThePart)
{
    passingRecord();
    state.TableFilled[3] = 1;
    report->openPart(1);
    report->part(1)->MnuExp->trigger();
    EXPECT_TRUE(bench.visible);
    ASSERT_NE(report->part(1), nullptr);
    EXPECT_FALSE(report->part(1)->isVisible());
    EXPECT_EQ(label(1, "Label_Kg_forward_E")->caption(), dec("2.0"));
    report->openPart(1);
    EXPECT_FALSE(bench.visible);
    // Closing acts like "К эксперименту": the bench returns, and the form is hidden with its
    // captions kept, not unloaded.
    report->part(1)->close();  // the title-bar close box
    QApplication::processEvents();
    EXPECT_TRUE(bench.visible);
    ASSERT_NE(report->part(1), nullptr);
    EXPECT_EQ(label(1, "Label_Kg_forward_E")->caption(), dec("2.0"));
}

TEST_F(Parts, ToRegistrationAsksThenUnloadsTheFormsInOrder)
{
    // Brings the data-entry form into being, so that all three report forms are loaded and the
    // order of their unloading can be watched.
    report->openTable(2);
    report->openPart(1);
    report->part(1)->switches.front()->trigger();
    std::vector<std::string> order;
    auto watch = [&](LabForm* f, const char* name) {
        // Records the name at the moment a form reports its unloading, which gives the true order
        // even though the forms disappear only later.
        QObject::connect(f, &LabForm::unloaded, [&order, name] { order.push_back(name); });
    };
    watch(report->entryForm(), "FrmОтчет");
    watch(report->part(1), "FrmОтчет2");
    watch(report->part(2), "FrmОтчет1");
    report->part(2)->MnuRet->trigger();  // answered No
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, reportparttext::returnTitle);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(registration.empty());
    // The answer is set before the trigger, because the question is put and answered within that
    // call.
    boxes.answer(MsgResult::Yes);
    report->part(2)->MnuRet->trigger();
    // The data-entry form goes first, then part 2, then part 1.
    EXPECT_EQ(order, (std::vector<std::string>{"FrmОтчет", "FrmОтчет1", "FrmОтчет2"}));
    EXPECT_EQ(registration.size(), 1u);
    QApplication::processEvents();
    EXPECT_EQ(report->entryForm(), nullptr);
    EXPECT_EQ(report->part(1), nullptr);
    EXPECT_EQ(report->part(2), nullptr);
    // In review it does not ask.
    state.ReviewMode = 1;
    boxes.clear();
    report->openPart(1);
    report->part(1)->MnuRet->trigger();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(registration.size(), 2u);
}

TEST_F(Parts, ExitAsksUnlessInReview)
{
    int ended = 0;
    lab::ReportPartServices s = services();
    // Services are handed over when the report is built, so the one from SetUp is replaced. Ending
    // the program becomes a counter, which lets the test go on after "Выход".
    s.endProgram = [&] { ++ended; };
    report = std::make_unique<gaincontrol::GainControlReport>(bench, state, s);
    report->openPart(2);
    report->part(2)->mnuOK->trigger();  // No
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(boxes.last().text, reportparttext::exitQuestion);
    boxes.answer(MsgResult::Yes);
    report->part(2)->mnuOK->trigger();
    EXPECT_EQ(ended, 1);
    state.ReviewMode = 1;
    boxes.clear();
    report->openPart(1);
    report->part(1)->mnuOK->trigger();
    // In review the count rises without a question having been put.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Parts, SavingWritesTheWhole2246ByteRecordAndReportsOnlyASuccess)
{
    QTemporaryDir dir;
    passingRecord();
    // Part 2 neither shows nor judges this cell, so finding it in the file shows that the whole
    // record is written and not just the tables of the open part.
    r.Ulf_simple_SA4_2_E[2] = 12.5f;  // a table of part 1, saved from part 2
    state.ReportFileName = dir.filePath("r.pes").toStdString();
    report->openPart(2);
    report->part(2)->MnuСохр->trigger();
    QFile f(QString::fromStdString(state.ReportFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size(), 2246);
    // recordBytes() is taken after the save, so the file must match the record as the save left
    // it.
    EXPECT_EQ(bytes.toStdString(), state.recordBytes());
    EXPECT_EQ(r.SavedFlag, -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Файл отчёта '*.pes' успешно сохранён!");
    EXPECT_EQ(boxes.last().title, "Запись файла");
    boxes.clear();
    // The folder "none" does not exist, so the file cannot be created. The single box must then be
    // the failure message, with no success message beside it.
    state.ReportFileName = dir.filePath("none/r.pes").toStdString();
    report->part(2)->MnuСохр->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Невозможно создать файл!");
}

using lab::testprint::PdfDialogs;

TEST_F(Parts, EachPartPrintsOnOnePageWithinTheMargins)
{
    QTemporaryDir dir;
    auto dialogs = std::make_unique<PdfDialogs>();
    // The target file is set before the dialogs are moved into the print service, after which the
    // pointer is empty.
    dialogs->file = dir.filePath("part.pdf");
    PrintService printer(std::move(dialogs));
    lab::ReportPartServices s = services();
    s.printer = &printer;
    report = std::make_unique<gaincontrol::GainControlReport>(bench, state, s);
    passingRecord();
    // Review fills all tables without finalising any, so both printed pages are full.
    state.ReviewMode = 1;
    for (int part : {1, 2}) {
        report->openPart(part);
        boxes.answer(MsgResult::Yes);
        report->part(part)->mnuПеч->trigger();
        QFile f(dir.filePath("part.pdf"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so the binary file can be searched as text
        // without losses.
        const QString pdf = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        // The character after "/Page" must not be an "s", which leaves out the "/Pages" node and
        // counts only real pages.
        EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")), 1) << part;
        EXPECT_EQ(printer.margins().left, 20);
        EXPECT_EQ(printer.margins().top, 20);
        EXPECT_EQ(printer.margins().right, 10);
        EXPECT_EQ(printer.margins().bottom, 20);
        f.close();
        lab::testprint::expectPrintedAsText(dir.filePath("part.pdf"), report->part(part));
        // Removed so that the second part cannot pass on the file printed by the first.
        QFile::remove(dir.filePath("part.pdf"));
    }
}

TEST_F(Parts, ARunTimeErrorInACheckStopsItWithItsMessage)
{
    passingRecord();
    // Table 3 is finalised so that its cells are shown too; part 1 would judge them anyway.
    state.TableFilled[3] = 1;
    // Kg_forward is judged second, its deviation rounded to single: beyond
    // the single range.
    r.Kg_forward_P = 1e-30f;
    r.Kg_forward_E = 3e38f;
    report->openPart(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Ошибка при проверке данных!");
    EXPECT_EQ(boxes.last().title, "Ошибка!");
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(isGreen(label(1, "Label_Uin_forward_E")));  // judged before it
    EXPECT_TRUE(untouched(label(1, "Label_DF_forward_E")));  // not reached
    // The stopping cell itself gets no colour, as the error comes while its deviation is worked
    // out, before a verdict.
    EXPECT_TRUE(untouched(label(1, "Label_Kg_forward_E")));
}

}  // namespace
