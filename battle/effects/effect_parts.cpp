/*
 * Turns the effect builders' short calls into engine objects and components. Root and Child create
 * the objects; the other functions each attach one component and fill in its settings, so a
 * builder combines just the ones an effect needs.
 */
#include "battle/effects/effect_parts.h"

#include <cmath>

#include "battle/effects/auto_destroy_fx.h"
#include "battle/effects/auto_move_fx.h"
#include "engine/core/game_object.h"
#include "engine/render/flip_book.h"
#include "engine/render/sprite_renderer.h"

namespace fighter::effect_parts {

engine::Ref<engine::GameObject> Root(std::string name, engine::Transform* parent) {
  return engine::GameObject::Create(std::move(name), parent);
}

engine::Ref<engine::GameObject> Child(std::string name, engine::GameObject& parent, engine::Vector3 local) {
  auto child = engine::GameObject::Create(std::move(name), &parent.transform());
  child->transform().localPosition = local;
  return child;
}

engine::Ref<engine::SpriteRenderer> AddSprite(engine::GameObject& object, const Look& look) {
  auto sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "Effects/Pictures/" + std::string(look.picture);
  // Converts a wanted world height into a pixel density: a 96 pixel cell shown 57.5 units tall
  // needs about 1.67 pixels per unit. The height must not be 0, so a Look that leaves it at 0 has
  // to be sized first.
  sprite->pixelsPerUnit = static_cast<float>(look.cellPixelHeight) / look.height;
  sprite->color = look.color;
  sprite->sortingOrder = look.order;
  sprite->pivot = look.pivot;
  sprite->sheetColumns = look.columns;
  sprite->sheetRows = look.rows;
  return sprite;
}

engine::Ref<engine::FlipBook> AddFrames(engine::GameObject& object, float fps, bool loop, int frameCount) {
  auto book = object.AddComponent<engine::FlipBook>();
  book->framesPerSecond = fps;
  book->loop = loop;
  book->frameCount = frameCount;
  return book;
}

void RemoveAfter(engine::GameObject& object, float seconds) {
  object.AddComponent<AutoDestroyFX>()->lifeTime = seconds;
}

void Drift(engine::GameObject& object, engine::Vector3 velocity) {
  auto move = object.AddComponent<AutoMoveFX>();
  const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
  move->speed = speed;
  // AutoMoveFX multiplies direction by speed, so the direction is stored at unit length: {-70, 10,
  // 0} becomes speed 70.7 along about {-0.99, 0.14, 0}. The check avoids dividing by a zero speed.
  move->moveDirection = speed > 0.0f ? velocity * (1.0f / speed) : engine::Vector3{};
}

}  // namespace fighter::effect_parts
