#pragma once
// A stand-in bench for the gain-control report forms: it records what the
// data-entry form and the parts tell it, and the order of the unloads.
#include "reports2/DataEntryForm.h"
#include "trainers/gaincontrol/forms/report/GainControlReport.h"
#include "trainers/gaincontrol/model/ReportRecord.h"

#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gcfixture {

struct StandInBench : lab::reports2::ReportBench {
    std::vector<std::string> calls;
    bool visible = true;
    std::array<bool, 12> buttonEnabled{true, true, true, true, true, true, true, true, true, true, true, true};
    std::array<int, 12> lamp{};
    bool viewButtons = false;
    void setTableButtonEnabled(int t, bool e) override
    {
        buttonEnabled.at(std::size_t(t)) = e;
        calls.push_back("Command(" + std::to_string(t) + ")" + (e ? "+" : "-"));
    }
    void setTableLamp(int t, int color) override
    {
        lamp.at(std::size_t(t)) = color;
        calls.push_back("Check1(" + std::to_string(t) + ")=" + std::to_string(color));
    }
    void showViewButtons() override
    {
        viewButtons = true;
        calls.push_back("view");
    }
    void showBench() override
    {
        visible = true;
        calls.push_back("bench");
    }
    void hideBench() override
    {
        visible = false;
        calls.push_back("hide");
    }
};

// The report forms over a fresh state, with the program's side of the way
// back to registration recorded.
struct ReportFixture : ::testing::Test {
    gaincontrol::ReportState state;
    StandInBench bench;
    lab::MessageBoxRecorder boxes;
    std::vector<std::string> registration;
    std::unique_ptr<gaincontrol::GainControlReport> report;

    lab::ReportPartServices services()
    {
        lab::ReportPartServices s;
        s.returnToRegistration = [this] { registration.push_back("bench unloaded, registration shown"); };
        return s;
    }
    void SetUp() override { report = std::make_unique<gaincontrol::GainControlReport>(bench, state, services()); }
    void TearDown() override { report.reset(); }
};

}  // namespace gcfixture
