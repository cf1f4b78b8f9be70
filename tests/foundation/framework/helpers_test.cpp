/*
 * Checks small framework helpers: name searches in an object tree, a cached transform, a two-level
 * dictionary and a random delay. The tree tests build objects from the root down with Add and
 * compare what the searches return. Tests that create engine objects run on the headless engine
 * fixture, while the dictionary test needs no engine.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/framework/cached_component.h"
#include "foundation/framework/delay_action.h"
#include "foundation/framework/extension_methods.h"
#include "foundation/framework/multi_key_dictionary.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using DEdoverozu::AExtentionMethod;
using testsupport::HeadlessEngineTest;
using TreeSearch = HeadlessEngineTest;

// A null parent makes a root object. The handle from Create is dropped at once, so the tests count
// on the engine to keep the object alive behind the raw pointer.
engine::GameObject* Add(engine::GameObject* parent, const char* name) {
  return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr).get();
}

std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
  std::vector<std::string> names;
  for (auto* o : objects) names.push_back(o->name());
  return names;
}

// Pre-order finishes a child's whole subtree before its next sibling. The grandchild below First
// is therefore found before the direct child "Target", although that one is nearer the root.
// Letter case counts.
TEST_F(TreeSearch, DeepChildIsFirstInPreOrderAndNeverTheParent) {
  auto* root = Add(nullptr, "Target");
  auto* first = Add(root, "First");
  auto* grandchild = Add(first, "Target");
  Add(root, "Target");
  EXPECT_EQ(AExtentionMethod::FindDeepChild(root->transform(), "Target"), &grandchild->transform());
  EXPECT_EQ(AExtentionMethod::FindDeepChild(root->transform(), "target"), nullptr);
  EXPECT_EQ(AExtentionMethod::FindDeepChildWithStartName(root->transform(), "Fir"), &first->transform());
}

// A match ends the descent in its own branch only: Slot1a below Slot1 is left out, but Other is
// still searched and yields Slot2.
TEST_F(TreeSearch, StartNameSearchesStopBelowAMatch) {
  auto* root = Add(nullptr, "root");
  auto* slot1 = Add(root, "Slot1");
  Add(slot1, "Slot1a");
  auto* other = Add(root, "Other");
  Add(other, "Slot2");
  EXPECT_EQ(Names(AExtentionMethod::FindDeepChildsWithStartName(root->transform(), "Slot")),
            (std::vector<std::string>{"Slot1", "Slot2"}));
}

// The first match, Btn_a, fixes the parent, and only that parent's children are then compared, so
// Label drops out.
TEST_F(TreeSearch, SameDepthSearchReturnsTheMatchingSiblingsOfTheFirstMatch) {
  auto* root = Add(nullptr, "root");
  auto* group = Add(root, "group");
  Add(group, "Btn_a");
  Add(group, "Label");
  Add(group, "Btn_b");
  EXPECT_EQ(Names(AExtentionMethod::FindChildsSameDeep(root->transform(), "Btn")),
            (std::vector<std::string>{"Btn_a", "Btn_b"}));
  EXPECT_TRUE(AExtentionMethod::FindChildsSameDeep(root->transform(), "None").empty());
}

// Marker sits on the start object, a child and a grandchild; only the child's may be returned.
TEST_F(TreeSearch, ComponentsOfDirectChildrenOnly) {
  struct Marker : engine::Component {};
  auto* root = Add(nullptr, "root");
  auto* a = Add(root, "a");
  auto* b = Add(root, "b");
  auto* deep = Add(b, "deep");
  a->AddComponent<Marker>();
  deep->AddComponent<Marker>();
  root->AddComponent<Marker>();
  auto found = AExtentionMethod::GetComponentsInChildrenFD<Marker>(root->transform());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(&found[0]->gameObject(), a);
}

TEST_F(TreeSearch, CachedTransformIsTheOwnTransform) {
  struct Cached : CachedComponent {};
  auto object = engine::GameObject::Create("o");
  auto cached = object->AddComponent<Cached>();
  EXPECT_EQ(&cached->transform_(), &object->transform());
  EXPECT_EQ(&cached->transform_(), &object->transform());
}

// Merely reading table[1] inserts an empty inner dictionary and raises the size to 1, so a test
// for presence must go through ContainsKey.
TEST(MultiKeyDictionary, IndexerAddsInnerDictionaryButContainsKeyDoesNot) {
  MultiKeyDictionary<int, std::string, int> table;
  EXPECT_FALSE(table.ContainsKey(1, "a"));
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(table[1].empty());
  EXPECT_EQ(table.size(), 1u);
  table[1]["a"] = 5;
  EXPECT_TRUE(table.ContainsKey(1, "a"));
  EXPECT_FALSE(table.ContainsKey(1, "b"));
}

// Each delay() call draws anew and max is excluded, so {2, 5} gives 2, 3 or 4. Equal bounds give
// that one value. With 200 draws, missing one of three values is practically impossible.
TEST_F(TreeSearch, DelayActionDrawsInItsHalfOpenRange) {
  struct Case {
    int min, max;
    std::set<int> allowed;
  };
  for (const Case& c : {Case{3, 3, {3}}, Case{2, 5, {2, 3, 4}}}) {
    DelayAction delay{c.min, c.max};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(delay.delay());
    EXPECT_EQ(seen, c.allowed);
  }
}

}  // namespace
}  // namespace fighter
