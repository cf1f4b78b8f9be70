#pragma once
// The root component of every stage: where the stage ends and where the two
// fighters start. The movers, the AI and the battle camera find the stage by
// its tag "MAP" and read these fields; nothing here acts on its own.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace fighter {

class MapInfo : public engine::Component {
 public:
  static constexpr const char* kTag = "MAP";

  float left = 0.0f;    ///< horizontal bounds, world units
  float right = 0.0f;
  float sky = 0.0f;     ///< vertical bounds, world units
  float ground = 0.0f;
  /// Start of the computer's fighter (the object's transform).
  engine::Ref<engine::GameObject> p2SpawmPoint;
  /// Start of the player's fighter.
  engine::Ref<engine::GameObject> p1SpawmPoint;

  /// The MapInfo on the first active object tagged "MAP"; none when no stage is loaded.
  [[nodiscard]] static engine::Ref<MapInfo> FindStage();
};

}  // namespace fighter
