#pragma once
// The ids of a fighter's states. Each state object carries one from its
// construction; the player's fighter sends the id of every state it enters
// to the computer's AI. Dead and Win share the placeholder's id.

namespace fighter {

enum class StateID : int {
  NullStateID = 0,  ///< before the fight; also Dead and Win
  IdleStateID = 1,
  MoveStateID = 2,
  BlockStateID = 3,
  ChargeEnergyStateID = 4,
  DashStateID = 5,      ///< the teleport
  AtkComboStateID = 6,  ///< every combo step
  SuperMoveStateID = 7,
  NormalMoveStateID = 8,
  CounterStateID = 9,
  UltimateMoveStateID = 10,
  HitNormalStateID = 11,
  HitHardStateID = 12,
};

}  // namespace fighter
