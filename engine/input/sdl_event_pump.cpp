// Reads SDL's event queue in a window run: keys and text, the mouse, focus,
// minimising and closing.
#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/app_focus.h"
#include "engine/input/input_service.h"
#include "engine/input/key_code.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

KeyCode FromSdl(SDL_Keycode key) {
  // Relies on A to Z being consecutive in KeyCode: SDLK_c is 2 past SDLK_a, so it gives A + 2,
  // which is C. The digits below work the same way from Alpha0.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    // Both Enter keys share one KeyCode, so the state sees them as a single key.
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    // SDL reports the Android back button as SDLK_AC_BACK.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    default:
      // The pump skips None, so keys without a mapping, keypad digits among them, have no effect.
      return KeyCode::None;
  }
}

// While a text field has the focus, keys type; only Escape still acts as the back key.
bool TypingKey(const SDL_KeyboardEvent& event, KeyCode key) {
  InputField* field = Engine::Current().State<UiScreen>().focusedInput();
  if (field == nullptr || key == KeyCode::Escape) return false;
  // Only editing keys are handled here; typed characters arrive separately as SDL_TEXTINPUT.
  // Returning true tells the pump to keep the key from the game.
  if (event.type == SDL_KEYDOWN) {
    if (key == KeyCode::Backspace) field->Backspace();
    if (key == KeyCode::Return) field->DeactivateInputField();
  }
  return true;
}

}  // namespace

// Handles everything queued since the last frame, in order, so a press and its release can both
// land in one frame. It is a friend of InputService because it uses the engine, the state and the
// minimized flag directly.
void PumpSdlEvents(InputService& service) {
  Engine& engine = service.engine_;
  InputState& state = service.state_;
  const auto toGame = [&](int x, int y) -> std::optional<Vector2> {
    // Without a mapper, window coordinates are taken as game pixels unchanged. With one, an empty
    // result means the pointer is over the bars.
    if (!service.toGamePixel_) return Vector2{static_cast<float>(x), static_cast<float>(y)};
    return service.toGamePixel_({static_cast<float>(x), static_cast<float>(y)});
  };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        engine.RequestQuit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // SDL repeats key-down events while a key is held; dropping them means a text field gets
        // one Backspace per press.
        if (event.key.repeat != 0) break;
        const KeyCode key = FromSdl(event.key.keysym.sym);
        if (key == KeyCode::None) break;
        if (event.type == SDL_KEYDOWN && TypingKey(event.key, key)) break;
        // A release always gets through, so a key pressed before a field took the focus is not stuck.
        state.SetKey(InputSource::Keyboard, key, event.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        // The focused field is looked up for each event, because an earlier event in the same
        // queue may have changed the focus.
        if (InputField* field = Engine::Current().State<UiScreen>().focusedInput()) field->AppendText(event.text.text);
        break;
      case SDL_MOUSEMOTION:
        // Over the bars the last position inside the game screen is kept.
        if (const auto p = toGame(event.motion.x, event.motion.y)) service.PointerMove(*p);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        if (const auto p = toGame(event.button.x, event.button.y)) service.PointerDown(*p);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // The release has to reach the state even when there is no game pixel; otherwise the mouse
        // button would stay held after the finger or button is up.
        if (const auto p = toGame(event.button.x, event.button.y)) {
          service.PointerUp(*p);
        } else {
          state.SetMouseButton(InputSource::Keyboard, false);  // released over the bars
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Lets go of keys and mouse before focus loss is reported, so code reacting to the
          // report already reads them as released, and nothing stays held while the window is
          // inactive.
          state.ReleaseAll(InputSource::Keyboard);
          AppFocus::Report(false);
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppFocus::Report(true);
        // Minimising stands in for the phone app going to the background.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !service.minimized_) {
          service.minimized_ = true;
          engine.world().BroadcastPause(true);
        }
        // The flag pairs each resume with one pause. SDL also sends RESTORED when a maximised
        // window returns to normal size, and without a minimise before it that must not broadcast
        // a resume.
        if (event.window.event == SDL_WINDOWEVENT_RESTORED && service.minimized_) {
          service.minimized_ = false;
          engine.world().BroadcastPause(false);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
