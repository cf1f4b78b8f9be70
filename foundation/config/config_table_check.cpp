/*
 * Judges freshly loaded tables before the game may use them. Problems that would stop matches or
 * lookups are logged as errors and make the check return false, upon which LoadChecked drops the
 * table; lesser ones are logged as warnings and leave the result alone. The checks mostly carry on
 * after a problem, so one start-up reports as many faults in the data as possible.
 */
#include "foundation/config/config_table_check.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "foundation/config/table_loader.h"

namespace fighter {
namespace {

// Indexed by the GameMode value in CheckGameModeTable, so the order must follow the enumeration
// and there must be an entry for each counted mode.
constexpr const char* kModeNames[] = {"ARCADE", "VERSUS", "SURVIVAL", "TRANING"};
// Indexed by the GameDifficult value under the same rule, here and in the AI check.
constexpr const char* kDifficultNames[] = {"EASY", "MEDIUM", "HARD", "HELL"};

// Survival needs five opponents besides the player's own fighter.
constexpr int kSurvivalPlayable = 6;

// Only logs. The caller must itself return false or clear its usable flag, otherwise the table is
// still accepted.
void Refuse(std::string_view path, const std::string& problem) {
  engine::Log::Error("Config table " + TableFileName(path) + ": " + problem);
}

void Warn(std::string_view path, const std::string& problem) {
  engine::Log::Warning("Config table " + TableFileName(path) + ": " + problem);
}

std::string Row(int index, const std::string& name) { return "row " + std::to_string(index) + " \"" + name + "\""; }

// Tests that the key names a real field first, since a lookup through an unknown field throws. The
// AI and game-mode checks also pass mustBeId; the other tables may use any existing field.
template <class Table>
bool CheckKeyField(const Table& table, std::string_view path, bool mustBeId) {
  if (!table.HasKeyField()) {
    Refuse(path, "primaryKeyName \"" + table.primaryKeyName + "\" names no field of the rows");
    return false;
  }
  // A game-mode table keyed by "difficult" would pass the first test, yet a search for id 6 would
  // then compare 6 with difficulties.
  if (mustBeId && table.primaryKeyName != "id") {
    Refuse(path, "primaryKeyName is \"" + table.primaryKeyName + "\"; the game looks rows up by \"id\"");
    return false;
  }
  return true;
}

// Remembers the first row of each id; emplace leaves an existing entry as it is, so every repeat
// is reported against that row. Ids 3, 5, 3, 3 give two warnings, for rows 2 and 3, both naming
// row 0. That is also the row GetRecord finds, as it searches in list order.
template <class Table>
void WarnRepeatedIds(const Table& table, std::string_view path) {
  std::map<int, int> firstRow;
  for (int i = 0; i < table.count(); ++i) {
    const int id = table.records[static_cast<std::size_t>(i)].id;
    auto [it, fresh] = firstRow.emplace(id, i);
    if (!fresh) {
      Warn(path, "row " + std::to_string(i) + " repeats id " + std::to_string(id) + " of row " +
                     std::to_string(it->second) + "; lookups by id find row " + std::to_string(it->second));
    }
  }
}

// Both ends are allowed: 0 and 100 pass, -1 and 101 are reported. The value itself is not clamped.
void WarnRate(std::string_view path, int row, const char* field, int rate) {
  if (rate < 0 || rate > 100) {
    Warn(path, "row " + std::to_string(row) + " has " + field + " " + std::to_string(rate) +
                   ", outside 0..100 (rolls treat it as never or always)");
  }
}

}  // namespace

// Price and currency do not matter beyond the COMMING_SOON mark, so fighters that still have to be
// unlocked count as well.
int CountPlayableFighters(const ConfigFighter& table) {
  int playable = 0;
  for (const auto& r : table.records) {
    if (r.price_type != CurrencyType::COMMING_SOON) ++playable;
  }
  return playable;
}

bool CheckBattleMapTable(const ConfigBattleMap& table, std::string_view path) {
  bool usable = CheckKeyField(table, path, false);
  if (table.records.empty()) {
    Refuse(path, "no stage rows; a match needs at least one stage");
    usable = false;
  }
  for (int i = 0; i < table.count(); ++i) {
    const auto& r = table.records[static_cast<std::size_t>(i)];
    // One stage without a prefab leaves the table usable; only an empty table or a bad key field
    // refuses it.
    if (r.prefab.empty()) Warn(path, Row(i, r.name) + " has no prefab; its stage cannot be loaded");
  }
  return usable;
}

bool CheckFighterTable(const ConfigFighter& table, std::string_view path) {
  bool usable = CheckKeyField(table, path, false);
  std::set<std::string> names;
  bool anyFree = false;
  for (int i = 0; i < table.count(); ++i) {
    const auto& r = table.records[static_cast<std::size_t>(i)];
    // insert reports false in second when the name is already in the set.
    if (!names.insert(r.name).second) {
      Warn(path, Row(i, r.name) + " repeats a fighter name; the saved unlocks cannot tell them apart");
    }
    // Only a zero price in RUMAE counts as free; a zero price in another currency does not.
    if (r.price_type == CurrencyType::RUMAE && r.unlock_price == 0) anyFree = true;
    if (r.price_type == CurrencyType::COMMING_SOON) continue;  // never built in a battle
    const auto levels = r.GetLevelData();
    // k counts from 0, so "a,,c" warns about position 1, and an empty level_data warns about
    // position 0.
    for (std::size_t k = 0; k < levels.size(); ++k) {
      if (levels[k].empty()) {
        Warn(path, Row(i, r.name) + ": level_data \"" + r.level_data + "\" has an empty level name at position " +
                       std::to_string(k) + "; that power level cannot be loaded");
      }
    }
  }
  const int playable = CountPlayableFighters(table);
  // 0 or 1 playable fighters refuse the table, 2 to 5 only warn, and 6 or more pass silently.
  if (playable < 2) {
    Refuse(path,
           std::to_string(playable) + " playable fighter(s); opponent choice needs one besides the player's fighter");
    usable = false;
  } else if (playable < kSurvivalPlayable) {
    Warn(path, std::to_string(playable) + " playable fighters; a survival chain needs " +
                   std::to_string(kSurvivalPlayable) + " to reach its fifth opponent");
  }
  if (!anyFree) Warn(path, "no free fighter (RUMAE, price 0); a new player owns none");
  return usable;
}

bool CheckAITable(const ConfigAI& table, std::string_view path) {
  bool usable = CheckKeyField(table, path, true);
  // Each difficulty needs at least one row. The loop does not stop at the first gap, so all the
  // missing ones are logged together.
  for (int d = 0; d < kGameDifficultCount; ++d) {
    if (table.GetAiLevel(d).empty()) {
      Refuse(path, std::string("difficulty ") + kDifficultNames[d] + " (" + std::to_string(d) +
                       ") has no AI rows; its matches would have no opponent AI");
      usable = false;
    }
  }
  WarnRepeatedIds(table, path);
  for (int i = 0; i < table.count(); ++i) {
    const auto& r = table.records[static_cast<std::size_t>(i)];
    // Such a row is harmless to the others, so it is reported without refusing the table.
    if (r.diffcult < 0 || r.diffcult >= kGameDifficultCount) {
      Warn(path, "row " + std::to_string(i) + " (id " + std::to_string(r.id) + ") has difficulty " +
                     std::to_string(r.diffcult) + ", which no match uses");
    }
    // The rates are listed by hand, so a new rate field needs its own line. counter_tate is left
    // out because it is not read.
    WarnRate(path, i, "defend_rate", r.defend_rate);
    WarnRate(path, i, "counter_atk_rate", r.counter_atk_rate);
    WarnRate(path, i, "counter_strong_atk_rate", r.counter_strong_atk_rate);
    WarnRate(path, i, "counter_counter_rate", r.counter_counter_rate);
    WarnRate(path, i, "counter_block_rate", r.counter_block_rate);
    WarnRate(path, i, "block_counter_rate", r.block_counter_rate);
    WarnRate(path, i, "melee_rate", r.melee_rate);
    WarnRate(path, i, "atk_combo_rate", r.atk_combo_rate);
    WarnRate(path, i, "atk_strong_rate", r.atk_strong_rate);
    WarnRate(path, i, "stop_atk_rate", r.stop_atk_rate);
    WarnRate(path, i, "dash_counter_rate", r.dash_counter_rate);
    WarnRate(path, i, "dash_atk_combo_rate", r.dash_atk_combo_rate);
    WarnRate(path, i, "dash_atk_strong_rate", r.dash_atk_strong_rate);
    WarnRate(path, i, "dash_atk_counter_rate", r.dash_atk_counter_rate);
    WarnRate(path, i, "normal_skill_rate", r.normal_skill_rate);
    WarnRate(path, i, "super_skill_rate", r.super_skill_rate);
    WarnRate(path, i, "charge_rate", r.charge_rate);
    WarnRate(path, i, "transorm_rate", r.transorm_rate);
  }
  return usable;
}

bool CheckGameModeTable(const ConfigGameMode& table, std::string_view path) {
  // Returns at once, unlike the other checks: the lookups below go through the key field and would
  // throw if it named none, or search the wrong field if it were not the id.
  if (!CheckKeyField(table, path, true)) return false;
  bool usable = true;
  for (int d = 0; d < kGameDifficultCount; ++d) {
    for (int m = 0; m < kGameModeCount; ++m) {
      // Mode 3 at difficulty 2 looks for id 11. Each combination needs its own row, and a single
      // gap refuses the table.
      const int key = ConfigGameModeRecord::KeyOf(static_cast<GameMode>(m), static_cast<GameDifficult>(d));
      if (table.GetRecord(key) == nullptr) {
        Refuse(path, "no row for id " + std::to_string(key) + " (" + kModeNames[m] + ", " + kDifficultNames[d] +
                         "); that mode cannot be shown or rewarded");
        usable = false;
      }
    }
  }
  WarnRepeatedIds(table, path);
  return usable;
}

// Only a bad key field refuses this table; missing missions are warnings.
bool CheckDailyMissionTable(const ConfigDailyMission& table, std::string_view path) {
  bool usable = CheckKeyField(table, path, false);
  // The ids the game counts: VERSUS 1, ARCADE 2, SURVIVAL 3, VIDEO_ADS 4, COMPLETE_ALL 5.
  constexpr int kCountedIds = 5;
  // Separate from the id test below: rows with ids 1, 2, 3, 4 and 6 satisfy the count but still
  // bring a warning for id 5.
  if (table.count() < kCountedIds) {
    Warn(path, std::to_string(table.count()) + " missions; the missions panel shows " + std::to_string(kCountedIds));
  }
  for (int id = 1; id <= kCountedIds; ++id) {
    bool found = false;
    // Compares the id member directly, because this table's primary key may be another field.
    for (const auto& r : table.records) found = found || r.id == id;
    if (!found) Warn(path, "no mission with id " + std::to_string(id) + "; what the game counts for it is never shown");
  }
  return usable;
}

}  // namespace fighter
