/*
 * Checks the file names, folders and owner questions used for saved pictures, from plain text
 * rules up to real files. Tables run the naming functions with awkward surnames and groups, then
 * the fixture's tests save into a temporary folder of their own and read the result back from
 * disk. A saved path is expected to join the picture folder, the cleaned group and the first name
 * of the series that is still free. The remaining tests feed scripted answers to the surname and
 * group questions and check that the test run itself has a temporary home.
 */
#include "platform/ui/PictureSaver.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/tests/services_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

using lab::PictureNaming;

// The picture differs from its own mirror images: a file read back upside down would have the red
// pixel at row 25 (30 - 1 - 4) instead of 4. Swapped red and blue would show as well, since red is
// 250 and blue 0 there. Nothing is lost in a BMP, so tests can compare exact colours.
QImage testImage() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(3, 4, QColor(250, 0, 0));
    return image;
}

// The assertion ends this helper alone, not the test that called it; the failure is still
// recorded. The file is closed when f goes out of scope, so the text is on disk before the
// caller's next step.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("old");
}

// A file that cannot be opened reads as empty, so a comparison with "old" fails both when the file
// was changed and when it has gone.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PictureSaverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
    // This folder does not exist when a test starts. A test that needs files in it beforehand
    // makes it with mkpath, and the others rely on the save to create it.
    QString root() const { return tmp_.path() + QStringLiteral("/Рисунки"); }
    QTemporaryDir tmp_;
};

struct NameCase {
    const char* surname;
    // Position in the series, counted from 0; it is not the number printed in the name, which also
    // depends on naming.
    int n;
    PictureNaming naming;
    const char* expected;
};

// With the first naming field true, position 0 has the bare surname and position n gets the number
// start + n - 1: plain gives 1 + 1 - 1 = 1 for n = 1, and fromZero gives 0. With it false each
// name is numbered start + n, so numberedOnly gives 1 for n = 0 and 3 for n = 2. In the cleaned
// text a pair of dots and a slash become one underscore each, which turns "../x" into "__x".
TEST(PictureNamingTest, SeriesNamesFollowTheRule) {
    const PictureNaming plain;
    const PictureNaming fromZero{true, 0, ".bmp"};
    const PictureNaming numberedOnly{false, 1, ".bmp"};
    const NameCase cases[] = {
        {"Петров", 0, plain, "Петров.bmp"},
        {"Петров", 1, plain, "Петров1.bmp"},
        {"Петров", 12, plain, "Петров12.bmp"},
        {"  Петров  ", 0, plain, "Петров.bmp"},  // blanks around the surname do not count
        {" Петров", 2, plain, "Петров2.bmp"},
        {"", 0, plain, "без_имени.bmp"},  // a cancelled question: a visible name, not ".bmp"
        {"   ", 1, plain, "без_имени1.bmp"},
        {".profile", 0, plain, "profile.bmp"},  // never a hidden file
        {"Петров", 1, fromZero, "Петров0.bmp"},
        {"Петров", 0, numberedOnly, "Петров1.bmp"},
        {"Петров", 2, numberedOnly, "Петров3.bmp"},
        {"../x", 0, plain, "__x.bmp"},  // no way out of the folder
        {"a/b", 1, plain, "a_b1.bmp"},
        {"a\\b", 0, plain, "a_b.bmp"},
        {"Пет\tров\n", 0, plain, "Петров.bmp"},  // control characters dropped
        {"x:y*?", 0, plain, "x_y__.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::pictureFileName(QString::fromUtf8(c.surname), c.n, c.naming), QString::fromUtf8(c.expected))
            << "surname '" << c.surname << "', n " << c.n;
}

struct FolderCase {
    const char* group;
    const char* expected;  // relative to the root; "" is the root itself
};

TEST_F(PictureSaverTest, GroupFolderStaysInsideThePictureFolder) {
    const FolderCase cases[] = {
        {"ЭР-21", "ЭР-21"},
        {"", ""},  // no group: the picture folder itself
        {"..", "_"},
        {".", "без_имени"},
        {"../x", "__x"},
        {"a/b", "a_b"},
        {"/etc", "_etc"},
        {"гр\x01уп\x7fпа", "группа"},
    };
    for (const auto& c : cases) {
        const QString folder = lab::pictureFolder(root(), QString::fromUtf8(c.group));
        // An empty expected text has its terminating zero as first character, so the root is then
        // compared without a trailing slash.
        const QString expected = *c.expected ? root() + "/" + QString::fromUtf8(c.expected) : root();
        EXPECT_EQ(folder, expected) << "group '" << c.group << "'";
        // cleanPath resolves dots in the text before the comparison: a group left as ".." would
        // come out as the parent of the root and fail here.
        EXPECT_TRUE(QDir::cleanPath(folder).startsWith(root())) << c.group;
    }
}

TEST_F(PictureSaverTest, SavesCreateTheChainAndNeverOverwrite) {
    const QImage image = testImage();
    std::vector<QString> paths;
    for (int i = 0; i < 3; ++i) {
        // The same arguments go in three times, so what makes the paths differ is the files left
        // by the earlier rounds. The first round also has to create two levels of folders.
        const auto r = lab::savePictureIn(root(), image, "ЭР-21", " Петров ");
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.error.isEmpty());
        paths.push_back(r.path);
    }
    const QString folder = root() + QStringLiteral("/ЭР-21/");
    EXPECT_EQ(paths[0], folder + QStringLiteral("Петров.bmp"));
    EXPECT_EQ(paths[1], folder + QStringLiteral("Петров1.bmp"));
    EXPECT_EQ(paths[2], folder + QStringLiteral("Петров2.bmp"));
    for (const auto& p : paths) {
        QImageReader reader(p);
        // The format is asked before read(), while the image data still lie ahead of the reader.
        EXPECT_EQ(reader.format(), "bmp") << p.toStdString();
        const QImage back = reader.read();
        ASSERT_EQ(back.size(), image.size());
        EXPECT_EQ(back.pixelColor(3, 4), QColor(250, 0, 0));
        EXPECT_EQ(back.pixelColor(20, 20), QColor(10, 200, 30));
    }
}

// The search stops at the first free name and does not continue after the highest number: s, s1
// and s3 are taken, so position 2 gives s2.bmp. The old files must keep their text, which shows
// that the probing did not open them for writing.
TEST_F(PictureSaverTest, FirstGapInTheSeriesIsFilled) {
    const QString folder = root() + "/g";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"s.bmp", "s1.bmp", "s3.bmp"}) touch(folder + "/" + name);
    EXPECT_EQ(lab::firstFreePicturePath(folder, "s"), folder + "/s2.bmp");

    const auto r = lab::savePictureIn(root(), testImage(), "g", "s");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.path, folder + "/s2.bmp");
    for (const char* name : {"s.bmp", "s1.bmp", "s3.bmp"})
        EXPECT_EQ(contents(folder + "/" + name), "old") << name;
}

TEST_F(PictureSaverTest, FolderInTheWayOfANameIsSkipped) {
    const QString folder = root() + "/g";
    // mkpath makes a directory that bears the very name a picture would get. It must count as
    // taken, so the save moves on to s1.bmp.
    ASSERT_TRUE(QDir().mkpath(folder + "/s.bmp"));
    const auto r = lab::savePictureIn(root(), testImage(), "g", "s");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.path, folder + "/s1.bmp");
    EXPECT_TRUE(QFileInfo(folder + "/s.bmp").isDir());
}

TEST_F(PictureSaverTest, EmptyGroupAndBlankSurnameSaveIntoThePictureFolder) {
    const auto first = lab::savePictureIn(root(), testImage(), "", "   ");
    // Blank and empty surnames share one fallback name, so the second save meets the first one's
    // file and takes number 1.
    const auto second = lab::savePictureIn(root(), testImage(), "", "");
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_EQ(first.path, root() + QStringLiteral("/без_имени.bmp"));
    EXPECT_EQ(second.path, root() + QStringLiteral("/без_имени1.bmp"));
}

// No per-user folder (no home): the picture is not written anywhere.
TEST_F(PictureSaverTest, NoPictureFolderSavesNothing) {
    const QString cwd = QDir::currentPath();
    // If an empty root led to a relative path, the file would land in the current folder. Making
    // that the temporary folder lets the last check see it.
    QDir::setCurrent(tmp_.path());
    const auto r = lab::savePictureIn(QString(), testImage(), "РТ-21", "Петров");
    // Put back before the first expectation, so that later tests do not run inside a folder that
    // is about to be deleted.
    QDir::setCurrent(cwd);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(QDir(tmp_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PictureSaverTest, UnsafeAnswersNeverLeaveThePictureFolder) {
    const auto r = lab::savePictureIn(root(), testImage(), "../../escape", "../../../evil");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // canonicalFilePath follows links and dots on the real disk and is empty for a file that does
    // not exist, so this also proves that the picture was written. The added slash keeps a sibling
    // folder with a longer name from passing as the root.
    EXPECT_TRUE(QFileInfo(r.path).canonicalFilePath().startsWith(QFileInfo(root()).canonicalFilePath() + "/"))
        << r.path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp_.path() + "/escape"));
    EXPECT_EQ(QDir(tmp_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Рисунки")});
}

struct FailureCase {
    const char* label;
    // A file where a folder is needed stops the save whatever rights the user has, which a
    // read-only folder would not do for a superuser.
    const char* blocker;  // a plain file put at this path (relative to tmp) first
    const char* group;
};

TEST_F(PictureSaverTest, SaveThatCannotBeMadeIsAFailure) {
    const FailureCase cases[] = {
        {"file in place of the picture folder", "Рисунки", "g"},
        {"file in place of the group folder", "Рисунки/g", "g"},
        {"file in place of the picture folder, no group", "Рисунки", ""},
    };
    for (const auto& c : cases) {
        // A folder for each row, so that one row's blocker cannot be the reason why the next row
        // fails.
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString root = tmp.path() + QStringLiteral("/Рисунки");
        const QString blocker = tmp.path() + "/" + QString::fromUtf8(c.blocker);
        // For "Рисунки/g" this makes the picture folder first; for "Рисунки" the parent is the
        // temporary folder, which is already there.
        QDir().mkpath(QFileInfo(blocker).path());
        touch(blocker);
        const auto r = lab::savePictureIn(root, testImage(), QString::fromUtf8(c.group), "s");
        EXPECT_FALSE(r.ok) << c.label;
        // The result's conversion to bool has to agree with its ok field, as callers may test
        // either.
        EXPECT_FALSE(bool(r)) << c.label;
        EXPECT_FALSE(r.error.isEmpty()) << c.label;
        EXPECT_EQ(contents(blocker), "old") << c.label;
    }
}

TEST_F(PictureSaverTest, EmptyPictureIsAFailureAndWritesNothing) {
    const auto r = lab::savePictureIn(root(), QImage(), "g", "s");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root() + "/g/s.bmp"));
}

TEST_F(PictureSaverTest, WindowPictureGoesUnderThePerUserFolder) {
    // Held to the end of the test, because picturesDir() is asked again after the save and must
    // give the same folder.
    lab::testing::ScopedEnv env("XDG_DATA_HOME", tmp_.path().toUtf8());
    QLabel window(QStringLiteral("Шумы"));
    window.setStyleSheet("background: rgb(0, 0, 255)");
    window.resize(120, 80);
    const auto r = lab::saveWindowPicture(&window, "g", "s");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.path, lab::picturesDir() + "/g/s.bmp");
    const QImage back(r.path);
    ASSERT_EQ(back.size(), QSize(120, 80));
    // The sample lies in the corner, clear of the label's text, which stands at mid-height.
    EXPECT_EQ(back.pixelColor(2, 2), QColor(0, 0, 255));
}

// Scripted input-box answers; records what was asked.
struct Asked {
    QString prompt, title, defaultText;
};

struct AskCase {
    const char* label;
    lab::AskRule rule;
    std::vector<const char*> answers;
    const char* surname;
    const char* group;
    // Questions put in total for both fields, repeats included.
    size_t asks;
};

// Under UntilChanged a question is repeated while the answer is empty or equal to the offered
// default. In the six-answer row the surname takes three questions ("", "Фамилия", "фамилия") and
// the group three more. The comparison minds letter case, so "фамилия" counts as changed. Blanks
// are accepted and handed back untrimmed; the naming rules deal with them later.
TEST(PictureOwnerTest, QuestionsFollowTheRule) {
    const AskCase cases[] = {
        {"once, defaults accepted", lab::AskRule::Once, {"Фамилия", "Группа"}, "Фамилия", "Группа", 2},
        {"once, both cancelled", lab::AskRule::Once, {"", ""}, "", "", 2},
        {"once, typed", lab::AskRule::Once, {" Петров ", "ЭР-21"}, " Петров ", "ЭР-21", 2},
        {"until changed, cancel and default asked again", lab::AskRule::UntilChanged,
         {"", "Фамилия", "фамилия", "Группа", "", "ЭР-21"}, "фамилия", "ЭР-21", 6},
        {"until changed, blanks pass", lab::AskRule::UntilChanged, {"  ", "1"}, "  ", "1", 2},
    };
    for (const auto& c : cases) {
        std::vector<Asked> asked;
        size_t next = 0;
        const auto owner = lab::askPictureOwner(c.rule, [&](const QString& p, const QString& t, const QString& d) {
            asked.push_back({p, t, d});
            // Once the script runs out, "stop" is an answer that both rules accept. A rule that
            // asks too often then fails on the count instead of looping for ever.
            return next < c.answers.size() ? QString::fromUtf8(c.answers[next++]) : QStringLiteral("stop");
        });
        EXPECT_EQ(owner.surname, QString::fromUtf8(c.surname)) << c.label;
        EXPECT_EQ(owner.group, QString::fromUtf8(c.group)) << c.label;
        ASSERT_EQ(asked.size(), c.asks) << c.label;
        for (const auto& a : asked) EXPECT_EQ(a.title, QStringLiteral("Формирование имени файла рисунка")) << c.label;
        EXPECT_EQ(asked.front().prompt, QStringLiteral("Введите фамилию")) << c.label;
        EXPECT_EQ(asked.front().defaultText, QStringLiteral("Фамилия")) << c.label;
        EXPECT_EQ(asked.back().prompt, QStringLiteral("Введите номер группы")) << c.label;
        EXPECT_EQ(asked.back().defaultText, QStringLiteral("Группа")) << c.label;
    }
}

// Cancel on either question ends them; an empty OK or the default is still
// asked again under UntilChanged.  Answers go through the program's input box.
TEST(PictureOwnerTest, CancelEndsTheQuestions) {
    using Answers = std::vector<std::optional<QString>>;
    // A missing answer is a press on Cancel, while an empty string is OK on an empty box. When
    // owner is false, surname and group are not looked at.
    struct Row {
        const char* label;
        lab::AskRule rule;
        Answers answers;
        bool owner;
        const char* surname;
        const char* group;
        size_t asks;
    } rows[] = {
        {"cancel surname", lab::AskRule::UntilChanged, {std::nullopt}, false, "", "", 1},
        {"cancel group", lab::AskRule::UntilChanged, {QString("Петров"), std::nullopt}, false, "", "", 2},
        {"empty and default asked again", lab::AskRule::UntilChanged,
         {QString(""), QString("Фамилия"), QString(" Петров "), QString("Группа"), QString("ЭР-21")}, true,
         " Петров ", "ЭР-21", 5},
        {"once, cancel on group", lab::AskRule::Once, {QString("Фамилия"), std::nullopt}, false, "", "", 2},
        {"once, empty accepted", lab::AskRule::Once, {QString(""), QString("")}, true, "", "", 2},
    };
    for (const auto& r : rows) {
        // The answers must be queued before the questions start, since each input box takes its
        // answer from the recorder. A recorder for each row keeps the counts apart.
        lab::MessageBoxRecorder rec;
        for (const auto& a : r.answers) rec.answerInput(a);
        const auto owner = lab::askPictureOwnerOrCancel(r.rule);
        // Cancelling the group also drops a surname already given: the result has no owner at all,
        // not half of one.
        ASSERT_EQ(owner.has_value(), r.owner) << r.label;
        if (owner) {
            EXPECT_EQ(owner->surname, QString::fromUtf8(r.surname)) << r.label;
            EXPECT_EQ(owner->group, QString::fromUtf8(r.group)) << r.label;
        }
        ASSERT_EQ(rec.inputRequests().size(), r.asks) << r.label;
        EXPECT_EQ(rec.inputRequests().front().title, QStringLiteral("Формирование имени файла рисунка")) << r.label;
    }
}

// Every form test run has a temporary home of its own: pictures saved and
// folders cleared by the tests never touch the user's real ones.
TEST(TestRunHome, PicturesFolderLiesInATemporaryHome) {
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    // The slash after the temporary path keeps out a folder whose name merely begins the same way.
    EXPECT_TRUE(home.startsWith(QDir::tempPath() + QLatin1Char('/'))) << home.toStdString();
    // A value here would take the place of the data folder under HOME, and the check below would
    // no longer speak about the home. It also fails if a test that sets the variable does not
    // restore it.
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    EXPECT_TRUE(lab::picturesDir().startsWith(home + QLatin1Char('/'))) << lab::picturesDir().toStdString();
}

}  // namespace
