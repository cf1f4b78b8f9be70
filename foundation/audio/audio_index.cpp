/*
 * Converts three sound enums to and from names and numbers. Each enum has one constant table, and
 * the three templates search it linearly for the public functions, so a table row is the single
 * place that ties a value to its name. An enumerator without a row converts to "None" and cannot
 * be found by name or number.
 */
#include "foundation/audio/audio_index.h"

#include <array>
#include <utility>

namespace fighter {
namespace {

// N is written out at each table. Too many rows fail to compile, but too few leave trailing pairs
// with value zero and an empty name, so the count must change with the rows.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<MenuSoundIndex, 7> kMenuSoundNames{{
    {MenuSoundIndex::None, "None"},
    {MenuSoundIndex::BACK, "BACK"},
    {MenuSoundIndex::FIGHT, "FIGHT"},
    {MenuSoundIndex::READY, "READY"},
    {MenuSoundIndex::KO, "KO"},
    {MenuSoundIndex::CLICK, "CLICK"},
    {MenuSoundIndex::CHOOSE, "CHOOSE"},
}};

// Lookup follows these spellings exactly: text has to say VERUS to find that entry.
constexpr NameTable<MusicIndex, 6> kMusicNames{{
    {MusicIndex::None, "None"},
    {MusicIndex::MAIN, "MAIN"},
    {MusicIndex::ARCADE, "ARCADE"},
    {MusicIndex::VERUS, "VERUS"},
    {MusicIndex::PREPARE, "PREPARE"},
    {MusicIndex::BATTLE, "BATTLE"},
}};

constexpr NameTable<SoundIndex, 19> kSoundNames{{
    {SoundIndex::None, "None"},
    {SoundIndex::TELEPORT, "TELEPORT"},
    {SoundIndex::KI_CHARGE_START, "KI_CHARGE_START"},
    {SoundIndex::KI_CHARGE_LOOP, "KI_CHARGE_LOOP"},
    {SoundIndex::JUMP, "JUMP"},
    {SoundIndex::ATK_1, "ATK_1"},
    {SoundIndex::ATK_2, "ATK_2"},
    {SoundIndex::ATK_3, "ATK_3"},
    {SoundIndex::HIT_1, "HIT_1"},
    {SoundIndex::HIT_2, "HIT_2"},
    {SoundIndex::HIT_3, "HIT_3"},
    {SoundIndex::HIT_4, "HIT_4"},
    {SoundIndex::HIT_5, "HIT_5"},
    {SoundIndex::NORMAL_SKILL, "NORMAL_SKILL"},
    {SoundIndex::FINAL_SKILL_CHARGE, "FINAL_SKILL_CHARGE"},
    {SoundIndex::FINAL_SKILL_LAUNCH, "FINAL_SKILL_LAUNCH"},
    {SoundIndex::TRANSFORM, "TRANSFORM"},
    {SoundIndex::COUNTER, "COUNTER"},
    {SoundIndex::GROUND_SMASH, "GROUND_SMASH"},
}};

// The returned view points at a string literal, so it stays valid for the whole run. A value
// outside the table gives the same "None" as the real None entry.
template <class E, std::size_t N>
std::string_view NameOf(const NameTable<E, N>& table, E index) {
  for (const auto& [value, name] : table) {
    if (value == index) return name;
  }
  return "None";
}

// The comparison is case-sensitive: "BACK" is found and "back" gives nullopt. "None" is a listed
// name and returns the None value, not an empty result.
template <class E, std::size_t N>
std::optional<E> ByName(const NameTable<E, N>& table, std::string_view name) {
  for (const auto& [value, text] : table) {
    if (text == name) return value;
  }
  return std::nullopt;
}

// Searches the table instead of casting the number straight to the enum, so a number with no row
// comes back as nullopt and not as an unnamed enum value.
template <class E, std::size_t N>
std::optional<E> ByValue(const NameTable<E, N>& table, int number) {
  for (const auto& [value, text] : table) {
    if (static_cast<int>(value) == number) return value;
  }
  return std::nullopt;
}

}  // namespace

// For listed values, the text returned here leads back to the same value through the matching
// FromName function.
std::string_view ToString(MenuSoundIndex index) { return NameOf(kMenuSoundNames, index); }
std::string_view ToString(MusicIndex index) { return NameOf(kMusicNames, index); }
std::string_view ToString(SoundIndex index) { return NameOf(kSoundNames, index); }

std::optional<MenuSoundIndex> MenuSoundIndexFromName(std::string_view name) { return ByName(kMenuSoundNames, name); }
std::optional<MusicIndex> MusicIndexFromName(std::string_view name) { return ByName(kMusicNames, name); }
std::optional<SoundIndex> SoundIndexFromName(std::string_view name) { return ByName(kSoundNames, name); }

std::optional<MenuSoundIndex> MenuSoundIndexFromValue(int value) { return ByValue(kMenuSoundNames, value); }
std::optional<MusicIndex> MusicIndexFromValue(int value) { return ByValue(kMusicNames, value); }
std::optional<SoundIndex> SoundIndexFromValue(int value) { return ByValue(kSoundNames, value); }

}  // namespace fighter
