/*
 * Pairs a skeleton with its animation state, both built on the same data, and steps them together.
 */
#include "engine/anim/skeleton_instance.h"

#include "engine/anim/skeleton_loader.h"
#include "engine/core/log.h"

namespace engine::anim {

namespace {

bool RefuseInsideTick(std::string_view what) {
  Log::Error("Skeleton " + std::string(what) + " from its own animation listener refused");
  return false;
}

}  // namespace

bool SkeletonInstance::Load(std::string_view path) {
  if (ticking_) return RefuseInsideTick("load of '" + std::string(path) + "'");
  auto data = LoadSkeletonData(path);
  if (!data) {
    Log::Error(data.error());
    skeleton_.reset();
    state_.reset();
    return false;
  }
  return Use(std::move(data).value());
}

bool SkeletonInstance::Use(std::shared_ptr<const SkeletonData> data) {
  if (ticking_) return RefuseInsideTick("change");
  // Copies the pointer here and moves it on the next line; the other order would hand the skeleton
  // a null.
  skeleton_.emplace(data);
  state_.emplace(std::move(data));
  return true;
}

void SkeletonInstance::Tick(float scaledDelta) {
  if (!valid()) return;
  // Listeners run inside Update, and replacing state_ there would destroy the object still
  // executing, so Load and Use refuse while this is set.
  ticking_ = true;
  state_->Update(scaledDelta * timeScale);
  ticking_ = false;
  // Applied after Update, so an animation set by a listener shows in this same tick.
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

}  // namespace engine::anim
