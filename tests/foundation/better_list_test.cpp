/*
 * Follows one array from a list that outgrew it to the next list that asks for storage, then takes
 * a single list of strings through inserts, refusals, a sort and removals, where each expectation
 * rests on the contents the steps before it left.
 */
#include "foundation/collections/better_list.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using ZQFramework::BetterList;

TEST(BetterList, GrowsByDoublingAndHandsItsOldArraysToTheNextList) {
    BetterList<int> list;
    list.Add(0);
    const int* firstArray = list.begin();
    EXPECT_EQ(list.Capacity(), 32);
    // With the 0 already there this makes 33 elements, one more than 32 slots, so the last Add
    // forces the doubling and releases the first array.
    for (int number = 1; number <= 32; ++number) list.Add(number);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list[31], 31);

    BetterList<int> next;
    next.Add(7);
    EXPECT_EQ(next.begin(), firstArray);
    EXPECT_THAT(next.ToArray(), ElementsAre(7));
    EXPECT_EQ(next.Capacity(), 1);

    BetterList<int> large;
    large.Reserve(100);
    EXPECT_GE(large.Capacity(), 100);
}

TEST(BetterList, InsertsRemovesAndSortsWithoutLeavingItsRanges) {
    const std::string words[] = {"pear", "fig", "plum", "yam"};
    BetterList<std::string> list;
    EXPECT_EQ(list.Pop(), std::nullopt);
    list.Insert(5, "apple");
    // The count of 99 is cut to what follows index 2, so "plum" and "yam" go in.
    list.InsertRange(0, 2, words, 99);
    list.InsertRange(1, words, 2);
    EXPECT_THAT(list.ToArray(), ElementsAre("plum", "pear", "fig", "yam", "apple"));
    EXPECT_THROW(list.InsertRange(0, 5, words, 1), std::out_of_range);
    EXPECT_THROW(list.InsertRange(6, words, 1), std::out_of_range);

    list.Sort([](auto& left, auto& right) { return static_cast<int>(std::ssize(left) - std::ssize(right)); });
    EXPECT_TRUE(list.Remove("yam"));
    EXPECT_EQ(list.Pop(), "apple");
    EXPECT_THAT(list.ToArray(), ElementsAre("fig", "plum", "pear"));
}

}  // namespace
