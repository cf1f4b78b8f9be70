#pragma once
// Helpers for render tests: a software-rendered engine and pictures written
// into a temporary data folder (pixel reads come from tests/support).

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image_store.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "tests/support/headless_engine.h"
#include "tests/support/screenshot_pixels.h"

namespace render_test {

using testsupport::Near;
using testsupport::PixelAt;
using testsupport::Rgb;

/// A headless engine drawing with SDL's software renderer into a surface.
class SoftwareRenderTest : public testsupport::HeadlessEngineTest {
 protected:
  SoftwareRenderTest() {
    UseResourceRoot(pictures_.path());
    UseSurface({1280, 720});
  }
  ~SoftwareRenderTest() override { engine::render::ImageStore::Shared().Clear(); }

  static void UseSurface(engine::render::PixelSize size) { testsupport::UseOffscreenDevice(size); }

  /// The tagged main camera at the origin: 72 pixels per world unit on a 720-pixel
  /// screen, over a black background.
  static engine::Ref<engine::Camera> AddMainCamera() {
    auto object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = {0, 0, 0, 1};
    return camera;
  }

  /// Runs one frame and returns what it drew.
  engine::render::Pixels Frame() { return testsupport::CaptureFrame(engine()); }

  /// Writes data/<name>.png of `w` x `h` pixels coloured by `paint(x, y)` (RGBA).
  void WritePicture(const std::string& name, int w, int h, const std::function<SDL_Color(int, int)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < w; ++x) {
        const SDL_Color c = paint(x, y);
        row[x * 4] = c.r;
        row[x * 4 + 1] = c.g;
        row[x * 4 + 2] = c.b;
        row[x * 4 + 3] = c.a;
      }
    }
    const auto file = pictures_.path() / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
  }

  [[nodiscard]] const std::filesystem::path& pictureFolder() const { return pictures_.path(); }

 private:
  testsupport::TempFolder pictures_;
};

}  // namespace render_test
