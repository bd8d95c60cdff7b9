// File list box of the stage pictures.
#include "platform/ui/FileListBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace lab {
namespace {

// One row of the wildcard table. The strings are UTF-8 bytes and are decoded before matching: a
// Cyrillic letter takes two bytes, while ? has to stand for one character.
struct PatternCase {
    const char* pattern;
    const char* name;
    bool match;
};

class FilePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FilePattern, OldWildcards) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(FileListBox::matches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.match)
        << c.pattern << " ~ " << c.name;
}

// A ? takes exactly one character, so "Иванов?.bmp" refuses both "Иванов10.bmp" (two) and
// "Иванов.bmp" (none). Brackets are literal too: read as a set, "[ab]?.bmp" would accept "a1.bmp".
// "*.*" accepts a name without a dot.
INSTANTIATE_TEST_SUITE_P(
    Names, FilePattern,
    ::testing::Values(PatternCase{"Иванов?.bmp", "Иванов0.bmp", true},
                      PatternCase{"Иванов?.bmp", "Иванов10.bmp", false},  // stage 10: two characters
                      PatternCase{"Иванов?.bmp", "иванов3.BMP", true},    // case ignored
                      PatternCase{"Иванов?.bmp", "Иванов.bmp", false},
                      PatternCase{"a+b(?).bmp", "a+b(1).bmp", true},      // regex characters are literal
                      PatternCase{"a+b(?).bmp", "aab(1).bmp", false},
                      PatternCase{"[ab]?.bmp", "a1.bmp", false},
                      PatternCase{"*.bmp", "x.bmp", true}, PatternCase{"*.*", "README", true}));

// Of the five files two match: "Петров10.bmp" has one character too many, and the others differ in
// extension or surname. They are created out of order, so the order of the list shows the sorting.
TEST(FileListBox, ListsMatchingFilesSortedAndCounts) {
    QTemporaryDir dir;
    for (const char* n : {"Петров2.bmp", "Петров0.bmp", "Петров10.bmp", "Петров1.txt", "Иванов0.bmp"}) {
        QFile f(dir.filePath(QString::fromUtf8(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileListBox box;
    box.setPattern(QStringLiteral("Петров?.bmp"));
    box.setPath(dir.path());
    ASSERT_EQ(box.listCount(), 2);
    EXPECT_EQ(box.list(0), QStringLiteral("Петров0.bmp"));
    EXPECT_EQ(box.list(1), QStringLiteral("Петров2.bmp"));
    // One past the last entry gives an empty string.
    EXPECT_EQ(box.list(2), QString());
    EXPECT_EQ(box.listIndex(), -1);

    QFile more(dir.filePath(QStringLiteral("Петров1.bmp")));
    // Opening for writing creates the file on disk; the list stays as read until refresh().
    ASSERT_TRUE(more.open(QIODevice::WriteOnly));
    more.close();
    EXPECT_EQ(box.listCount(), 2) << "until refreshed";
    box.refresh();
    EXPECT_EQ(box.listCount(), 3);
}

TEST(FileListBox, SelectingAnEntryRaisesClick) {
    QTemporaryDir dir;
    for (const char* n : {"a0.bmp", "a1.bmp"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileListBox box;
    box.setPath(dir.path());
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    // Only a change of selection counts as a click: the repeated 1 and the outside 5 raise none,
    // and 5 leaves "a1.bmp" selected.
    box.setListIndex(1);
    box.setListIndex(1);
    box.setListIndex(5);  // outside: ignored
    EXPECT_EQ(box.fileName(), QStringLiteral("a1.bmp"));
    EXPECT_EQ(clicks, 1);
}

TEST(FileListBox, MissingFolderListsNothing) {
    FileListBox box;
    box.setPath(QStringLiteral("/nonexistent/Рисунки"));
    EXPECT_EQ(box.listCount(), 0);
}

}  // namespace
}  // namespace lab
