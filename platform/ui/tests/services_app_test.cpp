#include "platform/ui/App.h"
#include "platform/ui/LabForm.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/tests/services_test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QFont>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// initApplication renames the shared test application; put the names back.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        name_ = QCoreApplication::applicationName();
        title_ = QGuiApplication::applicationDisplayName();
    }
    void TearDown() override {
        QCoreApplication::setApplicationName(name_);
        QGuiApplication::setApplicationDisplayName(title_);
        lab::setDefaultMessageTitle(QString());
    }
    QString name_, title_;
};

TEST_F(AppTest, ProgramNameAndTitleReachMessageBoxesAndFolders) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    lab::testing::ScopedEnv env("XDG_DATA_HOME", tmp.path().toUtf8());
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);

    lab::initApplication(*app, "frontend", QStringLiteral("Исследование входных цепей радиоприёмника"));

    EXPECT_EQ(lab::defaultMessageTitle(), QStringLiteral("Исследование входных цепей радиоприёмника"));
    // Qt appends a display name to every window title; none is set, so
    // captions such as "Этап 1" stand as they are.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Исследование входных цепей радиоприёмника"));
    // Qt's own dialog buttons speak Russian in every program.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    lab::MessageBoxRecorder boxes;
    lab::MsgBox(QStringLiteral("Проверка"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Исследование входных цепей радиоприёмника"));
    EXPECT_EQ(lab::picturesDir(), tmp.path() + QStringLiteral("/radio-trainers/frontend/Рисунки"));
}

TEST_F(AppTest, OldFormFontsAreMappedToInstalledOnes) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const char* families[] = {"MS Sans Serif", "Times New Roman", "Courier"};
    for (const char* family : families) QFont::removeSubstitutions(QString::fromLatin1(family));
    lab::initApplication(*app, "frontend", "t");
    for (const char* family : families)
        EXPECT_FALSE(QFont::substitutes(QString::fromLatin1(family)).isEmpty()) << family;
}

// --version and --help are answered without a window; anything else starts
// the program.
TEST(CommandLine, VersionAndHelpAreAnsweredOtherArgumentsStartTheProgram) {
    const lab::ProgramInfo info{QStringLiteral("tracking"), QStringLiteral("Сопряжение настроек контуров"),
                                QStringLiteral("Расчёт сопряжения контуров."), false, true};
    const auto answer = [&](std::vector<const char*> args) {
        args.insert(args.begin(), "tracking");
        return lab::commandLineAnswer(int(args.size()), const_cast<char**>(args.data()), info);
    };
    EXPECT_EQ(answer({"--version"}), QStringLiteral("tracking ") + lab::suiteVersion() + QStringLiteral("\n"));
    EXPECT_EQ(answer({"-style", "fusion", "--version"}), answer({"--version"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(lab::suiteVersion()).hasMatch());
    const QString help = answer({"--help"});
    EXPECT_TRUE(help.startsWith(QStringLiteral("tracking ") + lab::suiteVersion() +
                                QStringLiteral(": Сопряжение настроек контуров\nРасчёт сопряжения контуров.\n")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(lab::userDataDirFor(QStringLiteral("tracking")) + QStringLiteral("/Рисунки\n")));
    EXPECT_FALSE(help.contains(QStringLiteral("Отчеты")));  // it writes no reports
    EXPECT_EQ(answer({"-h"}), help);
    EXPECT_TRUE(answer({}).isEmpty());
    EXPECT_TRUE(answer({"-platform", "offscreen"}).isEmpty());
}

// A handler that throws: the event is dropped, one "Ошибка!" box says so in
// Russian, the entries keep what the student typed and the window goes on
// taking clicks.
class Throwing : public lab::LabForm {
public:
    Throwing() {
        setClientSizeTwips(4500, 3000);
        entry = new lab::TextCell(QStringLiteral("Text1"), client());
        lab::setTwipsGeometry(entry, 150, 150, 1500, 285);
        calc = new QPushButton(QStringLiteral("Расчёт"), client());
        lab::setTwipsGeometry(calc, 150, 600, 1500, 400);
        connect(calc, &QPushButton::clicked, this, [this] {
            ++clicks;
            if (failure == 1) (void)lab::cint(1e12);  // overflow of the old integer
            if (failure == 2) throw std::runtime_error("no such table");
        });
    }
    lab::TextCell* entry;
    QPushButton* calc;
    int failure = 1;
    int clicks = 0;
};

void clickThroughApplication(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    lab::Application::deliverGuarded(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    lab::Application::deliverGuarded(w, &release);
}

TEST(Application, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    // The exception unwinds through QApplication::notify, which is not
    // exception-safe: the copy of the mouse event it made for the receiver,
    // and what hangs on it, is lost.  Under the leak checker that loss is
    // Qt's, not a fault of ours.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler qtLosesTheEventCopy;
#endif
    lab::MessageBoxRecorder boxes;
    Throwing form;
    form.show();
    form.entry->setText(QStringLiteral("12,5"));

    clickThroughApplication(form.calc);
    clickThroughApplication(form.calc);  // again before the box came up: still one box
    EXPECT_EQ(form.clicks, 2);
    EXPECT_EQ(boxes.count(), 0);  // not from inside the handler
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    const lab::OverflowError overflow("x");
    EXPECT_EQ(boxes.last().text, lab::Application::errorText(&overflow));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("введённые данные сохранены")));
    EXPECT_EQ(form.entry->text(), QStringLiteral("12,5"));

    form.failure = 2;
    clickThroughApplication(form.calc);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, lab::Application::errorText(nullptr));
    EXPECT_NE(boxes.last().text, boxes.messages()[0].text);

    form.failure = 0;
    clickThroughApplication(form.calc);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.clicks, 4);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(form.calc->isDown());
    EXPECT_EQ(form.entry->text(), QStringLiteral("12,5"));
}

}  // namespace

namespace boxowner {

// A box is owned by the form whose event raised it, even when another
// window is active, and has no owner when that form is gone from view.
TEST(MessageBoxOwner, TheFormThatRaisesIt)
{
    lab::LabForm bench, other;
    bench.setObjectName(QStringLiteral("bench"));
    bench.setWindowFlag(Qt::Tool, true);  // a tool window, as a bench may be
    bench.show();
    other.show();
    other.activateWindow();
    EXPECT_EQ(lab::messageBoxOwner(), nullptr);
    {
        lab::RaisingForm raising(&bench);
        EXPECT_EQ(lab::messageBoxOwner(), &bench);
        {
            lab::RaisingForm inner(&other);
            EXPECT_EQ(lab::messageBoxOwner(), &other);
            other.hide();
            EXPECT_EQ(lab::messageBoxOwner(), &bench);  // the innermost shown form
        }
        // The real box: its parent is the raising form.
        QWidget* parent = reinterpret_cast<QWidget*>(1);
        QTimer::singleShot(0, [&parent] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                    parent = b->parentWidget();
                    b->close();
                }
        });
        const lab::MessageBoxHandler saved = lab::setMessageBoxHandler({});
        EXPECT_EQ(lab::MsgBox(QStringLiteral("Сообщение")), lab::MsgResult::OK);
        lab::setMessageBoxHandler(saved);
        EXPECT_EQ(parent, &bench);
        bench.hide();
        EXPECT_EQ(lab::messageBoxOwner(), nullptr);
    }
}

}  // namespace boxowner
