/*
 * Checks the identity rules behind adding and removing event callbacks. Bound methods compare by
 * receiver and method, while lambdas compare by their origin, so removal needs an equal binding or
 * a copy of the action that was added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"

namespace {

struct Receiver {
  std::vector<int> got;
  void OnValue(int v) { got.push_back(v); }
  void OnOther(int v) { got.push_back(-v); }
};

TEST(Event, RemovingABindingRemovesTheEqualRegistrationOnly) {
  Receiver a;
  Receiver b;
  engine::Event<int> event;
  event += engine::Action<int>::Bind(&a, &Receiver::OnValue);
  event += engine::Action<int>::Bind(&a, &Receiver::OnOther);
  event += engine::Action<int>::Bind(&b, &Receiver::OnValue);
  event -= engine::Action<int>::Bind(&a, &Receiver::OnValue);  // a fresh but equal binding
  event.Invoke(3);
  // Only OnOther is left on a, and it stores the negated value.
  EXPECT_EQ(a.got, (std::vector<int>{-3}));
  EXPECT_EQ(b.got, (std::vector<int>{3}));
}

TEST(Event, LambdaActionsAreEqualOnlyToTheirCopies) {
  int calls = 0;
  engine::Action<> first = [&] { ++calls; };
  engine::Action<> second = [&] { ++calls; };
  engine::Action<> copy = first;
  EXPECT_TRUE(first == copy);
  // Both lambdas have the same text and captures, yet they were made separately.
  EXPECT_FALSE(first == second);
  engine::Event<> event;
  event += first;
  event += second;
  event -= copy;
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Event, AbsentActionIsFalseAndSafeInvokeSkipsIt) {
  engine::Action<bool> none;
  EXPECT_FALSE(none);
  engine::SafeInvoke(none, true);  // no crash
  engine::Event<> event;
  event += engine::Action<>();
  EXPECT_TRUE(event.empty());
}

TEST(Event, CallbackMayRemoveItselfWhileTheListRuns) {
  engine::Event<> event;
  int calls = 0;
  engine::Action<> self;
  // Captures self by reference, so when it runs it sees the finished action and can remove the
  // equal registration.
  self = [&] {
    ++calls;
    event -= self;
  };
  event += self;
  event.Invoke();
  event.Invoke();
  // The first Invoke counts once and empties the list, so the second finds nothing to call.
  EXPECT_EQ(calls, 1);
}

}  // namespace
