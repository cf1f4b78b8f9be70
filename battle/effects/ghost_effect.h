#pragma once
// The after-image trail of a fighter. While active it runs a three-frame
// spawn cycle and recolours the live trail parts from the newest (most
// opaque) to the oldest (transparent). Trail parts are never made: the part
// spawn and the sorting order have no body, so no after-image shows; the
// recolouring and the retiring of parts are there for the day they do.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {

class GhostEffect : public engine::Component {
 public:
  // ---- set on the template
  std::string ghostPrefabs;  ///< trail-part template path
  engine::Ref<engine::SpawnPool> effectPool;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// As authored: channels in 0..255, so only a colour given to RunGhostFx tints anything.
  engine::Color color{255.0f, 255.0f, 255.0f, 100.0f};
  bool isActive = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> ghostList;  ///< live trail parts, oldest first
  float alpha = 0.0f;                                          ///< the trail's starting opacity
  std::int32_t destroyFrame = 15;                              ///< frames a trail part lives
  std::int32_t frameSpawm = 0;                                 ///< the spawn cycle's counter

  // ---- operations
  void RunGhostFx(engine::Color ghostColor);
  void StopGhostFx();
  /// No body (the hit states call it on entry and exit).
  void SetSprSortingOrder(int order);
  /// No body: no trail part is spawned.
  void SpawnTrailPart();
  /// Waits destroyFrame frames, then drops the part from ghostList and despawns its object.
  engine::Routine FadeTrailPart(engine::Ref<engine::SpriteRenderer> trailPartRenderer);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Transform* m_Trans = nullptr;  // own transform
};

}  // namespace fighter
