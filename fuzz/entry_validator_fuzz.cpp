// Any text typed or pasted into a report entry box, under each kind of
// box: the chain of nested changes ends, the box keeps a bounded text, a
// stored value lies in the range, and an accepted text validates again
// silently to itself.  The first byte picks the box, the rest is the text.
#include "fuzz/FuzzCheck.h"
#include "shell/core/Validation.h"

#include <iterator>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const lab::NumericFieldRules rules[] = {
        {0, 5000, false, false},
        lab::rulesForBox("Text_F_B5_1_E", -10, 5000),
        lab::rulesMinusEverywhere(-100, 100),
        lab::rulesSigned(-100, 100),
        lab::rulesReceiver(0, 1000),
        lab::rulesReceiver(1, 50, "1"),
        {10, 20, false, false},
        // The detector trainer's boxes: kг and mкр, table 4.2's Кд, the rest.
        lab::rulesForBox("Text_High_Kg_m_20_SA6_1_E", 0, 100),
        lab::rulesForBox("Text_High_Kd_exp_E", 0, 10),
        lab::rulesForBox("Text_Low_Kg_SA3_1_E", 0, 10000),
    };
    const lab::NumericFieldRules& r = rules[data[0] % std::size(rules)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const lab::EntryOutcome o = lab::enterText(text, r);
    FUZZ_REQUIRE(o.text.size() <= text.size() + 8);
    if (o.stored) {
        FUZZ_REQUIRE(*o.stored >= r.min && *o.stored <= r.max);
        const float shown = lab::entryValue(o.text);
        if (shown >= r.min && shown <= r.max) {
            const lab::EntryOutcome again = lab::enterText(o.text, r);
            FUZZ_REQUIRE(again.text == o.text);
            FUZZ_REQUIRE(again.messages.empty());
        }
    }
    return 0;
}
