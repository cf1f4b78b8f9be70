#pragma once
// Searches over a transform's subtree by object name. "Children" are the
// direct children in sibling order; searches are depth-first, pre-order, and
// never test the starting transform itself.

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace DEdoverozu {

class AExtentionMethod {
 public:
  /// The first descendant named exactly `aName`, or nullptr.
  [[nodiscard]] static engine::Transform* FindDeepChild(engine::Transform& aParent, std::string_view aName);
  /// The first descendant whose name starts with `startName`, or nullptr.
  [[nodiscard]] static engine::Transform* FindDeepChildWithStartName(engine::Transform& aParent,
                                                                     std::string_view startName);
  /// Every descendant whose name starts with `startName`, not descending below a match.
  [[nodiscard]] static std::vector<engine::GameObject*> FindDeepChildsWithStartName(engine::Transform& aParent,
                                                                                    std::string_view startName);
  /// The siblings (in order) of the first match whose names start with `startName`; empty without a match.
  [[nodiscard]] static std::vector<engine::GameObject*> FindChildsSameDeep(engine::Transform& trans,
                                                                           std::string_view startName);
  /// For each direct child in order, its component of type T when it has one.
  template <class T>
  [[nodiscard]] static std::vector<engine::Ref<T>> GetComponentsInChildrenFD(engine::Transform& trans) {
    std::vector<engine::Ref<T>> found;
    for (engine::GameObject* child : trans.children()) {
      if (auto component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
};

}  // namespace DEdoverozu
