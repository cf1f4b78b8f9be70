/*
 * Feeds the character info parser a shipped fighter level, whole or edited in memory, and checks
 * the records or the error text that come back. The edits change the JSON that GoodLevel returns,
 * so no data file is written. A refusal is a result whose ok() is false and whose error() starts
 * with the name passed in, followed by what was wrong. The last test goes through
 * LoadCharacterInfo instead, which takes a bare name and finds the file itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "battle/data/character_info_loader.h"
#include "tests/battle/data/character_info_test_support.h"

namespace fighter {
namespace {

using nlohmann::json;
using Edit = std::function<void(json&)>;

// Returns a reference into the file, so a case can assign straight to a nested field. The
// non-const operator[] adds a missing object member as null instead of failing, so a mistyped
// member name would add a field rather than change the intended one.
json& At(json& file, const char* pointer) { return file[json::json_pointer(pointer)]; }

TEST(CharacterInfoFile, ReadsEveryRecordOfAShippedLevel) {
  const auto info = ParseCharacterInfo(data_test::GoodLevel(), "CharacterInfo/kaze_lv1");
  ASSERT_TRUE(info.ok()) << info.error();
  const CharacterInfo& kaze = info.value();
  EXPECT_EQ(kaze.fighterName, "KAZE");
  EXPECT_EQ(kaze.animatorController, "kaze");
  EXPECT_GE(kaze.maxHP, 1);
  // Fatal on a wrong count, because the next line indexes the list. The same holds for the null
  // check on the finisher and the empty check on the sounds below.
  ASSERT_EQ(kaze.atkData.size(), 4u);
  EXPECT_EQ(kaze.atkData[0].atkSound, SoundIndex::ATK_1);
  EXPECT_FALSE(kaze.ultimateMoveData.projectile.isAutoDestroy);
  EXPECT_EQ(kaze.normalMoveData.projectile.prefab, "Effects/KiBlast");
  EXPECT_EQ(kaze.counterStateData.projectile.size(), 1u);
  const HitData* finisher = kaze.FindHitData(HitDataIndexName::ATK_COMBO_4);
  ASSERT_NE(finisher, nullptr);
  EXPECT_EQ(finisher->hitType, HitType::Hard);
  EXPECT_EQ(finisher->hitSound, SoundIndex::HIT_4);
  // A lookup for an index that has no entry gives a null pointer and not a default record, so
  // callers have to test the result.
  EXPECT_EQ(kaze.FindHitData(HitDataIndexName::SUPER_ATK_2), nullptr) << "reserved: no move deals it";
  ASSERT_FALSE(kaze.soundData.empty());
  EXPECT_NE(kaze.soundData[0].clip, nullptr);
}

TEST(CharacterInfoFile, EnumerationsByNameOrNumberAndDefaultsForMissingMembers) {
  json file = data_test::GoodLevel();
  json extra = {{"index", 2}, {"hitType", "Broken"}, {"dame", 7}};  // ATK_COMBO_2 by number, the rest missing
  // Put in front of the shipped ATK_COMBO_2 entry, so that the lookup must return this one with
  // damage 7. Appended at the end, it would be hidden by the shipped hit.
  file["hitDataList"].insert(file["hitDataList"].begin(), extra);
  const auto info = ParseCharacterInfo(file, "t");
  ASSERT_TRUE(info.ok()) << info.error();
  const HitData* hit = info.value().FindHitData(HitDataIndexName::ATK_COMBO_2);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->dame, 7) << "two hits with one index: the first in list order";
  EXPECT_EQ(hit->hitType, HitType::Broken);
  EXPECT_EQ(hit->hitDirection, HitDirection::Horizontal);
  EXPECT_EQ(hit->hitSound, SoundIndex::None);
  EXPECT_TRUE(hit->hitFx.empty());
  EXPECT_FALSE(hit->canBreakBlock);
}

// Each case breaks one field of a good file; the message names the file and the field.
TEST(CharacterInfoFile, RefusesABadFileNamingTheField) {
  // The numeric cases separate three kinds of refusal. An erased maxHP reads as 0 and fails the
  // lower limit with the same text as an explicit 0. 2000000000 still fits an int, so it reaches
  // the upper limit of 1000000. 1e10 does not fit an int, and 1e39 does not fit a float (about
  // 3.4e38 at most), so those are refused as the wrong kind of number.
  struct Case {
    const char* what;
    Edit edit;
    const char* expected;  // part of the message after "CharacterInfo/bad: "
  } cases[] = {
      {"three combo steps", [](json& f) { f["atkData"].erase(3); }, "/atkData: 3 entries, exactly 4 required"},
      {"five combo steps", [](json& f) { f["atkData"].push_back(f["atkData"][0]); }, "/atkData: 5 entries"},
      {"no hit points", [](json& f) { f["maxHP"] = 0; }, "/maxHP: 0 is below 1"},
      {"hit points missing", [](json& f) { f.erase("maxHP"); }, "/maxHP: 0 is below 1"},
      {"hit points as text", [](json& f) { f["maxHP"] = "lots"; }, "/maxHP: expected a whole number, found \"lots\""},
      // Numbers that would overflow later, each refused where it enters.
      {"hit points beyond the boosts", [](json& f) { f["maxHP"] = 2000000000; }, "/maxHP: 2000000000 is above 1000000"},
      {"hit points beyond int", [](json& f) { f["maxHP"] = 1e10; },
       "/maxHP: expected a whole number, found 10000000000.0"},
      {"KI beyond float", [](json& f) { f["maxKI"] = 1e39; }, "/maxKI: expected a number, found 1e+39"},
      {"a combo step that never ends", [](json& f) { At(f, "/atkData/0/endTime") = 1e39; },
       "/atkData/0/endTime: expected a number, found 1e+39"},
      {"damage beyond the boosts", [](json& f) { At(f, "/hitDataList/0/dame") = 2000000000; },
       "/hitDataList/0/dame: 2000000000 is above 1000000"},
      {"no KI", [](json& f) { f["maxKI"] = 0; }, "/maxKI"},
      {"a move's hit missing",
       [](json& f) {
         auto& list = f["hitDataList"];
         // Searches by index name, so the case does not depend on where the shipped list keeps
         // this hit.
         for (std::size_t i = 0; i < list.size(); ++i) {
           if (list[i]["index"] == "ULTIMATE_MOVE_1") list.erase(i);
         }
       },
       "/hitDataList: no ULTIMATE_MOVE_1 hit"},
      {"unknown hit index", [](json& f) { At(f, "/hitDataList/2/index") = "ATK_COMBO_9"; },
       "/hitDataList/2/index: expected a member's name or number, found \"ATK_COMBO_9\""},
      {"unknown effect", [](json& f) { At(f, "/hitDataList/1/hitFx") = "Effects/Nope"; },
       "/hitDataList/1/hitFx: unknown effect \"Effects/Nope\""},
      {"KI blast without a projectile", [](json& f) { At(f, "/normalMoveData/projectile/prefab") = ""; },
       "/normalMoveData/projectile/prefab: no effect template"},
      {"beam that destroys itself", [](json& f) { At(f, "/ultimateMoveData/projectile/isAutoDestroy") = true; },
       "/ultimateMoveData/projectile/isAutoDestroy"},
      {"prepare effects out of order",
       [](json& f) {
         auto& list = At(f, "/ultimateMoveData/prepareFx");
         list.push_back(list[0]);
         // The copy starts with the same 0.2 as the first entry. Lowering it to 0.05 puts it
         // before its predecessor, and the error names entry 1, the later of the pair.
         list[1]["timeCreate"] = 0.05;
       },
       "/ultimateMoveData/prepareFx/1/timeCreate: 0.05 before the previous 0.2"},
      {"counter projectiles out of order",
       [](json& f) {
         auto& list = At(f, "/counterStateData/projectile");
         list.push_back(list[0]);
         // Here the first entry is raised instead: the copy behind it keeps the earlier shipped
         // time, so entry 1 is again the one reported.
         list[0]["timeCreate"] = 0.3;
       },
       "/counterStateData/projectile/1/timeCreate"},
      {"missing clip", [](json& f) { At(f, "/soundData/0/clip") = "Audio/no_such_sound"; },
       "/soundData/0/clip: \"Audio/no_such_sound\" not found"},
      {"clip outside data", [](json& f) { At(f, "/soundData/0/clip") = "../settings"; }, "/soundData/0/clip"},
      {"unknown sound index", [](json& f) { At(f, "/atkData/0/atkSound") = "ATK_9"; },
       "/atkData/0/atkSound: expected a member's name or number"},
      {"a sound the bank lacks",
       [](json& f) {
         // HIT_4 stays in use as the hit sound of the ATK_COMBO_4 finisher, so dropping it from
         // the bank leaves a reference that cannot be resolved.
         auto& bank = f["soundData"];
         for (std::size_t i = 0; i < bank.size(); ++i) {
           if (bank[i]["soundIndex"] == "HIT_4") bank.erase(i);
         }
       },
       "HIT_4 is not in /soundData"},
      {"a sound the fight code plays missing",
       [](json& f) {
         // This sound is required of the bank itself, so the message names the bank and not a
         // record that refers to it.
         auto& bank = f["soundData"];
         for (std::size_t i = 0; i < bank.size(); ++i) {
           if (bank[i]["soundIndex"] == "GROUND_SMASH") bank.erase(i);
         }
       },
       "/soundData: no GROUND_SMASH sound"},
      {"colour out of range", [](json& f) { At(f, "/kiColor/0") = 2.0; }, "/kiColor: 2 outside 0..1"},
      {"colour of three",
       [](json& f) {
         f["kiColor"] = json::array({1, 1, 1});
       },
       "/kiColor: expected an array of 4 elements, found 3"},
      {"record not an object", [](json& f) { f["dashStateData"] = 3; }, "/dashStateData: expected an object, found 3"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one edit cannot cause or hide the error expected from
    // the next.
    json file = data_test::GoodLevel();
    c.edit(file);
    const auto info = ParseCharacterInfo(file, "CharacterInfo/bad");
    ASSERT_FALSE(info.ok()) << c.what;
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(info.error().rfind("CharacterInfo/bad: ", 0), 0u) << c.what << ": " << info.error();
    // A substring match lets a case give just the part of the message it cares about, such as
    // "/maxKI" alone.
    EXPECT_NE(info.error().find(c.expected), std::string::npos) << c.what << ": " << info.error();
  }
}

// An empty name and one that climbs out of the folder are refused as names. A well-formed name
// without a file gets a different error, which includes the folder.
TEST(CharacterInfoFile, RefusesNamesOutsideTheFolderAndMissingFiles) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"", "not a fighter data name"},
      {"../settings", "not a fighter data name"},
      {"nobody_lv1", "CharacterInfo/nobody_lv1: missing or unreadable"},
  };
  for (const Case& c : cases) {
    const auto info = LoadCharacterInfo(c.name);
    ASSERT_FALSE(info.ok()) << c.name;
    EXPECT_NE(info.error().find(c.expected), std::string::npos) << c.name << ": " << info.error();
  }
}

}  // namespace
}  // namespace fighter
