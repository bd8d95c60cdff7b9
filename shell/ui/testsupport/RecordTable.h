#pragma once
// A report record's layout against the file table its test lists: each
// member's name, offset, type and element count in the stored order.
#include "shell/core/RecordLayout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>

namespace lab::shelltest {

struct RecordMember {
    const char* name;
    int offset;
    FieldType type;
    int count;
};

// Member k of `layout` is row k of `table`: its name, its offset, its type
// and its count (the caller checks that the two have as many members).
inline void expectMembersInOrder(const RecordLayout& layout, std::span<const RecordMember> table)
{
    std::size_t i = 0;
    for (const RecordMember& m : table) {
        SCOPED_TRACE(m.name);
        const RecordField& f = layout.fields()[i++];
        EXPECT_EQ(f.name, m.name);
        EXPECT_EQ(layout.offsetOf(m.name), m.offset);
        EXPECT_EQ(f.type, m.type);
        EXPECT_EQ(f.count, m.count);
    }
}

}  // namespace lab::shelltest
