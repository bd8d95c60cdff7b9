#pragma once
// Helpers of the forms tests: the student's mouse and keyboard, printer
// dialogs that are cancelled.
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/PrintService.h"
#include "trainers/frontend/model/InputCircuitBench.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace frontend::formtest {

using lab::testinput::typeKeys;

// A left click in the middle of a widget that must exist.
inline void clickWidget(QWidget* w) {
    ASSERT_NE(w, nullptr);
    lab::testinput::clickMiddle(w);
}

// Switch pictures and schematic fragments per position, as printed on the bench.
struct SwitchPictures {
    int sw;
    std::vector<int> pictures;
    std::vector<std::vector<int>> fragments;
};
inline const std::vector<SwitchPictures> kSwitches = {
    {1, {27, 28}, {{2}, {3}}},
    {2, {30, 32}, {{4}, {5}}},
    {3, {33, 34}, {{6}, {7}}},
    {4, {41, 42, 43}, {{12, 15, 19}, {13, 16, 20}, {14, 17, 18}}},
    {5, {35, 36}, {{10}, {11}}},
    {6, {37, 38}, {{8}, {9}}},
    {7, {40, 39, 29}, {{21}, {22}, {23}}},
};

// Clicks the picture switch sw shows on the bench form until it is at position p.
inline void setSwitch(const QWidget* form, const InputCircuitBench& bench, int sw, int p) {
    for (int guard = 0; guard < 3 && bench.Position(sw) != p; ++guard) {
        const SwitchPictures& s = kSwitches[size_t(sw - 1)];
        const int shown = s.pictures[size_t(bench.Position(sw) - 1)];
        clickWidget(form->findChild<QWidget*>(QStringLiteral("Picture%1").arg(shown)));
    }
    ASSERT_EQ(bench.Position(sw), p) << "SA" << sw;
}

// The printer dialogs, both cancelled; counts the printer questions.
class CancelledPrintDialogs : public lab::PrintDialogs {
public:
    int printerAsked = 0;
    bool choosePrinter(QPrinter&, QWidget*) override {
        ++printerAsked;
        return false;
    }
    bool setUpPage(QPrinter&, QWidget*) override { return false; }
};

}  // namespace frontend::formtest
