#pragma once
// The still scenery under a camera (a stage's layers), drawn once and shown
// again while it stays the same. Each frame the scenery's draw calls are
// written down (cheap: the renderers only place their shapes) and compared
// with those behind the kept picture: while they match, the picture is put
// back with one copy instead of drawing every shape again.
//
// Parallax: a layer that follows the camera by a factor shifts on screen by a
// different amount than its neighbours, so no one picture of several layers
// survives a camera move. The calls are compared in draw order, and the
// picture kept is of the longest run of calls that stayed the same from one
// frame to the next: while the camera pans, the sky (which moves with the
// camera and so stays put on screen) is still put back in one copy and only
// the layers that moved are drawn again; once the camera rests, the whole
// scenery is. A zoom or a turn of the camera changes every call.

#include <cstddef>
#include <span>

#include "engine/core/math.h"
#include "engine/render/draw_recording.h"
#include "engine/render/world_view.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::render {

class SceneryCache {
 public:
  /// Fills `area` with `clear`, then draws `scenery` (renderers, in draw order) as `camera` sees
  /// them, from the kept picture where it still holds. Only for the first thing drawn in
  /// `area` since the frame began.
  void Draw(RenderDevice& device, const Camera& camera, const Rect& area, Color clear,
            std::span<Renderer* const> scenery, WorldView::Scratch& scratch);
  /// No scenery was drawn this frame: the kept picture is let go.
  void Drop(RenderDevice& device);

  /// Calls shown from the kept picture in the last frame drawn (0: all drawn again).
  [[nodiscard]] std::size_t lastReused() const { return lastReused_; }

 private:
  DrawRecording frames_[2];  // this frame's calls and the last frame's, by turns
  int current_ = 0;
  DrawRecording kept_;  // the calls behind the kept picture
  Rect keptArea_;
  std::size_t lastReused_ = 0;
};

}  // namespace engine::render
