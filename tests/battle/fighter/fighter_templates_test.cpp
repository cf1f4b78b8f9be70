// The fighter templates: their parts, layers and masks, and the parts each component finds.

#include <gtest/gtest.h>

#include "battle/animation/skeleton_animator.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/templates/fighter_layers.h"
#include "battle/templates/fighter_templates.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using engine::GameObject;

class FighterTemplates : public testsupport::HeadlessEngineTest {};

// What one side must look like: its own three layers, then the opponent's layers that its masks
// must hold. The two rows mirror each other, so P2's hurtbox layer is the AI's hurtbox and the
// player's opponentHurtbox.
struct SideCase {
  std::string_view path;
  const char* name;
  int body, hurtbox, attack;
  // Two components use these: the character's opMask holds the hurtbox layer, the mover's
  // EnemyMask the body layer.
  int opponentHurtbox, opponentBody;
  const char* skin;
};

TEST_F(FighterTemplates, PartsLayersAndMasksOfEachSide) {
  // Must come before the Instantiate calls below, which ask for the fighters by template path
  // alone.
  RegisterFighterTemplates(testsupport::StandInParts(), testsupport::StandInParts());
  const SideCase sides[] = {
      {kPlayerTemplatePath, "PLAYER", FighterLayers::kP1Body, FighterLayers::kP1Hurtbox, FighterLayers::kP1Attack,
       FighterLayers::kP2Hurtbox, FighterLayers::kP2Body, "kaze"},
      {kAiTemplatePath, "AI", FighterLayers::kP2Body, FighterLayers::kP2Hurtbox, FighterLayers::kP2Attack,
       FighterLayers::kP1Hurtbox, FighterLayers::kP1Body, "grimshaw"},
  };
  for (const SideCase& side : sides) {
    SCOPED_TRACE(side.name);
    auto root = engine::Resources::Instantiate(side.path);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), side.name);
    engine::Transform* body = root->transform().Find("BODY");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(&root->transform().GetChild(0), body) << "BODY is the root's first child (the effect spawner takes it)";
    for (const char* part : {"SPRITE", "SHADOW", "HURTBOX", "ATK_COLLIDER"}) {
      engine::Transform* child = root->transform().Find(part);
      ASSERT_NE(child, nullptr) << part;
      // Find on the root also reaches nested parts, so finding a part does not prove where it
      // hangs; the parent has to be compared too.
      EXPECT_EQ(child->parent(), body) << part << " is under BODY";
    }
    EXPECT_EQ(body->gameObject().layer(), side.body);
    EXPECT_EQ(root->transform().Find("HURTBOX")->gameObject().layer(), side.hurtbox);
    GameObject& attack = root->transform().Find("ATK_COLLIDER")->gameObject();
    EXPECT_EQ(attack.layer(), side.attack);
    EXPECT_FALSE(attack.activeSelf()) << "the melee box waits for a Hit event";
    EXPECT_TRUE(attack.GetComponent<engine::BoxCollider2D>()->isTrigger);
    EXPECT_TRUE(root->transform().Find("HURTBOX")->gameObject().GetComponent<engine::BoxCollider2D>()->isTrigger);

    auto character = root->GetComponent<BaseCharacter>();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->opMask, engine::LayerMask::Of(side.opponentHurtbox));
    // dynamic_cast gives null for any other type, so this fails if another component takes the
    // first place.
    EXPECT_TRUE(dynamic_cast<testsupport::StandInFighter*>(root->GetComponents<engine::Component>()[0].get()))
        << "the controller comes first";

    auto animator = root->GetComponent<SkeletonAnimator>();
    ASSERT_TRUE(animator);
    // The animator must point at the very box that was just checked to be inactive, so addresses
    // are compared here and for the mover's parts below.
    EXPECT_EQ(animator->mAttackCollider.get(), &attack);
    EXPECT_EQ(animator->mCharacter.get(), character.get());
    ASSERT_TRUE(animator->mSkeletonAnimation);
    EXPECT_TRUE(animator->mSkeletonAnimation->valid()) << "the humanoid skeleton loads";
    EXPECT_EQ(animator->mSkeletonAnimation->skeleton().skinName(), side.skin);

    auto mover = root->GetComponent<FighterMoveController2D>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->EnemyMask, engine::LayerMask::Of(side.opponentBody));
    EXPECT_EQ(&mover->bodyBoxCollider->gameObject(), &body->gameObject());
    EXPECT_EQ(mover->shadowObj.get(), &root->transform().Find("SHADOW")->gameObject());
    EXPECT_EQ(mover->bodySize, kBodySize);
  }
}

// Recording callbacks replace four of the parts. Each notes the object it was handed, and two also
// note what is already in place at that moment, so the list proves both the order and the state of
// the build.
TEST_F(FighterTemplates, FightCodePartsGoWhereTheySay) {
  std::vector<std::string> calls;
  FighterTemplateParts parts = testsupport::StandInParts();
  parts.effects = [&](GameObject& o) { calls.push_back("effects on " + o.name()); };
  parts.ghost = [&](GameObject& o) {
    // The suffix appears only if the mover is already on the object when this runs.
    calls.push_back("ghost on " + o.name() + (o.GetComponent<FighterMoveController2D>() ? " after the mover" : ""));
  };
  parts.hurtbox = [&](GameObject& o) {
    // Needs the hurtbox to be attached under the root and the character to be there already;
    // otherwise the lookup finds nothing and the suffix is missing.
    calls.push_back("hitbox on " + o.name() + (o.GetComponentInParent<BaseCharacter>() ? " below the fighter" : ""));
  };
  parts.attack = [&](GameObject& o) { calls.push_back("attack on " + o.name()); };
  auto root = BuildFighter(PlayerTemplateSettings(), parts);
  const std::vector<std::string> expected{"hitbox on HURTBOX below the fighter", "attack on ATK_COLLIDER",
                                          "effects on PLAYER", "ghost on PLAYER after the mover"};
  EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace fighter
