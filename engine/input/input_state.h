#pragma once
// The held and changed state of keys, named buttons, named axes and the
// mouse for the current frame, fed by several sources at once (keyboard,
// script, on-screen touch controls). A button is held while any source holds
// it or holds a key bound to it; it went down in the frame its first holder
// came and up in the frame its last one left. Frames count from 1.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

enum class InputSource { Keyboard, Script, Touch };

class InputState {
 public:
  /// Every bound button and axis has its entry from the start, so a first press allocates nothing.
  InputState();

  /// Starts frame `frame`: presses and releases from now on belong to it.
  void BeginFrame(std::uint64_t frame) { frame_ = frame; }

  void SetKey(InputSource source, KeyCode key, bool down);
  void SetButton(InputSource source, std::string_view button, bool down);
  /// A source's own deflection of the axis, -1..1 (clamped); 0 lets go.
  void SetAxis(InputSource source, std::string_view axis, float value);
  /// Lets go of everything the source holds (the window lost focus).
  void ReleaseAll(InputSource source);
  /// Mouse in game-screen pixels (origin top-left).
  void SetMousePosition(Vector2 pixel) { mouse_ = pixel; }
  void SetMouseButton(InputSource source, bool down);

  /// Sum of the sources and held keys, clamped to -1..1; 0 for an unknown axis.
  [[nodiscard]] float Axis(std::string_view axis) const;
  [[nodiscard]] bool Button(std::string_view button) const;
  [[nodiscard]] bool ButtonDown(std::string_view button) const;
  [[nodiscard]] bool ButtonUp(std::string_view button) const;
  [[nodiscard]] bool Key(KeyCode key) const;
  [[nodiscard]] bool KeyDown(KeyCode key) const;
  [[nodiscard]] bool KeyUp(KeyCode key) const;
  [[nodiscard]] Vector2 mousePosition() const { return mouse_; }
  [[nodiscard]] bool MouseButton() const { return !mouseButton_.holders.empty(); }
  [[nodiscard]] bool MouseButtonDown() const { return mouseButton_.down == frame_ && frame_ != 0; }
  [[nodiscard]] bool MouseButtonUp() const { return mouseButton_.up == frame_ && frame_ != 0; }

 private:
  using Holder = std::pair<int, int>;  // source, bound key + 1 (0 = pressed directly)
  // Who holds one input down: a few sources and bound keys at most, kept without allocating.
  class HolderSet {
   public:
    void insert(Holder holder) {
      if (contains(holder) || size_ == items_.size()) return;  // a holder past the last slot is not kept
      items_[size_++] = holder;
    }
    std::size_t erase(Holder holder) {
      for (std::size_t i = 0; i < size_; ++i) {
        if (items_[i] != holder) continue;
        items_[i] = items_[--size_];
        return 1;
      }
      return 0;
    }
    [[nodiscard]] bool contains(Holder holder) const {
      return std::find(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(size_), holder) !=
             items_.begin() + static_cast<std::ptrdiff_t>(size_);
    }
    [[nodiscard]] bool empty() const { return size_ == 0; }

   private:
    std::array<Holder, 16> items_{};
    std::size_t size_ = 0;
  };
  struct Held {
    HolderSet holders;
    std::uint64_t down = 0;
    std::uint64_t up = 0;
  };
  void Hold(Held& held, Holder holder, bool down) const;
  [[nodiscard]] bool WentDown(const Held& held) const { return frame_ != 0 && held.down == frame_; }
  [[nodiscard]] bool WentUp(const Held& held) const { return frame_ != 0 && held.up == frame_; }

  std::uint64_t frame_ = 0;
  std::array<Held, static_cast<std::size_t>(KeyCode::Count)> keys_;
  std::map<std::string, Held, std::less<>> buttons_;
  static constexpr std::size_t kSources = static_cast<std::size_t>(InputSource::Touch) + 1;
  std::map<std::string, std::array<float, kSources>, std::less<>> axes_;  // each source's deflection
  Held mouseButton_;
  Vector2 mouse_;
};

}  // namespace engine
