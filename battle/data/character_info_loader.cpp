/*
 * Turns a fighter's JSON file into a CharacterInfo, and a fighter's table row into the list of its
 * levels. LoadFighterLevels calls LoadCharacterInfo for each name, which loads the file and hands
 * it to ParseCharacterInfo; that fills the record through ReadInfo and then runs the rule check on
 * the whole. The Read overloads are picked by the field's type, and an absent member leaves its
 * field as it was, so the structs' defaults stand. A JsonReader travels along with each object and
 * grows by one key or index per level, which lets a refusal name the exact field.
 */
#include "battle/data/character_info_loader.h"

#include <nlohmann/json.hpp>

#include <string>

#include "battle/data/character_info_check.h"
#include "engine/audio/clip.h"
#include "engine/core/json_reader.h"
#include "engine/core/resources.h"
#include "foundation/config/config_fighter_record.h"

namespace fighter {
namespace {

using engine::Result;
using nlohmann::json;

using engine::JsonReader;

// The member `key` of `object`, or nullptr when absent (defaults apply).
const json* Member(const json& object, std::string_view key) { return JsonReader::Member(object, key); }

// The value is read through at.At(key), not `at`, so that a refusal carries this member's path.
void Read(const json& object, std::string_view key, const JsonReader& at, float& out) {
  if (const json* v = Member(object, key)) out = at.At(key).FloatValue(*v);
}

void Read(const json& object, std::string_view key, const JsonReader& at, int& out) {
  if (const json* v = Member(object, key)) out = at.At(key).IntValue(*v);
}

void Read(const json& object, std::string_view key, const JsonReader& at, bool& out) {
  if (const json* v = Member(object, key)) out = at.At(key).BoolValue(*v);
}

// Unlike the numbers, a null string counts as absent: an effect path given as null keeps its empty
// default, meaning none.
void Read(const json& object, std::string_view key, const JsonReader& at, std::string& out) {
  const json* v = Member(object, key);
  if (v == nullptr || v->is_null()) return;
  out = at.At(key).StringValue(*v);
}

// Reads `min` to `max` floats of an array into `out`.
void ReadFloats(const json& object, std::string_view key, const JsonReader& at, float* out, std::size_t min,
                std::size_t max) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  const JsonReader list = at.At(key);
  // The size check has to come before the loop: it is what keeps the writes inside `out`, which
  // must have room for `max` floats.
  list.Array(*v, min, max);
  for (std::size_t i = 0; i < v->size(); ++i) out[i] = list.At(i).FloatValue((*v)[i]);
}

void Read(const json& object, std::string_view key, const JsonReader& at, engine::Vector2& out) {
  // Seeded with the current value, since ReadFloats writes nothing when the member is absent and
  // the result is copied back either way.
  float xy[2] = {out.x, out.y};
  ReadFloats(object, key, at, xy, 2, 2);
  out = {xy[0], xy[1]};
}

// The third number is optional: [1.5, 2] sets x and y and leaves z as it was.
void Read(const json& object, std::string_view key, const JsonReader& at, engine::Vector3& out) {
  float xyz[3] = {out.x, out.y, out.z};
  ReadFloats(object, key, at, xyz, 2, 3);
  out = {xyz[0], xyz[1], xyz[2]};
}

void Read(const json& object, std::string_view key, const JsonReader& at, engine::Color& out) {
  float rgba[4] = {out.r, out.g, out.b, out.a};
  ReadFloats(object, key, at, rgba, 4, 4);
  out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// An enumeration member by name or by number.
template <class E, class ByName, class ByValue>
void ReadEnum(const json& object, std::string_view key, const JsonReader& at, E& out, ByName byName, ByValue byValue) {
  // A string goes to the name table and a whole number to the value table: "ATK_COMBO_3" and 3
  // give the same member. Anything else, such as 3.0, true or null, matches neither branch and is
  // refused like an unknown name.
  const json* v = Member(object, key);
  if (v == nullptr) return;
  std::optional<E> found;
  if (v->is_string()) found = byName(v->get<std::string>());
  if (v->is_number_integer()) found = byValue(at.At(key).IntValue(*v));
  // Refuse must not return here, because the next line reads `found` without a further test.
  if (!found) at.At(key).Refuse("expected a member's name or number, found " + engine::Shown(*v));
  out = *found;
}

// Each enumeration gets a thin overload that binds its two lookup functions, so the record readers
// below can call Read for every field alike.
void Read(const json& o, std::string_view key, const JsonReader& at, SoundIndex& out) {
  ReadEnum(o, key, at, out, SoundIndexFromName, SoundIndexFromValue);
}
void Read(const json& o, std::string_view key, const JsonReader& at, HitDataIndexName& out) {
  ReadEnum(o, key, at, out, HitDataIndexNameFromName, HitDataIndexNameFromValue);
}
void Read(const json& o, std::string_view key, const JsonReader& at, HitType& out) {
  ReadEnum(o, key, at, out, HitTypeFromName, HitTypeFromValue);
}
void Read(const json& o, std::string_view key, const JsonReader& at, HitDirection& out) {
  ReadEnum(o, key, at, out, HitDirectionFromName, HitDirectionFromValue);
}

// A nested record: `read(object, itsPath, out)` over the member when present.
template <class T, class F>
void ReadRecord(const json& object, std::string_view key, const JsonReader& at, T& out, F read) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  const JsonReader member = at.At(key);
  read(member.Object(*v), member, out);
}

// A present list replaces what `out` held, and an empty array leaves it empty; an absent one
// changes nothing. Entries keep the file's order, and each starts from T's own defaults rather
// than from the entry before it.
template <class T, class F>
void ReadList(const json& object, std::string_view key, const JsonReader& at, std::vector<T>& out, F read) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  const JsonReader list = at.At(key);
  list.Array(*v);
  out.clear();
  for (std::size_t i = 0; i < v->size(); ++i) {
    const JsonReader item = list.At(i);
    T value;
    read(item.Object((*v)[i]), item, value);
    out.push_back(std::move(value));
  }
}

// Projectile and ParticleEffect are separate types with the same four fields, so one template
// reads both.
template <class Spawn>
void ReadSpawn(const json& o, const JsonReader& p, Spawn& out) {
  Read(o, "prefab", p, out.prefab);
  Read(o, "timeCreate", p, out.timeCreate);
  Read(o, "offset", p, out.offset);
  Read(o, "isAutoDestroy", p, out.isAutoDestroy);
}
// ReadRecord and ReadList deduce the type of their reader, which a bare template name like
// ReadSpawn does not allow; these lambdas fix the record type.
constexpr auto kProjectile = [](const json& o, const JsonReader& p, Projectile& out) { ReadSpawn(o, p, out); };
constexpr auto kParticle = [](const json& o, const JsonReader& p, ParticleEffect& out) { ReadSpawn(o, p, out); };

// Members left out fall back to HitData's defaults: an entry without "index" stays NONE, and one
// without "hitDirection" is Horizontal.
void ReadHit(const json& o, const JsonReader& p, HitData& out) {
  Read(o, "index", p, out.index);
  Read(o, "hitType", p, out.hitType);
  Read(o, "hitDirection", p, out.hitDirection);
  Read(o, "dame", p, out.dame);
  Read(o, "hitFx", p, out.hitFx);
  Read(o, "hitSound", p, out.hitSound);
  Read(o, "pushForce", p, out.pushForce);
  Read(o, "friction", p, out.friction);
  Read(o, "stunTime", p, out.stunTime);
  Read(o, "moveTime", p, out.moveTime);
  Read(o, "canCounter", p, out.canCounter);
  Read(o, "canBreakBlock", p, out.canBreakBlock);
}

// The record has no index of its own, so an entry's place in the atkData array is all that tells
// one combo step from another.
void ReadAtk(const json& o, const JsonReader& p, AtkStateData& out) {
  Read(o, "spdMax", p, out.spdMax);
  Read(o, "atkSound", p, out.atkSound);
  Read(o, "friction", p, out.friction);
  Read(o, "moveTime", p, out.moveTime);
  Read(o, "endTime", p, out.endTime);
  Read(o, "changeTime", p, out.changeTime);
}

void ReadSound(const json& o, const JsonReader& p, SoundData& out) {
  Read(o, "soundIndex", p, out.soundIndex);
  std::string clip;
  Read(o, "clip", p, clip);
  // The clip is the one member that has no usable default: absent, null and "" all end up here.
  if (clip.empty()) p.At("clip").Refuse("expected a clip, found none");
  const auto file = engine::audio::ClipFilePath(clip);
  std::error_code error;
  // Looking for the file before loading it separates a missing clip from an unreadable one in the
  // message. The error_code form makes a failed file query return false instead of throwing, so it
  // is reported as not found too.
  if (!file || !std::filesystem::is_regular_file(*file, error)) p.At("clip").Refuse("\"" + clip + "\" not found");
  out.clip = engine::audio::LoadClip(clip);
  if (out.clip == nullptr) p.At("clip").Refuse("\"" + clip + "\" is not a readable sound");
  Read(o, "volume", p, out.volume);
  Read(o, "pitch", p, out.pitch);
  Read(o, "isLoop", p, out.isLoop);
}

// Fills the record in this order, so when several fields are bad the first one met here is the one
// reported. Only types and shapes are settled at this stage; rules across fields wait for
// FindCharacterInfoFault.
CharacterInfo ReadInfo(const json& o, const JsonReader& p) {
  CharacterInfo info;
  Read(o, "fighterName", p, info.fighterName);
  Read(o, "animatorController", p, info.animatorController);
  Read(o, "maxHP", p, info.maxHP);
  Read(o, "def", p, info.def);
  Read(o, "maxKI", p, info.maxKI);
  Read(o, "moveSpd", p, info.moveSpd);
  Read(o, "kiColor", p, info.kiColor);
  Read(o, "ghostColor", p, info.ghostColor);
  ReadRecord(o, "normalMoveData", p, info.normalMoveData, [](const json& r, const JsonReader& q, NormalMoveData& d) {
    ReadRecord(r, "projectile", q, d.projectile, kProjectile);
    ReadRecord(r, "particleFx", q, d.particleFx, kParticle);
    Read(r, "endTime", q, d.endTime);
    Read(r, "kiCost", q, d.kiCost);
  });
  ReadRecord(o, "ultimateMoveData", p, info.ultimateMoveData,
             [](const json& r, const JsonReader& q, UltimateMoveData& d) {
               ReadRecord(r, "projectile", q, d.projectile, kProjectile);
               ReadList(r, "prepareFx", q, d.prepareFx, kParticle);
               ReadList(r, "auraFx", q, d.auraFx, kParticle);
               Read(r, "endTime", q, d.endTime);
               Read(r, "chargeEnergyTime", q, d.chargeEnergyTime);
               Read(r, "pushSpeed", q, d.pushSpeed);
               Read(r, "kiCost", q, d.kiCost);
             });
  ReadRecord(o, "superMoveData", p, info.superMoveData, [](const json& r, const JsonReader& q, SuperMoveData& d) {
    Read(r, "pushSound", q, d.pushSound);
    Read(r, "atkSound", q, d.atkSound);
    Read(r, "moveTime", q, d.moveTime);
    Read(r, "endMoveTime", q, d.endMoveTime);
    Read(r, "endAtkTime", q, d.endAtkTime);
    Read(r, "spdMax", q, d.spdMax);
    Read(r, "friction", q, d.friction);
  });
  ReadRecord(o, "chargeEnergyData", p, info.chargeEnergyData,
             [](const json& r, const JsonReader& q, ChargeEnergyData& d) {
               Read(r, "recoverySpd", q, d.recoverySpd);
               Read(r, "waitTime", q, d.waitTime);
               // The key has to match this spelling exactly. A file that writes "transformTime" is
               // not refused; the member is ignored and the field keeps 0.
               Read(r, "tranformTime", q, d.tranformTime);
             });
  ReadList(o, "atkData", p, info.atkData, ReadAtk);
  ReadRecord(o, "counterStateData", p, info.counterStateData,
             [](const json& r, const JsonReader& q, CounterStateData& d) {
               Read(r, "spd", q, d.spd);
               Read(r, "moveTime", q, d.moveTime);
               Read(r, "friction", q, d.friction);
               Read(r, "endTime", q, d.endTime);
               Read(r, "counterTime", q, d.counterTime);
               // Here "projectile" and "particleFx" are arrays, while normalMoveData takes a
               // single object under the same keys.
               ReadList(r, "projectile", q, d.projectile, kProjectile);
               ReadList(r, "particleFx", q, d.particleFx, kParticle);
             });
  ReadRecord(o, "dashStateData", p, info.dashStateData, [](const json& r, const JsonReader& q, DashStateData& d) {
    Read(r, "waitTime", q, d.waitTime);
    Read(r, "changeTime", q, d.changeTime);
    Read(r, "endTime", q, d.endTime);
    Read(r, "kiCost", q, d.kiCost);
  });
  ReadList(o, "hitDataList", p, info.hitDataList, ReadHit);
  ReadList(o, "soundData", p, info.soundData, ReadSound);
  return info;
}

}  // namespace

// The rule check runs only on a record that was read completely. A read failure is passed on as it
// is, while a broken rule gets the source name put in front here.
Result<CharacterInfo> ParseCharacterInfo(const json& file, std::string_view source) {
  const std::string name(source);
  auto read = engine::ReadJson<CharacterInfo>(
      name, [&file](const JsonReader& root) { return ReadInfo(root.Object(file), root); });
  if (!read) return read;
  if (auto fault = FindCharacterInfoFault(read.value())) return Result<CharacterInfo>::Fail(name + ": " + *fault);
  return read;
}

Result<CharacterInfo> LoadCharacterInfo(std::string_view name) {
  const std::string path = std::string(kCharacterInfoFolder) + std::string(name);
  // The empty name is tested by itself because the path would then be just the folder,
  // "CharacterInfo/". The path test covers the joined string, the same one that is opened.
  if (name.empty() || !engine::Resources::IsSafePath(path)) {
    return Result<CharacterInfo>::Fail(path + ": not a fighter data name");
  }
  // Read from the file every time: a cached copy would let one fight's changes reach the next.
  const auto file = engine::Resources::LoadJson(path);
  if (!file) return Result<CharacterInfo>::Fail(path + ": missing or unreadable");
  return ParseCharacterInfo(*file, path);
}

Result<std::vector<CharacterInfo>> LoadFighterLevels(const ConfigFighterRecord& record) {
  using Levels = Result<std::vector<CharacterInfo>>;
  std::vector<CharacterInfo> levels;
  const std::vector<std::string> names = record.GetLevelData();
  // The raw text is tested as well as the split list, so an empty level_data is refused whatever
  // GetLevelData makes of it.
  if (record.level_data.empty() || names.empty()) {
    return Levels::Fail("fighter \"" + record.name + "\": level_data names no level");
  }
  // One refused level refuses the fighter: the levels read so far are dropped, and the message
  // gains the fighter's name in front.
  for (const std::string& name : names) {
    auto level = LoadCharacterInfo(name);
    if (!level) return Levels::Fail("fighter \"" + record.name + "\": " + level.error());
    // Only the count is compared, and always with the first level: if that has 20 sounds, a later
    // level with 18 or 20 passes and one with 21 is refused. The first level itself has nothing to
    // be compared with.
    if (!levels.empty() && level.value().soundData.size() > levels.front().soundData.size()) {
      return Levels::Fail("fighter \"" + record.name + "\": " + std::string(kCharacterInfoFolder) + name +
                          ": /soundData: " + std::to_string(level.value().soundData.size()) +
                          " sounds, more than the first level's " + std::to_string(levels.front().soundData.size()));
    }
    // Moved out last, since the checks above still read `level`.
    levels.push_back(std::move(level).value());
  }
  return Levels::Ok(std::move(levels));
}

}  // namespace fighter
