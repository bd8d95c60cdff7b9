// Qt's own texts of the saved-report dialog come out in Russian once the
// translation is installed, and a second install changes nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "platform/ui/QtTranslations.h"

namespace {

struct QtText {
    const char* context;
    const char* source;
    const char* russian;
};

TEST(QtRussianTexts, FileDialogTextsAreRussian)
{
    ASSERT_TRUE(lab::installQtRussianTexts(*QCoreApplication::instance()));
    const QtText texts[] = {
        {"QFileDialog", "Look in:", "Перейти к:"},
        {"QFileDialog", "&Open", "&Открыть"},
        {"QPlatformTheme", "Cancel", "Отмена"},
        {"QFileSystemModel", "Name", "Имя"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(t.russian)) << t.source;
}

TEST(QtRussianTexts, SecondInstallKeepsOneTranslator)
{
    ASSERT_TRUE(lab::installQtRussianTexts(*QCoreApplication::instance()));
    ASSERT_TRUE(lab::installQtRussianTexts(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>(QStringLiteral("QtRussianTexts")).size(), 1);
}

}  // namespace
