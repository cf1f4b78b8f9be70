#include "engine/render/world_pass.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/world_view.h"

namespace engine::render {
namespace {

Rect CameraArea(const Camera& camera, const Rect& gameArea) {
  const Rect& r = camera.rect;  // bottom-left origin, 0..1
  return {gameArea.x + r.x * gameArea.width, gameArea.y + (1.0f - r.y - r.height) * gameArea.height,
          r.width * gameArea.width, r.height * gameArea.height};
}

bool Sees(const Camera& camera, const GameObject& object) {
  const int layer = object.layer();
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

}  // namespace

void DrawWorld(RenderDevice& device, const Rect& gameArea) {
  World& world = Engine::Current().world();
  auto cameras = world.FindObjectsOfType<Camera>();
  if (cameras.empty()) return;
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });

  struct Item {
    Renderer* renderer;
    float z;
  };
  std::vector<Item> items;
  for (const auto& renderer : world.FindObjectsOfType<Renderer>()) {
    items.push_back({renderer.get(), renderer->transform().position().z});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    const int orderA = a.renderer->sortingOrder;
    const int orderB = b.renderer->sortingOrder;
    if (orderA != orderB) return orderA < orderB;
    return a.z > b.z;
  });

  for (const auto& handle : cameras) {
    const Camera& camera = *handle;
    const Rect area = CameraArea(camera, gameArea);
    if (area.width <= 0.0f || area.height <= 0.0f) continue;
    device.SetClip(area);
    if (camera.clearWithColor) {
      Color background = camera.backgroundColor;
      background.a = 1.0f;
      device.FillRect(area, background);
    }
    const WorldView view(device, camera, area);
    for (const Item& item : items) {
      if (Sees(camera, item.renderer->gameObject())) item.renderer->Draw(view);
    }
  }
  device.SetClip(std::nullopt);
}

}  // namespace engine::render
