/*
 * Checks where a user's data folder lies, that it is created on demand, and how a folder that
 * cannot take a file is explained. The path rules are tried twice: through functions that take the
 * home and the data directory as arguments, and through ones that read the real environment, which
 * the tests override with local ScopedEnv objects. The creation tests work under a temporary
 * directory set as XDG_DATA_HOME. The last test builds obstacles on disk and drops root's file
 * rights around each call, since permission bits do not stop root.
 */
#include "platform/ui/UserFolders.h"
#include "platform/ui/tests/services_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QFile>

#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

using lab::testing::ScopedEnv;

struct DataDirCase {
    const char* label;
    // std::nullopt stands for an unset variable, an empty array for one that is set but empty;
    // both must lead to the home folder.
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
        // The fallback is built from Qt's idea of the home, so these rows compare lab's answer
        // with an independent one.
        const QString base = c.underHome ? QDir::homePath() + "/.local/share" : tmp.path();
        EXPECT_EQ(lab::userDataDirFor("frontend"), QDir::cleanPath(base + "/radio-trainers/frontend")) << c.label;
    }
}

// The home is HOME when it is absolute, else the password database's;
// never the file-system root by default.
TEST(UserFoldersTest, HomeComesFromHomeOrThePasswordDatabase) {
    // Both candidates are passed in as plain strings, so the rows do not depend on the account
    // running the test. The second row also fixes that a trailing slash is dropped.
    const struct {
        const char* home;
        const char* passwd;
        const char* expected;
    } cases[] = {
        {"/home/ivanov", "/home/other", "/home/ivanov"},
        {"/home/ivanov/", "", "/home/ivanov"},
        {"", "/home/ivanov", "/home/ivanov"},
        {"relative/home", "/home/ivanov", "/home/ivanov"},
        {"", "", ""},
        {"", "relative", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::homeDirFrom(c.home, c.passwd), QString(c.expected)) << c.home << " | " << c.passwd;

    // An absolute XDG_DATA_HOME would win over the home, and the data path checked below would
    // then say nothing about the password database.
    ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv noHome("HOME", std::nullopt);
    const passwd* entry = ::getpwuid(::geteuid());
    // The entry may be null for an account without a record, and a relative directory is refused,
    // so both give an empty home. The path is copied into a QString here because pw_dir points to
    // storage that a later getpwuid call may overwrite.
    const QString expected = entry && entry->pw_dir && *entry->pw_dir == '/' ? QDir::cleanPath(entry->pw_dir) : QString();
    EXPECT_EQ(lab::userHomeDir(), expected);
    const QString data = lab::userDataDirFor("frontend");
    EXPECT_EQ(data, expected.isEmpty() ? QString() : expected + "/.local/share/radio-trainers/frontend");
    // Joining an empty home to the suffix would give "/.local/share/...", a folder at the
    // file-system root.
    EXPECT_FALSE(data.startsWith("/.local")) << data.toStdString();
}

// Without a home and without an absolute XDG_DATA_HOME there is no
// per-user folder at all: an empty path, never one at the root or beside
// the working folder.
TEST(UserFoldersTest, NoHomeGivesNoFolder) {
    // No environment is touched here: userDataDirIn gets both values as arguments. The first two
    // rows show that an absolute data directory is enough, with or without a home.
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "", "/data/radio-trainers/p"},
        {"/data", "/home/a", "/data/radio-trainers/p"},
        {"", "/home/a", "/home/a/.local/share/radio-trainers/p"},
        {"rel/data", "/home/a", "/home/a/.local/share/radio-trainers/p"},  // a relative one is ignored
        {"", "", ""},
        {"rel/data", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::userDataDirIn(c.xdg, c.home, "p"), QString(c.expected)) << c.xdg << " | " << c.home;
}

TEST(UserFoldersTest, FoldersAreCreatedPerProgramOnDemand) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Neither "deep" nor "share" exists yet, so the whole chain has to be made.
    ScopedEnv env("XDG_DATA_HOME", (tmp.path() + "/deep/share").toUtf8());
    // userDataDir() takes no program name; the expected path relies on the application name, which
    // therefore must not be empty.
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
    // Opening for writing is what creates the file. A regular file in the path stops the creation
    // of folders below it for root too, which a permission bit would not.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnv env("XDG_DATA_HOME", blocker.fileName().toUtf8());

    const QString pictures = lab::picturesDir();
    EXPECT_TRUE(pictures.startsWith(blocker.fileName() + "/radio-trainers/"));
    EXPECT_FALSE(QFileInfo(pictures).isDir());
}

}  // namespace

namespace folderproblem {

// The permission checks of an ordinary user for this thread's file calls
// (root writes through a read-only folder).
struct AsOrdinaryUser {
    // setfsuid changes only the id used for file access; Linux then also drops root's right to
    // override file permissions. The effective uid stays 0, so the same test in the destructor
    // still holds and restores the id. For any other user both calls are skipped.
    AsOrdinaryUser() { if (::geteuid() == 0) ::setfsuid(65534); }
    ~AsOrdinaryUser() { if (::geteuid() == 0) ::setfsuid(0); }
};

// Why a folder cannot take a file, one cause per row; a folder that can
// take one is created and left without the probe.
TEST(FolderWriteProblem, NamesTheCause)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Opened to everyone on the next line, because QTemporaryDir creates its folder for the owner
    // alone and the substituted id could not even enter it.
    const QString root = tmp.path();
    ::chmod(QFile::encodeName(root).constData(), 0777);
    QFile file(root + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Made while the process still has its own rights; write permission is taken away only
    // afterwards.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/ro")));
    ::chmod(QFile::encodeName(root + QStringLiteral("/ro")).constData(), 0555);
    // Stands in for the write of the probe and returns an errno value, so a full disk is tested
    // without filling one.
    const lab::ProbeWrite full = [](int) { return ENOSPC; };
    // The reason names the element that blocks, not the folder asked for: ".../ro/home/Отчеты" is
    // answered with ".../ro", and ".../file/a/Отчеты" with ".../file".
    const struct {
        const char* name;
        QString folder;
        lab::ProbeWrite write;
        QString reason;  // empty: the folder takes a file
    } cases[] = {
        {"FileInTheWay", root + QStringLiteral("/file/a/Отчеты"), {},
         QStringLiteral("на месте папки «") + root + QStringLiteral("/file» находится файл")},
        {"ReadOnlyParent", root + QStringLiteral("/ro/home/Отчеты"), {},
         QStringLiteral("нет прав на запись в папку «") + root + QStringLiteral("/ro»")},
        {"ReadOnlyFolder", root + QStringLiteral("/ro"), {},
         QStringLiteral("нет прав на запись в папку «") + root + QStringLiteral("/ro»")},
        {"DiskFull", root + QStringLiteral("/full"), full, QStringLiteral("на диске нет места")},
        {"NoHome", QString(), {}, QStringLiteral("у пользователя нет домашней папки")},
        {"Writable", root + QStringLiteral("/ok/Отчеты"), {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one row only, so the checks after the loop run with the original rights again.
        AsOrdinaryUser user;
        const QString reason = c.write ? lab::folderWriteProblem(c.folder, c.write) : lab::folderWriteProblem(c.folder);
        EXPECT_EQ(reason, c.reason);
    }
    // Existence is checked first because entryList is empty for a missing folder as well. Hidden
    // entries are listed too, so a leftover probe with a dot name would be noticed.
    EXPECT_TRUE(QDir(root + QStringLiteral("/ok/Отчеты")).exists());
    EXPECT_TRUE(QDir(root + QStringLiteral("/ok/Отчеты")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(QDir(root + QStringLiteral("/full")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    ::chmod(QFile::encodeName(root + QStringLiteral("/ro")).constData(), 0755);
}

}  // namespace folderproblem
