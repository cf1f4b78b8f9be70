#pragma once
// Small builders the effect templates are made of: objects, sized sprites,
// flip books and self-removal. Sizes are world units (see effect_templates.h).

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class FlipBook;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace fighter::effect_parts {

/// A picture of data/Effects/Pictures/, one sheet cell shown `height` world units tall.
struct Look {
  std::string_view picture;  ///< file name under data/Effects/Pictures/
  int cellPixelHeight = 0;   ///< height of one sheet cell in pixels
  float height = 0.0f;       ///< world units the cell is drawn tall
  engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  int order = 0;  ///< sorting order (fighters draw at 0 to 2)
  engine::Vector2 pivot{0.5f, 0.5f};
  int columns = 1;
  int rows = 1;
};

// Sorting orders of effect layers, about the fighters' own 0 to 2.
inline constexpr int kBehindBody = -5;
inline constexpr int kAtFeet = -3;
inline constexpr int kSkill = 10;
inline constexpr int kSpark = 20;

/// A template root: a fresh active object under `parent`.
engine::Ref<engine::GameObject> Root(std::string name, engine::Transform* parent);
/// A child at a local position.
engine::Ref<engine::GameObject> Child(std::string name, engine::GameObject& parent, engine::Vector3 local = {});
engine::Ref<engine::SpriteRenderer> AddSprite(engine::GameObject& object, const Look& look);
/// Steps the object's sprite sheet: `frameCount` frames (0: all) at `fps`.
engine::Ref<engine::FlipBook> AddFrames(engine::GameObject& object, float fps, bool loop, int frameCount = 0);
/// The instance returns itself to its pool `seconds` after each spawn.
void RemoveAfter(engine::GameObject& object, float seconds);
/// Drifts at `velocity` world units per second.
void Drift(engine::GameObject& object, engine::Vector3 velocity);

}  // namespace fighter::effect_parts
