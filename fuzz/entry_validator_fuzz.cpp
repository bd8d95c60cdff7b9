// Any text typed or pasted into a report entry box, under each kind of
// box: the chain of nested changes ends, the box keeps a bounded text, a
// stored value lies in the range, and an accepted text validates again
// silently to itself; a band-edge box stores both edges as its text reads
// them.  The first byte picks the box, the rest is the text.
#include "fuzz/FuzzCheck.h"
#include "shell/core/Validation.h"

#include <iterator>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr std::string_view kListed[] = {"Text_Table10_C9C6_С3С18_E", "Text_Table10_DF_С3С18_E"};
    static const lab::NumericFieldRules rules[] = {
        {0, 5000, false, false},
        lab::rulesForBox("Text_F_B5_1_E", -10, 5000),
        lab::rulesMinusEverywhere(-100, 100),
        lab::rulesSigned(-100, 100),
        lab::rulesReceiver(0, 1000),
        lab::rulesReceiver(1, 50, "1"),
        {10, 20, false, false},
        lab::rulesBandEdges(0, 5000, 10000),
        // A trainer's own signed boxes (the converter's table 10 and 11), and a box not listed.
        lab::rulesForListedBoxes("Text_Table10_DF_С3С18_E", kListed, -1000, 1000),
        lab::rulesForListedBoxes("Text_Table7_Uout_Uin_E", kListed, 0, 10000),
        lab::rulesSignsEverywhere(0, 5000),
        lab::rulesSignsEverywhere(-5000, 5000),
        lab::rulesSignsEverywhere(0, 15000),
        // The detector trainer's boxes: kг and mкр, table 4.2's Кд, the rest.
        lab::rulesForBox("Text_High_Kg_m_20_SA6_1_E", 0, 100),
        lab::rulesForBox("Text_High_Kd_exp_E", 0, 10),
        lab::rulesForBox("Text_Low_Kg_SA3_1_E", 0, 10000),
    };
    const lab::NumericFieldRules& r = rules[data[0] % std::size(rules)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const lab::EntryOutcome o = lab::enterText(text, r);
    FUZZ_REQUIRE(o.text.size() <= text.size() + 8);
    if (r.bandEdges) {
        // Both edges stored, each in its range, as the text reads them.
        FUZZ_REQUIRE(o.stored && o.storedUpper);
        FUZZ_REQUIRE(*o.stored >= r.min && *o.stored <= r.max);
        FUZZ_REQUIRE(*o.storedUpper <= 0 && -*o.storedUpper <= r.upperMax);
        const lab::BandEdgeValues v = lab::bandEdgeValues(o.text);
        FUZZ_REQUIRE(v.lower == *o.stored && v.upper == *o.storedUpper);
        FUZZ_REQUIRE(o.messages.empty() || o.text == "0");
    }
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
