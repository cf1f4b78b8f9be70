#pragma once
// Easing curves: map the linear progress 0..1 of a tween to the value's progress 0..1.

namespace engine {

enum class Ease { Linear, InOutQuad, OutSine, OutQuad, OutCubic, OutQuart, OutQuint, OutExpo, OutCirc };

/// The eased progress for `t` in 0..1 (clamped); every curve gives 0 at 0 and 1 at 1.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace engine
