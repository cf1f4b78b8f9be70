#pragma once
// The daily mission ids the game counts; the mission table's rows and the
// saved progress are keyed by them. Count one with
// DataManager::I().UpdateDailyMission(static_cast<int>(DailyTaskType::ARCADE), 1).

#include <cstdint>

namespace fighter {

enum class DailyTaskType : std::int32_t {
  VERSUS = 1,
  ARCADE = 2,
  SURVIVAL = 3,
  VIDEO_ADS = 4,  ///< a reborn by video, a casino spin
  COMPLETE_ALL = 5,
};

}  // namespace fighter
