// A jab of a real fight lands only on the opponent's own hurtbox, and only
// while that fighter can be hit: once the fight's end has made the fighters
// unhittable, or on any other collider on those layers, it deals nothing.

#include <gtest/gtest.h>

#include "battle/hits/hitbox_area.h"
#include "battle/manager/battle_fighters.h"
#include "battle/states/attack_states.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "tests/battle/manager/battle_manager_fixture.h"

namespace fighter {
namespace {

class MeleeGate : public testing::BattleManagerTest {
 protected:
  /// The opponent held still just in front of the player, then the player's first combo step
  /// for one second; returns the HP the opponent lost.
  enum class Target { OpponentHurtbox, FightOver, AnotherFightersHurtbox };

  int JabAtAStillOpponent(Target target) {
    StartBattle({.player = 0, .npc = 1, .map = 0});
    RunFor(3.6);              // the opening
    npc().SetEnabled(false);  // no AI: it neither moves nor blocks
    const engine::Vector3 at = player().transform().position();
    npc().transform().SetPosition({at.x + 40.0f, at.y, at.z});
    player().ForceFacingEnemy();
    if (target == Target::FightOver) SetHittable(npc(), false);
    if (target == Target::AnotherFightersHurtbox) {
      for (auto& area : npc().gameObject().GetComponentsInChildren<HitboxArea>()) area->parent = &player();
    }
    const int hp = npc().HP();
    player().ChangeState(*player().atkComboState[0]);
    RunFor(1.0);
    return hp - npc().HP();
  }
};

TEST_F(MeleeGate, AJabLandsOnlyOnTheOpponentsHittableHurtbox) {
  struct Case {
    const char* name;
    Target target;
    bool lands;
  };
  const Case cases[] = {
      {"the opponent's hurtbox", Target::OpponentHurtbox, true},
      {"the fight is over: nobody can be hit", Target::FightOver, false},
      {"a hurtbox that is not the opponent's", Target::AnotherFightersHurtbox, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartEngine();
    const int lost = JabAtAStillOpponent(c.target);
    if (c.lands) {
      EXPECT_GT(lost, 0) << "the jab did not land";
    } else {
      EXPECT_EQ(lost, 0) << "the jab landed";
    }
  }
}

}  // namespace
}  // namespace fighter
