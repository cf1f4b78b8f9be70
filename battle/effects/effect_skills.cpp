/*
 * Builds the ki blast and beam bodies and stretches a beam to a given length. A beam is a start
 * cap, a tiled band and a head under one root, growing along the root's local x axis.
 * BuildBeamBody names the parts and SetBeamLength finds them again by those names, so names, width
 * constants and pictures must stay in step.
 */
#include <algorithm>
#include <string>

#include "battle/effects/effect_parts.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/scroll_texture.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace fighter::effect_templates {
namespace {

constexpr float H = kBodyHeight;

// The beam's pictures (pixels): the caps and one repeat of the band, all 4 pixels per world unit.
constexpr float kStartPixels = 64.0f;
constexpr float kMidPixels = 128.0f;
constexpr float kEndPixels = 160.0f;
// In world units the start cap is 16 wide, one band repeat 32 and the head 40 before its
// enlargement.
constexpr float kStartWidth = kStartPixels / kBeamPixelsPerUnit;
constexpr float kMidWidth = kMidPixels / kBeamPixelsPerUnit;
constexpr float kEndWidth = kEndPixels / kBeamPixelsPerUnit;
constexpr float kHeadScale = 1.5f;

engine::Ref<engine::SpriteRenderer> BeamPart(engine::GameObject& part, std::string_view picture, int pixelHeight,
                                             engine::Vector2 pivot) {
  // Passing pixelHeight / 4 as the height makes AddSprite arrive at 4 pixels per unit for every
  // part, whatever its picture's height.
  return effect_parts::AddSprite(part, {picture,
                                        pixelHeight,
                                        static_cast<float>(pixelHeight) / kBeamPixelsPerUnit,
                                        {1, 1, 1, 1},
                                        effect_parts::kSkill,
                                        pivot});
}

engine::GameObject* PartOf(engine::GameObject& beam, std::string_view name) {
  engine::Transform* part = beam.transform().Find(std::string(name));
  return part != nullptr ? &part->gameObject() : nullptr;
}

}  // namespace

engine::Ref<engine::GameObject> BuildKiBlastBody(engine::Transform* parent, bool counter) {
  auto root = effect_parts::Root(counter ? "CounterKi" : "KiBlast", parent);
  root->SetTag(std::string(kKiBlastTag));
  root->SetLayer(kSkillLayer);
  auto box = root->AddComponent<engine::BoxCollider2D>();
  // The hit box is about 25 units square, while the ball is drawn about 48 tall.
  box->size = {0.22f * H, 0.22f * H};
  const engine::Color core = counter ? engine::Color{1.0f, 0.7f, 0.4f, 1.0f} : engine::Color{1, 1, 1, 1};
  const engine::Color halo = counter ? engine::Color{1.0f, 0.5f, 0.2f, 0.55f} : engine::Color{0.4f, 0.8f, 1.0f, 0.55f};
  effect_parts::AddSprite(*root, {"ki_ball", 96, 0.42f * H, core, effect_parts::kSkill});
  auto glow = effect_parts::Child("Glow", *root);
  effect_parts::AddSprite(*glow, {"glow", 128, 0.55f * H, halo, effect_parts::kSkill - 1});
  return root;
}

engine::Ref<engine::GameObject> BuildBeamBody(engine::Transform* parent) {
  auto root = effect_parts::Root("Beam", parent);
  root->SetTag(std::string(kKiBeamTag));
  root->SetLayer(kSkillLayer);
  root->AddComponent<engine::BoxCollider2D>()->size = {kStartWidth + kEndWidth, kBeamHeight};

  auto start = effect_parts::Child(std::string(kBeamStartPart), *root);
  BeamPart(*start, "beam_start", 160, {0.0f, 0.5f});
  auto mid = effect_parts::Child(std::string(kBeamMidPart), *root, {kStartWidth, 0.0f, 0.0f});
  BeamPart(*mid, "beam_mid", 160, {0.0f, 0.5f});
  // The band flows away from the hands.
  mid->AddComponent<ScrollTexture>()->scrollSpeed = -2.5f;
  auto end = effect_parts::Child(std::string(kBeamEndPart), *root);
  // The head's right edge is the beam's tip; drawn larger, it stands out above and below the band.
  BeamPart(*end, "beam_end", 224, {1.0f, 0.5f})->sortingOrder = effect_parts::kSkill + 1;
  end->transform().localScale = {kHeadScale, kHeadScale, 1.0f};
  // Has to come after the parts are created, since it looks them up by name to place them.
  SetBeamLength(*root, kStartWidth + kEndWidth);
  return root;
}

void SetBeamLength(engine::GameObject& beam, float length) {
  // Below 56 units the caps would leave the band a negative width; at exactly 56 the band scales
  // to 0.
  length = std::max(length, kStartWidth + kEndWidth);
  if (auto box = beam.GetComponent<engine::BoxCollider2D>()) {
    box->size.x = length;
    // Half the length as offset keeps the box's near edge at the root, so it grows only forward.
    box->offset = {length / 2.0f, 0.0f};
  }
  if (engine::GameObject* end = PartOf(beam, kBeamEndPart)) end->transform().localPosition = {length - 1.0f, 0, 0};
  if (engine::GameObject* mid = PartOf(beam, kBeamMidPart)) {
    // For length 200 this is (200 - 16 - 40) / 32 = 4.5, so the band runs from x = 16 to 160. The
    // head's tip is at 199 and, at 1.5 times its width, it reaches back to 139 and covers the
    // band's end.
    const float repeats = (length - kStartWidth - kEndWidth) / kMidWidth;
    mid->transform().localScale.x = repeats;
    // Repeating the texture as often as the part is stretched keeps each tile at its normal width.
    if (auto sprite = mid->GetComponent<engine::SpriteRenderer>()) sprite->textureScale.x = repeats;
  }
}

}  // namespace fighter::effect_templates
