#include "platform/ui/UserFolders.h"
#include "platform/ui/tests/services_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using lab::testing::ScopedEnv;

struct DataDirCase {
    const char* label;
    std::optional<QByteArray> xdg;  // XDG_DATA_HOME
    bool underHome;                 // expected below ~/.local/share
};

TEST(UserFoldersTest, DataDirFollowsXdgDataHomeOnlyWhenAbsolute) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray absolute = tmp.path().toUtf8();
    const DataDirCase cases[] = {
        {"absolute", absolute, false},
        {"unset", std::nullopt, true},
        {"empty", QByteArray(""), true},
        {"relative", QByteArray("relative/share"), true},
    };
    for (const auto& c : cases) {
        ScopedEnv env("XDG_DATA_HOME", c.xdg);
        const QString base = c.underHome ? QDir::homePath() + "/.local/share" : tmp.path();
        EXPECT_EQ(lab::userDataDirFor("frontend"), QDir::cleanPath(base + "/radio-trainers/frontend")) << c.label;
    }
}

TEST(UserFoldersTest, FoldersAreCreatedPerProgramOnDemand) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedEnv env("XDG_DATA_HOME", (tmp.path() + "/deep/share").toUtf8());
    const QString program = QCoreApplication::applicationName();
    ASSERT_FALSE(program.isEmpty());

    const QString data = lab::userDataDir();
    EXPECT_EQ(data, tmp.path() + "/deep/share/radio-trainers/" + program);
    EXPECT_TRUE(QFileInfo(data).isDir());

    const QString reports = lab::reportsDir();
    const QString pictures = lab::picturesDir();
    EXPECT_EQ(reports, data + QStringLiteral("/Отчеты"));
    EXPECT_EQ(pictures, data + QStringLiteral("/Рисунки"));
    EXPECT_TRUE(QFileInfo(reports).isDir());
    EXPECT_TRUE(QFileInfo(pictures).isDir());
}

TEST(UserFoldersTest, PathIsReturnedEvenWhenTheFolderCannotBeMade) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A file where the folder chain should go.
    QFile blocker(tmp.path() + "/share");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnv env("XDG_DATA_HOME", blocker.fileName().toUtf8());

    const QString pictures = lab::picturesDir();
    EXPECT_TRUE(pictures.startsWith(blocker.fileName() + "/radio-trainers/"));
    EXPECT_FALSE(QFileInfo(pictures).isDir());
}

}  // namespace
