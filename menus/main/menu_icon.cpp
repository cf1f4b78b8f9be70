#include "menus/main/menu_icon.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace fighter {

void MenuIcon::Start() {
  const int height = engine::Screen::height();
  if (height <= 0) return;  // no screen yet: leave the template's place
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
  transform().localPosition.x = aspect * kUnitsPerAspect;
}

}  // namespace fighter
