#pragma once
// A few results kept, the one used last first: a student going back and
// forth between set-ups finds those he left, and the one used longest ago
// makes room for a new one.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace lab {

// The kept entry `match` accepts, moved to the front; null when none does.
template <class T, class Match>
T* findKept(std::vector<T>& kept, Match&& match)
{
    const auto found = std::find_if(kept.begin(), kept.end(), match);
    if (found == kept.end()) return nullptr;
    std::rotate(kept.begin(), found, found + 1);
    return &kept.front();
}

// Room at the front for a new entry: a new one while fewer than `most`
// (at least one) are kept, else the one used longest ago, as it is, for the
// caller to fill.
template <class T>
T& newKept(std::vector<T>& kept, std::size_t most)
{
    if (kept.size() < std::max<std::size_t>(most, 1)) kept.emplace_back();
    std::rotate(kept.begin(), kept.end() - 1, kept.end());
    return kept.front();
}

// The entry `match` accepts at the front, else room there for a new one.
template <class T, class Match>
T& keptFirst(std::vector<T>& kept, std::size_t most, Match&& match)
{
    if (T* found = findKept(kept, match)) return *found;
    return newKept(kept, most);
}

}  // namespace lab
