#pragma once
// How the two fighters differ, said once. FighterControl takes one of these
// and every rule where the sides part reads it; the rest (the state bodies,
// hits, levels) is the same code for both.
//
//                     player      computer
//   namePrefix        "Player_"   "NPC_"       the fighter object's name: prefix + fighter name
//   trailSortingOrder 2           1            the trail's sorting order when a hit state ends
//   alertsOpponent    yes         no           ChangeState tells the opponent's AI the new state
//   logsMissingHits   no          yes          hitOpponent logs a hit missing from the level
//   hpBoost           yes         no           the match's HP boost (x1.5) scales maxHP at level-up
//   haptics           yes         no           vibrations and impacts (the device is the player's)
//   pushButton        yes         no           the clash's PUSH! button shown, "PUSH_BTN" reported
//
//   FighterControl(parts, PlayerSide());

#include <string_view>

namespace fighter {

struct FighterSide {
  std::string_view namePrefix;
  int trailSortingOrder = 1;
  bool alertsOpponent = false;
  bool logsMissingHits = false;
  bool hpBoost = false;
  bool haptics = false;
  bool pushButton = false;
};

[[nodiscard]] constexpr FighterSide PlayerSide() {
  return FighterSide{.namePrefix = "Player_",
                     .trailSortingOrder = 2,
                     .alertsOpponent = true,
                     .logsMissingHits = false,
                     .hpBoost = true,
                     .haptics = true,
                     .pushButton = true};
}

[[nodiscard]] constexpr FighterSide ComputerSide() {
  return FighterSide{.namePrefix = "NPC_",
                     .trailSortingOrder = 1,
                     .alertsOpponent = false,
                     .logsMissingHits = true,
                     .hpBoost = false,
                     .haptics = false,
                     .pushButton = false};
}

}  // namespace fighter
