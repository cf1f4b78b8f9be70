/*
 * Walks a transform's subtree by recursion and matches object names, either whole or by prefix.
 * The single-result searches share FindFirst and differ in the test they pass; FindChildsSameDeep
 * starts from such a match and then looks only at its parent's direct children.
 */
#include "foundation/framework/extension_methods.h"

namespace DEdoverozu {
namespace {

// substr stops at the end of a short name, so "Arm" against the prefix "Armor" compares unequal.
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

template <class Match>
engine::Transform* FindFirst(engine::Transform& parent, const Match& match) {
  for (engine::GameObject* child : parent.children()) {
    if (match(child->name())) return &child->transform();
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child beats a direct child further on.
    if (engine::Transform* deeper = FindFirst(child->transform(), match)) return deeper;
  }
  return nullptr;
}

void CollectStartingWith(engine::Transform& parent, std::string_view prefix, std::vector<engine::GameObject*>& out) {
  for (engine::GameObject* child : parent.children()) {
    if (StartsWith(child->name(), prefix)) {
      // With the prefix "Slot", a Slot1 that holds a Slot1a yields Slot1 alone.
      out.push_back(child);
    } else {
      CollectStartingWith(child->transform(), prefix, out);
    }
  }
}

}  // namespace

engine::Transform* AExtentionMethod::FindDeepChild(engine::Transform& aParent, std::string_view aName) {
  return FindFirst(aParent, [aName](std::string_view name) { return name == aName; });
}

engine::Transform* AExtentionMethod::FindDeepChildWithStartName(engine::Transform& aParent,
                                                                std::string_view startName) {
  return FindFirst(aParent, [startName](std::string_view name) { return StartsWith(name, startName); });
}

std::vector<engine::GameObject*> AExtentionMethod::FindDeepChildsWithStartName(engine::Transform& aParent,
                                                                               std::string_view startName) {
  std::vector<engine::GameObject*> found;
  CollectStartingWith(aParent, startName, found);
  return found;
}

std::vector<engine::GameObject*> AExtentionMethod::FindChildsSameDeep(engine::Transform& trans,
                                                                      std::string_view startName) {
  engine::Transform* first = FindDeepChildWithStartName(trans, startName);
  if (first == nullptr || first->parent() == nullptr) return {};
  std::vector<engine::GameObject*> siblings;
  // The first match leads this list: an earlier sibling with the prefix would have been found
  // before it.
  for (engine::GameObject* sibling : first->parent()->children()) {
    if (StartsWith(sibling->name(), startName)) siblings.push_back(sibling);
  }
  return siblings;
}

}  // namespace DEdoverozu
