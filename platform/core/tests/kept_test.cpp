// Kept results: the one found or made comes first; the one used longest
// ago, not the one made first, makes room.
#include "platform/core/Kept.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Entry {
    int key = 0;
};

std::vector<int> keys(const std::vector<Entry>& kept)
{
    std::vector<int> k;
    for (const Entry& e : kept) k.push_back(e.key);
    return k;
}

TEST(Kept, TheOneUsedLongestAgoMakesRoom)
{
    std::vector<Entry> kept;
    const auto use = [&](int key) {
        Entry& e = lab::keptFirst(kept, 3, [&](const Entry& x) { return x.key == key; });
        if (e.key != key) e.key = key;
    };
    for (int k : {1, 2, 3}) use(k);
    EXPECT_EQ(keys(kept), (std::vector<int>{3, 2, 1}));
    use(1);  // found: first, nothing made
    EXPECT_EQ(keys(kept), (std::vector<int>{1, 3, 2}));
    use(4);  // 2 was used longest ago
    EXPECT_EQ(keys(kept), (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(lab::findKept(kept, [](const Entry& x) { return x.key == 2; }), nullptr);
    EXPECT_EQ(keys(kept), (std::vector<int>{4, 1, 3}));  // a miss moves nothing
    // Kept to none still gives room for one.
    std::vector<Entry> none;
    lab::newKept(none, 0).key = 7;
    EXPECT_EQ(keys(none), (std::vector<int>{7}));
}

}  // namespace
