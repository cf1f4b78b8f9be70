#pragma once
// Position, z-rotation and signed scale of a game object, relative to its
// parent, with the ordered list of children.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  [[nodiscard]] GameObject& gameObject() const { return owner_; }

  // ---- hierarchy
  [[nodiscard]] Transform* parent() const;
  /// Re-parents keeping the local values; nullptr makes it a root.
  void SetParent(Transform* parent);
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform& GetChild(int index) const;
  [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
  [[nodiscard]] int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Depth-first search below this transform for an exact name.
  [[nodiscard]] Transform* Find(const std::string& name) const;

  // ---- local values
  Vector3 localPosition;
  float localRotationZ = 0.0f;  ///< degrees, counter-clockwise
  Vector3 localScale{1.0f, 1.0f, 1.0f};

  // ---- world values
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 world);
  [[nodiscard]] float rotationZ() const;  ///< degrees, sum of the chain
  void SetRotationZ(float worldDegrees);
  [[nodiscard]] Vector3 lossyScale() const;
  /// A local point of this transform in world space.
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  /// A world point in this transform's local space.
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  /// The world direction of the local x axis, from rotation alone (scale does not flip it).
  [[nodiscard]] Vector3 right() const;

 private:
  friend class GameObject;
  friend class World;
  GameObject& owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

}  // namespace engine
