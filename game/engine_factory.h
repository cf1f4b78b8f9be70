#pragma once
// The one way the game's engine is made: main, the headless test fixture and
// the benchmarks all call MakeGameEngine, so tests run what players run.
//
// Systems, in order: the engine's own (engine/core/engine.h lists them), then
//   game          the game's run state: scenes and templates registered at
//                 start; the configuration tables, the view back stack and a
//                 replaced clock forgotten at the end, so the next engine starts clean.
// Adding a game-level system: one line in GameSystems() (engine_factory.cpp).

#include <memory>

#include "engine/core/engine.h"

namespace engine {
class RenderService;
namespace render {
class SdlDevice;
}
}  // namespace engine

namespace fighter {

/// The systems the game adds after the engine's own, in order.
[[nodiscard]] engine::SystemList GameSystems();

/// Makes the game's engine from `settings` (its `systems` are replaced by the
/// engine's and the game's); it becomes engine::Engine::Current().
[[nodiscard]] std::unique_ptr<engine::Engine> MakeGameEngine(engine::EngineSettings settings);

/// Where the frame is drawn.
enum class VideoOutput {
  Null,       ///< nothing drawn (tests)
  Offscreen,  ///< SDL's software renderer into memory: headless runs with screenshots
  Window,     ///< an SDL2 window
};

/// Opens the device for `output` with the "render" settings and gives it to `render`.
/// Returns the window (Window), or nullptr; `ok` is false only when a window could not open.
/// An offscreen device that cannot open falls back to drawing nothing (logged).
engine::render::SdlDevice* OpenRenderDevice(VideoOutput output, engine::RenderService& render, bool& ok);

}  // namespace fighter
