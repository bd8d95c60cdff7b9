// The title form, the about box and the shell's menu commands.
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "shell/ui/FrmAbout.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/ShellMenus.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace lab {
namespace {

// Builds the title form and the about box from a Shell with known texts, works their menu actions
// and buttons by object name, and reads back captions, positions, window flags and recorded
// messages. The Shell made here counts calls of endProgram in the caller's variable, so a test can
// see the program's end and still run on; that variable must outlive the Shell. Literature text,
// exit question and help are checked through free functions. Forms sit in holders that build them
// from a factory, so the Shell has to be filled before a form is asked for.
Shell testShell(int* ended) {
    Shell s;
    s.texts.trainerTitle = QStringLiteral("Исследование входных цепей радиоприёмника");
    s.texts.literatureTitleForm = QStringLiteral("2. Лабораторная работа 'Входные цепи'");
    s.texts.literatureBench = QStringLiteral("2. Лабораторная работа 'Входные цепи РПрУ'");
    s.texts.exitQuestion = QStringLiteral("Выйти?");
    s.texts.helpPage = QStringLiteral("нет-такой-страницы.htm");
    // Pictures that do not exist: the forms show empty boxes.
    s.texts.titlePicture = QStringLiteral("missing/bench.svg");
    s.texts.aboutPicture = QStringLiteral("missing/about.svg");
    s.texts.buildingPicture = QStringLiteral("missing/building.svg");
    s.texts.emblemPicture = QStringLiteral("missing/emblem.svg");
    s.endProgram = [ended] { ++*ended; };
    return s;
}

// The item passed in becomes the third line, and the first two do not depend on it. The lines are
// separated by CR LF, which is why the text is split on both characters.
TEST(ShellLiterature, ThreeLinesDifferingOnlyInTheSecondItem) {
    const QString title = literatureText(QStringLiteral("2. Лабораторная работа 'Входные цепи'"));
    const QString bench = literatureText(QStringLiteral("2. Лабораторная работа 'Входные цепи РПрУ'"));
    const QStringList a = title.split(QStringLiteral("\r\n"));
    const QStringList b = bench.split(QStringLiteral("\r\n"));
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(a[0], QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:"));
    EXPECT_TRUE(a[1].startsWith(QStringLiteral("1. ")));
    // Start and end of the item are checked, not its middle. The blank at the end belongs to the
    // text.
    EXPECT_TRUE(a[1].endsWith(QStringLiteral(" Конспект лекций по дисциплине РПрУ. Часть 1 ")));
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[1], b[1]);
    EXPECT_EQ(a[2], QStringLiteral("2. Лабораторная работа 'Входные цепи'"));
    EXPECT_EQ(b[2], QStringLiteral("2. Лабораторная работа 'Входные цепи РПрУ'"));
}

TEST(ShellLiterature, AProgramsOwnFirstItemReplacesTheSuites) {
    lab::ShellTexts t;
    // A first item set in the texts takes the second line; left empty, as in a default ShellTexts,
    // it gives the same result as the overload without texts.
    t.literatureItem1 = QStringLiteral("1. Конспект лекций по дисциплине РПрУ. Часть 1 ");
    const QStringList a = literatureText(t, QStringLiteral("2. Вторая")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[1], QStringLiteral("1. Конспект лекций по дисциплине РПрУ. Часть 1 "));
    EXPECT_EQ(a[2], QStringLiteral("2. Вторая"));
    // Without one, the suite's item.
    EXPECT_EQ(literatureText(lab::ShellTexts{}, QStringLiteral("x")), literatureText(QStringLiteral("x")));
}

class TitleForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The holder's factory reads shell, so the texts must be in place before get() asks for
        // the form.
        shell = testShell(&ended);
        form = title.get();
        form->show();
    }
    void TearDown() override {
        // The pointer is null if the form has been deleted meanwhile. Events still pending are
        // handled here, while the shell and the counter exist.
        if (form) form->unload();
        QApplication::processEvents();
    }
    QAction* menu(const char* name) { return form->findChild<QAction*>(QString::fromUtf8(name)); }

    int ended = 0;
    Shell shell;
    // Declared after shell, so the holder is destroyed first and the form does not outlive the
    // texts it was built from.
    FormHolder<FrmBegin> title{[this] { return new FrmBegin(shell); }};
    QPointer<FrmBegin> form;
};

TEST_F(TitleForm, MenuBarHasExitLiteratureAboutInOrder) {
    const QList<QAction*> actions = form->menuBar()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("mnuВых"));
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Выход"));
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("mnuЛит"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Литература"));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("MnuAbout"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("О программе"));
}

TEST_F(TitleForm, ShowsTheTrainersTitleAndNextAtTheirPlaces) {
    auto* l1 = form->findChild<LabLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->caption(), shell.texts.trainerTitle);
    EXPECT_EQ(twipsGeometry(l1), QRect(570, 4320, 8640, 930));
    auto* l3 = form->findChild<LabLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(l3, nullptr);
    EXPECT_EQ(l3->caption(), QStringLiteral(" Электронная версия (тренажёр) физической лабораторной работы"));
    auto* next = form->findChild<QPushButton*>(QStringLiteral("CmdДальше"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("Дальше"));
    // Positions are in twips, 1440 to the inch, so the left edge at 7920 is 5.5 inches in. The
    // right edge is at 7920 + 975 = 8895.
    EXPECT_EQ(twipsGeometry(next), QRect(7920, 7560, 975, 390));
    // Every control fits inside the client area.
    const QRect client = form->client()->rect();
    // Only direct children are compared, because geometry() is relative to the parent; a nested
    // widget's rectangle would be in other coordinates than the client's.
    for (QWidget* w : form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
}

// A title too long for its two lines is set a little smaller and shown
// whole; a short one keeps its 18 points.
TEST(TitleFormTitle, ALongTitleFitsItsLabelAShortOneKeepsItsSize) {
    int ended = 0;
    for (const QString& title : {QStringLiteral("ДЕТЕКТОРЫ"),
                                 QStringLiteral("ИССЛЕДОВАНИЕ ЭФФЕКТИВНОЙ ИЗБИРАТЕЛЬНОСТИ СУПЕРГЕТЕРОДИННОГО РПрУ "
                                                "С ДВОЙНЫМ ПРЕОБРАЗОВАНИЕМ ЧАСТОТЫ")}) {
        Shell shell = testShell(&ended);
        shell.texts.trainerTitle = title;
        FormHolder<FrmBegin> holder([&] { return new FrmBegin(shell); });
        auto* l1 = holder.get()->findChild<LabLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(l1, nullptr);
        // The height the wrapped text needs at the label's width must not exceed the label's
        // height. The next check holds the rectangle fixed, so a long title can fit only through a
        // smaller font, not a larger label.
        EXPECT_LE(l1->heightForWidth(l1->width()), l1->height()) << title.toStdString();
        EXPECT_EQ(twipsGeometry(l1), QRect(570, 4320, 8640, 930));
        // The limit of 20 characters merely tells the two titles apart: the short one has 9 and
        // must keep 18 points.
        if (title.size() < 20) EXPECT_EQ(l1->font().pointSizeF(), 18);
        else EXPECT_LT(l1->font().pointSizeF(), 18);
    }
}

// Leaving from the title form asks nothing, in contrast to exitFromBench(), which puts a question
// outside review.
TEST_F(TitleForm, ExitEndsAtOnceWithoutAQuestion) {
    MessageBoxRecorder boxes;
    menu("mnuВых")->trigger();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(TitleForm, LiteratureNamesTheTitleFormsItem) {
    MessageBoxRecorder boxes;
    menu("mnuЛит")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Литература"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OK);
    // The title form and the bench have different second items in the test texts, so using the
    // wrong one would show here.
    EXPECT_EQ(boxes.last().text, literatureText(shell.texts.literatureTitleForm));
}

TEST_F(TitleForm, NextUnloadsTheTitleFormBeforeOpeningWhatFollows) {
    int opened = 0;
    bool titleGoneFirst = false;
    // The state is sampled inside the callback, at the moment the next window would open. The form
    // must still exist then, but be unloaded and hidden; a check after click() could not tell the
    // order.
    form->onNext = [&] {
        ++opened;
        titleGoneFirst = form && form->isUnloaded() && !form->isVisible();
    };
    form->findChild<QPushButton*>(QStringLiteral("CmdДальше"))->click();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(titleGoneFirst);
    EXPECT_EQ(ended, 0);
}

TEST_F(TitleForm, AboutIsModalAndReturnsWhenClosed) {
    bool sawAbout = false;
    // The timer is set before the menu action, because trigger() does not return while the modal
    // box is open. It fires in the box's own event loop, makes the checks and closes the box,
    // which lets trigger() return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* about = qobject_cast<FrmAbout*>(w); about && about->isVisible()) {
                sawAbout = about->isShownModal();
                auto* l1 = about->findChild<LabLabel*>(QStringLiteral("Label1"));
                // A failed EXPECT lets the lambda go on to close(). An ASSERT would return early
                // and leave the box open with the test waiting.
                EXPECT_NE(l1, nullptr);
                if (l1) { EXPECT_EQ(l1->caption(), shell.texts.trainerTitle); }
                EXPECT_EQ(about->windowTitle(), QStringLiteral("О программе"));
                for (QWidget* c : about->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    EXPECT_TRUE(about->client()->rect().contains(c->geometry())) << c->objectName().toStdString();
                about->close();
            }
    });
    menu("MnuAbout")->trigger();
    EXPECT_TRUE(sawAbout);
    QApplication::processEvents();
    // The box may still be listed among the top-level widgets after closing; what counts is that
    // it is no longer visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<FrmAbout*>(w)) { EXPECT_FALSE(about->isVisible()); }
}

// The trainer's title reaches over the lower edge of the suite's bordered
// title; the border stays drawn along its whole length.
TEST(AboutBox, TitleBorderStaysWholeUnderTheTrainersTitle) {
    int ended = 0;
    const Shell shell = testShell(&ended);
    FormHolder<FrmAbout> holder([&] { return new FrmAbout(shell.texts); });
    QPointer<FrmAbout> about = holder.get();
    about->show();
    QApplication::processEvents();
    auto* l2 = about->findChild<LabLabel*>(QStringLiteral("Label2"));
    auto* l1 = about->findChild<LabLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(l2, nullptr);
    ASSERT_NE(l1, nullptr);
    const QRect border = l2->geometry();
    // Without this overlap the test would prove nothing: the trainer's title has to cover the
    // middle of the lower border.
    ASSERT_TRUE(l1->geometry().contains(QPoint(border.center().x(), border.bottom())));
    const QImage shot = about->client()->grab().toImage();
    // The picture is in device pixels and the geometry in logical ones, so coordinates are
    // multiplied by this ratio before a pixel is read.
    const qreal dpr = shot.devicePixelRatio();
    int dark = 0, seen = 0;
    // The four pixels at either end are left out. For the other columns the bottom row and the one
    // above it are tried, and one dark pixel in either counts the column as drawn.
    for (int x = border.left() + 4; x <= border.right() - 4; ++x, ++seen) {
        bool found = false;
        for (int dy = -1; dy <= 0 && !found; ++dy)
            found = qGray(shot.pixel(int(x * dpr), int((border.bottom() + dy) * dpr))) < 96;
        dark += found;
    }
    // More than nine tenths must be dark: of 300 columns, at least 271.
    EXPECT_GT(dark, seen * 9 / 10) << dark << " of " << seen << " pixels of the lower border drawn";
    about->unload();
    QApplication::processEvents();
}

// The title form and the about box: a fixed single border with only the
// close box; neither can be stretched past the size they are given.
TEST(ShellWindows, TitleFormAndAboutBoxKeepTheirSizeAndOnlyACloseBox) {
    int ended = 0;
    const Shell shell = testShell(&ended);
    FormHolder<FrmBegin> title([&] { return new FrmBegin(shell); });
    FormHolder<FrmAbout> about([&] { return new FrmAbout(shell.texts); });
    // The casts give both pointers their common base type, which the braced list needs in order to
    // have one element type.
    for (LabForm* f : {static_cast<LabForm*>(title.get()), static_cast<LabForm*>(about.get())}) {
        SCOPED_TRACE(f->objectName().toStdString());
        f->show();
        QApplication::processEvents();
        const Qt::WindowFlags w = f->windowFlags();
        // CustomizeWindowHint switches off the default title bar buttons, so those present are the
        // ones asked for by flag.
        EXPECT_TRUE(w.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(w.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(w.testFlag(Qt::WindowCloseButtonHint));
        // Equal minimum and maximum make the size fixed: the larger size requested below is cut
        // back to the maximum, and the form stays as it was.
        const QSize given = f->size();
        EXPECT_EQ(f->minimumSize(), given);
        EXPECT_EQ(f->maximumSize(), given);
        f->resize(given + QSize(400, 300));
        QApplication::processEvents();
        EXPECT_EQ(f->size(), given);
        EXPECT_TRUE(f->client()->geometry().bottom() < given.height());
    }
    EXPECT_EQ(title.peek()->clientSizeTwips(), QSize(9645, 9570));
    EXPECT_EQ(about.peek()->clientSizeTwips(), QSize(6105, 2340));
}

TEST(ShellExit, QuestionOnlyOutsideReviewAndOnlyYesEnds) {
    struct Case {
        short review;
        MsgResult answer;
        int boxes;
        bool ended;
    };
    // Review mode 1 alone skips the question and ends the program, even though the prepared answer
    // is No. Modes 0 and 2 ask, and then the answer decides.
    const Case cases[] = {
        {0, MsgResult::Yes, 1, true}, {0, MsgResult::No, 1, false}, {2, MsgResult::No, 1, false},
        {1, MsgResult::No, 0, true},
    };
    for (const Case& c : cases) {
        int ended = 0;
        const Shell shell = testShell(&ended);
        MessageBoxRecorder boxes;
        boxes.answer(c.answer);
        // The return value and the endProgram counter have to agree: true goes with exactly one
        // call, false with none.
        EXPECT_EQ(exitFromBench(nullptr, shell, c.review), c.ended) << c.review;
        EXPECT_EQ(ended, c.ended ? 1 : 0) << c.review;
        ASSERT_EQ(boxes.count(), c.boxes) << c.review;
        if (c.boxes) {
            EXPECT_EQ(boxes.last().text, shell.texts.exitQuestion);
            EXPECT_EQ(boxes.last().title, QStringLiteral("Выход из программы"));
            EXPECT_EQ(boxes.last().buttons, MsgButtons::YesNo);
            EXPECT_EQ(boxes.last().icon, MsgIcon::None);
        }
    }
}

// The help page named in the test texts does not exist. That gives one message, no help window
// under that name, and a program that goes on running.
TEST(ShellHelp, AMissingPageIsAMessageNotAWindow) {
    int ended = 0;
    const Shell shell = testShell(&ended);
    MessageBoxRecorder boxes;
    showHelp(shell.texts);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(findHelpWindow(shell.texts.helpPage), nullptr);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace lab
