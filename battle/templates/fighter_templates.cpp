/*
 * Assembles both sides' fighters through one builder, so the sides differ only in their settings
 * and in the parts the game passes in. RegisterFighterTemplates stores a function under each
 * template path; every call of it makes fresh settings and runs BuildFighter. That adds the
 * controller to the root, then the BODY branch, then the remaining root components, and sets the
 * character's mask last. The order matters because components look for each other as they are
 * added.
 */
#include "battle/templates/fighter_templates.h"

#include <cmath>
#include <utility>
#include <vector>

#include "battle/animation/skeleton_animator.h"
#include "battle/fighter/base_character.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/templates/fighter_layers.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "foundation/audio/audio_handle.h"

namespace fighter {
namespace {

constexpr const char* kSkeletonPath = "Skeletons/humanoid";
constexpr int kFighterSortingOrder = 10;  // stages draw below 0

// Calling an empty std::function throws std::bad_function_call, so a part that was left out is
// skipped here.
void Add(const FighterTemplateParts::AddTo& part, engine::GameObject& object) {
  if (part) part(object);
}

engine::Ref<engine::GameObject> Child(engine::GameObject& parent, std::string name, int layer) {
  auto child = engine::GameObject::Create(std::move(name), &parent.transform());
  child->SetLayer(layer);
  return child;
}

engine::Ref<engine::BoxCollider2D> Box(engine::GameObject& object, engine::Vector2 size, bool trigger) {
  auto box = object.AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// Draws a flat ellipse centred on the lower edge of the body box, at y = -60. With a body 44 wide
// its half width is 44 * 0.7 = 30.8 and its half height 5, so it reaches a little past the box on
// both sides.
void AddShadow(engine::GameObject& body, int layer) {
  auto shadow = Child(body, "SHADOW", layer);
  shadow->transform().localPosition = {0.0f, -kBodySize.y * 0.5f, 0.0f};
  auto ellipse = shadow->AddComponent<engine::PolygonRenderer>();
  constexpr int kPoints = 20;
  for (int i = 0; i < kPoints; ++i) {
    // Twenty points 18 degrees apart; i = 5 gives a quarter turn, the top point (0, 5). The last
    // point stops one step short of the first, so no point is doubled.
    const float a = static_cast<float>(i) * (2.0f * 3.14159265f / kPoints);
    ellipse->points.push_back({std::cos(a) * kBodySize.x * 0.7f, std::sin(a) * 5.0f});
  }
  ellipse->color = {0.0f, 0.0f, 0.0f, 0.35f};
  // One below the figure, so the feet cover the shadow, and still above the stages.
  ellipse->sortingOrder = kFighterSortingOrder - 1;
}

}  // namespace

FighterTemplateSettings PlayerTemplateSettings() {
  return {.name = "PLAYER",
          .bodyLayer = FighterLayers::kP1Body,
          .hurtboxLayer = FighterLayers::kP1Hurtbox,
          .attackLayer = FighterLayers::kP1Attack,
          .opMask = engine::LayerMask::Of(FighterLayers::kP2Hurtbox),
          .enemyMask = engine::LayerMask::Of(FighterLayers::kP2Body),
          .skin = "kaze"};
}

// The mirror of the player's settings: both masks name P1 layers. A mask naming the side's own
// layers would make a fighter's queries find itself.
FighterTemplateSettings AiTemplateSettings() {
  return {.name = "AI",
          .bodyLayer = FighterLayers::kP2Body,
          .hurtboxLayer = FighterLayers::kP2Hurtbox,
          .attackLayer = FighterLayers::kP2Attack,
          .opMask = engine::LayerMask::Of(FighterLayers::kP1Hurtbox),
          .enemyMask = engine::LayerMask::Of(FighterLayers::kP1Body),
          .skin = "grimshaw"};
}

engine::Ref<engine::GameObject> BuildFighter(const FighterTemplateSettings& settings, const FighterTemplateParts& parts,
                                             engine::Transform* parent) {
  auto root = engine::GameObject::Create(settings.name, parent);
  root->SetLayer(settings.bodyLayer);
  Add(parts.controller, *root);

  auto body = Child(*root, "BODY", settings.bodyLayer);
  Box(*body, kBodySize, false);

  auto sprite = Child(*body, "SPRITE", settings.bodyLayer);
  // BODY is centred on the root, so half the body height down, -60, is where the feet belong.
  sprite->transform().localPosition = {0.0f, -kBodySize.y * 0.5f, 0.0f};
  sprite->transform().localScale = {kSpriteScale, kSpriteScale, 1.0f};
  auto figure = sprite->AddComponent<engine::anim::SkeletonAnimation>();
  // Cancels the SPRITE scale: 0.5 / 15 here times 15 on the transform leaves 0.5 world units per
  // skeleton unit. Changing kSpriteScale therefore keeps the drawn size.
  figure->scale = kFighterWorldScale / kSpriteScale;
  figure->sortingOrder = kFighterSortingOrder;
  (void)figure->Load(kSkeletonPath, settings.skin);  // a refused skeleton is logged; the fighter stays a box

  AddShadow(*body, settings.bodyLayer);

  auto hurtbox = Child(*body, "HURTBOX", settings.hurtboxLayer);
  Box(*hurtbox, kHurtboxSize, true);
  Add(parts.hurtbox, *hurtbox);

  auto attack = Child(*body, "ATK_COLLIDER", settings.attackLayer);
  // The box spans x from 12 to 56 and y from -2 to 38 in BODY space, so it starts inside the body,
  // whose edge is at 22, and reaches 34 past it.
  attack->transform().localPosition = {kAttackOffset.x, kAttackOffset.y, 0.0f};
  // Switched off first, so the box and the attack part are added to an inactive object.
  attack->SetActive(false);
  Box(*attack, kAttackSize, true);
  Add(parts.attack, *attack);

  Add(parts.effects, *root);
  root->AddComponent<AudioHandle>();
  root->AddComponent<SkeletonAnimator>();
  auto mover = root->AddComponent<FighterMoveController2D>();
  mover->EnemyMask = settings.enemyMask;
  // The same constant as the BODY box; with two different sizes the mover and the collider would
  // disagree about the fighter's extent.
  mover->colliderSize = kBodySize;
  Add(parts.ghost, *root);

  // Null when the controller part was empty or added no BaseCharacter; the fighter is then
  // returned without the mask. A part that reads opMask while it is being added still sees the
  // earlier value, so it has to read it later.
  if (auto character = root->GetComponent<BaseCharacter>()) character->opMask = settings.opMask;
  return root;
}

void RegisterFighterTemplates(FighterTemplateParts player, FighterTemplateParts ai) {
  // The parts are moved into the stored function and reused for every fighter it builds, so
  // anything they capture by reference must live as long as the registration.
  engine::Resources::RegisterTemplate(std::string(kPlayerTemplatePath),
                                      [parts = std::move(player)](engine::Transform* parent) {
                                        return BuildFighter(PlayerTemplateSettings(), parts, parent);
                                      });
  engine::Resources::RegisterTemplate(std::string(kAiTemplatePath), [parts = std::move(ai)](engine::Transform* parent) {
    return BuildFighter(AiTemplateSettings(), parts, parent);
  });
}

}  // namespace fighter
