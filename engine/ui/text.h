#pragma once
// A text label.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels let taps through to their button

  std::string text;
  int fontSize = 24;  ///< reference units
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine
