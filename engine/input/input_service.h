#pragma once
// Gathers input at the start of every frame (the engine's input phase):
// scripted events due at this frame, then, in a window, the keyboard, mouse
// and window events from SDL. Taps and clicks go to the UI pointer, so they
// reach the topmost raycast target; keys drive the bound axes and buttons;
// on-screen touch controls follow the pointer last.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/math.h"
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"
#include "engine/input/touch_controls.h"

namespace engine {

class Engine;

class InputService {
 public:
  /// Maps a window pixel (SDL's mouse coordinates) to a game-screen pixel; none in the bars.
  using WindowMapper = std::function<std::optional<Vector2>(Vector2 windowPixel)>;

  explicit InputService(Engine& engine);
  ~InputService();
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;

  [[nodiscard]] InputState& state() { return state_; }
  [[nodiscard]] const InputState& state() const { return state_; }

  /// Events to apply, each at the start of its frame (late ones at the next frame).
  void SetScript(std::vector<ScriptEvent> events);
  [[nodiscard]] std::size_t pendingScriptEvents() const { return script_.size() - nextEvent_; }

  /// Reads SDL's event queue every frame from now on: keys, mouse, text, focus, quit.
  void AttachWindowEvents(WindowMapper toGamePixel);

  // ---- pointer, in game-screen pixels (origin top-left)
  void PointerDown(Vector2 gamePixel);
  void PointerUp(Vector2 gamePixel);
  void PointerMove(Vector2 gamePixel);

  /// Applies one scripted event now.
  void Apply(const ScriptEvent& event);

 private:
  friend void PumpSdlEvents(InputService& service);
  void OnInputPhase();
  [[nodiscard]] Vector2 ScriptToGamePixel(Vector2 point) const;

  Engine& engine_;
  InputState state_;
  TouchControls touch_;
  std::vector<ScriptEvent> script_;
  std::size_t nextEvent_ = 0;
  bool windowEvents_ = false;
  bool minimized_ = false;  // the game was told it is paused
  WindowMapper toGamePixel_;
  Connection hook_;
};

/// Drains SDL's queue into the service (defined with the SDL key table).
void PumpSdlEvents(InputService& service);

}  // namespace engine
