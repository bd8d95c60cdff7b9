#pragma once
// Helpers of the forms tests: the student's mouse and keyboard, printer
// dialogs that are cancelled.
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/PrintService.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace frontend::formtest {

using lab::testinput::typeKeys;

// A left click in the middle of a widget that must exist.
inline void clickWidget(QWidget* w) {
    ASSERT_NE(w, nullptr);
    lab::testinput::clickMiddle(w);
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
