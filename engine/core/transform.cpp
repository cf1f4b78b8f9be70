/*
 * Keeps each object's place relative to its parent and works out world values on request by
 * walking up the parent chain. Nothing is cached, so a changed local field shows in the next world
 * query, at a cost that grows with depth. The hierarchy is stored twice, as the child's parent
 * link and as the parent's ordered child list, and the two must change together.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Counter-clockwise about z, with z passed through: (1, 0) turned by 90 degrees becomes (0, 1),
// give or take float rounding.
Vector3 Rotate(Vector3 v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

// Leaves the old list before joining the new one, so the owner is never listed twice, and goes in
// as the last sibling. RefreshActive comes last, when the new parent link is in place.
void Transform::SetParent(Transform* parent) {
  if (parent_ != nullptr) {
    auto& siblings = parent_->transform_.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
  }
  parent_ = parent ? &parent->gameObject() : nullptr;
  if (parent_ != nullptr) parent_->transform_.children_.push_back(&owner_);
  owner_.RefreshActive();
}

// at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and is
// refused too.
Transform& Transform::GetChild(int index) const { return children_.at(static_cast<size_t>(index))->transform(); }

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->transform_.children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), &owner_) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->transform_.children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
  siblings.push_back(&owner_);
}

void Transform::SetAsFirstSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->transform_.children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
  siblings.insert(siblings.begin(), &owner_);
}

Transform* Transform::Find(const std::string& name) const {
  for (GameObject* child : children_) {
    if (child->name() == name) return &child->transform();
    if (Transform* deeper = child->transform().Find(name)) return deeper;
  }
  return nullptr;
}

// Scale, rotate, move, then the parent does the same. With scale 2, rotation 90 and position (5,
// 0), the point (1, 0) goes to (2, 0), (0, 2) and then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  p = Rotate(p, localRotationZ) + localPosition;
  return parent_ ? parent_->transform().TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, so the outermost ancestor comes first: (5, 2) goes back
// to (0, 2), (2, 0) and (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition, -localRotationZ);
  // A zero scale flattens its axis, so the coordinate can't be recovered; 0 stands in for an
  // infinity or NaN.
  auto divide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {divide(p.x, localScale.x), divide(p.y, localScale.y), divide(p.z, localScale.z)};
}

// localPosition is already in the parent's space, so this transform's own scale and rotation take
// no part.
Vector3 Transform::position() const {
  return parent_ ? parent_->transform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float Transform::rotationZ() const { return localRotationZ + (parent_ ? parent_->transform().rotationZ() : 0.0f); }

void Transform::SetRotationZ(float worldDegrees) {
  localRotationZ = worldDegrees - (parent_ ? parent_->transform().rotationZ() : 0.0f);
}

// Multiplies axis by axis and ignores rotation; signs multiply too, so a mirrored child of a
// mirrored parent comes out positive.
Vector3 Transform::lossyScale() const {
  if (parent_ == nullptr) return localScale;
  const Vector3 p = parent_->transform().lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vector3 Transform::right() const { return Rotate({1.0f, 0.0f, 0.0f}, rotationZ()); }

}  // namespace engine
