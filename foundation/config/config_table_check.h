#pragma once
// Checks a freshly loaded table for rows the game would trip over later.
// Every problem is logged with the file and the row. A check returns false
// when the table cannot carry a match at all (the loader then refuses it);
// problems that only hurt one row or one road are warnings.
//
// Refused: a primary key that names no field (or, for the AI and game-mode
// tables, is not `id`); no stage; fewer than two playable fighters; a
// game-mode key mode + 4 * difficulty without a row; a difficulty without
// AI rows.
// Warned: a fighter with empty level data or an empty level name; fewer than
// six playable fighters (a survival chain cannot finish); no free fighter;
// two fighters of one name; a stage without a template; repeated game-mode or
// AI ids; an AI rate outside 0..100; fewer than five daily missions or a
// counted mission id without a row.

#include <string_view>

#include "foundation/config/config_tables.h"

namespace fighter {

[[nodiscard]] bool CheckBattleMapTable(const ConfigBattleMap& table, std::string_view path);
[[nodiscard]] bool CheckFighterTable(const ConfigFighter& table, std::string_view path);
[[nodiscard]] bool CheckAITable(const ConfigAI& table, std::string_view path);
[[nodiscard]] bool CheckGameModeTable(const ConfigGameMode& table, std::string_view path);
[[nodiscard]] bool CheckDailyMissionTable(const ConfigDailyMission& table, std::string_view path);

/// Fighters that can be played and fought (every price type but COMMING_SOON).
[[nodiscard]] int CountPlayableFighters(const ConfigFighter& table);

}  // namespace fighter
