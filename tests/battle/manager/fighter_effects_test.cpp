// The game's own fighters carry their effects: holding CHARGE in a real
// battle puts the charge aura (in the level's KI colour) at the fighter's
// feet with its ground pieces, and letting go takes them away. The figure
// itself has no glow of its own, so this is the only sign of a charge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/data/character_info.h"
#include "battle/fighter/state_id.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input_service.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/manager/battle_manager_fixture.h"

namespace fighter {
namespace {

class FighterEffects : public testing::BattleManagerTest {
 protected:
  // The pool's live instances whose names are `name`, within `reach` world units of `near`.
  std::vector<engine::GameObject*> Live(const std::string& name, engine::Vector3 near, float reach = 30.0f) {
    std::vector<engine::GameObject*> found;
    engine::SpawnPool* pool = manager().effectPool();
    if (pool == nullptr) return found;
    for (engine::GameObject* child : pool->transform().children()) {
      if (!child->activeSelf() || child->name() != name) continue;
      const engine::Vector3 at = child->transform().position();
      if (std::abs(at.x - near.x) <= reach && std::abs(at.y - near.y) <= reach) found.push_back(child);
    }
    return found;
  }

  // Where the player's auras stand: its SPRITE, at the feet.
  engine::Vector3 PlayerFeet() { return player().transform().Find("BODY")->Find("SPRITE")->position(); }

  void HoldCharge(int frames) {
    const auto now = static_cast<std::uint64_t>(engine().time().frameCount);
    engine::ScriptEvent press;
    press.frame = now + 1;
    press.action = engine::ScriptAction::Press;
    press.name = "CHARGE";
    engine::ScriptEvent release = press;
    release.frame = now + 1 + static_cast<std::uint64_t>(frames);
    release.action = engine::ScriptAction::Release;
    engine::Engine::Current().Service<engine::InputService>().SetScript({press, release});
  }
};

TEST_F(FighterEffects, HoldingChargeShowsTheAuraAtTheFeetInTheKiColourUntilLetGo) {
  StartBattle({.mode = GameMode::TRANING, .difficulty = GameDifficult::EASY, .player = 0, .npc = 1, .map = 0});
  RunFor(5.0);  // the opening banners are over; the fight runs
  ASSERT_TRUE(Live("Aura_Charge", PlayerFeet()).empty()) << "no aura before the charge";
  HoldCharge(45);
  RunFrames(12);
  ASSERT_EQ(player().stateID(), StateID::ChargeEnergyStateID);
  const auto auras = Live("Aura_Charge", PlayerFeet(), 2.0f);
  ASSERT_EQ(auras.size(), 1u) << "one charge aura, standing on the player's feet";
  auto flames = auras[0]->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(flames);
  const engine::Color ki = player().currentPowerData().kiColor;
  EXPECT_FLOAT_EQ(flames->color.r, ki.r);
  EXPECT_FLOAT_EQ(flames->color.g, ki.g);
  EXPECT_FLOAT_EQ(flames->color.b, ki.b);
  EXPECT_EQ(Live("Aura_ChargeGround_1", PlayerFeet()).size(), 1u) << "the ring on the ground";
  EXPECT_EQ(Live("Aura_ChargeGround_2", PlayerFeet()).size(), 1u) << "the rising streaks";
  RunFrames(60);
  EXPECT_NE(player().stateID(), StateID::ChargeEnergyStateID);
  EXPECT_TRUE(Live("Aura_Charge", PlayerFeet()).empty()) << "the aura goes with the charge";
  EXPECT_TRUE(Live("Aura_ChargeGround_1", PlayerFeet()).empty());
}

}  // namespace
}  // namespace fighter
