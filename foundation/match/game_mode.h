#pragma once
// The mode and difficulty of a match. The values are stored in the saved
// player state and make the game-mode table's key (mode + 4 * difficulty).

namespace fighter {

enum class GameMode : int {
  ARCADE = 0,
  VERSUS = 1,
  SURVIVAL = 2,
  TRANING = 3,
};

enum class GameDifficult : int {
  EASY = 0,
  MEDIUM = 1,
  HARD = 2,
  HELL = 3,
};

inline constexpr int kGameModeCount = 4;
inline constexpr int kGameDifficultCount = 4;

}  // namespace fighter
