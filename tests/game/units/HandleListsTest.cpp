/*
 * Pins down how OrderedHandles keeps items: in order of entry, with duplicates allowed and with
 * handles that may outlive what they point to. The tests render the list as a string of names and
 * compare it after each change, so order, duplicates and dead entries show up together.
 */
#include "game/units/HandleLists.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using Orvane::Valdrost::OrderedHandles;

struct Item : Tracked {
    explicit Item(char inName) : name(inName) {}
    char name;
};

// A handle whose item was destroyed tests false and is written as '-', so dead entries keep a
// visible place.
std::string Names(const OrderedHandles<Item>& list) {
    std::string names;
    for (const Handle<Item>& item : list.Items()) names += item ? item->name : '-';
    return names;
}

TEST(OrderedHandles, KeepsTheOrderOfEntryAndErasesOnlyTheFirstOfTwins) {
    std::array<Item, 4> items{Item{'a'}, Item{'b'}, Item{'c'}, Item{'d'}};
    OrderedHandles<Item> list;
    // Lives were handed out in this order, so a sorted copy must not be what is walked.
    for (const int i : {2, 0, 3, 0, 1}) list.Append(items[std::size_t(i)]);
    EXPECT_EQ(Names(list), "cadab");

    struct Step {
        char erased;
        bool wasThere;
        std::string left;
        bool stillHeld;
    };
    // The steps build on one another. From "cadab" the first erase takes the front 'a' and the
    // later one is still held; the second takes that too; the third finds none, returns false and
    // changes nothing.
    for (const Step& step : {Step{'a', true, "cdab", true}, Step{'a', true, "cdb", false},
                             Step{'a', false, "cdb", false}, Step{'c', true, "db", false}}) {
        Item& item = items[std::size_t(step.erased - 'a')];
        EXPECT_EQ(list.EraseFirst(item), step.wasThere) << step.erased;
        EXPECT_EQ(Names(list), step.left) << step.erased;
        EXPECT_EQ(list.Holds(item), step.stillHeld) << step.erased;
    }
    EXPECT_TRUE(list.Holds(items[1]));
    EXPECT_TRUE(list.Holds(items[3]));
}

TEST(OrderedHandles, ADestroyedItemStaysUntilItIsErasedAndItsSuccessorIsNotTakenForIt) {
    OrderedHandles<Item> list;
    auto gone = std::make_unique<Item>('g');
    Item stays{'s'};
    list.Append(*gone);
    list.Append(stays);
    // A handle kept outside the list, so its final check shows that it went dead with the item and
    // not through Clear.
    const Handle<Item> goneHandle{*gone};
    gone.reset();
    Item newcomer{'n'};
    // The newcomer was never appended, so the dead entry in the list must not match it.
    EXPECT_FALSE(list.Holds(newcomer));
    EXPECT_EQ(Names(list), "-s");
    // Where one left, the one that is gone is not taken for the gap.
    EXPECT_TRUE(list.EraseFirst(stays));
    // Goes to the end: the dead entry in front is neither reused nor dropped, which gives "-n".
    list.Append(newcomer);
    EXPECT_EQ(Names(list), "-n");

    list.Clear();
    EXPECT_EQ(Names(list), "");
    EXPECT_FALSE(list.Holds(stays));
    EXPECT_FALSE(goneHandle);
}

}  // namespace
