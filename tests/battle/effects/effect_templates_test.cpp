/*
 * Walks the list of effect template paths and checks that each one can be built with loadable
 * pictures, then spawns them together and checks which are left after a second. The remaining
 * tests build single templates outside the pool and look at tags, layer, colliders and the layout
 * of the beam. The fixture registers the templates and creates the pool beforehand, so a path
 * resolves both through Resources and through the pool.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/effects/auto_destroy_fx.h"
#include "battle/effects/effect_templates.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/image_store.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/effects/effect_test_fighter.h"

namespace {

using effects_test::EffectTest;
namespace et = fighter::effect_templates;

// Templates that stay until their spawner or state despawns them; every other one removes itself.
const std::set<std::string_view> kKept = {et::kKiBlast,       et::kCounterKi,         et::kBeam,
                                          et::kBeamCharge,    et::kBeamAura,          et::kGhost,
                                          et::kAuraCharge,    et::kAuraChargeGround1, et::kAuraChargeGround2,
                                          et::kAuraTransform, et::kAuraSuper};

class EffectTemplatesTest : public EffectTest {};

TEST_F(EffectTemplatesTest, EveryPathBuildsAndDrawsReadablePictures) {
  EXPECT_EQ(std::set<std::string_view>(et::kAll.begin(), et::kAll.end()).size(), et::kAll.size()) << "paths unique";
  for (std::string_view path : et::kAll) {
    ASSERT_TRUE(engine::Resources::HasTemplate(path)) << path;
    auto object = engine::Resources::Instantiate(path);
    ASSERT_TRUE(object) << path;
    const auto sprites = object->GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_FALSE(sprites.empty()) << path;
    for (const auto& sprite : sprites) {
      if (sprite->sprite.empty()) continue;  // the trail part copies the body's picture when used
      const auto size = engine::render::ImageStore::Shared().SizeOf(sprite->sprite);
      ASSERT_TRUE(size.has_value()) << path << ": " << sprite->sprite;
      // The picture is cut into sheetColumns by sheetRows equal cells, so a remainder would put
      // frame borders between pixels.
      EXPECT_EQ(size->width % sprite->sheetColumns, 0) << path << ": " << sprite->sprite;
      EXPECT_EQ(size->height % sprite->sheetRows, 0) << path << ": " << sprite->sprite;
    }
  }
  // Checked after the loop, so a missing picture logged while building any of the templates fails
  // the test.
  EXPECT_FALSE(LogContains("No picture"));
}

TEST_F(EffectTemplatesTest, BurstsRemoveThemselvesAndLastingEffectsStay) {
  std::vector<std::pair<std::string_view, engine::SpawnHandle>> spawns;
  spawns.reserve(et::kAll.size());
  // All effects are spawned before time runs, so they share the same second, and the handles tell
  // afterwards which are still out.
  for (std::string_view path : et::kAll) spawns.emplace_back(path, pool->Spawn(path, {0.0f, 0.0f, 0.0f}, 0.0f));
  RunFor(1.0);
  for (const auto& [path, spawn] : spawns) {
    // The equality works both ways: a burst that lingers fails, and so does a kept effect that
    // vanished.
    EXPECT_EQ(spawn.IsSpawned(), kKept.count(path) == 1) << path;
  }
}

TEST_F(EffectTemplatesTest, SkillBodiesCarryTheirTagsLayerAndCollider) {
  const struct {
    std::string_view path;
    std::string_view tag;
  } cases[] = {{et::kKiBlast, et::kKiBlastTag}, {et::kCounterKi, et::kKiBlastTag}, {et::kBeam, et::kKiBeamTag}};
  for (const auto& c : cases) {
    auto object = engine::Resources::Instantiate(c.path);
    EXPECT_EQ(object->tag(), c.tag) << c.path;
    EXPECT_EQ(object->layer(), et::kSkillLayer) << c.path;
    auto box = object->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box) << c.path;
    EXPECT_GT(box->size.x, 0.0f) << c.path;
    EXPECT_GT(box->size.y, 0.0f) << c.path;
  }
}

TEST_F(EffectTemplatesTest, BeamPartsAreAQuarterOfTheirPictureWide) {
  auto beam = engine::Resources::Instantiate(et::kBeam);
  for (std::string_view name : {et::kBeamStartPart, et::kBeamMidPart, et::kBeamEndPart}) {
    engine::Transform* part = beam->transform().Find(std::string(name));
    ASSERT_NE(part, nullptr) << name;
    auto sprite = part->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite) << name;
    // Four picture pixels make one world unit, so a part 16 units wide comes from a picture 64
    // pixels wide.
    EXPECT_FLOAT_EQ(sprite->localSize().x, sprite->spritePixelSize().x / 4.0f) << name;
  }
}

TEST_F(EffectTemplatesTest, BeamLengthLaysOutThePartsTheColliderAndTheTiling) {
  // Caps 16 and 40 wide, one repeat of the band 32 wide.
  const struct {
    float asked;
    float length;
    float repeats;
  } cases[] = {{0.0f, 56.0f, 0.0f}, {56.0f, 56.0f, 0.0f}, {120.0f, 120.0f, 2.0f}, {400.0f, 400.0f, 10.75f}};
  // One beam serves all rows, so SetBeamLength has to set absolute values; anything added to the
  // previous length would show in the next row.
  auto beam = engine::Resources::Instantiate(et::kBeam);
  auto box = beam->GetComponent<engine::BoxCollider2D>();
  auto* mid = beam->transform().Find(std::string(et::kBeamMidPart));
  auto* end = beam->transform().Find(std::string(et::kBeamEndPart));
  for (const auto& c : cases) {
    et::SetBeamLength(*beam, c.asked);
    // The two caps give the shortest beam, 16 + 40 = 56, which is why asking for 0 still yields
    // 56.
    EXPECT_FLOAT_EQ(box->size.x, c.length) << c.asked;
    EXPECT_FLOAT_EQ(box->size.y, et::kBeamHeight) << c.asked;
    // Half the length as offset keeps one edge of the collider at the beam's origin, so the beam
    // grows in one direction only.
    EXPECT_FLOAT_EQ(box->offset.x, c.length / 2.0f) << c.asked;
    EXPECT_FLOAT_EQ(end->localPosition.x, c.length - 1.0f) << c.asked;
    // The band fills what the caps leave: (120 - 56) / 32 = 2 repeats, and (400 - 56) / 32 =
    // 10.75. Scale and texture scale must agree, or the pattern would stretch instead of
    // repeating.
    EXPECT_FLOAT_EQ(mid->localScale.x, c.repeats) << c.asked;
    EXPECT_FLOAT_EQ(mid->gameObject().GetComponent<engine::SpriteRenderer>()->textureScale.x, c.repeats) << c.asked;
  }
}

}  // namespace
