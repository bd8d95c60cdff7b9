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
inline constexpr int kRecordLength = 72 + 2 * 4 * 4 + 6 * 4;

using Session = lab::ReportSessionOf<TwoTableRecord>;

// The bench as the data-entry form sees it, recording what it was told.
struct StandInBench : lab::reports2::EntryBench {
    std::vector<std::string> calls;
    bool shown = false;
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
        shown = true;
        calls.push_back("bench");
    }
};

inline std::vector<lab::reports2::EntryFrame> entryFrames()
{
    using namespace lab;
    using lab::reports2::EntryBox;
    const NumericFieldRules volts = rulesMinusEverywhere(0, 15000);
    const NumericFieldRules others = rulesMinusEverywhere(0, 5000);
    lab::reports2::EntryFrame t1{1, QStringLiteral("Таблица 1. Напряжения"), 6000, 1605, {}, {}};
    t1.headings = {{QStringLiteral("Uвых, мВ"), 120, 855, 1200, 500, QStringLiteral("LabelU")}};
    for (int i = 1; i <= 3; ++i) t1.boxes.push_back({.name = "Text_U_E", .index = i, .left = 1320 + 1200 * (i - 1), .top = 855, .rules = volts});
    t1.boxes.push_back({.name = "Text_F_E", .left = 4920, .top = 855, .rules = others});
    lab::reports2::EntryFrame t2{2, QStringLiteral("Таблица 2. Искажения"), 3600, 2385, {}, {}};
    t2.boxes.push_back({.name = "Text_Kg_E", .left = 1320, .top = 855, .rules = others});
    t2.boxes.push_back({.name = "Text_Off_E", .left = 1320, .top = 1350, .rules = rulesSigned(-1000, 1000)});
    return {t1, t2};
}

}  // namespace fixture
