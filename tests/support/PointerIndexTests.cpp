#include "PointerIndex.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Far more entries than the index was made for: it grows, and every entry is still found
// with its value, whatever slots the addresses fall into.
TEST(PointerIndex, FindsEveryEntryAfterGrowing) {
    std::vector<std::unique_ptr<int>> objects;
    for (int i = 0; i < 5000; ++i)
        objects.push_back(std::make_unique<int>(i));
    CPointerIndex index;
    index.Reset(10);
    for (std::size_t i = 0; i < objects.size(); ++i)
        index.Add(objects[i].get(), i);
    for (std::size_t i = 0; i < objects.size(); ++i)
        ASSERT_EQ(index.Find(objects[i].get()), i);
    const int elsewhere = 0;
    EXPECT_EQ(index.Find(&elsewhere), CPointerIndex::None);
}

TEST(PointerIndex, TheFirstValueStaysAndNullIsNoEntry) {
    const int a = 0;
    const int b = 0;
    CPointerIndex index;
    EXPECT_EQ(index.Find(&a), CPointerIndex::None); // never reset
    index.Add(&a, 1);
    index.Add(&a, 2);
    index.Add(nullptr, 3);
    EXPECT_EQ(index.Find(&a), 1u);
    EXPECT_EQ(index.Find(&b), CPointerIndex::None);
    EXPECT_EQ(index.Find(nullptr), CPointerIndex::None);
    index.Reset(1);
    EXPECT_EQ(index.Find(&a), CPointerIndex::None);
}

} // namespace
