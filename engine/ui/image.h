#pragma once
// A picture (by name, from data/) or a plain colour rectangle.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  /// Picture name ("UI/MenuAvatar/goku"); empty draws a colour rectangle.
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  ///< 0..1, drawn part of a Filled image
  bool grayscale = false;   ///< draw with the greyscale material
  bool preserveAspect = false;

  void SetFillAmount(float amount);
};

}  // namespace engine
