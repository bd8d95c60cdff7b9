#pragma once
// The main window loaded and shown over a fresh state, its message boxes
// recorded; help windows it opened are closed after each test.
#include "platform/ui/CheckOption.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "trainers/spurfinder/forms/Form2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace spurtest {

struct Form2Window : testing::Test {
    spurfinder::SpurState state;
    bool ended = false;  // the program's end was asked for
    lab::Shell shell{spurfinder::shellTexts(), [this] { ended = true; }};
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<spurfinder::Form2> form;

    void SetUp() override
    {
        form = std::make_unique<spurfinder::Form2>(state, shell);
        state.DecimalSeparator = '.';
        form->load();
        form->show();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<lab::HelpWindow*>(w)) delete w;
    }

    // The conversion type and the limits n, m entered, then the nomogram drawn.
    void nomogram(int type, const char* n, const char* m)
    {
        form->Option1[std::size_t(type)]->setValue(true);
        form->Text1->setText(QStringLiteral("2"));  // a change that enables the nomogram
        form->Text1->setText(QString::fromUtf8(n));
        form->Text3->setText(QString::fromUtf8(m));
        form->Command1->click();
    }
};

}  // namespace spurtest
