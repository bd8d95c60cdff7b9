#pragma once
// The bench form on a fixed random stream, with its message boxes recorded
// and its pictures in a folder of the test's own.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "trainers/interfsim/forms/FormResearch.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace interfsim::formtest {

class BenchFixture : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void open()
    {
        form.reset();
        shell = {shellTexts(), [this] { ++ends; }};
        form = std::make_unique<FormResearch>(random, shell, Student{"Иванов", "Иван", "Иванович", "РТ-11"},
                                              folder.path() + QStringLiteral("/РТ-11/Иванов"));
        form->load();
        form->show();
    }
    // The student types a value over the box's text, key by key.
    void type(int box, const QString& text)
    {
        lab::TextCell* t = form->Text[std::size_t(box)];
        t->selectAll();
        lab::testinput::typeKeys(t, text);
    }
    void scroll(int bar, int value) { form->HScroll[std::size_t(bar)]->setValue(value); }
    QString text(int box) const { return form->Text[std::size_t(box)]->text(); }
    double value(int box) const { return lab::vbVal(text(box).toStdString()); }

    lab::SeededRandom random{20261231};
    lab::MessageBoxRecorder boxes;
    QTemporaryDir folder;
    lab::Shell shell;
    int ends = 0;
    std::unique_ptr<FormResearch> form;
};

}  // namespace interfsim::formtest
