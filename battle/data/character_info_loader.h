#pragma once
// Reads fighter data files (data/CharacterInfo/<name>.json) and checks them
// whole before a fight uses them, through the one JSON reader
// (engine/core/json_reader.h). A refused file names itself and the path of
// the failing field:
//
//   "CharacterInfo/kaze_lv1: /atkData: 3 entries, exactly 4 required"
//   "CharacterInfo/kaze_lv1: /maxKI: expected a number, found 1e+39"
//   "CharacterInfo/kaze_lv1: /hitDataList: no ULTIMATE_MOVE_1 hit"
//
// Format: one object whose members are CharacterInfo's fields by name, each
// record's members by their field names. Missing members take the record's
// defaults (and then have to pass the checks); unknown members are ignored;
// a member of the wrong type is refused. Enumerations (index, hitType,
// hitDirection, sound indexes) by member name or number. Vectors are arrays
// [x, y] or [x, y, z]; colours [r, g, b, a] in 0..1. Effect templates are
// paths from effect_names.h; "" or null for none. Sound entries are those of
// the audio tables: {"soundIndex", "clip": "Audio/x", "volume", "pitch", "isLoop"}.
//
// Numbers: floats finite and inside float, whole numbers written without a
// fraction and inside int. Checks (character_info_check.h): maxHP 1 to
// 1000000, maxKI > 0, hit damage 0 to 1000000, exactly 4 atkData,
// timed lists sorted by timeCreate, a hit for every move (kRequiredHits),
// every effect named known, every clip present, every sound index a record or
// the fight code plays present in the bank.

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/data/character_info.h"
#include "engine/core/result.h"

namespace fighter {

struct ConfigFighterRecord;

/// Where a level's data lives: "CharacterInfo/" + the name from level_data.
inline constexpr std::string_view kCharacterInfoFolder = "CharacterInfo/";

/// Converts and checks an already parsed file; `source` names it in messages.
[[nodiscard]] engine::Result<CharacterInfo> ParseCharacterInfo(const nlohmann::json& file, std::string_view source);

/// Reads and checks "CharacterInfo/<name>". A fresh copy on every call: nothing is cached.
[[nodiscard]] engine::Result<CharacterInfo> LoadCharacterInfo(std::string_view name);

/// Every level of a fighter, lowest first, from its table row's level_data. Refused when the
/// row names no level, when any level is refused, or when a level's sound bank is longer than
/// the first level's (a fighter builds its bank once, from level 0). Fresh copies, like LoadCharacterInfo.
[[nodiscard]] engine::Result<std::vector<CharacterInfo>> LoadFighterLevels(const ConfigFighterRecord& record);

}  // namespace fighter
