// With a Qt application running, the libraries' parameter errors come up
// as plain message boxes.

#include "sound/tests/LoadedLibraryTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// What a box showed, copied while it was open. The defaults differ from what the test expects, so
// a call that opens no box fails it.
struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    int buttons = 0;
    bool ok = false;
};

// Runs `call`, reading and closing the modal box it opens.
Seen boxShownBy(const std::function<void()>& call) {
    Seen seen;
    QTimer timer;
    // The call blocks inside the box's own event loop, so a repeating timer does the reading from
    // there.
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet; the next tick looks again.
        if (box == nullptr) {
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.ok = box->button(QMessageBox::Ok) != nullptr;
        // Everything is copied by now, because the click ends the box's loop and the box is then
        // destroyed.
        timer.stop();
        box->button(QMessageBox::Ok)->click();
    });
    // Started before the call, which returns only once the box is closed.
    timer.start();
    call();
    return seen;
}

TEST(ParameterMessageBox, ShowsTheTextAndCaptionWithoutIconAndWithOk) {
    // Set before either library is used, so no call opens a sound device.
    setenv("LAB_SOUND", "off", 1);
    soundtest::LoadedLibrary tone(TONESYNTH_PATH);
    soundtest::LoadedLibrary beep(BEEPTONE_PATH);
    ASSERT_TRUE(tone.loaded());
    ASSERT_TRUE(beep.loaded());
    auto* toneSN = tone.function<int(double, double, double, double)>("SN");
    auto* BP = tone.function<int(double, double)>("BP");
    auto* beepSN = beep.function<int(double, double, double)>("SN");

    struct Case {
        std::function<void()> call;
        const char* title;
        const char* text;
    };
    // Each call breaks one rule: volume 2000 is above 1000, centre 20 is below 60, frequency -1 is
    // not positive. The beep's ratio of 5 matters, since one below 0.5 would replace the frequency
    // and no box would come.
    const Case cases[] = {
        {[&] { toneSN(1000.0, 5.0, 2000.0, 0.0); }, "Ошибка в параметре функции SN()",
         "Введен неверный параметр громкости. Допустимый диапазон (0 - 1000)."},
        {[&] { BP(20.0, 100.0); }, "Error!",
         "Введена недопустимая центральная частота фильтра. Допустимый диапазон 60 - 8000."},
        {[&] { beepSN(-1.0, 5.0, 100.0); }, "Ошибка в параметре функции SN()",
         "Введен неверный параметр частоты. Частота должна быть больше 0."},
    };
    for (const auto& c : cases) {
        // Standard error is where the message goes when no box can be shown, so the text must be
        // absent there.
        testing::internal::CaptureStderr();
        const Seen seen = boxShownBy(c.call);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find(c.text), std::string::npos)
            << "shown in a box, not written out";
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.ok);
    }
    // The refused calls return before any synthesis, so the buffer is still as it was at load.
    for (const auto s : tone.buffer()) {
        ASSERT_EQ(s, 0);
    }
}

}  // namespace
