/*
 * Assembles the skill objects in code and registers a builder for each under its effect path. A
 * builder makes the object with its tag, layer, box and sprites, then adds the component that
 * gives it behaviour. The two blasts share one builder, while the beam gets three child parts that
 * its component looks up by name.
 */
#include "battle/skills/skill_templates.h"

#include <string>

#include "battle/data/effect_names.h"
#include "battle/skills/ki_blast.h"
#include "battle/skills/vorpel.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {
namespace {

// Blast decides which of the owner's hits is carried; name and colour are the only other
// differences between the two blasts.
template <class Blast>
engine::Ref<engine::GameObject> BuildBlast(engine::Transform* parent, const char* name, engine::Color color) {
  auto o = engine::GameObject::Create(name, parent);
  o->SetTag("KI_BLAST");
  o->SetLayer(kSkillLayer);
  o->AddComponent<engine::BoxCollider2D>()->size = {12.0f, 12.0f};
  auto look = o->AddComponent<engine::SpriteRenderer>();
  look->color = color;
  look->size = {14.0f, 14.0f};
  o->AddComponent<Blast>();
  return o;
}

engine::Ref<engine::GameObject> BuildBeam(engine::Transform* parent) {
  auto o = engine::GameObject::Create("Beam", parent);
  o->SetTag("KI_BEAM");
  o->SetLayer(kSkillLayer);
  o->AddComponent<engine::BoxCollider2D>()->size = {22.0f, 30.0f};
  // These names must match the ones Vorpel::Measure searches for, or the beam has no caps to grow
  // between.
  for (const char* part : {"START", "MID", "END"}) {
    auto p = engine::GameObject::Create(part, &o->transform());
    auto look = p->AddComponent<engine::SpriteRenderer>();
    look->color = {0.6f, 0.85f, 1.0f, 0.9f};
    look->size = {std::string(part) == "MID" ? 20.0f : 11.0f, 30.0f};
  }
  auto beam = o->AddComponent<Vorpel>();
  // The caps add up to 10 + 12 = 22, the box width above and the length ResetShape starts from.
  beam->startSprWidth = 10.0f;
  beam->endSprWidth = 12.0f;
  beam->midSprWidth = 20.0f;
  beam->height = 30.0f;
  beam->moveSpeed = 400.0f;
  return o;
}

// The first registration of a path wins, so calling RegisterSkillTemplates again changes nothing.
void RegisterIfMissing(std::string_view path, engine::Resources::TemplateBuilder builder) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(std::string(path), std::move(builder));
}

}  // namespace

void RegisterSkillTemplates() {
  RegisterIfMissing(effect_names::kKiBlast, [](engine::Transform* parent) {
    return BuildBlast<KiBlast>(parent, "KiBlast", {1.0f, 0.9f, 0.4f, 1.0f});
  });
  RegisterIfMissing(effect_names::kCounterKi, [](engine::Transform* parent) {
    return BuildBlast<CounterKi>(parent, "CounterKi", {0.9f, 0.4f, 1.0f, 1.0f});
  });
  RegisterIfMissing(effect_names::kBeam, BuildBeam);
}

}  // namespace fighter
