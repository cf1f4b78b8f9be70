#pragma once
// The interface that lives for the whole process: the two loading screens
// and the views' full-screen fade cover.

#include <string>

#include "engine/core/game_object.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class LoadBattle;
class LoadMainMenu;
class LoadUIView;

class GlobalGUI : public SingletonMono<GlobalGUI> {
 public:
  engine::Ref<LoadBattle> loadBattle;
  engine::Ref<LoadMainMenu> loadMainMenu;
  engine::Ref<LoadUIView> loadUIView;
  engine::Ref<engine::GameObject> cheatMask;
  /// Material name given to images shown greyed out.
  std::string GrayscaleMaterial = "Grayscale";
};

}  // namespace fighter
