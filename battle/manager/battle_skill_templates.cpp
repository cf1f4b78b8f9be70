/*
 * Joins the effects' plain bodies with the components that make them act as skills, and registers
 * the results under the effects' own names. Spawning by name then runs the matching builder, which
 * makes the body first, moves it to the fight's skill layer and adds the skill last.
 */
#include "battle/manager/battle_skill_templates.h"

#include <string>

#include "battle/data/effect_names.h"
#include "battle/effects/effect_templates.h"
#include "battle/skills/ki_blast.h"
#include "battle/skills/skill_templates.h"
#include "battle/skills/vorpel.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

namespace fighter {
namespace {

// The effects' bodies sit on their own skill layer, which is a hurtbox layer of the fighters
// (FighterLayers::kP1Hurtbox): the fight's skill layer replaces it.

// The beam pictures' widths (pixels at kBeamPixelsPerUnit), as the effects draw them.
constexpr float kStartWidth = 64.0f / effect_templates::kBeamPixelsPerUnit;
// Dividing pixels by pixels per unit gives world units, the measure the beam stretches its parts
// in.
constexpr float kMidWidth = 128.0f / effect_templates::kBeamPixelsPerUnit;
constexpr float kEndWidth = 160.0f / effect_templates::kBeamPixelsPerUnit;
constexpr float kBeamSpeed = 400.0f;

// `Skill` picks the behaviour and `counter` the look; the two are chosen separately, so each
// registration has to pair them correctly.
template <class Skill>
engine::Ref<engine::GameObject> Blast(engine::Transform* parent, bool counter) {
  auto body = effect_templates::BuildKiBlastBody(parent, counter);
  body->SetLayer(kSkillLayer);
  body->AddComponent<Skill>();
  return body;
}

// The three parts are children of the body and are found by name, so the body must be built before
// this lookup. The names come from the effect templates' constants, which keeps both sides in
// step.
engine::Ref<engine::GameObject> Beam(engine::Transform* parent) {
  auto body = effect_templates::BuildBeamBody(parent);
  body->SetLayer(kSkillLayer);
  auto beam = body->AddComponent<Vorpel>();
  engine::Transform& t = body->transform();
  beam->startPoint = t.Find(std::string(effect_templates::kBeamStartPart));
  beam->midPoint = t.Find(std::string(effect_templates::kBeamMidPart));
  beam->endPoint = t.Find(std::string(effect_templates::kBeamEndPart));
  beam->height = effect_templates::kBeamHeight;
  beam->startSprWidth = kStartWidth;
  beam->midSprWidth = kMidWidth;
  beam->endSprWidth = kEndWidth;
  beam->moveSpeed = kBeamSpeed;
  return body;
}

}  // namespace

// Call this after the plain effect bodies are registered: the names are shared, and it is the
// later registration that stays.
void RegisterBattleSkillTemplates() {
  engine::Resources::RegisterTemplate(std::string(effect_names::kKiBlast),
                                      [](engine::Transform* parent) { return Blast<KiBlast>(parent, false); });
  engine::Resources::RegisterTemplate(std::string(effect_names::kCounterKi),
                                      [](engine::Transform* parent) { return Blast<CounterKi>(parent, true); });
  // Beam already has the builder's signature, so it needs no lambda to fix extra arguments.
  engine::Resources::RegisterTemplate(std::string(effect_names::kBeam), Beam);
}

}  // namespace fighter
