#include "ZcfIdTable.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Small dense ids, ids far beyond the entries, negative ids, and ids that were too far for
// the index when added but lie inside it once it has grown: each is found again, keeps its
// first entry, and stays at its address while the table grows.
TEST(ZcfIdTable, EveryIdKeepsItsFirstEntry) {
    CZcfIdTable<std::string> table;
    const std::vector<std::int32_t> ids = {1, 2, 3, INT_MAX, -1, INT_MIN, 0, 100000, 7, 50000};
    std::vector<const std::string*> added;
    for (std::int32_t id : ids) {
        const std::string* entry = table.Add(id, "first " + std::to_string(id));
        ASSERT_NE(entry, nullptr) << id;
        added.push_back(entry);
    }
    // Enough entries for the index to grow past 50000, which was added long before.
    for (std::int32_t id = 10; id < 8000; ++id)
        ASSERT_NE(table.Add(id, "filler"), nullptr) << id;
    ASSERT_NE(table.Add(60000, "filler"), nullptr);
    ASSERT_GT(table.IndexSlots(), 50000u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(table.Add(ids[i], "second"), nullptr) << ids[i];
        ASSERT_EQ(table.Find(ids[i]), added[i]) << ids[i];
        EXPECT_EQ(*table.Find(ids[i]), "first " + std::to_string(ids[i]));
    }
    for (std::int32_t missing : {4, 8000, 49999, INT_MAX - 1, -2})
        EXPECT_FALSE(table.Contains(missing)) << missing;

    std::vector<std::string> order;
    table.ForEach([&order](const std::string& entry) {
        if (entry != "filler")
            order.push_back(entry);
    });
    ASSERT_EQ(order.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(order[i], "first " + std::to_string(ids[i])) << "added in this order";
}

// A hostile file naming a few objects with huge ids must not make the table allocate an
// index for every id below them.
TEST(ZcfIdTable, FewFarIdsDoNotGrowTheIndex) {
    CZcfIdTable<int> table;
    for (std::int32_t i = 0; i < 100; ++i)
        ASSERT_NE(table.Add(INT_MAX - i * 1000, i), nullptr);
    EXPECT_EQ(table.Size(), 100u);
    EXPECT_LT(table.IndexSlots(), 100000u);
    EXPECT_EQ(*table.Find(INT_MAX - 99 * 1000), 99);
}

} // namespace
