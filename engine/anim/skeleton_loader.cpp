#include "engine/anim/skeleton_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/render/triangulate.h"

namespace engine::anim {
namespace {

using nlohmann::json;

// Thrown only inside this file and caught at its edge: the path of the fault and what is wrong.
struct Refusal {
  std::string path;
  std::string what;
};

// Walks the file keeping the JSON pointer of the member being read.
class Reader {
 public:
  explicit Reader(std::string path = {}) : path_(std::move(path)) {}
  [[nodiscard]] Reader At(std::string_view member) const { return Reader(path_ + "/" + Escape(member)); }
  [[nodiscard]] Reader At(std::size_t index) const { return Reader(path_ + "/" + std::to_string(index)); }
  [[noreturn]] void Refuse(std::string what) const { throw Refusal{path_.empty() ? "/" : path_, std::move(what)}; }

  const json& Object(const json& value) const {
    if (!value.is_object()) Refuse("expected an object");
    return value;
  }
  const json& Array(const json& value) const {
    if (!value.is_array()) Refuse("expected an array");
    return value;
  }
  [[nodiscard]] float Number(const json& object, std::string_view member, float fallback) const {
    const auto it = object.find(member);
    if (it == object.end()) return fallback;
    if (!it->is_number()) At(member).Refuse("expected a number");
    const auto value = it->get<double>();
    if (!std::isfinite(value)) At(member).Refuse("expected a finite number");
    return static_cast<float>(value);
  }
  [[nodiscard]] std::string String(const json& object, std::string_view member, bool required) const {
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) {
      if (required) At(member).Refuse("missing");
      return {};
    }
    if (!it->is_string()) At(member).Refuse("expected a string");
    return it->get<std::string>();
  }
  [[nodiscard]] Color ColorOf(const json& object, std::string_view member) const {
    const auto it = object.find(member);
    if (it == object.end()) return {};
    return At(member).ParseColor(*it);
  }
  [[nodiscard]] Color ParseColor(const json& value) const {
    if (!value.is_string()) Refuse("expected a colour \"rrggbbaa\"");
    const std::string text = value.get<std::string>();
    if (text.size() != 6 && text.size() != 8) Refuse("bad colour \"" + text + "\" (rrggbb or rrggbbaa)");
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size(); i += 2) {
      int byte = 0;
      for (std::size_t k = i; k < i + 2; ++k) {
        const char c = text[k];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) Refuse("bad colour \"" + text + "\" (rrggbb or rrggbbaa)");
        byte = byte * 16 + digit;
      }
      channels[i / 2] = static_cast<float>(byte) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
  }

 private:
  static std::string Escape(std::string_view member) {
    std::string out;
    for (const char c : member) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else
        out += c;
    }
    return out;
  }
  std::string path_;
};

Vector2 Turned(Vector2 p, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A centred box (rect, picture) as four bone-space corners: bottom-left, bottom-right, top-right, top-left.
std::vector<Vector2> Box(const Reader& at, const json& value) {
  const Vector2 centre{at.Number(value, "x", 0.0f), at.Number(value, "y", 0.0f)};
  const float w = at.Number(value, "width", 1.0f) * 0.5f;
  const float h = at.Number(value, "height", 1.0f) * 0.5f;
  const float turn = at.Number(value, "rotation", 0.0f);
  std::vector<Vector2> corners;
  for (const Vector2 c : {Vector2{-w, -h}, Vector2{w, -h}, Vector2{w, h}, Vector2{-w, h}}) {
    corners.push_back(centre + Turned(c, turn));
  }
  return corners;
}

Attachment ParseAttachment(const Reader& at, const json& value, std::string name) {
  at.Object(value);
  Attachment out;
  out.name = std::move(name);
  out.color = at.ColorOf(value, "color");
  const std::string type = at.String(value, "type", false);
  if (type.empty() || type == "polygon") {
    const Reader points = at.At("points");
    const auto it = value.find("points");
    if (it == value.end()) points.Refuse("missing");
    points.Array(*it);
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& p = (*it)[i];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        points.At(i).Refuse("expected [x, y]");
      }
      out.vertices.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (out.vertices.size() < 3) points.Refuse("a polygon needs at least 3 points");
    out.indices = render::Triangulate(out.vertices);
  } else if (type == "rect" || type == "picture") {
    out.vertices = Box(at, value);
    out.indices = {0, 1, 2, 0, 2, 3};
    if (type == "picture") {
      out.texture = at.String(value, "path", true);
      if (!Resources::IsSafePath(out.texture)) at.At("path").Refuse("path leaves data/");
      out.uvs = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};  // picture rows run top down
    }
  } else if (type == "ellipse") {
    const Vector2 centre{at.Number(value, "x", 0.0f), at.Number(value, "y", 0.0f)};
    const float rx = at.Number(value, "width", 1.0f) * 0.5f;
    const float ry = at.Number(value, "height", 1.0f) * 0.5f;
    const float turn = at.Number(value, "rotation", 0.0f);
    const float segments = at.Number(value, "segments", 16.0f);
    if (segments < 3.0f || segments > 256.0f) at.At("segments").Refuse("segments must be 3 to 256");
    const int n = static_cast<int>(segments);
    out.vertices.push_back(centre);
    for (int i = 0; i < n; ++i) {
      const float a = 6.28318530718f * static_cast<float>(i) / static_cast<float>(n);
      out.vertices.push_back(centre + Turned({rx * std::cos(a), ry * std::sin(a)}, turn));
      out.indices.insert(out.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
  } else {
    at.At("type").Refuse("unknown attachment type \"" + type + "\" (polygon, rect, ellipse or picture)");
  }
  return out;
}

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
  if (previous != nullptr && time <= *previous) {
    std::ostringstream what;
    what << "keys not sorted by time (" << time << " after " << *previous << ")";
    at.At("time").Refuse(what.str());
  }
}

std::vector<Key> ParseKeys(const Reader& at, const json& list, BoneProperty property) {
  at.Array(list);
  std::vector<Key> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Reader k = at.At(i);
    const json& value = k.Object(list[i]);
    Key key;
    key.time = k.Number(value, "time", 0.0f);
    CheckTime(k, key.time, keys.empty() ? nullptr : &keys.back().time);
    key.curve = ParseCurve(k, value);
    if (property == BoneProperty::Rotate) {
      key.values[0] = k.Number(value, "angle", 0.0f);
    } else {
      const float fallback = property == BoneProperty::Scale ? 1.0f : 0.0f;
      key.values[0] = k.Number(value, "x", fallback);
      key.values[1] = k.Number(value, "y", fallback);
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
    bone.name = b.String(value, "name", true);
    if (data.FindBone(bone.name) >= 0) b.At("name").Refuse("duplicate bone \"" + bone.name + "\"");
    const std::string parent = b.String(value, "parent", false);
    if (!parent.empty()) {
      bone.parent = data.FindBone(parent);
      if (bone.parent < 0) b.At("parent").Refuse("unknown bone \"" + parent + "\" (parents come first)");
    } else if (!data.bones.empty()) {
      b.At("parent").Refuse("only the first bone may have no parent");
    }
    bone.length = b.Number(value, "length", 0.0f);
    bone.setup = {b.Number(value, "x", 0.0f), b.Number(value, "y", 0.0f), b.Number(value, "rotation", 0.0f),
                  b.Number(value, "scaleX", 1.0f), b.Number(value, "scaleY", 1.0f)};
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
    slot.name = s.String(value, "name", true);
    if (data.FindSlot(slot.name) >= 0) s.At("name").Refuse("duplicate slot \"" + slot.name + "\"");
    const std::string bone = s.String(value, "bone", true);
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) s.At("bone").Refuse("unknown bone \"" + bone + "\"");
    slot.attachment = s.String(value, "attachment", false);
    slot.color = s.ColorOf(value, "color");
    data.slots.push_back(std::move(slot));
  }
}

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
        skin.colors[SlotIndex(c.At(slotName), data, slotName)] = c.At(slotName).ParseColor(color);
      }
    }
    data.skins.push_back(std::move(skin));
  }
  // The fallback skin first, so lookups find it without a search.
  std::stable_partition(data.skins.begin(), data.skins.end(), [](const SkinData& s) { return s.name == "default"; });
}

// Every slot's setup attachment exists in the default skin.
void CheckSetupAttachments(const Reader& at, const SkeletonData& data) {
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
      at.At(i).At("attachment").Refuse("unknown attachment \"" + slot.attachment + "\" (not in the default skin)");
    }
  }
}

AnimationData ParseAnimation(const Reader& at, const json& value, std::string name, const SkeletonData& data) {
  at.Object(value);
  AnimationData anim;
  anim.name = std::move(name);
  float last = 0.0f;
  if (const auto it = value.find("bones"); it != value.end()) {
    const Reader bonesAt = at.At("bones");
    for (const auto& [boneName, timelines] : bonesAt.Object(*it).items()) {
      const Reader b = bonesAt.At(boneName);
      const int bone = data.FindBone(boneName);
      if (bone < 0) b.Refuse("unknown bone \"" + boneName + "\"");
      b.Object(timelines);
      for (const auto& [property, keys] : timelines.items()) {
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
            key.time = k.Number(keyValue, "time", 0.0f);
            CheckTime(k, key.time, timeline.keys.empty() ? nullptr : &timeline.keys.back().time);
            key.curve = ParseCurve(k, keyValue);
            const Color c = k.ColorOf(keyValue, "color");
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
            AttachmentKey key{k.Number(keyValue, "time", 0.0f), k.String(keyValue, "name", false)};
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
      EventKey event{e.Number(eventValue, "time", 0.0f), e.String(eventValue, "name", true)};
      if (event.time < 0.0f) e.At("time").Refuse("negative time");
      if (!anim.events.empty() && event.time < anim.events.back().time) {
        std::ostringstream what;
        what << "events not sorted by time (" << event.time << " after " << anim.events.back().time << ")";
        e.At("time").Refuse(what.str());
      }
      last = std::max(last, event.time);
      anim.events.push_back(std::move(event));
    }
  }
  anim.duration = at.Number(value, "duration", last);
  if (anim.duration < last) {
    std::ostringstream what;
    what << "duration " << anim.duration << " ends before its last key or event at " << last;
    at.At("duration").Refuse(what.str());
  }
  return anim;
}

}  // namespace

Result<SkeletonData> ParseSkeletonData(const json& file, std::string_view source) {
  SkeletonData data;
  data.name = std::string(source);
  try {
    const Reader root;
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
  } catch (const Refusal& refusal) {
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
  static std::map<std::string, std::weak_ptr<const SkeletonData>> cache;
  const std::lock_guard lock(mutex);
  const std::string key = file->lexically_normal().string();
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
  cache[key] = shared;
  return Loaded::Ok(std::move(shared));
}

}  // namespace engine::anim
