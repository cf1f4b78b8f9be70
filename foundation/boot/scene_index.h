#pragma once
// Build indexes of the four scenes.

namespace fighter {

struct SceneIndex {
  static inline int BootScene = 0;   ///< brings the process up; holds the objects that live for ever
  static inline int EmptyScene = 1;  ///< nothing loads it
  static inline int MainScene = 2;   ///< all menus and views
  static inline int Battle = 3;      ///< the fight
};

}  // namespace fighter
