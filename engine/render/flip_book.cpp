/*
 * Playback state is a single running time, elapsed_. Each update adds to it, derives the sheet
 * frame from the total and writes that into the object's SpriteRenderer, so frames are not stepped
 * one by one and a slow update simply skips ahead.
 */
#include "engine/render/flip_book.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

int FlipBook::Frames() const {
  if (frameCount > 0) return frameCount;
  const auto sprite = gameObject().GetComponent<SpriteRenderer>();
  if (!sprite) return 1;
  return std::max(1, std::max(1, sprite->sheetColumns) * std::max(1, sprite->sheetRows) - firstFrame);
}

int FlipBook::currentFrame() const {
  const int frames = Frames();
  const double stepped = std::floor(elapsed_ * std::max(0.0f, framesPerSecond));
  // Compared in double: a long-running loop must not overflow an int.
  const auto index = static_cast<int>(loop ? std::fmod(stepped, frames) : std::min<double>(stepped, frames - 1));
  return firstFrame + index;
}

bool FlipBook::finished() const {
  // True as soon as the last frame appears, not after it has been held: 8 frames at 24 per second
  // finish at 7/24 s.
  return !loop && elapsed_ * std::max(0.0f, framesPerSecond) >= static_cast<double>(Frames() - 1);
}

void FlipBook::Restart() {
  elapsed_ = 0.0;
  Show();
}

void FlipBook::OnEnable() { Restart(); }

void FlipBook::Update() {
  elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Show();
}

void FlipBook::Show() {
  if (auto sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->sheetFrame = currentFrame();
}

}  // namespace engine
