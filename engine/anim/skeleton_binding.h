#pragma once
// What SkeletonAnimation (world) and SkeletonGraphic (UI) share: one skeleton
// instance, stepped by the running engine's animation system while its
// component is enabled. The component forwards its lifecycle steps here and
// reaches the instance through -> and *.
//
//   void OnEnable() override { instance_.Enable(); }
//   void OnDisable() override { instance_.Disable(); }
//   void OnDestroy() override { instance_.Destroy(); }

#include <memory>
#include <string_view>

#include "engine/anim/skeleton_instance.h"

namespace engine::anim {

class SkeletonRegistry;

class SkeletonBinding {
 public:
  /// Loads `path` in the setup pose with `skin` (empty: "default"); false (logged) when refused.
  bool Load(std::string_view path, std::string_view skin);

  /// Registers the instance with the running engine's animation system.
  void Enable();
  /// Unregisters it; nothing when not registered.
  void Disable();
  /// Disable, then stops the state's events (a listener may be destroying the owner mid-step).
  void Destroy();

  [[nodiscard]] SkeletonInstance* operator->() { return instance_.get(); }
  [[nodiscard]] const SkeletonInstance* operator->() const { return instance_.get(); }
  [[nodiscard]] SkeletonInstance& operator*() { return *instance_; }
  [[nodiscard]] const SkeletonInstance& operator*() const { return *instance_; }

 private:
  std::shared_ptr<SkeletonInstance> instance_ = std::make_shared<SkeletonInstance>();
  SkeletonRegistry* registry_ = nullptr;  // where instance_ is registered while enabled
};

}  // namespace engine::anim
