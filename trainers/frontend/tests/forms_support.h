#pragma once
// Helpers of the forms tests: the student's mouse and keyboard.
#include "platform/testsupport/InputEvents.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace frontend::formtest {

using lab::testinput::typeKeys;

// A left click in the middle of a widget that must exist.
inline void clickWidget(QWidget* w) {
    ASSERT_NE(w, nullptr);
    lab::testinput::clickMiddle(w);
}

}  // namespace frontend::formtest
