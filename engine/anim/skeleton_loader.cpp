/*
 * Turns a skeleton's JSON into a SkeletonData, checking values as it converts them.
 * LoadSkeletonData resolves the path, tries a cache under a mutex, and otherwise reads the file
 * and hands the JSON to ParseSkeletonData. That one parses bones, slots, skins and animations in
 * this order, because the later sections look up bones and slots by name in the same SkeletonData
 * and store their indices. The parsers carry a Reader that knows its JSON path; its Refuse throws
 * a JsonRefusal, which ParseSkeletonData turns into a failed Result, so no caller gets half-filled
 * data.
 */
#include "engine/anim/skeleton_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/json_reader.h"
#include "engine/core/resources.h"
#include "engine/render/triangulate.h"

namespace engine::anim {
namespace {

using nlohmann::json;

using Reader = JsonReader;

// Ear clipping is quadratic in the outline and more than enough for a body part.
constexpr std::size_t kMostPolygonPoints = 256;

// Rotates p about the origin, counter-clockwise with y up: (1, 0) turned by 90 degrees becomes (0,
// 1).
Vector2 Turned(Vector2 p, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A centred box (rect, picture) as four bone-space corners: bottom-left, bottom-right, top-right, top-left.
std::vector<Vector2> Box(const Reader& at, const json& value) {
  const Vector2 centre{at.Float(value, "x", 0.0f), at.Float(value, "y", 0.0f)};
  // Half extents, since the corners are laid out around the centre and turned before it is added.
  // For a box at (10, 0), width 4, height 2, turned by 90 degrees, the first corner goes from (-2,
  // -1) to (1, -2) and lands at (11, -2).
  const float w = at.Float(value, "width", 1.0f) * 0.5f;
  const float h = at.Float(value, "height", 1.0f) * 0.5f;
  const float turn = at.Float(value, "rotation", 0.0f);
  std::vector<Vector2> corners;
  for (const Vector2 c : {Vector2{-w, -h}, Vector2{w, -h}, Vector2{w, h}, Vector2{-w, h}}) {
    corners.push_back(centre + Turned(c, turn));
  }
  return corners;
}

// Builds one attachment's mesh: bone-space vertices plus three indices per triangle, whatever the
// type. Only a picture also gets a texture and uvs. A missing type means polygon.
Attachment ParseAttachment(const Reader& at, const json& value, std::string name) {
  at.Object(value);
  Attachment out;
  out.name = std::move(name);
  out.color = at.ColorOf(value, "color", Color{});
  const std::string type = at.String(value, "type", "");
  if (type.empty() || type == "polygon") {
    const Reader points = at.At("points");
    const auto it = value.find("points");
    if (it == value.end()) points.Refuse("missing");
    // Must come before the indexing below: on a value that is not an array, json's operator[]
    // throws its own type_error, which ParseSkeletonData does not catch.
    points.Array(*it);
    if (it->size() < 3) points.Refuse("a polygon needs at least 3 points");
    if (it->size() > kMostPolygonPoints) {
      points.Refuse("a polygon has at most " + std::to_string(kMostPolygonPoints) + " points, found " +
                    std::to_string(it->size()));
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Reader point = points.At(i);
      const json& p = point.Array(((*it)[i]), 2, 2);
      out.vertices.push_back({point.At(0).FloatValue(p[0]), point.At(1).FloatValue(p[1])});
    }
    out.indices = render::Triangulate(out.vertices);
  } else if (type == "rect" || type == "picture") {
    out.vertices = Box(at, value);
    // Two triangles sharing the diagonal from bottom-left (0) to top-right (2), which relies on
    // the corner order of Box.
    out.indices = {0, 1, 2, 0, 2, 3};
    if (type == "picture") {
      out.texture = at.String(value, "path");
      if (!Resources::IsSafePath(out.texture)) at.At("path").Refuse("path leaves data/");
      out.uvs = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};  // picture rows run top down
    }
  } else if (type == "ellipse") {
    const Vector2 centre{at.Float(value, "x", 0.0f), at.Float(value, "y", 0.0f)};
    const float rx = at.Float(value, "width", 1.0f) * 0.5f;
    const float ry = at.Float(value, "height", 1.0f) * 0.5f;
    const float turn = at.Float(value, "rotation", 0.0f);
    const float segments = at.Float(value, "segments", 16.0f);
    // Tested while still a float, because casting a value beyond int's range is undefined. The
    // cast then drops a fraction: 16.9 gives 16 segments.
    if (segments < 3.0f || segments > 256.0f) at.At("segments").Refuse("segments must be 3 to 256");
    const int n = static_cast<int>(segments);
    out.vertices.push_back(centre);
    for (int i = 0; i < n; ++i) {
      const float a = 6.28318530718f * static_cast<float>(i) / static_cast<float>(n);
      out.vertices.push_back(centre + Turned({rx * std::cos(a), ry * std::sin(a)}, turn));
      // A fan around vertex 0, the centre, with the rim at 1 to n. The modulo closes it: with n =
      // 4 the last triangle (i = 3) is {0, 4, 1}.
      out.indices.insert(out.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
  } else {
    at.At("type").Refuse("unknown attachment type \"" + type + "\" (polygon, rect, ellipse or picture)");
  }
  return out;
}

// A key without a curve is linear; a value other than the two known strings, null included, is
// refused. The last path needs no return because Refuse throws.
Curve ParseCurve(const Reader& at, const json& key) {
  const auto it = key.find("curve");
  if (it == key.end()) return Curve::Linear;
  if (it->is_string() && *it == "linear") return Curve::Linear;
  if (it->is_string() && *it == "stepped") return Curve::Stepped;
  at.At("curve").Refuse("bad curve " + it->dump() + " (linear or stepped)");
}

// Key times: at or after 0, strictly increasing.
void CheckTime(const Reader& at, float time, const float* previous) {
  if (time < 0.0f) at.At("time").Refuse("negative time");
  // `previous` is null for the first key. Equal times are refused too, so the span between two
  // neighbouring keys is never zero.
  if (previous != nullptr && time <= *previous) {
    std::ostringstream what;
    what << "keys not sorted by time (" << time << " after " << *previous << ")";
    at.At("time").Refuse(what.str());
  }
}

// The property decides which members are read: a rotation fills values[0] from "angle", the others
// fill values[0] and values[1] from "x" and "y".
std::vector<Key> ParseKeys(const Reader& at, const json& list, BoneProperty property) {
  at.Array(list);
  std::vector<Key> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Reader k = at.At(i);
    const json& value = k.Object(list[i]);
    Key key;
    key.time = k.Float(value, "time", 0.0f);
    CheckTime(k, key.time, keys.empty() ? nullptr : &keys.back().time);
    key.curve = ParseCurve(k, value);
    if (property == BoneProperty::Rotate) {
      key.values[0] = k.Float(value, "angle", 0.0f);
    } else {
      // A left-out axis gets the neutral value, 1 for a factor and 0 for an offset: a scale key
      // with only "x": 1.5 becomes (1.5, 1).
      const float fallback = property == BoneProperty::Scale ? 1.0f : 0.0f;
      key.values[0] = k.Float(value, "x", fallback);
      key.values[1] = k.Float(value, "y", fallback);
    }
    keys.push_back(key);
  }
  return keys;
}

int SlotIndex(const Reader& at, const SkeletonData& data, std::string_view slot) {
  const int index = data.FindSlot(slot);
  if (index < 0) at.Refuse("unknown slot \"" + std::string(slot) + "\"");
  return index;
}

void ParseBones(const Reader& at, const json& list, SkeletonData& data) {
  at.Array(list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Reader b = at.At(i);
    const json& value = b.Object(list[i]);
    BoneData bone;
    bone.name = b.String(value, "name");
    if (data.FindBone(bone.name) >= 0) b.At("name").Refuse("duplicate bone \"" + bone.name + "\"");
    const std::string parent = b.String(value, "parent", "");
    if (!parent.empty()) {
      // Only bones already appended are searched, so a parent's index is always smaller than its
      // child's. That rules out cycles, and a bone naming itself is refused as unknown.
      bone.parent = data.FindBone(parent);
      if (bone.parent < 0) b.At("parent").Refuse("unknown bone \"" + parent + "\" (parents come first)");
    } else if (!data.bones.empty()) {
      // Together with the parent lookup above this leaves exactly one root, the bone at index 0.
      b.At("parent").Refuse("only the first bone may have no parent");
    }
    bone.length = b.Float(value, "length", 0.0f);
    bone.setup = {b.Float(value, "x", 0.0f), b.Float(value, "y", 0.0f), b.Float(value, "rotation", 0.0f),
                  b.Float(value, "scaleX", 1.0f), b.Float(value, "scaleY", 1.0f)};
    data.bones.push_back(std::move(bone));
  }
  if (data.bones.empty()) at.Refuse("a skeleton needs at least one bone");
}

void ParseSlots(const Reader& at, const json& list, SkeletonData& data) {
  at.Array(list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Reader s = at.At(i);
    const json& value = s.Object(list[i]);
    SlotData slot;
    slot.name = s.String(value, "name");
    if (data.FindSlot(slot.name) >= 0) s.At("name").Refuse("duplicate slot \"" + slot.name + "\"");
    const std::string bone = s.String(value, "bone");
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) s.At("bone").Refuse("unknown bone \"" + bone + "\"");
    // Only stored here: the skins are not parsed yet, so CheckSetupAttachments verifies the name
    // later.
    slot.attachment = s.String(value, "attachment", "");
    slot.color = s.ColorOf(value, "color", Color{});
    data.slots.push_back(std::move(slot));
  }
}

// Needs the slots in `data`. A json object iterates in sorted key order, so skins arrive by name
// and not in file order.
void ParseSkins(const Reader& at, const json& skins, SkeletonData& data) {
  at.Object(skins);
  for (const auto& [name, value] : skins.items()) {
    const Reader s = at.At(name);
    s.Object(value);
    SkinData skin;
    skin.name = name;
    if (const auto it = value.find("attachments"); it != value.end()) {
      const Reader a = s.At("attachments");
      for (const auto& [slotName, named] : a.Object(*it).items()) {
        const Reader slotAt = a.At(slotName);
        const int slot = SlotIndex(slotAt, data, slotName);
        for (const auto& [attachmentName, attachment] : slotAt.Object(named).items()) {
          skin.attachments[slot][attachmentName] =
              ParseAttachment(slotAt.At(attachmentName), attachment, attachmentName);
        }
      }
    }
    if (const auto it = value.find("colors"); it != value.end()) {
      const Reader c = s.At("colors");
      for (const auto& [slotName, color] : c.Object(*it).items()) {
        skin.colors[SlotIndex(c.At(slotName), data, slotName)] = c.At(slotName).ColorValue(color);
      }
    }
    data.skins.push_back(std::move(skin));
  }
  // The fallback skin first, so lookups find it without a search.
  std::stable_partition(data.skins.begin(), data.skins.end(), [](const SkinData& s) { return s.name == "default"; });
}

// Every slot's setup attachment exists in the default skin.
void CheckSetupAttachments(const Reader& at, const SkeletonData& data) {
  // Null when the file has no default skin; then the first slot with a setup attachment is
  // refused, even if another skin has that attachment.
  const SkinData* fallback = data.FindSkin("default");
  for (std::size_t i = 0; i < data.slots.size(); ++i) {
    const SlotData& slot = data.slots[i];
    if (slot.attachment.empty()) continue;
    bool found = false;
    if (fallback != nullptr) {
      const auto it = fallback->attachments.find(static_cast<int>(i));
      found = it != fallback->attachments.end() && it->second.contains(slot.attachment);
    }
    if (!found) {
      // Slots keep their file order, so i is also the JSON index: the third slot is reported at
      // /slots/2/attachment.
      at.At(i).At("attachment").Refuse("unknown attachment \"" + slot.attachment + "\" (not in the default skin)");
    }
  }
}

AnimationData ParseAnimation(const Reader& at, const json& value, std::string name, const SkeletonData& data) {
  at.Object(value);
  AnimationData anim;
  anim.name = std::move(name);
  // The latest key or event time so far; the duration is checked against it at the end.
  float last = 0.0f;
  if (const auto it = value.find("bones"); it != value.end()) {
    const Reader bonesAt = at.At("bones");
    for (const auto& [boneName, timelines] : bonesAt.Object(*it).items()) {
      const Reader b = bonesAt.At(boneName);
      const int bone = data.FindBone(boneName);
      if (bone < 0) b.Refuse("unknown bone \"" + boneName + "\"");
      b.Object(timelines);
      for (const auto& [property, keys] : timelines.items()) {
        // Left unset here: the branches below either assign it or refuse, and Refuse throws.
        BoneProperty which;
        if (property == "rotate")
          which = BoneProperty::Rotate;
        else if (property == "translate")
          which = BoneProperty::Translate;
        else if (property == "scale")
          which = BoneProperty::Scale;
        else
          b.At(property).Refuse("unknown timeline \"" + property + "\" (rotate, translate or scale)");
        BoneTimeline timeline{bone, which, ParseKeys(b.At(property), keys, which)};
        // Keys are sorted, so the last one holds the timeline's greatest time. The test guards
        // back(), which is undefined on an empty vector; a timeline without keys is still stored.
        if (!timeline.keys.empty()) last = std::max(last, timeline.keys.back().time);
        anim.bones.push_back(std::move(timeline));
      }
    }
  }
  if (const auto it = value.find("slots"); it != value.end()) {
    const Reader slotsAt = at.At("slots");
    for (const auto& [slotName, timelines] : slotsAt.Object(*it).items()) {
      const Reader s = slotsAt.At(slotName);
      const int slot = SlotIndex(s, data, slotName);
      s.Object(timelines);
      for (const auto& [property, list] : timelines.items()) {
        const Reader t = s.At(property);
        t.Array(list);
        if (property == "color") {
          ColorTimeline timeline{slot, {}};
          for (std::size_t i = 0; i < list.size(); ++i) {
            const Reader k = t.At(i);
            const json& keyValue = k.Object(list[i]);
            Key key;
            key.time = k.Float(keyValue, "time", 0.0f);
            CheckTime(k, key.time, timeline.keys.empty() ? nullptr : &timeline.keys.back().time);
            key.curve = ParseCurve(k, keyValue);
            const Color c = k.ColorOf(keyValue, "color", Color{});
            key.values[0] = c.r;
            key.values[1] = c.g;
            key.values[2] = c.b;
            key.values[3] = c.a;
            timeline.keys.push_back(key);
          }
          if (!timeline.keys.empty()) last = std::max(last, timeline.keys.back().time);
          anim.colors.push_back(std::move(timeline));
        } else if (property == "attachment") {
          AttachmentTimeline timeline{slot, {}};
          for (std::size_t i = 0; i < list.size(); ++i) {
            const Reader k = t.At(i);
            const json& keyValue = k.Object(list[i]);
            // No curve is read for these keys, as there is nothing to blend between two names.
            AttachmentKey key{k.Float(keyValue, "time", 0.0f), k.String(keyValue, "name", "")};
            CheckTime(k, key.time, timeline.keys.empty() ? nullptr : &timeline.keys.back().time);
            timeline.keys.push_back(std::move(key));
          }
          if (!timeline.keys.empty()) last = std::max(last, timeline.keys.back().time);
          anim.attachments.push_back(std::move(timeline));
        } else {
          t.Refuse("unknown timeline \"" + property + "\" (color or attachment)");
        }
      }
    }
  }
  if (const auto it = value.find("events"); it != value.end()) {
    const Reader eventsAt = at.At("events");
    eventsAt.Array(*it);
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Reader e = eventsAt.At(i);
      const json& eventValue = e.Object((*it)[i]);
      EventKey event{e.Float(eventValue, "time", 0.0f), e.String(eventValue, "name")};
      if (event.time < 0.0f) e.At("time").Refuse("negative time");
      // Equal times pass here, unlike in key lists, so several events can share an instant: 0.3
      // after 0.3 is accepted, 0.2 after 0.3 is not.
      if (!anim.events.empty() && event.time < anim.events.back().time) {
        std::ostringstream what;
        what << "events not sorted by time (" << event.time << " after " << anim.events.back().time << ")";
        e.At("time").Refuse(what.str());
      }
      last = std::max(last, event.time);
      anim.events.push_back(std::move(event));
    }
  }
  // With keys up to 0.5 and an event at 0.8, a missing duration becomes 0.8. A written 0.6 is
  // refused, while 1.2 is kept and leaves time after the last event.
  anim.duration = at.Float(value, "duration", last);
  if (anim.duration < last) {
    std::ostringstream what;
    what << "duration " << anim.duration << " ends before its last key or event at " << last;
    at.At("duration").Refuse(what.str());
  }
  return anim;
}

}  // namespace

// Only a JsonRefusal becomes a failed Result; other exceptions pass through to the caller.
Result<SkeletonData> ParseSkeletonData(const json& file, std::string_view source) {
  SkeletonData data;
  data.name = std::string(source);
  try {
    const JsonReader root;
    root.Object(file);
    const auto bones = file.find("bones");
    if (bones == file.end()) root.At("bones").Refuse("missing");
    ParseBones(root.At("bones"), *bones, data);
    if (const auto it = file.find("slots"); it != file.end()) ParseSlots(root.At("slots"), *it, data);
    if (const auto it = file.find("skins"); it != file.end()) ParseSkins(root.At("skins"), *it, data);
    CheckSetupAttachments(root.At("slots"), data);
    if (const auto it = file.find("animations"); it != file.end()) {
      const Reader animations = root.At("animations");
      for (const auto& [name, value] : animations.Object(*it).items()) {
        data.animations.push_back(ParseAnimation(animations.At(name), value, name, data));
      }
    }
  } catch (const JsonRefusal& refusal) {
    return Result<SkeletonData>::Fail(std::string(source) + ": " + refusal.path + ": " + refusal.what);
  }
  return Result<SkeletonData>::Ok(std::move(data));
}

Result<std::shared_ptr<const SkeletonData>> LoadSkeletonData(std::string_view path) {
  using Loaded = Result<std::shared_ptr<const SkeletonData>>;
  const std::string source = std::string(path) + ".json";
  const auto file = Resources::Resolve(path, ".json");
  if (!file) return Loaded::Fail(source + ": no such skeleton under data/ (or the path leaves it)");

  static std::mutex mutex;
  // Weak, so the cache does not keep data alive: it is freed with its last user, and the next load
  // reads the file again.
  static std::map<std::string, std::weak_ptr<const SkeletonData>> cache;
  // Held until return, reading and parsing included, so two threads asking for one file cannot
  // both load it.
  const std::lock_guard lock(mutex);
  const std::string key = file->lexically_normal().string();
  // Indexing adds an empty entry for a new key; its lock() gives null, just as for data already
  // freed.
  if (auto alive = cache[key].lock()) return Loaded::Ok(std::move(alive));

  std::ifstream in(*file, std::ios::binary);
  if (!in) return Loaded::Fail(source + ": cannot be read");
  json parsed;
  try {
    parsed = json::parse(in);
  } catch (const json::exception& e) {
    return Loaded::Fail(source + ": not JSON (" + e.what() + ")");
  }
  auto data = ParseSkeletonData(parsed, source);
  if (!data) return Loaded::Fail(data.error());
  auto shared = std::make_shared<const SkeletonData>(std::move(data).value());
  // Reached only after all checks have passed, so a refused file is read afresh by the next load.
  cache[key] = shared;
  return Loaded::Ok(std::move(shared));
}

}  // namespace engine::anim
