#pragma once
// One row of the game-mode table, keyed by mode + 4 * difficulty.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/config/key_value.h"
#include "foundation/match/game_mode.h"

namespace fighter {

struct ConfigGameModeRecord {
  int id = 0;        ///< GameMode value + 4 * GameDifficult value
  std::string name;  ///< mode title (shown followed by " MODE")
  int reward = 0;    ///< base ruma reward of a match
  int limit_time = 0;
  std::string trainer_img;
  std::string rule;  ///< rule text of the mode choice
  int difficult = 0;

  [[nodiscard]] GameDifficult GetGameDifficult() const { return static_cast<GameDifficult>(difficult); }

  /// The key of the row for this mode and difficulty.
  [[nodiscard]] static constexpr int KeyOf(GameMode mode, GameDifficult difficult) {
    return static_cast<int>(mode) + 4 * static_cast<int>(difficult);
  }

  using KeyReader = KeyValue (*)(const ConfigGameModeRecord&);
  [[nodiscard]] static KeyReader FindKeyField(std::string_view field);
  [[nodiscard]] static ConfigGameModeRecord FromJson(const nlohmann::json& row);
};

}  // namespace fighter
