// Drawn frames at 1280x720 on the window's own device: a loading screen (a full-screen picture, a title and a
// percentage label), the main menu after boot, two skeleton-sized figures of
// turned parts; and writing a screenshot of the offscreen device headless runs use. "allocs/frame" counts C++ heap
// allocations in the timed frames (a steady frame should make none).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>

#include "drawn_output.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image_store.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/engine_factory.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/headless_engine.h"

#include "boot_to_menu.h"

namespace {

// Runs the timed loop of `frame` and reports the heap allocations it made per iteration.
template <class Frame>
void TimedFrames(benchmark::State& state, Frame&& frame) {
  const std::int64_t before = test_support::AllocationCount();
  for (auto _ : state) frame();
  const auto made = static_cast<double>(test_support::AllocationCount() - before);
  state.counters["allocs/frame"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

namespace ui = engine::ui;

// A gradient picture of w x h at data/<name>.png.
void WritePicture(const std::filesystem::path& folder, const std::string& name, int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      row[x * 4] = static_cast<Uint8>(x * 255 / w);
      row[x * 4 + 1] = static_cast<Uint8>(y * 255 / h);
      row[x * 4 + 2] = 120;
      row[x * 4 + 3] = 255;
    }
  }
  const auto file = folder / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
}

// The loading picture (1280x720) and a skeleton part (96x54).
void WriteBackdrop(const std::filesystem::path& folder) {
  WritePicture(folder, "UI/Loading/background", 1280, 720);
  WritePicture(folder, "Characters/part", 96, 54);
}

// An engine drawing on `output`, its pictures in a fresh data folder; the
// folder and the picture cache go with it.
class DrawnRun {
 public:
  explicit DrawnRun(fighter::bench::FightOutput output = fighter::bench::FightOutput::Window) {
    engine::Log::SetEcho(false);
    WriteBackdrop(data_.path());
    engine::EngineSettings settings;
    settings.resourcePath = data_.path();
    engine_ = fighter::MakeGameEngine(std::move(settings));
    (void)fighter::bench::OpenOutput(output);
  }
  ~DrawnRun() {
    engine_.reset();
    engine::render::ImageStore::Shared().Clear();
  }
  DrawnRun(const DrawnRun&) = delete;
  DrawnRun& operator=(const DrawnRun&) = delete;

  [[nodiscard]] engine::RenderService& render() { return engine::Engine::Current().Service<engine::RenderService>(); }

 private:
  testsupport::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

void RenderLoadingScreen(benchmark::State& state, bool changingLabel) {
  DrawnRun run;
  {
    auto& render = run.render();

    auto canvas = ui::CreateCanvas("LoadingCanvas", 100);
    canvas->AddComponent<engine::CanvasGroup>()->alpha = 1.0f;
    ui::AddImage(*ui::CreateStretched("LoadingImage", &canvas->transform()), {1, 1, 1, 1}, "UI/Loading/background");
    auto title = ui::CreateRect("Title", &canvas->transform(), {0.5f, 0.55f}, {900, 120});
    ui::AddText(*title, "LOADING", 64, {1.0f, 0.82f, 0.25f, 1.0f});
    auto label = ui::CreateRect("ProgressLabel", &canvas->transform(), {0.5f, 0.2f}, {400, 60});
    auto progress = ui::AddText(*label, "0%", 36);

    int percent = 0;
    render.DrawFrame();  // the picture and fonts are loaded once, as in a run
    TimedFrames(state, [&] {
      if (changingLabel) progress->text = std::to_string(percent++ % 101) + "%";
      render.DrawFrame();
    });
  }
}

// Two figures of 40 turned parts each, as a fight's skeletons will draw them:
// pictures, or (solid) plain coloured rectangles.
void FortyTurnedPartsTimesTwo(benchmark::State& state, bool solid) {
  DrawnRun run;
  {
    auto& render = run.render();
    auto camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->orthographicSize = 130.0f;
    for (int figure = 0; figure < 2; ++figure) {
      for (int part = 0; part < 40; ++part) {
        auto object = engine::GameObject::Create("Part");
        object->transform().localPosition = {figure * 120.0f - 60.0f, (part % 10) * 12.0f - 60.0f, 0.0f};
        object->transform().localRotationZ = static_cast<float>(part * 17 % 360);
        auto sprite = object->AddComponent<engine::SpriteRenderer>();
        if (solid) {
          sprite->size = {32.0f, 18.0f};
          sprite->color = {0.2f + 0.02f * part, 0.4f, 0.8f - 0.01f * part, 1.0f};
        } else {
          sprite->sprite = "Characters/part";
          sprite->pixelsPerUnit = 3.0f;  // 32 x 18 units: about 90 x 50 pixels
        }
        sprite->sortingOrder = part;
      }
    }
    render.DrawFrame();
    TimedFrames(state, [&] { render.DrawFrame(); });
  }
}
void BM_FortyTurnedPartsTimesTwo(benchmark::State& state) { FortyTurnedPartsTimesTwo(state, false); }
void BM_FortyTurnedSolidPartsTimesTwo(benchmark::State& state) { FortyTurnedPartsTimesTwo(state, true); }
BENCHMARK(BM_FortyTurnedPartsTimesTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortyTurnedSolidPartsTimesTwo)->Unit(benchmark::kMillisecond);

// The main menu as boot leaves it, drawn again and again.
void BM_MainMenuFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempFolder data;
  engine::EngineSettings settings;
  settings.persistentDataPath = data.path();
  const auto made = fighter::MakeGameEngine(std::move(settings));
  engine::Engine& engine = *made;
  (void)fighter::bench::OpenOutput(fighter::bench::FightOutput::Window);
  if (!benchsupport::BootToMainMenu(engine)) {
    state.SkipWithError("the main menu never came");
    return;
  }
  auto& render = engine::Engine::Current().Service<engine::RenderService>();
  render.DrawFrame();
  TimedFrames(state, [&] { render.DrawFrame(); });
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

// Writing a drawn loading-screen frame as a PNG: ours, and SDL_image's at libpng's defaults.
void Screenshot(benchmark::State& state, bool sdlImage) {
  DrawnRun run(fighter::bench::FightOutput::Offscreen);
  testsupport::TempFolder out;
  auto canvas = ui::CreateCanvas("LoadingCanvas", 100);
  ui::AddImage(*ui::CreateStretched("LoadingImage", &canvas->transform()), {1, 1, 1, 1}, "UI/Loading/background");
  ui::AddText(*ui::CreateRect("Title", &canvas->transform(), {0.5f, 0.55f}, {900, 120}), "LOADING", 64);
  const auto pixels = run.render().Capture();
  if (!pixels) {
    state.SkipWithError("nothing captured");
    return;
  }
  const auto file = out.path() / "shot.png";
  for (auto _ : state) {
    if (sdlImage) {
      SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels->rgba.data()), pixels->width,
                                             pixels->height, 32, pixels->width * 4, SDL_PIXELFORMAT_RGBA32);
      IMG_SavePNG(surface, file.c_str());
      SDL_FreeSurface(surface);
    } else {
      engine::render::SavePng(*pixels, file);
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
void BM_Screenshot(benchmark::State& state) { Screenshot(state, false); }
void BM_ScreenshotAtLibpngDefaults(benchmark::State& state) { Screenshot(state, true); }
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotAtLibpngDefaults)->Unit(benchmark::kMillisecond);

void BM_LoadingScreenFrame(benchmark::State& state) { RenderLoadingScreen(state, false); }
void BM_LoadingScreenFrameWithChangingLabel(benchmark::State& state) { RenderLoadingScreen(state, true); }

BENCHMARK(BM_LoadingScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingScreenFrameWithChangingLabel)->Unit(benchmark::kMillisecond);

}  // namespace
