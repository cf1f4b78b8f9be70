/*
 * Turns the pointer into Touch-source buttons and axes. A new press raycasts once to choose the
 * controls, a held press keeps updating the stick wherever the pointer goes, and the end of the
 * press releases what was held. Update must run after the frame's pointer events.
 */
#include "engine/input/touch_controls.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_pointer.h"

namespace engine {
namespace {

// Climbs from the hit object through its parents to the nearest active control, so an image on a
// child still presses its button. A null hit gives null.
template <class T>
Ref<T> ControlAbove(GameObject* hit) {
  for (GameObject* o = hit; o != nullptr;) {
    if (auto control = o->GetComponent<T>(); control && control->isActiveAndEnabled()) return control;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace

// Works from the stored names, so it does not need the components. Clearing them makes repeated
// calls harmless: Update calls this on every idle frame, which would otherwise zero axes set
// through Input::SetVirtualAxis.
void TouchControls::Release(InputState& state) {
  if (!heldButton_.empty()) state.SetButton(InputSource::Touch, heldButton_, false);
  for (std::string& axis : heldAxes_) {
    if (!axis.empty()) state.SetAxis(InputSource::Touch, axis, 0.0f);
    axis.clear();
  }
  heldButton_.clear();
  button_ = nullptr;
  stick_ = nullptr;
}

void TouchControls::Update(InputState& state) {
  const UiScreen& screen = Engine::Current().State<UiScreen>();
  const Vector2 pixel = state.mousePosition();
  // A tap that began and ended this frame is no longer held, but still counts as a press; the
  // release at the end of this call then gives down and up together.
  const bool pressing = state.MouseButton() || state.MouseButtonDown();
  if (pressing && !pressActive_) {
    pressActive_ = true;  // a control is taken only where a press starts
    Release(state);
    GameObject* hit = UiPointer::Raycast(screen.WindowToCanvas(pixel)).get();
    button_ = ControlAbove<TouchButton>(hit);
    stick_ = ControlAbove<TouchStick>(hit);
    if (button_ && !button_->buttonName.empty()) {
      heldButton_ = button_->buttonName;
      state.SetButton(InputSource::Touch, heldButton_, true);
    }
  }
  if (TouchStick* stick = stick_.get(); stick != nullptr && pressing) {
    const Rect r = ScreenRectOf(stick->gameObject());
    const float scale = screen.ScaleFor(Canvas::kDefaultReference);
    // The lower bound avoids dividing by zero for a radius of 0. With radius 100 and scale 2 the
    // reach is 200, so 100 pixels to the right gives 0.5.
    const float reach = std::max(1e-3f, stick->radius * scale);
    float x = (pixel.x - (r.x + r.width * 0.5f)) / reach;
    float y = ((r.y + r.height * 0.5f) - pixel.y) / reach;  // screen y runs down
    const float length = std::sqrt(x * x + y * y);
    // Shortens to length 1 but keeps the direction: (1.2, 1.6) has length 2 and becomes (0.6,
    // 0.8).
    if (length > 1.0f) {
      x /= length;
      y /= length;
    }
    heldAxes_[0] = stick->horizontalAxis;
    heldAxes_[1] = stick->verticalAxis;
    state.SetAxis(InputSource::Touch, heldAxes_[0], x);
    state.SetAxis(InputSource::Touch, heldAxes_[1], y);
  }
  if (!state.MouseButton()) {
    Release(state);
    pressActive_ = false;
  }
}

}  // namespace engine
