/*
 * Feeds one InputState per frame from the script, then SDL events, then the touch controls, and
 * the static Input functions read that state back through the current Engine. Each source writes
 * under its own InputSource, so one letting go does not cancel another's hold. The touch controls
 * run last because they follow the pointer position and button the earlier steps left.
 */
#include "engine/input/input_service.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_query.h"

namespace engine {

InputService::InputService(Engine& engine) : engine_(engine) {
  // The callback captures this, so the service must stay at one address; the class deletes
  // copying.
  hook_ = engine_.AddHook(FramePhase::Input, [this] { OnInputPhase(); });
}

InputService::~InputService() = default;

// Replaces the whole script and rewinds: events of the previous script that were not yet applied
// are dropped.
void InputService::SetScript(std::vector<ScriptEvent> events) {
  script_ = std::move(events);
  nextEvent_ = 0;
}

void InputService::AttachWindowEvents(WindowMapper toGamePixel) {
  windowEvents_ = true;
  toGamePixel_ = std::move(toGamePixel);
}

void InputService::OnInputPhase() {
  const std::uint64_t frame = engine_.time().frameCount;
  // Must come before any event is applied, since presses and releases are stamped with the current
  // frame. The loop below stops at the first event not yet due, so the script has to be in
  // ascending frame order: with frames 9, 5 the second event waits for frame 9.
  state_.BeginFrame(frame);
  while (nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame) Apply(script_[nextEvent_++]);
  if (windowEvents_) PumpSdlEvents(*this);
  touch_.Update(state_);
}

// Scales each axis on its own from kScriptScreen to the window size, so a point halfway across
// kScriptScreen lands halfway across the window.
Vector2 InputService::ScriptToGamePixel(Vector2 point) const {
  const Vector2 screen = Engine::Current().State<UiScreen>().windowSize();
  return {point.x * screen.x / kScriptScreen.x, point.y * screen.y / kScriptScreen.y};
}

void InputService::PointerMove(Vector2 gamePixel) { state_.SetMousePosition(gamePixel); }

void InputService::PointerDown(Vector2 gamePixel) {
  state_.SetMousePosition(gamePixel);
  // The mouse counts as the Keyboard source, so ReleaseAll(InputSource::Keyboard) on focus loss
  // lets go of it too.
  state_.SetMouseButton(InputSource::Keyboard, true);
  UiPointer::Down(Engine::Current().State<UiScreen>().WindowToCanvas(gamePixel));
}

void InputService::PointerUp(Vector2 gamePixel) {
  state_.SetMousePosition(gamePixel);
  state_.SetMouseButton(InputSource::Keyboard, false);
  UiPointer::Up(Engine::Current().State<UiScreen>().WindowToCanvas(gamePixel));
}

void InputService::Apply(const ScriptEvent& event) {
  // Made only for a warning: a steady frame of presses allocates nothing.
  const auto where = [&event] { return "input script line " + std::to_string(event.line) + ": "; };
  switch (event.action) {
    case ScriptAction::Tap: {
      const Vector2 pixel = ScriptToGamePixel(event.point);
      state_.SetMousePosition(pixel);
      // Pressing and releasing in one frame leaves MouseButton() false but MouseButtonDown() and
      // MouseButtonUp() both true, if no other source holds the mouse. TouchControls::Update
      // checks MouseButtonDown() to catch such a tap.
      state_.SetMouseButton(InputSource::Script, true);
      state_.SetMouseButton(InputSource::Script, false);
      UiPointer::Click(Engine::Current().State<UiScreen>().WindowToCanvas(pixel));
      break;
    }
    case ScriptAction::TapName:
      if (!UiQuery::FindByName(event.name)) {
        Log::Warning(where() + "no active object named '" + event.name + "' to tap");
        break;
      }
      UiQuery::Tap(event.name);
      break;
    case ScriptAction::Press:
    case ScriptAction::Release: {
      const bool down = event.action == ScriptAction::Press;
      // Button names win over key names. "ATK" holds the button directly, while "J" goes through
      // SetKey and holds both the key and the ATK button bound to it.
      if (IsBoundButton(event.name)) {
        state_.SetButton(InputSource::Script, event.name, down);
      } else if (const auto key = KeyFromName(event.name)) {
        state_.SetKey(InputSource::Script, *key, down);
      }
      break;
    }
    case ScriptAction::Axis:
      // The value stays in the Script slot until a later event changes it; an event with value 0
      // lets go.
      state_.SetAxis(InputSource::Script, event.name, event.value);
      break;
    case ScriptAction::Type:
      if (InputField* field = Engine::Current().State<UiScreen>().focusedInput()) {
        field->AppendText(event.name);
      } else {
        Log::Warning(where() + "no input field has the focus to type into");
      }
      break;
  }
}

// ---- Input -----------------------------------------------------------------

namespace {
InputState& State() { return Engine::Current().Service<InputService>().state(); }
}  // namespace

// Both axis calls return the same unsmoothed value.
float Input::GetAxis(std::string_view axis) { return State().Axis(axis); }
float Input::GetAxisRaw(std::string_view axis) { return State().Axis(axis); }
bool Input::GetButton(std::string_view button) { return State().Button(button); }
bool Input::GetButtonDown(std::string_view button) { return State().ButtonDown(button); }
bool Input::GetButtonUp(std::string_view button) { return State().ButtonUp(button); }
bool Input::GetKey(KeyCode key) { return State().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return State().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().KeyUp(key); }

Vector2 Input::mousePosition() {
  const Vector2 p = State().mousePosition();
  // The state keeps y from the top and this returns it from the bottom: in a window 720 high, a
  // stored y of 100 becomes 620.
  return {p.x, Engine::Current().State<UiScreen>().windowSize().y - p.y};
}

// Button 0 is the only one tracked; other numbers read as false.
bool Input::GetMouseButton(int button) { return button == 0 && State().MouseButton(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().MouseButtonDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().MouseButtonUp(); }

// Shares the Touch slot with TouchControls, so the last writer wins: a stick that is let go sets
// its axes to 0 here as well.
void Input::SetVirtualAxis(std::string_view axis, float value) { State().SetAxis(InputSource::Touch, axis, value); }
void Input::SetVirtualButton(std::string_view button, bool held) {
  State().SetButton(InputSource::Touch, button, held);
}

}  // namespace engine
