#pragma once
// Keep-alive: an object carrying this component survives scene loads. Of two
// objects with the same name the newer wins, except the event system, where
// the first stays.

#include <map>
#include <string>

#include "engine/core/game_object.h"

namespace fighter {

class GlobalData : public engine::Component {
 public:
  static inline std::map<std::string, engine::Ref<engine::GameObject>> cache;

 protected:
  void Awake() override;
};

}  // namespace fighter
