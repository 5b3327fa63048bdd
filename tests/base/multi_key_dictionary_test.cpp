/*
 * Checks that asking for a missing pair of keys leaves the table empty, while indexing creates
 * that entry.
 */
#include "base/multi_key_dictionary.hpp"

#include <gtest/gtest.h>

namespace dm {

TEST(MultiKeyDictionaryTest, AskingAddsNothingButIndexingDoes) {
    MultiKeyDictionary<int, char, int> table;
    EXPECT_FALSE(table.ContainsKey(1, 'a'));
    EXPECT_TRUE(table.empty());
    table[1]['a'] = 7;
    EXPECT_TRUE(table.ContainsKey(1, 'a'));
    EXPECT_FALSE(table.ContainsKey(1, 'b'));
}

}  // namespace dm
