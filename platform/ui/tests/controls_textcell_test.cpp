// Text cells: the change event of the old text boxes.
#include "platform/ui/TextCell.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <vector>

namespace lab {
namespace {

using testing::typeKey;
using testing::typeText;

struct Recorder {
    explicit Recorder(TextCell& c) : cell(c) {
        cell.onChange = [this] { seen.push_back(cell.text()); };
    }
    TextCell& cell;
    std::vector<QString> seen;
};

TEST(TextCell, ProgramWriteRaisesChangeBeforeItReturns) {
    TextCell cell;
    Recorder r(cell);
    cell.setText(QStringLiteral("12"));
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen[0], QStringLiteral("12"));
}

TEST(TextCell, WritingTheSameTextRaisesNothing) {
    TextCell cell;
    cell.setText(QStringLiteral("0"));
    Recorder r(cell);
    cell.setText(QStringLiteral("0"));
    // Through the plain line-edit interface as well.
    static_cast<QLineEdit&>(cell).setText(QStringLiteral("0"));
    EXPECT_TRUE(r.seen.empty());
}

TEST(TextCell, WritingEmptyIntoEmptyRaisesNothing) {
    TextCell cell;
    Recorder r(cell);
    cell.setText(QString());
    cell.clear();
    EXPECT_TRUE(r.seen.empty());
}

TEST(TextCell, WriteThroughLineEditBaseRaisesChange) {
    TextCell cell;
    Recorder r(cell);
    QLineEdit* base = &cell;
    base->setText(QStringLiteral("7"));
    EXPECT_EQ(r.seen, (std::vector<QString>{QStringLiteral("7")}));
}

// A validator that rewrites the cell from its own change handler: the
// nested handler must see every intermediate text, innermost first.
TEST(TextCell, NestedHandlerSeesEachIntermediateText) {
    TextCell cell;
    std::vector<QString> seen;
    cell.onChange = [&] {
        const QString t = cell.text();
        seen.push_back(t);
        if (t == QStringLiteral("1,5")) cell.setText(QStringLiteral("1.5"));
        else if (t == QStringLiteral("1.5")) cell.setText(QStringLiteral("1.50"));
    };
    cell.setText(QStringLiteral("1,5"));
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("1,5"), QStringLiteral("1.5"), QStringLiteral("1.50")}));
    EXPECT_EQ(cell.text(), QStringLiteral("1.50"));
}

// A rejected entry reset to "0" from the handler, then the same "0" written
// again by the caller: one event for the bad text, one for the reset, none
// for the repeat.
TEST(TextCell, ResetInsideHandlerThenRepeatedWrite) {
    TextCell cell;
    std::vector<QString> seen;
    cell.onChange = [&] {
        seen.push_back(cell.text());
        if (cell.text() == QStringLiteral("x")) cell.setText(QStringLiteral("0"));
    };
    cell.setText(QStringLiteral("x"));
    cell.setText(QStringLiteral("0"));
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("x"), QStringLiteral("0")}));
}

TEST(TextCell, EachTypedKeyRaisesChange) {
    TextCell cell;
    Recorder r(cell);
    typeText(&cell, QStringLiteral("25"));
    typeKey(&cell, Qt::Key_Backspace);
    EXPECT_EQ(r.seen, (std::vector<QString>{QStringLiteral("2"), QStringLiteral("25"), QStringLiteral("2")}));
}

TEST(TextCell, PasteRaisesOneChange) {
    TextCell cell;
    cell.setText(QStringLiteral("1"));
    Recorder r(cell);
    cell.end(false);
    cell.insert(QStringLiteral("23"));  // what a paste does
    EXPECT_EQ(r.seen, (std::vector<QString>{QStringLiteral("123")}));
}

TEST(TextCell, KeyPressHandlerCanSwallowOrReplaceKeys) {
    TextCell cell;
    cell.onKeyPress = [](int& key) {
        if (key == 'x') key = 0;          // rejected
        else if (key == ',') key = '.';   // replaced
    };
    typeKey(&cell, Qt::Key_1, QStringLiteral("1"));
    typeKey(&cell, Qt::Key_X, QStringLiteral("x"));
    typeKey(&cell, Qt::Key_Comma, QStringLiteral(","));
    typeKey(&cell, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(cell.text(), QStringLiteral("1.5"));
}

TEST(TextCell, LockedCellRefusesTypingButTakesProgramWrites) {
    TextCell cell;
    cell.setLocked(true);
    Recorder r(cell);
    typeText(&cell, QStringLiteral("9"));
    EXPECT_TRUE(cell.text().isEmpty());
    cell.setText(QStringLiteral("3"));
    EXPECT_EQ(r.seen, (std::vector<QString>{QStringLiteral("3")}));
}

TEST(TextCell, ForeColourIsKeptAndReadBack) {
    TextCell cell;
    cell.setForeColor(QColor(255, 0, 0));
    cell.setText(QStringLiteral("5"));
    EXPECT_EQ(cell.foreColor(), QColor(255, 0, 0));
}

}  // namespace
}  // namespace lab
