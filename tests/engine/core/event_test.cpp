/*
 * Pins down which registrations count as equal, and what an invoke does when its callbacks change,
 * re-enter or destroy the list being run. Actions go in with += and come out with -= by equality,
 * while Subscribe returns a connection bound to its own registration. The tests count or log
 * calls, so the order of callbacks matters as much as their number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace {

// OnOther stores the negated value, so a single list shows which method ran: 3 for OnValue, -3 for
// OnOther.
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
  // Equality takes in both object and method: a's other method and b's same method have to stay
  // registered.
  event -= engine::Action<int>::Bind(&a, &Receiver::OnValue);  // a fresh but equal binding
  event.Invoke(3);
  EXPECT_EQ(a.got, (std::vector<int>{-3}));
  EXPECT_EQ(b.got, (std::vector<int>{3}));
}

TEST(Event, LambdaActionsAreEqualOnlyToTheirCopies) {
  int calls = 0;
  engine::Action<> first = [&] { ++calls; };
  engine::Action<> second = [&] { ++calls; };
  engine::Action<> copy = first;
  EXPECT_TRUE(first == copy);
  EXPECT_FALSE(first == second);
  engine::Event<> event;
  event += first;
  event += second;
  // Removing by the copy takes out "first" and leaves "second", although both lambdas have the
  // same body; hence one call.
  event -= copy;
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Event, AbsentActionIsFalseAndSafeInvokeSkipsIt) {
  engine::Action<bool> none;
  EXPECT_FALSE(none);
  engine::SafeInvoke(none, true);  // no crash
  engine::Event<> event;
  // Adding an absent action must leave no entry behind.
  event += engine::Action<>();
  EXPECT_TRUE(event.empty());
}

TEST(Event, CallbackMayRemoveItselfWhileTheListRuns) {
  engine::Event<> event;
  int calls = 0;
  // Declared first and assigned afterwards, so that the lambda can name the very action it
  // removes.
  engine::Action<> self;
  self = [&] {
    ++calls;
    event -= self;
  };
  event += self;
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

// One invoke of a three-callback list [A, B, C] where B changes the list.
struct Case {
  const char* name;
  // Runs inside B with the event and all four actions, including D, which is not registered at
  // first.
  std::function<void(engine::Event<>&, std::vector<engine::Action<>>&)> duringB;
  std::vector<char> first;   // calls of the invoke that changed the list
  std::vector<char> second;  // calls of the next invoke
};

TEST(Event, CallbacksMayChangeTheListWhileItRuns) {
  // A removal counts at once for callbacks still to come, while an addition waits for the next
  // invoke. Clearing the list therefore ends the run after B.
  const std::vector<Case> cases = {
      {"B removes C, which has not run yet",
       [](auto& event, auto& actions) { event -= actions[2]; },
       {'A', 'B'},
       {'A', 'B'}},
      {"B removes A, which already ran",
       [](auto& event, auto& actions) { event -= actions[0]; },
       {'A', 'B', 'C'},
       {'B', 'C'}},
      {"B adds D: it runs from the next invoke",
       [](auto& event, auto& actions) { event += actions[3]; },
       {'A', 'B', 'C'},
       {'A', 'B', 'C', 'D'}},
      {"B clears the list", [](auto& event, auto&) { event.Clear(); }, {'A', 'B'}, {}},
      {"B removes itself", [](auto& event, auto& actions) { event -= actions[1]; }, {'A', 'B', 'C'}, {'A', 'C'}},
  };
  for (const Case& c : cases) {
    engine::Event<> event;
    std::vector<char> calls;
    std::vector<engine::Action<>> actions;
    // Lets B change the list in the first invoke only, so the second shows the result of a single
    // change.
    bool changed = false;
    actions.emplace_back([&] { calls.push_back('A'); });
    actions.emplace_back([&] {
      calls.push_back('B');
      if (!changed) {
        changed = true;
        c.duringB(event, actions);
      }
    });
    actions.emplace_back([&] { calls.push_back('C'); });
    actions.emplace_back([&] { calls.push_back('D'); });
    for (int i = 0; i < 3; ++i) event += actions[i];
    event.Invoke();
    EXPECT_EQ(calls, c.first) << c.name;
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, c.second) << c.name;
  }
}

TEST(Event, NestedInvokeAndACallbackThatDestroysTheEventAreSafe) {
  engine::Event<int> event;
  std::vector<int> got;
  event += engine::Action<int>([&](int depth) {
    got.push_back(depth);
    // The nested invoke runs the whole list before the outer one goes on: 0, then 1 and 11 from
    // inside, then 10.
    if (depth == 0) event.Invoke(1);
  });
  event += engine::Action<int>([&](int depth) { got.push_back(10 + depth); });
  event.Invoke(0);
  EXPECT_EQ(got, (std::vector<int>{0, 1, 11, 10}));

  // The owner goes inside its own event: the invoke ends after that callback.
  auto owned = std::make_unique<engine::Event<>>();
  int after = 0;
  *owned += engine::Action<>([&] { owned.reset(); });
  *owned += engine::Action<>([&] { ++after; });
  owned->Invoke();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(after, 0);
}

TEST(Event, SubscriptionEndsWithItsConnectionAndOutlivesTheEventSafely) {
  engine::Event<> event;
  int calls = 0;
  const engine::Action<> same([&] { ++calls; });
  {
    // Scoped to the block: leaving it ends this registration, while the equal one added next
    // stays. The count goes from 2 to 3, not to 4.
    engine::Connection first = event.Subscribe(same);
    event += same;  // an equal registration that the connection must not take
    EXPECT_TRUE(first.connected());
    event.Invoke();
    EXPECT_EQ(calls, 2);
  }
  event.Invoke();
  EXPECT_EQ(calls, 3);

  engine::Connection released = event.Subscribe(same);
  // Release gives up the connection but keeps the registration, so the action is now listed twice
  // and the count goes from 3 to 5.
  released.Release();
  EXPECT_FALSE(released.connected());
  event.Invoke();
  EXPECT_EQ(calls, 5);

  engine::Connection late;
  {
    engine::Event<> shortLived;
    late = shortLived.Subscribe(same);
    EXPECT_TRUE(late.connected());
  }
  EXPECT_FALSE(late.connected());
  late.Disconnect();  // the event is gone: nothing to do, nothing touched
}

}  // namespace
