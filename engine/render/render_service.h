#pragma once
// Puts the game on the device once per frame, in the engine's render phase:
// clears the output black, draws the world and then the UI inside the game
// screen (the largest 16:9 area centred in the output; the bars stay black),
// takes the screenshots due at this frame, and shows the frame. A second
// after a scene has loaded, the pictures it has not used are let go (the
// menus' during a fight, the fight's in the menus).
//
// Pictures load before they are shown: each drawn frame first has every
// renderer new since the last one (shown or hidden: the effects a pool keeps
// ready) load its pictures, so an effect's first showing loads nothing.
// What a live renderer can show is kept through the release.
//
// Each frame's input phase also tells the UI the game screen's size, so
// layout and taps see the same screen the renderer draws.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/math.h"
#include "engine/render/render_device.h"
#include "engine/render/ui_pass.h"
#include "engine/render/world_pass.h"

namespace engine {

class Engine;

class RenderService {
 public:
  explicit RenderService(Engine& engine);
  ~RenderService();
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  /// Replaces the back end; the old one is closed.
  void SetDevice(std::unique_ptr<render::RenderDevice> device);
  [[nodiscard]] render::RenderDevice& device() { return *device_; }

  /// Off: frames are drawn only when a screenshot is due (headless runs skip the cost).
  void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
  /// The game screen's reference shape; the UI's reference resolution by default.
  void SetAspect(Vector2 shape) { aspect_ = shape; }

  /// Writes the picture of frame `frame` (the engine's frame count) to `file` once it is drawn.
  void RequestScreenshot(std::uint64_t frame, std::filesystem::path file);
  /// Requests no frame has reached yet; empty once all are taken.
  [[nodiscard]] std::vector<std::uint64_t> pendingScreenshots() const;
  /// Screenshots written so far, and those that failed.
  [[nodiscard]] int screenshotsWritten() const { return written_; }
  [[nodiscard]] int screenshotsFailed() const { return failed_; }

  /// Draws a frame now and shows it (the render phase calls this).
  void DrawFrame();
  /// Draws a frame now and returns its pixels without showing it; none from a null device.
  [[nodiscard]] std::optional<render::Pixels> Capture();

  /// The world's drawing, with what it keeps between frames.
  [[nodiscard]] const render::WorldPass& worldPass() const { return worldPass_; }

  /// The game screen inside the output, in output pixels (origin top-left).
  [[nodiscard]] Rect gameArea() const;
  /// An output pixel to a game-screen pixel (origin top-left); none in the bars.
  [[nodiscard]] std::optional<Vector2> OutputToGame(Vector2 outputPixel) const;

 private:
  void Draw();
  // Has the renderers load their pictures: those not yet prepared for this device, or `all`.
  void PreparePictures(bool all);
  void UpdateScreen();
  void OnRenderPhase();
  void WatchScenes();

  Engine& engine_;
  std::unique_ptr<render::RenderDevice> device_;
  std::uint64_t deviceCount_ = 1;  // devices set so far: renderers prepared for an older one prepare again
  render::WorldPass worldPass_;
  render::UiPass uiPass_;
  bool drawEveryFrame_ = true;
  Vector2 aspect_;
  std::multimap<std::uint64_t, std::filesystem::path> screenshots_;
  int written_ = 0;
  int failed_ = 0;
  Connection inputHook_;
  Connection renderHook_;
  Connection sceneHook_;
  std::optional<std::uint64_t> sweepAt_;  // the frame that lets go of the last scene's pictures
};

}  // namespace engine
