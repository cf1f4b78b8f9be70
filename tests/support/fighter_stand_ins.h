#pragma once
// Stand-ins for a fighter's scene tests until the controllers, the HUD panel
// and the effects are on the same branch: a BaseCharacter that records what
// reaches it, a panel component, and a plain stage tagged "MAP".

#include <string>
#include <vector>

#include "battle/fighter/base_character.h"
#include "battle/fighter/fighter_panel.h"
#include "battle/stage/map_info.h"
#include "battle/templates/fighter_templates.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace testsupport {

/// A fighter with the base behaviour, recording its deaths and alerts.
class StandInFighter : public fighter::BaseCharacter {
 public:
  int battleEnds = 0;
  std::vector<fighter::StateID> alerts;
  void OnDead() override {
    ++battleEnds;
    BaseCharacter::OnDead();
  }
  void AlertAI(fighter::StateID id) override { alerts.push_back(id); }
};

/// A HUD panel that records what it was told.
class StandInPanel : public engine::Component, public fighter::FighterPanel {
 public:
  std::vector<float> hp;
  std::vector<float> ki;
  void SetHp(float fraction) override { hp.push_back(fraction); }
  void SetKi(float value) override { ki.push_back(value); }
};

/// Template parts with the stand-in controller and nothing else.
inline fighter::FighterTemplateParts StandInParts() {
  fighter::FighterTemplateParts parts;
  parts.controller = [](engine::GameObject& root) { root.AddComponent<StandInFighter>(); };
  return parts;
}

/// A plain stage: the bounds on a "MAP" object and, when `groundColour` is given, a ground strip.
inline engine::Ref<fighter::MapInfo> BuildPlainStage(float left, float right, float sky, float ground,
                                                     const engine::Color* groundColour = nullptr) {
  auto stage = engine::GameObject::Create("Stage");
  stage->SetTag(fighter::MapInfo::kTag);
  auto info = stage->AddComponent<fighter::MapInfo>();
  info->left = left;
  info->right = right;
  info->sky = sky;
  info->ground = ground;
  auto p1 = engine::GameObject::Create("P1Spawn", &stage->transform());
  p1->transform().localPosition = {left * 0.25f, ground, 0.0f};
  auto p2 = engine::GameObject::Create("P2Spawn", &stage->transform());
  p2->transform().localPosition = {right * 0.25f, ground, 0.0f};
  info->p1SpawmPoint = p1;
  info->p2SpawmPoint = p2;
  if (groundColour != nullptr) {
    auto strip = engine::GameObject::Create("Ground", &stage->transform())->AddComponent<engine::SpriteRenderer>();
    strip->color = *groundColour;
    strip->size = {(right - left) * 2.0f, 200.0f};
    strip->sortingOrder = -10;
    strip->transform().localPosition = {(left + right) * 0.5f, ground - 100.0f, 0.0f};
  }
  return info;
}

}  // namespace testsupport
