#pragma once
// Finding and tapping UI by object name, for tests and scripted input.

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

class UiQuery {
 public:
  /// The first active object with this name anywhere, in load order; none when absent.
  [[nodiscard]] static Ref<GameObject> FindByName(std::string_view name);
  /// The first active object with this name below `root` (depth first).
  [[nodiscard]] static Ref<GameObject> FindByName(GameObject& root, std::string_view name);

  /// Taps the centre of the named object through the pointer, as a finger would:
  /// whatever lies on top gets the tap. Returns whether a click ran.
  static bool Tap(std::string_view name);
  static bool Tap(GameObject& object);
  /// Runs the named object's Button directly (no hit test); false when absent or not interactable.
  static bool ClickButton(std::string_view name);

  /// The Text shown on the named object or its first text below it; empty when none.
  [[nodiscard]] static std::string TextOf(std::string_view name);
  /// True when the named object is active and drawn with some alpha (canvas groups included).
  [[nodiscard]] static bool IsVisible(std::string_view name);
};

}  // namespace engine
