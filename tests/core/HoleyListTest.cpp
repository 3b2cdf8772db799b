// The engine's ordered lists that entries leave in O(1): the order survives leaving, closing up,
// sweeping and adding in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/HoleyList.h"

namespace {

struct Item {
  std::string name;
  int rank = 0;
  // The list keeps the entry's own index here, which is how an item can leave without a search. An
  // item can therefore stand in just one list that uses this member.
  std::size_t place = 0;
};
using List = ll::HoleyList<Item, &Item::place>;

std::string Names(List& list) {
  std::string names;
  // Compacted closes any holes before it hands out the entries, so calling Names changes the
  // layout of the list as well as reading it.
  for (Item* item : list.Compacted()) names += item->name;
  return names;
}

// Each item's place must say where it is, or the next removal takes the wrong entry.
void ExpectPlacesTrue(List& list) {
  const auto& entries = list.Compacted();
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->place, i) << entries[i]->name;
}

class HoleyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ranks run from 0 for a to 7 for h. The items are allocated one by one, so the pointers in
    // the list stay valid while the vector grows.
    for (char c = 'a'; c <= 'h'; ++c) items.push_back(std::make_unique<Item>(Item{std::string(1, c), c - 'a'}));
    for (auto& item : items) list.Add(item.get());
  }
  Item& At(char c) { return *items[static_cast<std::size_t>(c - 'a')]; }
  std::vector<std::unique_ptr<Item>> items;
  List list;
};

TEST_F(HoleyListTest, LeavingKeepsTheOrderOfTheRestThroughEveryClosingUp) {
  for (char c : std::string("bdfh")) list.Remove(At(c));  // holes, half the list
  // Size and Contains are checked before Names, because they have to be right while the holes are
  // still there.
  EXPECT_EQ(list.Size(), 4u);
  EXPECT_FALSE(list.Contains(At('b')));
  EXPECT_TRUE(list.Contains(At('g')));
  list.Remove(At('a'));  // past half: closes up
  EXPECT_EQ(Names(list), "ceg");
  ExpectPlacesTrue(list);
  list.Remove(At('g'));
  list.Add(&At('b'));
  // An item that left may join again, and it goes to the end, not back to its old place.
  EXPECT_EQ(Names(list), "ceb");
  ExpectPlacesTrue(list);
}

TEST_F(HoleyListTest, ASweepVisitsWhatWasThereKeepsWhatItIsToldAndLetsNewOnesFollow) {
  list.Remove(At('c'));
  auto late = std::make_unique<Item>(Item{"z", 99});
  std::string visited;
  list.Sweep([&](Item& item) {
    visited += item.name;
    if (item.name == "a") list.Add(late.get());  // joins behind, unvisited
    // True keeps an item. Of those visited, a, e and g have the even ranks 0, 4 and 6 and stay. z
    // has the odd rank 99 but is not asked in this sweep, so it stays too.
    return item.rank % 2 == 0;
  });
  EXPECT_EQ(visited, "abdefgh");
  EXPECT_EQ(Names(list), "aegz");
  ExpectPlacesTrue(list);
}

TEST_F(HoleyListTest, AddingInOrderFindsItsPlaceFromTheEnd) {
  auto byRank = [](const Item& a, const Item& b) { return a.rank < b.rank; };
  for (char c : std::string("bceg")) list.Remove(At(c));
  ASSERT_EQ(Names(list), "adfh");
  // Only the first row meets this hole, since Names closes the list up after each addition.
  list.Remove(At('h'));  // a hole at the end
  struct Case {
    const char* name;
    int rank;
    const char* expected;
  };
  std::vector<std::unique_ptr<Item>> added;
  // The remaining entries have ranks 0, 3 and 5. Rank 9 goes to the end, 2 between a and d, -1 in
  // front of everything, and 4 between d and f.
  for (auto c : {Case{"y", 9, "adfy"}, Case{"c", 2, "acdfy"}, Case{"0", -1, "0acdfy"}, Case{"e", 4, "0acdefy"}}) {
    added.push_back(std::make_unique<Item>(Item{c.name, c.rank}));
    list.AddInOrder(added.back().get(), byRank);
    EXPECT_EQ(Names(list), c.expected) << c.name;
    ExpectPlacesTrue(list);
  }
}

TEST(HoleyListOwning, RemovingDeletesAndClosingUpKeepsTheRest) {
  ll::HoleyList<Item, &Item::place, std::unique_ptr<Item>> owned;
  for (int i = 0; i < 5; ++i) owned.Add(std::make_unique<Item>(Item{std::to_string(i), i}));
  // The addresses are noted first because indices shift when the list closes up. After Remove the
  // item is deleted, so kept[0], kept[1] and kept[2] must not be followed any more.
  std::vector<Item*> kept(owned.Compacted().size());
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = owned.Compacted()[i].get();
  owned.Remove(*kept[1]);
  owned.Remove(*kept[2]);
  owned.Remove(*kept[0]);  // past half: closes up
  ASSERT_EQ(owned.Size(), 2u);
  EXPECT_EQ(owned.Compacted()[0]->name, "3");
  EXPECT_EQ(owned.Compacted()[1]->name, "4");
  // Closing up moves the owning pointers, not the items: the last item keeps its address, and its
  // place goes from 4 to 1.
  EXPECT_EQ(kept[4]->place, 1u);
}

}  // namespace
