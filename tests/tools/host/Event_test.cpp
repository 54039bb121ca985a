/*
 * Checks the handler list behind the host's events: Add returns a token, Remove takes it back, and
 * Raise calls the handlers in the order added. Besides order and arguments, the tests pin down
 * what happens when the list changes while it is being raised.
 */
#include "halvex/tools/host/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvex::Tools {
namespace {

TEST(EventTest, HandlersRunInTheOrderAddedWithTheArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> seen;
  event.Add([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
  event.Add([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
  event.Raise(7, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, RemovedHandlerIsNotCalledAndCannotBeRemovedTwice) {
  Event<> event;
  int a = 0, b = 0;
  const auto tokenA = event.Add([&] { ++a; });
  event.Add([&] { ++b; });
  EXPECT_TRUE(event.Remove(tokenA));
  EXPECT_FALSE(event.Remove(tokenA));
  event.Raise();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, EmptyHandlerIsIgnored) {
  Event<> event;
  // Token 0 stands for no handler, so passing it to Remove later is harmless and returns false.
  EXPECT_EQ(event.Add(nullptr), 0u);
  EXPECT_TRUE(event.Empty());
  event.Raise();  // must not call an empty std::function
  EXPECT_FALSE(event.Remove(0));
}

TEST(EventTest, HandlerMayRemoveItselfAndAddOthersWhileRaised) {
  Event<> event;
  int once = 0, later = 0;
  Event<>::Token self = 0;
  // The handler goes on using its captures after removing itself, so Raise has to keep the running
  // function alive until it returns.
  self = event.Add([&] {
    ++once;
    event.Remove(self);
    event.Add([&] { ++later; });
  });
  event.Raise();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(later, 0);  // added during the round: runs from the next round on
  event.Raise();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(later, 1);
}

TEST(EventTest, ReferenceArgumentsReachTheCaller) {
  Event<int&> event;
  event.Add([](int& value) { value += 2; });
  event.Add([](int& value) { value *= 10; });
  int value = 1;
  event.Raise(value);
  // (1 + 2) * 10 = 30; the reverse order would give 12.
  EXPECT_EQ(value, 30);
}

}  // namespace
}  // namespace Halvex::Tools
