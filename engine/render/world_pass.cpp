/*
 * Draws the world in three steps: gather and sort the active cameras, gather and sort the active
 * renderers once for them all, then let each camera clear its area if asked and draw the renderers
 * its mask admits. The first camera may hand the leading run of scenery to the cache; its own loop
 * resumes right after that run, so the drawing order is unchanged.
 */
#include "engine/render/world_pass.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine::render {
namespace {

// camera.rect measures y upwards and the output downwards, so y 0.5 with height 0.5, the upper
// half, starts at the game area's top edge.
Rect CameraArea(const Camera& camera, const Rect& gameArea) {
  const Rect& r = camera.rect;  // bottom-left origin, 0..1
  return {gameArea.x + r.x * gameArea.width, gameArea.y + (1.0f - r.y - r.height) * gameArea.height,
          r.width * gameArea.width, r.height * gameArea.height};
}

// Each layer is one bit of a 32-bit mask; the range check keeps the shift defined.
bool Sees(const Camera& camera, const GameObject& object) {
  const int layer = object.layer();
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

// Every enabled component of type T on an active object, in load order, from the world's list of them.
template <class T, class Visit>
void ForEachActive(World& world, Visit&& visit) {
  const std::vector<Component*>& all = world.ComponentsOf<T>();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Component* component = all[i];
    if (component->IsDestroyed() || !component->enabled() || !component->gameObject().activeInHierarchy()) continue;
    visit(*static_cast<T*>(component));
  }
}

}  // namespace

void WorldPass::Draw(RenderDevice& device, const Rect& gameArea) {
  World& world = Engine::Current().world();
  cameras_.clear();
  ForEachActive<Camera>(world, [this](Camera& camera) { cameras_.push_back({&camera, cameras_.size()}); });
  if (cameras_.empty()) return;
  // std::sort with load order as the last key: stable without stable_sort's buffer.
  std::sort(cameras_.begin(), cameras_.end(), [](const Lens& a, const Lens& b) {
    if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
    return a.loadOrder < b.loadOrder;
  });

  items_.clear();
  ForEachActive<Renderer>(world, [this](Renderer& renderer) {
    items_.push_back({&renderer, renderer.transform().position().z, items_.size()});
  });
  // Larger z is drawn earlier and ends up behind: at equal sortingOrder, z 5 comes before z 1.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.loadOrder < b.loadOrder;
  });

  bool sceneryDrawn = false;
  for (const Lens& lens : cameras_) {
    const Camera& camera = *lens.camera;
    const Rect area = CameraArea(camera, gameArea);
    if (area.width <= 0.0f || area.height <= 0.0f) continue;
    device.SetClip(area);
    std::size_t first = 0;
    if (camera.clearWithColor) {
      Color background = camera.backgroundColor;
      background.a = 1.0f;
      // Only the first camera: nothing else has drawn in its area since the frame began.
      if (&lens == cameras_.data()) {
        sceneryItems_.clear();
        // Stops at the first visible renderer that is not scenery. Renderers this camera does not
        // see are stepped over, as they cannot affect its order.
        for (; first < items_.size(); ++first) {
          Renderer* renderer = items_[first].renderer;
          if (!Sees(camera, renderer->gameObject())) continue;
          if (!renderer->scenery) break;
          sceneryItems_.push_back(renderer);
        }
      }
      if (!sceneryItems_.empty()) {
        scenery_.Draw(device, camera, area, background, sceneryItems_, scratch_);
        // Set again so the remaining renderers are held to this area, whatever clip the scenery
        // drawing left.
        device.SetClip(area);
        sceneryDrawn = true;
      } else {
        first = 0;
        device.FillRect(area, background);
      }
    }
    const WorldView view(device, camera, area, scratch_);
    for (std::size_t i = first; i < items_.size(); ++i) {
      Renderer* renderer = items_[i].renderer;
      if (Sees(camera, renderer->gameObject())) renderer->Draw(view);
    }
    // Must be empty for the next camera, which would otherwise take the scenery branch with this
    // camera's list.
    sceneryItems_.clear();
  }
  if (!sceneryDrawn) scenery_.Drop(device);
  device.SetClip(std::nullopt);
}

}  // namespace engine::render
