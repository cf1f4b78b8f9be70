#pragma once
// Loads the five configuration tables at start-up into static fields that
// every other part reads (read-only) for the rest of the process.

#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/config/config_tables.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class ConfigDataManager : public SingletonMono<ConfigDataManager> {
 public:
  // ---- the tables; empty until loaded
  static inline std::shared_ptr<ConfigBattleMap> configBattleMap;
  static inline std::shared_ptr<ConfigFighter> configFighter;
  static inline std::shared_ptr<ConfigAI> configAI;
  static inline std::shared_ptr<ConfigGameMode> configGameMode;
  static inline std::shared_ptr<ConfigDailyMission> configDailyMission;

  static constexpr std::string_view kBattleMapPath = "DataTable/ConfigBattleMap";
  static constexpr std::string_view kFighterPath = "DataTable/ConfigFighter";
  static constexpr std::string_view kAIPath = "DataTable/ConfigAI";
  static constexpr std::string_view kGameModePath = "DataTable/ConfigGameMode";
  static constexpr std::string_view kDailyMissionPath = "DataTable/ConfigDailyMission";

  /// Routine: loads battle maps, fighters, AI, game modes, daily missions in
  /// that order, each once. A table that is missing or unusable is logged
  /// once and its field is then tested every frame until it holds a table;
  /// the next table follows in the same frame. With the last one present it
  /// invokes `callback` (may be absent), waits one frame and ends.
  [[nodiscard]] engine::Routine ProgressLoadConfig(engine::Action<> callback);
  /// Starts ProgressLoadConfig on this component.
  void Init(engine::Action<> callback);
};

}  // namespace fighter
