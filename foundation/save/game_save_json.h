#pragma once
// The JSON form of GameSaveData: one compact object, members in a fixed
// order ("playedDay_" first, the daily missions under "dt", dates as
// ISO 8601 text). Reading takes members in any order, ignores unknown ones
// and keeps the constructor default for a member that is absent or has the
// wrong type.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/save/game_save_data.h"

namespace fighter {

/// The save text's object, in member order. Reads the checked currencies.
[[nodiscard]] nlohmann::ordered_json GameSaveDataToJson(const GameSaveData& data);
/// The compact save text.
[[nodiscard]] std::string SerializeGameSaveData(const GameSaveData& data);
/// Sets `data` from the members of `json` (an object) in their order. Setting "ruma" and
/// "diamond" rewrites the checked values. Returns the names of members that were unusable.
std::vector<std::string> ReadGameSaveData(const nlohmann::ordered_json& json, GameSaveData& data);

}  // namespace fighter
