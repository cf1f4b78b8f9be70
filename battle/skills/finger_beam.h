#pragma once
// A beam that only grows from its start cap and deals no hits.

#include <cstdint>
#include <vector>

#include "battle/states/base_skill.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace fighter {

class FingerBeam : public BaseSkill {
 public:
  float height = 40.0f;
  engine::Transform* startPoint = nullptr;  ///< children "START", "MID", "END" when not set
  engine::Transform* midPoint = nullptr;
  engine::Transform* endPoint = nullptr;
  float moveSpeed = 1.0f;
  float midSprWidth = 1.0f;  ///< full sprite widths, world units, set on the template
  float startSprWidth = 0.0f;
  float endSprWidth = 0.0f;
  engine::Vector2 materialScale{1.0f, 1.0f};  ///< the middle part's texture scale
  /// The middle part's renderer, whose texture tiling is set to `materialScale` each frame.
  engine::Ref<engine::SpriteRenderer> currentMaterial;
  float currentDistance = 0.0f;
  float moveDirection = 1.0f;
  std::vector<std::int32_t> hitedId;

  void StartSkill(FighterControl& skillOwner) override;

 protected:
  void Update() override;

 private:
  void Place();
  bool measured_ = false;
  engine::BoxCollider2D* box_ = nullptr;
};

}  // namespace fighter
