// Random keystroke and paste sequences into the thirteen boxes: the box
// always ends with a value it accepts or with its reset value.
#include "trainers/interfsim/forms/FormResearch.h"

#include <gtest/gtest.h>

#include <random>

namespace interfsim {
namespace {

TEST(BoxEntry, RandomSequencesEndAcceptedOrReset)
{
    std::mt19937 gen(424242);
    const std::string alphabet = "0123456789.,  -eE+abc\tёж";
    std::uniform_int_distribution<int> boxDist(1, 13), kind(0, 3), len(0, 12), chr(0, int(alphabet.size()) - 1);
    int resets = 0, accepted = 0;
    for (int run = 0; run < 100000; ++run) {
        const int box = boxDist(gen);
        const lab::NumericFieldRules rules = boxRules(box);
        std::string text = rules.resetText;
        const int steps = 1 + len(gen) / 3;
        for (int s = 0; s < steps; ++s) {
            std::string piece;
            for (int n = len(gen); n > 0; --n) piece += alphabet[std::size_t(chr(gen))];
            switch (kind(gen)) {
            case 0: text += piece.substr(0, 1); break;  // one key at the end
            case 1: text = piece; break;                // paste over everything
            case 2: text.insert(0, piece); break;       // paste at the start
            default: if (!text.empty()) text.pop_back(); break;  // backspace
            }
            const lab::EntryOutcome o = lab::enterText(text, rules);
            text = o.text;
            const float v = lab::entryValue(text);
            const bool inRange = lab::vbValReadsWhole(text) && v >= rules.min && v <= rules.max;
            ASSERT_TRUE(text == rules.resetText || inRange) << "box " << box << " ends with '" << text << "'";
            if (text == rules.resetText) ++resets; else ++accepted;
            ASSERT_TRUE(o.stored.has_value()) << "box " << box << " '" << text << "'";
            EXPECT_FLOAT_EQ(*o.stored, v);
        }
    }
    EXPECT_GT(resets, 1000);
    EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace interfsim
