// The fighter base on a template-built fighter: its panel, its opponent, its parts.

#include <gtest/gtest.h>

#include "battle/fighter/base_character.h"
#include "battle/templates/fighter_templates.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/transform.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::StandInFighter;
using testsupport::StandInPanel;

class BaseCharacterScene : public testsupport::HeadlessEngineTest {
 protected:
  StandInFighter& Fighter(const FighterTemplateSettings& side, engine::Vector3 at) {
    auto root = BuildFighter(side, testsupport::StandInParts());
    root->transform().SetPosition(at);
    return *root->GetComponent<StandInFighter>();
  }
};

TEST_F(BaseCharacterScene, OpDirectionIsAUnitVectorOrZero) {
  StandInFighter& p1 = Fighter(PlayerTemplateSettings(), {10.0f, 20.0f, 0.0f});
  StandInFighter& p2 = Fighter(AiTemplateSettings(), {40.0f, 60.0f, 0.0f});
  EXPECT_EQ(p1.GetOpDirection(), (engine::Vector3{})) << "no opponent yet";
  p1._oppenent = p2.self<BaseCharacter>();
  p2._oppenent = p1.self<BaseCharacter>();
  // The fighters are (30, 40) apart, a distance of 50, which gives (0.6, 0.8).
  const engine::Vector3 d = p1.GetOpDirection();
  EXPECT_FLOAT_EQ(d.x, 0.6f);
  EXPECT_FLOAT_EQ(d.y, 0.8f);
  EXPECT_FLOAT_EQ(p2.GetOpDirection().x, -0.6f);
  // The distance is now 0, so dividing by it to get a unit vector would give NaN.
  p2.transform().SetPosition({10.0f, 20.0f, 0.0f});
  EXPECT_EQ(p1.GetOpDirection(), (engine::Vector3{})) << "on top of each other: zero, not NaN";
}

TEST_F(BaseCharacterScene, PanelOpponentAndAnimatorAreReached) {
  StandInFighter& p1 = Fighter(PlayerTemplateSettings(), {});
  StandInFighter& p2 = Fighter(AiTemplateSettings(), {});
  auto panel = engine::GameObject::Create("P1Panel")->AddComponent<StandInPanel>();
  p1.hub = panel;
  p1._oppenent = p2.self<BaseCharacter>();
  p1.alertsOpponent = true;
  p1.animator = p1.gameObject().GetComponent<SkeletonAnimator>();
  p1.maxHP = 200;
  p1.SetHP(50);
  p1.SetKI(75.0f);
  ASSERT_EQ(panel->hp.size(), 1u);
  // The panel gets HP as a fraction of the maximum, 50 / 200 = 0.25, but KI as the plain value.
  EXPECT_FLOAT_EQ(panel->hp[0], 0.25f);
  EXPECT_FLOAT_EQ(panel->ki.at(0), 75.0f);

  NullState idle;
  p1.ChangeState(idle);
  // With alertsOpponent set, changing state passes the new state's ID to the opponent, once per
  // change.
  EXPECT_EQ(p2.alerts, (std::vector<StateID>{StateID::NullStateID}));
  p1.SetHP(0);
  EXPECT_EQ(p1.battleEnds, 1);
  EXPECT_FLOAT_EQ(panel->hp.back(), 0.0f);
  p1.ChangeState(idle);
  EXPECT_EQ(p2.alerts.size(), 1u) << "a dead fighter alerts nobody";

  p1.PlayAnimation("Atk_Combo_0");
  auto figure = p1.gameObject().GetComponentInChildren<engine::anim::SkeletonAnimation>();
  EXPECT_EQ(figure->state().currentName(), "Atk_Combo_0");
  // _trans refers to the fighter's own game object, not to its Transform.
  EXPECT_EQ(p1._trans.get(), &p1.gameObject());

  // hub is left pointing at the destroyed panel, so the fighter has to notice that it is gone
  // before updating it. HP still returns to half the maximum, 200 / 2 = 100.
  engine::GameObject::DestroyImmediate(&panel->gameObject());
  p1.Reborn();  // a panel that went is skipped
  EXPECT_EQ(p1.HP(), 100);
}

}  // namespace
}  // namespace fighter
