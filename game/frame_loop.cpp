/*
 * Runs the game from parsed options to an exit status. RunFrameLoop checks the input script, opens
 * the device, queues the screenshots, steps the engine until ShouldStop says so, and lets Finish
 * turn the outcome into a status. Headless runs step without waiting and measure --seconds in
 * counted frames; windowed runs are paced to a frame rate and fed the measured time of the frame
 * before.
 */
#include "game/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "game/engine_factory.h"

namespace fighter {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;           // window cap when the game sets none
constexpr double kMaxFrameSeconds = 1.0 / 3.0;  // a stall does not jump the game ahead further

// Fails the run before its first frame when the script has a bad line.
bool LoadScript(const CommandLine& options, engine::InputService& input) {
  if (options.inputScript.empty()) return true;
  engine::InputScript script = engine::LoadInputScript(options.inputScript);
  if (script.error) {
    const std::string where = options.inputScript.string() +
                              (script.error->line > 0 ? ":" + std::to_string(script.error->line) : std::string());
    std::cerr << "fighter: input script " << where << ": " << script.error->message << "\n";
    engine::Log::Error("input script " + where + ": " + script.error->message);
    return false;
  }
  input.SetScript(std::move(script.events));
  return true;
}

// Frames in `seconds` of fixed `frameSeconds` frames, rounded to the nearest whole frame.
double FixedFramesIn(double seconds, double frameSeconds) {
  // The division may land just beside a whole number, hence the rounding: 2.5 s at 1/30 s is 75
  // frames. A frame length of zero or less gives 0, which ends the run before its first frame.
  return frameSeconds > 0.0 ? std::round(seconds / frameSeconds) : 0.0;
}

bool ShouldStop(const CommandLine& options, engine::Engine& engine) {
  if (engine.quitRequested()) return true;
  // Tested before each step, so a limit of 0 runs no frame; with both limits set, the one reached
  // first ends the run.
  if (options.frames && engine.time().frameCount >= *options.frames) return true;
  if (!options.seconds) return false;
  // Fixed frames are counted: a sum of 72,000 frames of 1/30 s drifts past any small margin.
  if (options.headless) {
    return static_cast<double>(engine.time().frameCount) >=
           FixedFramesIn(*options.seconds, engine.settings().fixedDeltaTime);
  }
  if (engine.time().unscaledTime >= *options.seconds) return true;
  return false;
}

void RunWindowFrames(const CommandLine& options, engine::Engine& engine) {
  auto last = Clock::now();
  double delta = engine.settings().fixedDeltaTime;
  while (!ShouldStop(options, engine)) {
    const auto start = Clock::now();
    engine.StepWithDelta(delta);
    const int rate =
        engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kDefaultFrameRate;
    // Counted from the start of the frame, so the work is part of the period: at 60 frames a
    // second, 5 ms of work leaves about 11.7 ms of sleep, and work beyond 16.7 ms leaves none.
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    const auto now = Clock::now();
    // Measured from one wake-up to the next, sleep included. After a 2 s stall the game moves on
    // by a third of a second and the rest is dropped, since `last` becomes now.
    delta = std::min(kMaxFrameSeconds, std::chrono::duration<double>(now - last).count());
    last = now;
  }
}

int Finish(engine::Engine& engine, engine::RenderService& render, Clock::time_point started) {
  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  engine::Log::Info("Run ended at frame " + std::to_string(engine.time().frameCount) + " after " +
                    std::to_string(wall) + " s");
  int status = kRunOk;
  // A request still waiting here can no longer be met, so it fails the run, as with --frames 100
  // and a screenshot of frame 200.
  for (const std::uint64_t frame : render.pendingScreenshots()) {
    engine::Log::Error("Screenshot of frame " + std::to_string(frame) + " not taken: the run ended at frame " +
                       std::to_string(engine.time().frameCount));
    status = kRunFailed;
  }
  if (render.screenshotsFailed() > 0) status = kRunFailed;
  return status;
}

}  // namespace

int RunFrameLoop(const CommandLine& options, engine::Engine& engine) {
  auto& render = engine.Service<engine::RenderService>();
  auto& input = engine.Service<engine::InputService>();
  // Done first so that a bad script ends the run with its own status before a device is opened.
  if (!LoadScript(options, input)) return kRunBadInputScript;
  bool opened = false;
  engine::render::SdlDevice* window =
      OpenRenderDevice(options.headless ? VideoOutput::Offscreen : VideoOutput::Window, render, opened);
  if (!opened) return kRunFailed;
  for (const ScreenshotRequest& shot : options.screenshots) render.RequestScreenshot(shot.frame, shot.path);

  const auto started = Clock::now();
  if (options.headless) {
    while (!ShouldStop(options, engine)) engine.Step();
  } else {
    // The closure keeps a bare window pointer and a reference to `render`, so both must outlive
    // its use. `window` is not null here, as a failed opening has already returned.
    input.AttachWindowEvents(
        [window, &render](engine::Vector2 p) { return render.OutputToGame(window->WindowToOutput(p)); });
    RunWindowFrames(options, engine);
  }
  return Finish(engine, render, started);
}

}  // namespace fighter
