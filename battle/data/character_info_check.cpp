/*
 * Looks for the first rule a CharacterInfo breaks and returns it as a path and a reason, or
 * nullopt when none is broken. FindCharacterInfoFault runs Sounds, Records and Hits in that order
 * and stops at the first fault. They build on small checks that return the same optional text, so
 * a caller can pass a fault on with one if and return. The data itself is not changed.
 */
#include "battle/data/character_info_check.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "battle/data/effect_names.h"

namespace fighter {
namespace {

using Fault = std::optional<std::string>;

// Far above any fighter, and low enough that the boosts (x1.5 HP, x2 survival carry, x1.3
// damage) stay inside int.
constexpr int kMostHP = 1000000;
constexpr int kMostDamage = 1000000;

// std::to_string writes six decimals, so trailing zeros go and then a bare point: 0.500000 becomes
// 0.5 and 100.000000 becomes 100. The point stops the loop before it reaches the zeros of the
// whole part.
std::string Str(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

Fault Effect(const std::string& prefab, const std::string& path, bool required) {
  // An empty name means no effect, which is a fault only where one is required.
  if (prefab.empty()) {
    if (required) return path + ": no effect template";
    return std::nullopt;
  }
  if (!effect_names::IsKnown(prefab)) return path + ": unknown effect \"" + prefab + "\"";
  return std::nullopt;
}

Fault NotNegative(float value, const std::string& path) {
  // The isfinite test is needed because NaN does not compare as below 0 and would pass the second
  // test alone.
  if (!std::isfinite(value) || value < 0.0f) return path + ": " + Str(value) + " is below 0";
  return std::nullopt;
}

Fault ColorInRange(const engine::Color& c, const std::string& path) {
  for (float v : {c.r, c.g, c.b, c.a}) {
    // Written as a negated range so that NaN, for which both comparisons are false, is caught too.
    if (!(v >= 0.0f && v <= 1.0f)) return path + ": " + Str(v) + " outside 0..1";
  }
  return std::nullopt;
}

// A list spawned by a running index must be in ascending timeCreate.
template <class Entry>
Fault Timed(const std::vector<Entry>& list, const std::string& path) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = path + "/" + std::to_string(i);
    if (auto f = NotNegative(list[i].timeCreate, at + "/timeCreate")) return f;
    // Equal times are allowed: 0.2, 0.2, 0.5 passes, while 0.5, 0.2 fails at entry 1. NotNegative
    // has already ruled out NaN, which would slip through this comparison.
    if (i > 0 && list[i].timeCreate < list[i - 1].timeCreate) {
      return at + "/timeCreate: " + Str(list[i].timeCreate) + " before the previous " + Str(list[i - 1].timeCreate) +
             " (the list must be in ascending timeCreate)";
    }
    if (auto f = Effect(list[i].prefab, at + "/prefab", true)) return f;
  }
  return std::nullopt;
}

bool HasSound(const CharacterInfo& info, SoundIndex index) {
  return std::any_of(info.soundData.begin(), info.soundData.end(),
                     [index](const SoundData& s) { return s.soundIndex == index; });
}

Fault Sound(const CharacterInfo& info, SoundIndex index, const std::string& path) {
  // None needs no bank entry, so a record may go without a sound.
  if (index == SoundIndex::None || HasSound(info, index)) return std::nullopt;
  return path + ": " + std::string(ToString(index)) + " is not in /soundData";
}

Fault Records(const CharacterInfo& info) {
  if (info.maxHP < 1) return "/maxHP: " + std::to_string(info.maxHP) + " is below 1";
  if (info.maxHP > kMostHP) return "/maxHP: " + std::to_string(info.maxHP) + " is above " + std::to_string(kMostHP);
  // The negated form rejects NaN as well as 0 and below.
  if (!(info.maxKI > 0.0f)) return "/maxKI: " + Str(info.maxKI) + " must be above 0";
  if (auto f = NotNegative(info.moveSpd.x, "/moveSpd/0")) return f;
  if (auto f = NotNegative(info.moveSpd.y, "/moveSpd/1")) return f;
  if (auto f = ColorInRange(info.kiColor, "/kiColor")) return f;
  if (auto f = ColorInRange(info.ghostColor, "/ghostColor")) return f;

  // The size is settled before the steps are checked, since combo steps are numbered 0 to 3 and a
  // shorter list would leave one without data.
  if (info.atkData.size() != 4) {
    return "/atkData: " + std::to_string(info.atkData.size()) + " entries, exactly 4 required";
  }
  for (std::size_t i = 0; i < info.atkData.size(); ++i) {
    const AtkStateData& step = info.atkData[i];
    const std::string at = "/atkData/" + std::to_string(i);
    if (step.endTime <= 0.0f) return at + "/endTime: " + Str(step.endTime) + " must be above 0";
    // The change may come at the very end but not after it: with endTime 0.5, changeTime 0.5
    // passes and 0.6 fails.
    if (step.changeTime > step.endTime) {
      return at + "/changeTime: " + Str(step.changeTime) + " after endTime " + Str(step.endTime);
    }
    if (auto f = Sound(info, step.atkSound, at + "/atkSound")) return f;
  }

  const NormalMoveData& blast = info.normalMoveData;
  if (auto f = Effect(blast.projectile.prefab, "/normalMoveData/projectile/prefab", true)) return f;
  // Unlike the projectile, this effect may be left empty; a name that is given must still be
  // known.
  if (auto f = Effect(blast.particleFx.prefab, "/normalMoveData/particleFx/prefab", false)) return f;
  if (auto f = NotNegative(blast.kiCost, "/normalMoveData/kiCost")) return f;

  const UltimateMoveData& beam = info.ultimateMoveData;
  if (auto f = Effect(beam.projectile.prefab, "/ultimateMoveData/projectile/prefab", true)) return f;
  if (beam.projectile.isAutoDestroy) {
    return std::string("/ultimateMoveData/projectile/isAutoDestroy: the beam must be kept by its state (false)");
  }
  if (auto f = Timed(beam.prepareFx, "/ultimateMoveData/prepareFx")) return f;
  if (auto f = Timed(beam.auraFx, "/ultimateMoveData/auraFx")) return f;
  if (auto f = NotNegative(beam.kiCost, "/ultimateMoveData/kiCost")) return f;

  const CounterStateData& counter = info.counterStateData;
  if (auto f = Timed(counter.projectile, "/counterStateData/projectile")) return f;
  if (auto f = Timed(counter.particleFx, "/counterStateData/particleFx")) return f;

  if (auto f = Sound(info, info.superMoveData.pushSound, "/superMoveData/pushSound")) return f;
  if (auto f = Sound(info, info.superMoveData.atkSound, "/superMoveData/atkSound")) return f;
  if (auto f = NotNegative(info.dashStateData.kiCost, "/dashStateData/kiCost")) return f;
  if (auto f = NotNegative(info.chargeEnergyData.recoverySpd, "/chargeEnergyData/recoverySpd")) return f;
  return std::nullopt;
}

Fault Hits(const CharacterInfo& info) {
  // One entry per required index is enough here. The loop below also checks entries that
  // FindHitData would not reach because an earlier one has the same index.
  for (HitDataIndexName index : kRequiredHits) {
    if (info.FindHitData(index) == nullptr) return "/hitDataList: no " + std::string(ToString(index)) + " hit";
  }
  for (std::size_t i = 0; i < info.hitDataList.size(); ++i) {
    const HitData& hit = info.hitDataList[i];
    const std::string at = "/hitDataList/" + std::to_string(i);
    if (hit.dame < 0) return at + "/dame: " + std::to_string(hit.dame) + " is below 0";
    if (hit.dame > kMostDamage) {
      return at + "/dame: " + std::to_string(hit.dame) + " is above " + std::to_string(kMostDamage);
    }
    // An empty hitFx passes, and so does a hitSound of None.
    if (auto f = Effect(hit.hitFx, at + "/hitFx", false)) return f;
    if (auto f = Sound(info, hit.hitSound, at + "/hitSound")) return f;
    if (auto f = NotNegative(hit.stunTime, at + "/stunTime")) return f;
    if (auto f = NotNegative(hit.moveTime, at + "/moveTime")) return f;
  }
  return std::nullopt;
}

Fault Sounds(const CharacterInfo& info) {
  for (std::size_t i = 0; i < info.soundData.size(); ++i) {
    if (info.soundData[i].clip == nullptr) return "/soundData/" + std::to_string(i) + "/clip: no clip";
  }
  for (SoundIndex index : kSoundsPlayedByName) {
    if (!HasSound(info, index)) return "/soundData: no " + std::string(ToString(index)) + " sound";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindCharacterInfoFault(const CharacterInfo& info) {
  // The bank goes first, because Records and Hits only ask whether a sound's index is in it, not
  // whether that entry has a clip.
  if (auto f = Sounds(info)) return f;
  if (auto f = Records(info)) return f;
  return Hits(info);
}

}  // namespace fighter
