/*
 * Converts the hit enumerations to and from their names and numbers. Each enumeration has one
 * constant table, and the three lookup templates scan it from the front, so printing a member,
 * reading a name and accepting a number all rest on the same list. A new member needs a row here,
 * or it prints as "?" and data files cannot use it.
 */
#include "battle/data/hit_data.h"

#include <array>
#include <utility>

namespace fighter {
namespace {

// The names are views of string literals, so a view returned from a table stays valid for the
// whole run.
template <class E, std::size_t N>
using Names = std::array<std::pair<E, std::string_view>, N>;

// The size must equal the number of rows. With 16 and these 15 rows, the last pair would be
// zero-filled to NONE with an empty name, and looking up "" would then find NONE.
constexpr Names<HitDataIndexName, 15> kIndexNames{{
    {HitDataIndexName::NONE, "NONE"},
    {HitDataIndexName::ATK_COMBO_1, "ATK_COMBO_1"},
    {HitDataIndexName::ATK_COMBO_2, "ATK_COMBO_2"},
    {HitDataIndexName::ATK_COMBO_3, "ATK_COMBO_3"},
    {HitDataIndexName::ATK_COMBO_4, "ATK_COMBO_4"},
    {HitDataIndexName::NORMAL_MOVE, "NORMAL_MOVE"},
    {HitDataIndexName::ULTIMATE_MOVE_0, "ULTIMATE_MOVE_0"},
    {HitDataIndexName::SUPER_ATK_1, "SUPER_ATK_1"},
    {HitDataIndexName::SUPER_ATK_2, "SUPER_ATK_2"},
    {HitDataIndexName::SUPER_ATK_PUSH, "SUPER_ATK_PUSH"},
    {HitDataIndexName::DASH_ATK, "DASH_ATK"},
    {HitDataIndexName::COUNTER, "COUNTER"},
    {HitDataIndexName::COUNTER_ATK, "COUNTER_ATK"},
    {HitDataIndexName::ULTIMATE_MOVE_1, "ULTIMATE_MOVE_1"},
    {HitDataIndexName::ULTIMATE_MOVE_LOSE, "ULTIMATE_MOVE_LOSE"},
}};
// Only the first letter is a capital here, unlike the index names, and lookups are exact: "NORMAL"
// is not found.
constexpr Names<HitType, 3> kTypeNames{{
    {HitType::Normal, "Normal"},
    {HitType::Hard, "Hard"},
    {HitType::Broken, "Broken"},
}};
constexpr Names<HitDirection, 3> kDirectionNames{{
    {HitDirection::Horizontal, "Horizontal"},
    {HitDirection::Vertical, "Vertical"},
    {HitDirection::None, "None"},
}};

template <class E, std::size_t N>
std::string_view NameOf(const Names<E, N>& names, E value) {
  for (const auto& [member, name] : names) {
    if (member == value) return name;
  }
  return "?";
}

template <class E, std::size_t N>
std::optional<E> ByName(const Names<E, N>& names, std::string_view wanted) {
  for (const auto& [member, name] : names) {
    if (name == wanted) return member;
  }
  return std::nullopt;
}

// Compares with the listed members instead of casting `value`, so 15 or -1 gives nullopt and never
// an index outside the enumeration.
template <class E, std::size_t N>
std::optional<E> ByValue(const Names<E, N>& names, int value) {
  for (const auto& [member, name] : names) {
    if (static_cast<int>(member) == value) return member;
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToString(HitDataIndexName index) { return NameOf(kIndexNames, index); }
std::string_view ToString(HitType type) { return NameOf(kTypeNames, type); }
std::string_view ToString(HitDirection direction) { return NameOf(kDirectionNames, direction); }

// The enumeration is part of each function's name because overloads cannot differ by return type
// alone. Distinct names also let the loader pass these functions as plain arguments.
std::optional<HitDataIndexName> HitDataIndexNameFromName(std::string_view name) { return ByName(kIndexNames, name); }
std::optional<HitDataIndexName> HitDataIndexNameFromValue(int value) { return ByValue(kIndexNames, value); }
std::optional<HitType> HitTypeFromName(std::string_view name) { return ByName(kTypeNames, name); }
std::optional<HitType> HitTypeFromValue(int value) { return ByValue(kTypeNames, value); }
std::optional<HitDirection> HitDirectionFromName(std::string_view name) { return ByName(kDirectionNames, name); }
std::optional<HitDirection> HitDirectionFromValue(int value) { return ByValue(kDirectionNames, value); }

}  // namespace fighter
