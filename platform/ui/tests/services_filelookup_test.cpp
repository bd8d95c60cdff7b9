// Finding a file whose name was written for a case-blind file system.
#include "platform/ui/FileLookup.h"
#include "platform/ui/tests/services_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x", 1) == 1;
}

TEST(FileLookup, NamesMatchWhateverTheLetterCase) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    for (const char* name : {"Click.WAV", "hand.ico", "Hand.ico", "Звук.wav", "a[1].wav", "tada.wav.bak"})
        ASSERT_TRUE(touch(dir.filePath(QString::fromUtf8(name)))) << name;
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Folder.wav")));

    const struct {
        const char* asked;
        const char* found;  // "" for none
    } cases[] = {
        {"Click.WAV", "Click.WAV"},
        {"click.wav", "Click.WAV"},
        {"CLICK.wav", "Click.WAV"},
        {"hand.ico", "hand.ico"},    // the exact name wins over another spelling
        {"HAND.ICO", "Hand.ico"},    // otherwise the first in alphabetical order
        {"звук.WAV", "Звук.wav"},    // Cyrillic letters fold too
        {"A[1].WAV", "a[1].wav"},    // brackets are no wildcard
        {"*.wav", ""},
        {"?lick.wav", ""},
        {"tada.wav", ""},            // no prefix match
        {"folder.wav", ""},          // folders are no files
        {"", ""},
        {".", ""},
        {"..", ""},
        {"../click.wav", ""},        // one name, not a path
    };
    for (const auto& c : cases) {
        const QString want = *c.found ? dir.filePath(QString::fromUtf8(c.found)) : QString();
        EXPECT_EQ(lab::findFileIgnoringCase(tmp.path(), QString::fromUtf8(c.asked)), want) << c.asked;
    }
    EXPECT_EQ(lab::findFileIgnoringCase(dir.filePath(QStringLiteral("CLICK.WAV"))),
              dir.filePath(QStringLiteral("Click.WAV")));
    EXPECT_EQ(lab::findFileIgnoringCase(tmp.path() + QStringLiteral("/absent/click.wav")), QString());
}

// A name found once is found again after the folder changed: the file
// renamed, removed, or another spelling of it added.
TEST(FileLookup, AnswersFollowTheFolder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    ASSERT_TRUE(touch(dir.filePath(QStringLiteral("Hand.ico"))));
    EXPECT_EQ(lab::findFileIgnoringCase(tmp.path(), QStringLiteral("hand.ICO")), dir.filePath(QStringLiteral("Hand.ico")));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("Hand.ico")), dir.filePath(QStringLiteral("HAND.ico"))));
    EXPECT_EQ(lab::findFileIgnoringCase(tmp.path(), QStringLiteral("hand.ICO")), dir.filePath(QStringLiteral("HAND.ico")))
        << "renamed";
    ASSERT_TRUE(touch(dir.filePath(QStringLiteral("HAND.ICO"))));
    EXPECT_EQ(lab::findFileIgnoringCase(tmp.path(), QStringLiteral("hand.ICO")), dir.filePath(QStringLiteral("HAND.ICO")))
        << "an earlier spelling added";
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("HAND.ICO"))));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("HAND.ico"))));
    EXPECT_EQ(lab::findFileIgnoringCase(tmp.path(), QStringLiteral("hand.ICO")), QString()) << "removed";
}

}  // namespace

#include "platform/ui/Cursors.h"

#include <QImage>
#include <QWidget>

namespace {

// The icon under another spelling is still the program's cursor; its hot
// spot is the topmost opaque pixel.
TEST(FileLookup, CursorIconFoundUnderAnotherSpelling) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 6; y < 30; ++y) icon.setPixel(12, y, qRgba(0, 0, 0, 255));
    ASSERT_TRUE(icon.save(QDir(tmp.path()).filePath(QStringLiteral("HAND.ICO")), "PNG"));

    const auto cursor = lab::loadCursorIcon(lab::handIconPath(tmp.path()));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->hotSpot(), QPoint(12, 6));
    QWidget w;
    w.setCursor(Qt::IBeamCursor);
    EXPECT_FALSE(lab::setHandTakeCursor(&w, tmp.path()));  // handTake.ico is missing
    EXPECT_EQ(w.cursor().shape(), Qt::IBeamCursor);
    EXPECT_TRUE(lab::setHandCursor(&w, tmp.path()));
    EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
}

}  // namespace

namespace {

// The asset folder of a program in the build tree (beside the binary) and
// installed (binary in <prefix>/lib/radio-trainers/, assets in
// <prefix>/share/radio-trainers/<program>/).
TEST(FileLookup, AssetFolderBesideTheBinaryOrInstalledUnderShare) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("build/bin/frontend")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/lib/radio-trainers")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/share/radio-trainers/frontend/pictures")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("bare/lib/radio-trainers")));  // installed without assets
    const QString build = root.filePath(QStringLiteral("build/bin/frontend"));
    const QString installed = root.filePath(QStringLiteral("prefix/lib/radio-trainers"));
    const QString share = root.filePath(QStringLiteral("prefix/share/radio-trainers/frontend"));
    const QString bare = root.filePath(QStringLiteral("bare/lib/radio-trainers"));

    const struct {
        QString binaryDir, program, folder;
    } cases[] = {
        {build, QStringLiteral("frontend"), build},
        {installed, QStringLiteral("frontend"), share},
        {installed + QStringLiteral("/"), QStringLiteral("frontend"), share},
        {installed, QStringLiteral("hissbench"), installed},  // another program's assets are not taken
        {installed, QString(), installed},
        {installed, QStringLiteral(".."), installed},        // a name, not a path
        {installed, QStringLiteral("frontend/pictures"), installed},
        {bare, QStringLiteral("frontend"), bare},             // missing folder: files are missing, no crash
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::assetFolderFor(c.binaryDir, c.program), c.folder) << c.binaryDir.toStdString() << " "
                                                                         << c.program.toStdString();

    // The files are found there.
    ASSERT_TRUE(touch(QDir(share).filePath(QStringLiteral("pictures/Picture1.svg"))));
    EXPECT_FALSE(lab::findFileIgnoringCase(lab::assetFolderFor(installed, QStringLiteral("frontend")) +
                                           QStringLiteral("/pictures"),
                                           QStringLiteral("picture1.SVG"))
                     .isEmpty());
}

}  // namespace
