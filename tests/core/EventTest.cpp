// Listener fields: each listener lives as long as its owner, and listeners may change the list
// while it is being called.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "tests/support/Probe.h"

namespace {

class Events : public ::testing::Test {
 protected:
  ll::World world;
  ll::Event<int> event;
  std::vector<std::string> heard;

  ll::Event<int>::Listener Note(std::string name) {
    return [this, name](int value) { heard.push_back(name + " " + std::to_string(value)); };
  }
};

TEST_F(Events, ListenersRunInOrderUntilTheirOwnerIsRemovedThenAreDropped) {
  auto& a = world.CreateObject("a");
  auto& b = world.CreateObject("b").AddComponent<test::Probe>();
  auto token = std::make_shared<int>();
  event.AddListener(a, Note("a"));
  event.AddListener(b, [this, token](int value) { heard.push_back("b " + std::to_string(value)); });
  event.AddListener(a, Note("a2"));
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "b 1", "a2 1"}));

  world.Destroy(b.Object());
  event.Invoke(2);  // the owner is still there until the end of the frame
  world.Step(0.1);
  event.Invoke(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "b 1", "a2 1", "a 2", "b 2", "a2 2", "a 3", "a2 3"}));
  EXPECT_EQ(token.use_count(), 1) << "the listener of the removed owner is still kept";
}

TEST_F(Events, AListenerWithoutAnOwnerIsNeverKept) {
  auto token = std::make_shared<int>();
  event.AddListener(ll::Ref<ll::GameObject>(), [token](int) { ADD_FAILURE() << "ran without an owner"; });
  event.Invoke(1);
  EXPECT_EQ(token.use_count(), 1);
}

// Many additions from inside a call make the list grow while a listener of it runs; nested calls
// see the list as it stood, and everything added joins once the outermost call is over.
TEST_F(Events, ListenersAddedDuringACallJoinAfterTheOutermostCall) {
  auto& owner = world.CreateObject("owner");
  bool nested = false;
  event.AddListener(owner, [&](int value) {
    heard.push_back("first " + std::to_string(value));
    if (value == 2) return;
    for (int i = 0; i < 40; ++i) event.AddListener(owner, Note("added" + std::to_string(i)));
    if (!nested) {
      nested = true;
      event.Invoke(10);
    }
  });
  event.AddListener(owner, Note("second"));
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 10", "second 10", "second 1"}));

  heard.clear();
  event.Invoke(2);
  ASSERT_EQ(heard.size(), 2u + 80u);
  EXPECT_EQ(heard[0], "first 2");
  EXPECT_EQ(heard[1], "second 2");
  EXPECT_EQ(heard[2], "added0 2");
  EXPECT_EQ(heard.back(), "added39 2");
}

}  // namespace
