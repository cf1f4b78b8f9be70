#pragma once
// What a skeleton file holds, after the load checks: immutable, shared by
// every skeleton instance made from it. Indices (bone, slot) are positions in
// the vectors here; a bone's parent always comes before it.
//
// Units: skeleton units (the file's own; the components scale them into the
// world), angles in degrees counter-clockwise, times in seconds, y up.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::anim {

/// A bone's local pose: offset from its parent, turn, scale.
struct BonePose {
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;  ///< degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  friend bool operator==(const BonePose&, const BonePose&) = default;
};

struct BoneData {
  std::string name;
  int parent = -1;  ///< -1 for the root
  float length = 0.0f;
  BonePose setup;
};

/// Something a slot shows: triangles in its bone's space, already
/// triangulated at load. A picture has a texture and texture coordinates.
struct Attachment {
  std::string name;
  std::vector<Vector2> vertices;  ///< bone space
  std::vector<Vector2> uvs;       ///< empty unless `texture` is set
  std::vector<int> indices;       ///< three per triangle
  Color color;
  std::string texture;  ///< picture path under data/; empty = colours only
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  ///< setup attachment name; empty = shows nothing
  Color color;             ///< setup colour (animated by colour timelines)
};

/// A named set of attachments and slot colours (a fighter's look). Slots the
/// skin leaves out fall back to the "default" skin.
struct SkinData {
  std::string name;
  /// slot index -> attachment name -> attachment
  std::map<int, std::map<std::string, Attachment, std::less<>>> attachments;
  /// slot index -> colour multiplied into the slot's colour
  std::map<int, Color> colors;
};

enum class Curve : std::uint8_t { Linear, Stepped };

/// One key of a bone or colour timeline: up to four values (angle; x, y; r, g, b, a).
struct Key {
  float time = 0.0f;
  float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  Curve curve = Curve::Linear;  ///< how the values go from this key to the next
};

enum class BoneProperty : std::uint8_t { Rotate, Translate, Scale };

struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Rotate;
  std::vector<Key> keys;  ///< sorted by time, strictly
};

struct ColorTimeline {
  int slot = 0;
  std::vector<Key> keys;  ///< r, g, b, a
};

struct AttachmentKey {
  float time = 0.0f;
  std::string name;  ///< empty hides the slot
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

struct EventKey {
  float time = 0.0f;
  std::string name;  ///< "Hit", …
};

struct AnimationData {
  std::string name;
  float duration = 0.0f;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  std::vector<EventKey> events;  ///< sorted by time (equal times keep file order)
};

struct SkeletonData {
  std::string name;  ///< the resource path it was loaded from
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  ///< in draw order, back first
  std::vector<SkinData> skins;  ///< "default" first when present
  std::vector<AnimationData> animations;

  /// -1 when absent.
  [[nodiscard]] int FindBone(std::string_view bone) const;
  [[nodiscard]] int FindSlot(std::string_view slot) const;
  /// nullptr when absent.
  [[nodiscard]] const SkinData* FindSkin(std::string_view skin) const;
  [[nodiscard]] const AnimationData* FindAnimation(std::string_view animation) const;
};

}  // namespace engine::anim
