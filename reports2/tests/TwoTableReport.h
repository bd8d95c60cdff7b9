/*
 * Supplies the record, the bench double, the entry frames and the part configurations from which
 * the tests build DataEntry and ReportParts. Names tie the pieces together: box Text_U_E with
 * index 2 stands for element 2 of the record's U_E, and report cell U pairs U_P with U_E. Entered
 * members hold numbers as typed, so a cell's scale first brings an expected 0.2 V to 200 mV.
 * Frames and configurations are returned by value, so a test can change its own set before
 * building from it.
 */
#pragma once
// A small made-up report of two tables for the tests of the machinery:
// table 1 a row of three voltages (mV, the record holds V) and a frequency
// (kHz of Hz); table 2 a distortion (%) and a signed offset (mV of V).
#include "reports2/DataEntryForm.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <string>
#include <vector>

namespace fixture {

struct TwoTableRecord : lab::RecordHead {
    lab::VbArray<float, 4> U_P{}, U_E{};  // element 4 belongs to no box
    float F_P = 0, F_E = 0;
    float Kg_P = 0, Kg_E = 0;
    float Off_P = 0, Off_E = 0;
    static const lab::RecordLayout& layout()
    {
        static const lab::RecordLayout l = [] {
            lab::RecordLayoutOf<TwoTableRecord> b;
            lab::addRecordHead(b)
                .array("U_P", &TwoTableRecord::U_P)
                .array("U_E", &TwoTableRecord::U_E)
                .single("F_P", &TwoTableRecord::F_P)
                .single("F_E", &TwoTableRecord::F_E)
                .single("Kg_P", &TwoTableRecord::Kg_P)
                .single("Kg_E", &TwoTableRecord::Kg_E)
                .single("Off_P", &TwoTableRecord::Off_P)
                .single("Off_E", &TwoTableRecord::Off_E);
            return b.build();
        }();
        return l;
    }
};
// 128 bytes: two arrays of four 4-byte floats take 32 and the six single members 24, which leaves
// 72 for the fields of addRecordHead. The tests hold recordBytes() and the saved file to this
// length, so a new member must be counted here too.
inline constexpr int kRecordLength = 72 + 2 * 4 * 4 + 6 * 4;

using Session = lab::ReportSessionOf<TwoTableRecord>;

// The bench as the data-entry form sees it, recording what it was told.
struct StandInBench : lab::reports2::ReportBench {
    // One text per call in the order made, so that a test can compare whole sequences. hideBench
    // adds none and shows in visible alone.
    std::vector<std::string> calls;
    // Set by showBench and not reset by hideBench: it tells that the bench was shown at some time,
    // visible how it stands now.
    bool shown = false;
    bool visible = true;
    void setTableButtonEnabled(int t, bool e) override
    {
        calls.push_back("Command(" + std::to_string(t) + ")" + (e ? "+" : "-"));
    }
    void setTableLamp(int t, int color) override
    {
        calls.push_back("Check1(" + std::to_string(t) + ")=" + std::to_string(color));
    }
    void showViewButtons() override { calls.push_back("view"); }
    void showBench() override
    {
        shown = visible = true;
        calls.push_back("bench");
    }
    void hideBench() override { visible = false; }
};

inline std::vector<lab::reports2::EntryFrame> entryFrames()
{
    using namespace lab;
    using lab::reports2::EntryBox;
    const NumericFieldRules volts = rulesMinusEverywhere(0, 15000);
    const NumericFieldRules others = rulesMinusEverywhere(0, 5000);
    lab::reports2::EntryFrame t1{1, QStringLiteral("Таблица 1. Напряжения"), 6000, 1605, {}, {}};
    t1.headings = {{QStringLiteral("Uвых, мВ"), 120, 855, 1200, 500, QStringLiteral("LabelU")}};
    // The lefts come to 1320, 2520 and 3720; the frequency box follows one more step of 1200 on,
    // at 4920.
    for (int i = 1; i <= 3; ++i) t1.boxes.push_back({.name = "Text_U_E", .index = i, .left = 1320 + 1200 * (i - 1), .top = 855, .rules = volts});
    t1.boxes.push_back({.name = "Text_F_E", .left = 4920, .top = 855, .rules = others});
    lab::reports2::EntryFrame t2{2, QStringLiteral("Таблица 2. Искажения"), 3600, 2385, {}, {}};
    t2.boxes.push_back({.name = "Text_Kg_E", .left = 1320, .top = 855, .rules = others});
    t2.boxes.push_back({.name = "Text_Off_E", .left = 1320, .top = 1350, .rules = rulesSigned(-1000, 1000)});
    return {t1, t2};
}

}  // namespace fixture

#include "reports2/ReportParts.h"

namespace fixture {

// Part 1 shows table 1, part 2 table 2.  Part 1's check judges its table
// finalised or not (as the gain-control trainer's part 1 does); part 2's
// only a finalised one.
inline std::vector<lab::ReportCell> partOneCells()
{
    using namespace lab;
    return {{"U", 1, 3, 1, kMilli, DisplayForm::Fixed1, false}, {"F", 0, 0, 1, kKilo, DisplayForm::Fixed1, true}};
}
inline std::vector<lab::ReportCell> partTwoCells()
{
    using namespace lab;
    ReportCell off{"Off", 0, 0, 2, kMilli, DisplayForm::Fixed2, true};
    // Lets an expected value below zero be judged; the FM colouring test switches it off and gets
    // the cell unjudged.
    off.signedExpected = true;
    return {{"Kg", 0, 0, 2, kUnscaled, DisplayForm::Fixed2, true}, off};
}

// Lays the elements of the cells out in one row, 1650 apart. Part 1 gets 120, 1770 and 3420 for U
// and 5070 for F, each with a second position 825 further right. A cell's key is its place in
// cells and its element, so {1, 0} is F in part 1 and Off in part 2.
inline lab::reports2::PartFrame frameWith(const char* name, const std::vector<lab::ReportCell>& cells, int left,
                                          int top)
{
    lab::reports2::PartFrame f{QString::fromUtf8(name), QStringLiteral("Таблица"), left, top, 9000, 1500};
    int x = 120;
    for (int c = 0; c < int(cells.size()); ++c) {
        const auto& cell = cells[std::size_t(c)];
        for (int i = cell.first; i <= cell.last; ++i) {
            f.cells.push_back({{c, i}, x, x + 825, 600});
            x += 1650;
        }
    }
    return f;
}

inline lab::reports2::ReportPartConfig partConfig(int part)
{
    using namespace lab;
    using namespace lab::reports2;
    ReportPartConfig c;
    if (part == 1) {
        c.formName = QStringLiteral("FrmОтчет2");
        c.title = QStringLiteral("Отчёт. Часть 1");
        c.exitName = QStringLiteral("mnuОк");
        // Must be set before the frames, fill and check below, which are built from it.
        c.cells = partOneCells();
        c.frames = {frameWith("Frame(1)", c.cells, 0, 1050)};
        c.fill = {cellByCell(c.cells, {0, 1}), true};
        // F is judged before the U columns, and the test of the check error counts on that order.
        // The false makes the check judge a table that is not finalised.
        c.check = {cellByCell(c.cells, {1}) + columnByColumn({0}, 1, 3), false};
    } else {
        c.formName = QStringLiteral("FrmОтчет1");
        c.title = QStringLiteral("Отчёт. Часть 2");
        c.exitName = QStringLiteral("mnuOk");
        c.cells = partTwoCells();
        c.frames = {frameWith("Frame(2)", c.cells, 0, 1050)};
        c.fill = {cellByCell(c.cells, {0, 1}), true};
        c.check = {cellByCell(c.cells, {1, 0}), true};
    }
    // A review keeps the orders but drops the condition that a table be finalised, so it works
    // with TableFilled still 0.
    c.reviewFill = {c.fill.order, false};
    c.reviewCheck = {c.check.order, false};
    return c;
}

}  // namespace fixture
