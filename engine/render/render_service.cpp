/*
 * Drives drawing from two engine hooks: the input phase passes the game area's size to the UI, and
 * the render phase draws the world, then the UI, into that area. Screenshots are read between
 * drawing and EndFrame. After a scene load, a later drawn frame releases idle pictures, but only
 * once the renderers have been asked for theirs again. Both phases work from the same gameArea, so
 * the layout and the picture agree.
 */
#include "engine/render/render_service.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Frames after a scene loads, the pictures none of the last kSceneIdleFrames used go: those of
// the scene that ended, and any the new one showed only as it came up.
constexpr std::uint64_t kSceneSettleFrames = 30;
// Smaller than the settle time, so with a sweep at load + 30 the window looks back to about load +
// 5 and use by the old scene no longer counts.
constexpr std::uint64_t kSceneIdleFrames = 25;

}  // namespace

RenderService::RenderService(Engine& engine)
    : engine_(engine), device_(std::make_unique<render::NullDevice>()), aspect_(Canvas::kDefaultReference) {
  inputHook_ = engine_.AddHook(FramePhase::Input, [this] { UpdateScreen(); });
  renderHook_ = engine_.AddHook(FramePhase::Render, [this] { OnRenderPhase(); });
}

RenderService::~RenderService() = default;

void RenderService::SetDevice(std::unique_ptr<render::RenderDevice> device) {
  // A null argument becomes a NullDevice, so the other methods can use `device_` without a check.
  device_ = device ? std::move(device) : std::make_unique<render::NullDevice>();
  // Renderers hold the number of the device they prepared for; raising it makes them load again,
  // since texture handles belong to a device.
  ++deviceCount_;
  UpdateScreen();
}

void RenderService::RequestScreenshot(std::uint64_t frame, std::filesystem::path file) {
  // The map allows several files for one frame; each is written from the same captured pixels.
  screenshots_.emplace(frame, std::move(file));
}

std::vector<std::uint64_t> RenderService::pendingScreenshots() const {
  // Frames come out in ascending order, and one requested twice is listed twice.
  std::vector<std::uint64_t> frames;
  for (const auto& [frame, file] : screenshots_) frames.push_back(frame);
  return frames;
}

Rect RenderService::gameArea() const {
  const render::PixelSize out = device_->outputSize();
  const auto w = static_cast<float>(out.width);
  const auto h = static_cast<float>(out.height);
  // A shape or output without size would break the division below, so the whole output is returned
  // instead.
  if (w <= 0.0f || h <= 0.0f || aspect_.x <= 0.0f || aspect_.y <= 0.0f) return {0.0f, 0.0f, w, h};
  // The tighter side decides: a 16 by 9 shape in 1920 by 1200 gives min(120, 133.3) = 120, hence
  // 1920 by 1080 with bars of 60 above and below.
  const float scale = std::min(w / aspect_.x, h / aspect_.y);
  // Whole pixels, so the bars and the picture meet cleanly.
  const float gw = std::round(aspect_.x * scale);
  const float gh = std::round(aspect_.y * scale);
  return {std::floor((w - gw) / 2.0f), std::floor((h - gh) / 2.0f), gw, gh};
}

std::optional<Vector2> RenderService::OutputToGame(Vector2 outputPixel) const {
  const Rect area = gameArea();
  const Vector2 p{outputPixel.x - area.x, outputPixel.y - area.y};
  // The far edges count as inside, so a result may equal the area's width or height.
  if (p.x < 0.0f || p.y < 0.0f || p.x > area.width || p.y > area.height) return std::nullopt;
  return p;
}

void RenderService::UpdateScreen() {
  const Rect area = gameArea();
  // An output without size leaves the UI with its last usable window size.
  if (area.width > 0.0f && area.height > 0.0f)
    Engine::Current().State<UiScreen>().SetWindowSize({area.width, area.height});
}

void RenderService::PreparePictures(bool all) {
  for (Component* component : engine_.world().ComponentsOf<Renderer>()) {
    auto* renderer = static_cast<Renderer*>(component);
    if (renderer->IsDestroyed() || (!all && renderer->preparedFor_ == deviceCount_)) continue;
    // Marked before the call, so the next ordinary pass skips this renderer until the device
    // changes.
    renderer->preparedFor_ = deviceCount_;
    renderer->PreparePictures(*device_);
  }
}

void RenderService::Draw() {
  UpdateScreen();
  PreparePictures(false);
  const Rect area = gameArea();
  device_->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
  worldPass_.Draw(*device_, area);
  uiPass_.Draw(*device_, area);
}

void RenderService::DrawFrame() {
  Draw();
  device_->EndFrame();
}

std::optional<render::Pixels> RenderService::Capture() {
  Draw();
  // Read without EndFrame, so the frame is neither shown nor counted as ended on the device.
  return device_->ReadPixels();
}

void RenderService::WatchScenes() {
  if (sceneHook_.connected()) return;
  // Another load while a sweep is pending moves the sweep later, giving the newest scene its full
  // settling time.
  sceneHook_ =
      SceneManager::sceneLoaded().Subscribe([this](int) { sweepAt_ = engine_.time().frameCount + kSceneSettleFrames; });
}

void RenderService::OnRenderPhase() {
  WatchScenes();
  const std::uint64_t frame = engine_.time().frameCount;
  // Requests for frames already gone (a late request) are taken now rather than never.
  const auto due = screenshots_.upper_bound(frame);
  // `due` is the first request beyond this frame, so anything before it is to be taken now.
  const bool shoot = due != screenshots_.begin();
  if (!drawEveryFrame_ && !shoot) return;
  Draw();
  if (shoot) {
    const auto pixels = device_->ReadPixels();
    // One read serves all due requests; each counts as written or failed, and all are erased
    // afterwards, so a failure is not tried again.
    for (auto it = screenshots_.begin(); it != due; ++it) {
      if (pixels && render::SavePng(*pixels, it->second)) {
        ++written_;
        Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + it->second.string());
      } else {
        ++failed_;
        if (!pixels) Log::Error("Screenshot " + it->second.string() + " not written: this back end draws nothing");
      }
    }
    screenshots_.erase(screenshots_.begin(), due);
  }
  device_->EndFrame();
  // Undrawn frames return before this point, so the sweep may run later than planned; hence a
  // comparison with >= rather than equality.
  if (sweepAt_ && frame >= *sweepAt_) {
    PreparePictures(true);  // marks them used now: hidden effects keep theirs
    device_->ReleaseIdlePictures(kSceneIdleFrames);
    sweepAt_.reset();
  }
}

}  // namespace engine
