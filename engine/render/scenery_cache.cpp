#include "engine/render/scenery_cache.h"

#include "engine/render/renderer.h"

namespace engine::render {
namespace {

// A kept picture of the clear alone saves nothing: the copy back costs what the fill does.
constexpr std::size_t kWorthKeeping = 2;

}  // namespace

void SceneryCache::Draw(RenderDevice& device, const Camera& camera, const Rect& area, Color clear,
                        std::span<Renderer* const> scenery, WorldView::Scratch& scratch) {
  DrawRecording& now = frames_[current_];
  const DrawRecording& before = frames_[1 - current_];
  current_ = 1 - current_;
  now.Begin(device);
  now.FillRect(area, clear);
  {
    const WorldView view(now, camera, area, scratch);
    for (Renderer* renderer : scenery) renderer->Draw(view);
  }
  // The calls that held still since the last frame: what is worth keeping now.
  const std::size_t still = now.SamePrefix(before);
  const bool sameArea = area.x == keptArea_.x && area.y == keptArea_.y && area.width == keptArea_.width &&
                        area.height == keptArea_.height;
  std::size_t drawn = 0;
  lastReused_ = 0;
  if (kept_.size() > 0 && sameArea && now.SamePrefix(kept_) == kept_.size() && device.RestorePicture(area)) {
    drawn = kept_.size();
    lastReused_ = drawn;
  }
  if (still >= kWorthKeeping && still > drawn) {
    // A longer run than the kept one has held still: keep a picture of it instead.
    now.Replay(drawn, still);
    drawn = still;
    if (device.KeepPicture(area)) {
      kept_.CopyPrefix(now, still);
      keptArea_ = area;
    } else {
      kept_.Clear();
    }
  }
  now.Replay(drawn, now.size());
}

void SceneryCache::Drop(RenderDevice& device) {
  if (kept_.device() == &device) device.DropPicture();
  kept_.Clear();
  frames_[0].Clear();
  frames_[1].Clear();
  lastReused_ = 0;
}

}  // namespace engine::render
