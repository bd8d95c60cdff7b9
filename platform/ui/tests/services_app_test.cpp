#include "platform/ui/App.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/tests/services_test_support.h"

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

}  // namespace
