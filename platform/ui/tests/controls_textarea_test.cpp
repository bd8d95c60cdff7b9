// Multi-line text boxes: line breaks and the change event.
#include "platform/ui/TextArea.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace lab {
namespace {

TEST(TextArea, LinesReadBackWithCarriageReturnLineFeed) {
    TextArea box;
    // The input mixes a bare line feed with a CR LF pair. Both read back as CR LF, and the pair
    // counts as one break, giving 3 blocks.
    box.setText(QStringLiteral("f1 = 465\nf2 = 930\r\nf3"));
    EXPECT_EQ(box.text(), QStringLiteral("f1 = 465\r\nf2 = 930\r\nf3"));
    EXPECT_EQ(box.blockCount(), 3);
}

TEST(TextArea, ChangeOnWritesNotOnTheSameTextInOtherLineBreaks) {
    TextArea box;
    std::vector<QString> seen;
    box.onChange = [&] { seen.push_back(box.text()); };
    box.setText(QStringLiteral("0101\r\n1100"));
    box.setText(QStringLiteral("0101\n1100"));  // the same text
    // Clearing is a real change, so it adds the second and last entry, an empty text.
    box.setText(QString());
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("0101\r\n1100"), QString()}));
}

TEST(TextArea, NestedWriteFromTheHandler) {
    TextArea box;
    std::vector<QString> seen;
    box.onChange = [&] {
        seen.push_back(box.text());
        // The inner write runs this handler again before the outer call returns. The nested run
        // sees "12", fails the test and so ends the recursion.
        if (box.text() == QStringLiteral("12x")) box.setText(QStringLiteral("12"));
    };
    box.setText(QStringLiteral("12x"));
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("12x"), QStringLiteral("12")}));
}

TEST(TextArea, TypingRaisesChangePerKey) {
    TextArea box;
    int changes = 0;
    box.onChange = [&] { ++changes; };
    testing::typeText(&box, QStringLiteral("10"));
    EXPECT_EQ(box.text(), QStringLiteral("10"));
    // Each character is sent as a press and a release, so 2 means that only one of the pair raises
    // the event.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace lab
