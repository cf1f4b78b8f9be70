/*
 * Runs once at start: multiplies the object's x and y scale by one shared factor, so its
 * proportions hold, and moves it to the world origin.
 */
#include "foundation/boot/screen_fit.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {

void ScreenFit::Start() {
  auto camera = engine::Camera::main();
  auto sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!camera || !sprite) {
    engine::Log::Warning("ScreenFit on '" + gameObject().name() + "' needs a main camera and a sprite");
    return;
  }
  const float h = 2.0f * camera->orthographicSize;
  const float w = h * camera->aspect();
  const engine::Vector3 size = sprite->bounds().size;
  if (size.x <= 0.0f || size.y <= 0.0f) return;  // nothing to fit
  // With orthographicSize 5 and aspect 2 the view is 20 by 10, so a sprite 10 wide gets factor 2
  // whatever its height.
  const float factor = w >= h ? w / size.x : h / size.y;
  engine::Transform& t = transform();
  t.localScale = {t.localScale.x * factor, t.localScale.y * factor, 0.0f};
  t.SetPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace fighter
