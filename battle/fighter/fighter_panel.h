#pragma once
// What a fighter shows on its HUD panel. The battle HUD's per-fighter panel
// implements it; a fighter holds its panel as a weak component handle and
// finds this interface on it, so the fighter code needs no HUD header.

namespace fighter {

class FighterPanel {
 public:
  /// HP as a fraction of the maximum (may lie outside 0..1).
  virtual void SetHp(float fraction) = 0;
  /// KI as written; the panel shows its whole-number part as a percentage.
  virtual void SetKi(float ki) = 0;

 protected:
  ~FighterPanel() = default;
};

}  // namespace fighter
