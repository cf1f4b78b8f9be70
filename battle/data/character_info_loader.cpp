#include "battle/data/character_info_loader.h"

#include <nlohmann/json.hpp>

#include <string>

#include "battle/data/character_info_check.h"
#include "engine/audio/clip.h"
#include "engine/core/resources.h"
#include "foundation/config/config_fighter_record.h"

namespace fighter {
namespace {

using engine::anim::Result;
using nlohmann::json;

// Thrown inside this file only, caught by ParseCharacterInfo: the JSON boundary.
struct Refusal {
  std::string message;
};

[[noreturn]] void Refuse(const std::string& path, const std::string& what) { throw Refusal{path + ": " + what}; }

std::string Join(const std::string& path, std::string_view key) { return path + "/" + std::string(key); }

// The member `key` of `object`, or nullptr when absent (defaults apply).
const json* Member(const json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const json& ObjectAt(const json& value, const std::string& path) {
  if (!value.is_object()) Refuse(path, "an object expected, found " + value.dump());
  return value;
}

void Read(const json& object, std::string_view key, const std::string& path, float& out) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  if (!v->is_number()) Refuse(Join(path, key), "a number expected, found " + v->dump());
  out = v->get<float>();
}

void Read(const json& object, std::string_view key, const std::string& path, int& out) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  if (!v->is_number_integer()) Refuse(Join(path, key), "a whole number expected, found " + v->dump());
  out = v->get<int>();
}

void Read(const json& object, std::string_view key, const std::string& path, bool& out) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  if (!v->is_boolean()) Refuse(Join(path, key), "true or false expected, found " + v->dump());
  out = v->get<bool>();
}

void Read(const json& object, std::string_view key, const std::string& path, std::string& out) {
  const json* v = Member(object, key);
  if (v == nullptr || v->is_null()) return;
  if (!v->is_string()) Refuse(Join(path, key), "a string expected, found " + v->dump());
  out = v->get<std::string>();
}

// Reads `count` floats of an array into `out`.
void ReadFloats(const json& object, std::string_view key, const std::string& path, float* out, std::size_t min,
                std::size_t max) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  const std::string at = Join(path, key);
  if (!v->is_array() || v->size() < min || v->size() > max) {
    Refuse(at, "an array of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                   " numbers expected, found " + v->dump());
  }
  for (std::size_t i = 0; i < v->size(); ++i) {
    if (!(*v)[i].is_number()) Refuse(at + "/" + std::to_string(i), "a number expected, found " + (*v)[i].dump());
    out[i] = (*v)[i].get<float>();
  }
}

void Read(const json& object, std::string_view key, const std::string& path, engine::Vector2& out) {
  float xy[2] = {out.x, out.y};
  ReadFloats(object, key, path, xy, 2, 2);
  out = {xy[0], xy[1]};
}

void Read(const json& object, std::string_view key, const std::string& path, engine::Vector3& out) {
  float xyz[3] = {out.x, out.y, out.z};
  ReadFloats(object, key, path, xyz, 2, 3);
  out = {xyz[0], xyz[1], xyz[2]};
}

void Read(const json& object, std::string_view key, const std::string& path, engine::Color& out) {
  float rgba[4] = {out.r, out.g, out.b, out.a};
  ReadFloats(object, key, path, rgba, 4, 4);
  out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// An enumeration member by name or by number.
template <class E, class ByName, class ByValue>
void ReadEnum(const json& object, std::string_view key, const std::string& path, E& out, ByName byName,
              ByValue byValue) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  std::optional<E> found;
  if (v->is_string()) found = byName(v->get<std::string>());
  if (v->is_number_integer()) found = byValue(v->get<int>());
  if (!found) Refuse(Join(path, key), "unknown member " + v->dump());
  out = *found;
}

void Read(const json& o, std::string_view key, const std::string& path, SoundIndex& out) {
  ReadEnum(o, key, path, out, SoundIndexFromName, SoundIndexFromValue);
}
void Read(const json& o, std::string_view key, const std::string& path, HitDataIndexName& out) {
  ReadEnum(o, key, path, out, HitDataIndexNameFromName, HitDataIndexNameFromValue);
}
void Read(const json& o, std::string_view key, const std::string& path, HitType& out) {
  ReadEnum(o, key, path, out, HitTypeFromName, HitTypeFromValue);
}
void Read(const json& o, std::string_view key, const std::string& path, HitDirection& out) {
  ReadEnum(o, key, path, out, HitDirectionFromName, HitDirectionFromValue);
}

// A nested record: `read(object, itsPath, out)` over the member when present.
template <class T, class F>
void ReadRecord(const json& object, std::string_view key, const std::string& path, T& out, F read) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  const std::string at = Join(path, key);
  read(ObjectAt(*v, at), at, out);
}

template <class T, class F>
void ReadList(const json& object, std::string_view key, const std::string& path, std::vector<T>& out, F read) {
  const json* v = Member(object, key);
  if (v == nullptr) return;
  const std::string at = Join(path, key);
  if (!v->is_array()) Refuse(at, "an array expected, found " + v->dump());
  out.clear();
  for (std::size_t i = 0; i < v->size(); ++i) {
    const std::string item = at + "/" + std::to_string(i);
    T value;
    read(ObjectAt((*v)[i], item), item, value);
    out.push_back(std::move(value));
  }
}

template <class Spawn>
void ReadSpawn(const json& o, const std::string& p, Spawn& out) {
  Read(o, "prefab", p, out.prefab);
  Read(o, "timeCreate", p, out.timeCreate);
  Read(o, "offset", p, out.offset);
  Read(o, "isAutoDestroy", p, out.isAutoDestroy);
}
constexpr auto kProjectile = [](const json& o, const std::string& p, Projectile& out) { ReadSpawn(o, p, out); };
constexpr auto kParticle = [](const json& o, const std::string& p, ParticleEffect& out) { ReadSpawn(o, p, out); };

void ReadHit(const json& o, const std::string& p, HitData& out) {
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

void ReadAtk(const json& o, const std::string& p, AtkStateData& out) {
  Read(o, "spdMax", p, out.spdMax);
  Read(o, "atkSound", p, out.atkSound);
  Read(o, "friction", p, out.friction);
  Read(o, "moveTime", p, out.moveTime);
  Read(o, "endTime", p, out.endTime);
  Read(o, "changeTime", p, out.changeTime);
}

void ReadSound(const json& o, const std::string& p, SoundData& out) {
  Read(o, "soundIndex", p, out.soundIndex);
  std::string clip;
  Read(o, "clip", p, clip);
  if (clip.empty()) Refuse(p + "/clip", "no clip");
  const auto file = engine::audio::ClipFilePath(clip);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) Refuse(p + "/clip", "\"" + clip + "\" not found");
  out.clip = engine::audio::LoadClip(clip);
  if (out.clip == nullptr) Refuse(p + "/clip", "\"" + clip + "\" is not a readable sound");
  Read(o, "volume", p, out.volume);
  Read(o, "pitch", p, out.pitch);
  Read(o, "isLoop", p, out.isLoop);
}

CharacterInfo ReadInfo(const json& o) {
  const std::string p;  // the root: paths start with "/"
  CharacterInfo info;
  Read(o, "fighterName", p, info.fighterName);
  Read(o, "animatorController", p, info.animatorController);
  Read(o, "maxHP", p, info.maxHP);
  Read(o, "def", p, info.def);
  Read(o, "maxKI", p, info.maxKI);
  Read(o, "moveSpd", p, info.moveSpd);
  Read(o, "kiColor", p, info.kiColor);
  Read(o, "ghostColor", p, info.ghostColor);
  ReadRecord(o, "normalMoveData", p, info.normalMoveData, [](const json& r, const std::string& q, NormalMoveData& d) {
    ReadRecord(r, "projectile", q, d.projectile, kProjectile);
    ReadRecord(r, "particleFx", q, d.particleFx, kParticle);
    Read(r, "endTime", q, d.endTime);
    Read(r, "kiCost", q, d.kiCost);
  });
  ReadRecord(o, "ultimateMoveData", p, info.ultimateMoveData,
             [](const json& r, const std::string& q, UltimateMoveData& d) {
               ReadRecord(r, "projectile", q, d.projectile, kProjectile);
               ReadList(r, "prepareFx", q, d.prepareFx, kParticle);
               ReadList(r, "auraFx", q, d.auraFx, kParticle);
               Read(r, "endTime", q, d.endTime);
               Read(r, "chargeEnergyTime", q, d.chargeEnergyTime);
               Read(r, "pushSpeed", q, d.pushSpeed);
               Read(r, "kiCost", q, d.kiCost);
             });
  ReadRecord(o, "superMoveData", p, info.superMoveData, [](const json& r, const std::string& q, SuperMoveData& d) {
    Read(r, "pushSound", q, d.pushSound);
    Read(r, "atkSound", q, d.atkSound);
    Read(r, "moveTime", q, d.moveTime);
    Read(r, "endMoveTime", q, d.endMoveTime);
    Read(r, "endAtkTime", q, d.endAtkTime);
    Read(r, "spdMax", q, d.spdMax);
    Read(r, "friction", q, d.friction);
  });
  ReadRecord(o, "chargeEnergyData", p, info.chargeEnergyData,
             [](const json& r, const std::string& q, ChargeEnergyData& d) {
               Read(r, "recoverySpd", q, d.recoverySpd);
               Read(r, "waitTime", q, d.waitTime);
               Read(r, "tranformTime", q, d.tranformTime);
             });
  ReadList(o, "atkData", p, info.atkData, ReadAtk);
  ReadRecord(o, "counterStateData", p, info.counterStateData,
             [](const json& r, const std::string& q, CounterStateData& d) {
               Read(r, "spd", q, d.spd);
               Read(r, "moveTime", q, d.moveTime);
               Read(r, "friction", q, d.friction);
               Read(r, "endTime", q, d.endTime);
               Read(r, "counterTime", q, d.counterTime);
               ReadList(r, "projectile", q, d.projectile, kProjectile);
               ReadList(r, "particleFx", q, d.particleFx, kParticle);
             });
  ReadRecord(o, "dashStateData", p, info.dashStateData, [](const json& r, const std::string& q, DashStateData& d) {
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

Result<CharacterInfo> ParseCharacterInfo(const json& file, std::string_view source) {
  const std::string name(source);
  if (!file.is_object()) return Result<CharacterInfo>::Fail(name + ": an object expected");
  try {
    CharacterInfo info = ReadInfo(file);
    if (auto fault = FindCharacterInfoFault(info)) return Result<CharacterInfo>::Fail(name + ": " + *fault);
    return Result<CharacterInfo>::Ok(std::move(info));
  } catch (const Refusal& refusal) {
    return Result<CharacterInfo>::Fail(name + ": " + refusal.message);
  } catch (const json::exception& error) {
    return Result<CharacterInfo>::Fail(name + ": " + error.what());
  }
}

Result<CharacterInfo> LoadCharacterInfo(std::string_view name) {
  const std::string path = std::string(kCharacterInfoFolder) + std::string(name);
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
  if (record.level_data.empty() || names.empty()) {
    return Levels::Fail("fighter \"" + record.name + "\": level_data names no level");
  }
  for (const std::string& name : names) {
    auto level = LoadCharacterInfo(name);
    if (!level) return Levels::Fail("fighter \"" + record.name + "\": " + level.error());
    if (!levels.empty() && level.value().soundData.size() > levels.front().soundData.size()) {
      return Levels::Fail("fighter \"" + record.name + "\": " + std::string(kCharacterInfoFolder) + name +
                          ": /soundData: " + std::to_string(level.value().soundData.size()) +
                          " sounds, more than the first level's " + std::to_string(levels.front().soundData.size()));
    }
    levels.push_back(std::move(level).value());
  }
  return Levels::Ok(std::move(levels));
}

}  // namespace fighter
