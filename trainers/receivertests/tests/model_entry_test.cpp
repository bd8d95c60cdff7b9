// The eleven entry boxes' validator on random keystrokes and pastes: the
// box always ends in an accepted text or "0", never in a rejected one.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/VbRuntime.h"
#include "shell/core/Validation.h"

TEST(Entry, RandomKeystrokesAndPastesEndAcceptedOrZero)
{
    const float maxima[] = {22100, 1000, 1000, 1000, 1000, 10000, 1000, 20000, 20000, 5000, 5000};
    const std::string alphabet[] = {"0", "1", "5", "9", ",", ".", " ", "-", "+", "e", "a", "ж", "12", "1,5", "5000,5"};
    std::mt19937 gen(30);
    for (int run = 0; run < 100000; ++run) {
        const float max = maxima[gen() % 11];
        const auto rules = lab::rulesReceiver(0, max);
        std::string text;
        const int keys = int(gen() % 6) + 1;
        for (int k = 0; k < keys; ++k) {
            const std::string& piece = alphabet[gen() % std::size(alphabet)];
            const lab::EntryOutcome o = lab::enterText(text + piece, rules);
            text = o.text;
            ASSERT_LE(text.size(), size_t(lab::kMaxEntryLength));
        }
        // What is left is accepted: digits with at most one point, in range.
        const bool digitsOnly = text.find_first_not_of("0123456789. ", 0) == std::string::npos;
        ASSERT_TRUE(digitsOnly) << text;
        const float v = lab::entryValue(text);
        ASSERT_GE(v, 0.0f) << text;
        ASSERT_LE(v, max) << text;
    }
}
