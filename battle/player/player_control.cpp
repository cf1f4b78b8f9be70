/*
 * Sets up the player's fighter, runs its frame and applies its own damage and death rules.
 * InitFighter takes in the levels and builds the states before LoadLevelPower, which reads the
 * current level and ends by loading the state data.
 */
#include "battle/player/player_control.h"

#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"

namespace fighter {

PlayerControl::PlayerControl(FighterParts* parts) : FighterControl(parts, PlayerSide()), decider_(*this, inputCtr) {}

PlayerControl::~PlayerControl() = default;

void PlayerControl::InitFighter(std::vector<CharacterInfo> lvPowerInfo) {
  BeginInit(std::move(lvPowerInfo));
  MakeFighter();
  BuildStates(decider_);
  LoadLevelPower();
}

void PlayerControl::LoadLevelPower() {
  const CharacterInfo& level = currentPowerData();
  ChangeAnimationController(level.animatorController);
  maxKI = level.maxKI;
  SetKI(match.BoostKi ? maxKI : maxKI * 0.5f);
  // Truncated: a level maxHP of 125 with the boost gives 187.5, stored as 187.
  maxHP = static_cast<int>(static_cast<float>(level.maxHP) * (match.BoostHp ? 1.5f : 1.0f));
  SetHP(maxHP);
  // The survival carry is not capped at maxHP.
  if (match.gameMode == GameMode::SURVIVAL && match.currentHP >= 1) {
    SetHP(match.BoostHp ? match.currentHP * 2 : match.currentHP);
  }
  def = level.def;
  LoadStateData();
}

void PlayerControl::Tick() {
  if (_isPause) return;
  inputCtr.UpdateInput();
  Step();
}

void PlayerControl::OnGetDame(int dame) {
  if (trainingMode) return;
  // At HELL a hit of 9 becomes 10.8 and takes 10; a hit of 4 becomes 4.8 and still takes 4.
  const int taken = match.difficulty == GameDifficult::HELL ? static_cast<int>(static_cast<float>(dame) * 1.2f) : dame;
  SetHP(HP() - taken);
}

void PlayerControl::OnDead() {
  parts().EndBattle(false);
  // Without an opponent only the win call is skipped; the battle has already been ended as a loss.
  if (FighterControl* op = opponentControl()) op->OnWin();
  ChangeState(*deadState);
  FighterCore::OnDead();
}

}  // namespace fighter
