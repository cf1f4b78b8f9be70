#pragma once
// The player's input snapshot for one frame, read by the player's states.
// UpdateInput fills it from the engine's named axes and buttons, which the
// keyboard (engine/input/key_bindings.h) and the on-screen touch controls
// write. The stick is normalised, so any deflection counts as full speed.

#include <string_view>

namespace fighter {

class InputManager {
 public:
  /// Reads the axes "Horizontal" and "Vertical" and the buttons ATK, KI, TELEPORT, BLOCK, CHARGE, SCREEN_TAB.
  void UpdateInput();
  /// Clears every field (a paused or finished fight reads nothing).
  void Clear() { *this = InputManager(); }

  float moveX = 0.0f;
  float moveY = 0.0f;
  bool attack = false;      ///< "ATK" went down this frame
  bool charge = false;      ///< "CHARGE" is held
  bool blockPress = false;  ///< "BLOCK" went down this frame
  bool blockHold = false;   ///< "BLOCK" is held
  bool ki = false;          ///< "KI" went down this frame
  bool teleport = false;    ///< "TELEPORT" went down this frame
  bool screenTab = false;   ///< "SCREEN_TAB" went down this frame (the beam clash tap)

  // The names the touch controls and the key bindings use.
  static constexpr std::string_view kHorizontal = "Horizontal";
  static constexpr std::string_view kVertical = "Vertical";
  static constexpr std::string_view kAtk = "ATK";
  static constexpr std::string_view kKi = "KI";
  static constexpr std::string_view kTeleport = "TELEPORT";
  static constexpr std::string_view kBlock = "BLOCK";
  static constexpr std::string_view kCharge = "CHARGE";
  static constexpr std::string_view kScreenTab = "SCREEN_TAB";
};

}  // namespace fighter
