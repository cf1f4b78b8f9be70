#pragma once
// One stage of the stage table; the row's position is the match's stage index.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/config/key_value.h"

namespace fighter {

struct ConfigBattleMapRecord {
  int id = 0;
  std::string name;
  std::string prefab;  ///< stage template, loaded from "Map/" + prefab

  using KeyReader = KeyValue (*)(const ConfigBattleMapRecord&);
  [[nodiscard]] static KeyReader FindKeyField(std::string_view field);
  [[nodiscard]] static ConfigBattleMapRecord FromJson(const nlohmann::json& row);
};

}  // namespace fighter
