/*
 * Builds tweens that take a transform's scale, position or z rotation from its current value to a
 * target. The vector ones differ only in the read and write functions they give VectorTween.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float k) { return a + (b - a) * k; }

// The object owns its transform, so the object's handle guards the tween.
template <class Read, class Write>
Tween VectorTween(Transform& transform, Vector3 to, float duration, Read read, Write write) {
  // The functions below keep this handle and look the object up at each step; a kept Transform
  // reference could dangle once the object is destroyed.
  Ref<GameObject> owner = transform.gameObject().self();
  return Tweens::Custom(
      owner,
      [owner, to, read, write]() -> Tweens::Apply {
        GameObject* object = owner.get();
        // The start is read when this function runs, not when the tween is made. Without the
        // object, `from` equals `to` and the inner function writes nothing.
        const Vector3 from = object ? read(object->transform()) : to;
        return [owner, from, to, write](float k) {
          if (GameObject* o = owner.get()) write(o->transform(), Lerp(from, to, k));
        };
      },
      duration);
}

}  // namespace

Tween TransformTweens::Scale(Transform& transform, Vector3 to, float duration) {
  return VectorTween(
      transform, to, duration, [](Transform& t) { return t.localScale; },
      [](Transform& t, Vector3 v) { t.localScale = v; });
}

Tween TransformTweens::Scale(Transform& transform, float to, float duration) {
  return Scale(transform, Vector3{to, to, to}, duration);
}

Tween TransformTweens::Move(Transform& transform, Vector3 to, float duration) {
  return VectorTween(
      transform, to, duration, [](Transform& t) { return t.position(); },
      [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween TransformTweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
  return VectorTween(
      transform, to, duration, [](Transform& t) { return t.localPosition; },
      [](Transform& t, Vector3 v) { t.localPosition = v; });
}

Tween TransformTweens::RotateZ(Transform& transform, float toDegrees, float duration) {
  Ref<GameObject> owner = transform.gameObject().self();
  // A single float needs only a getter and a setter; without the object they give 0 and do
  // nothing.
  return Tweens::To(
      owner, [owner] { return owner ? owner->transform().localRotationZ : 0.0f; },
      [owner](float degrees) {
        if (GameObject* o = owner.get()) o->transform().localRotationZ = degrees;
      },
      toDegrees, duration);
}

}  // namespace engine
