/*
 * Checks the audio tables from two sides: the data on disk must give a clip for each index value
 * the loops ask for, and the JSON readers must cope with damaged input. The first two tests load
 * real tables and walk raw index values, so their bounds have to move when an index gains a value.
 * The other tests feed hand-made JSON, missing paths, or bare numbers and names to the readers,
 * which drop a bad entry and keep the good ones beside it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "foundation/audio/audio_index.h"
#include "foundation/audio/audio_tables.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::MenuSoundIndex;
using fighter::MusicIndex;
using fighter::SoundIndex;
using nlohmann::json;

class AudioTablesTest : public testsupport::HeadlessEngineTest {
 protected:
  // Runs before the base fixture's destructor, so audio is shut down while the headless engine
  // fixture still exists.
  ~AudioTablesTest() override { engine::audio::ShutdownAudio(); }
};

TEST_F(AudioTablesTest, EveryMenuSoundAndMusicHasAClip) {
  const auto tables = fighter::LoadAudioTables();
  // Starts at 0 although -1 is a valid menu index too, as IndexNamesRoundTrip shows; -1 is not
  // required to have a clip.
  for (int i = 0; i <= 5; ++i) {
    const auto index = static_cast<MenuSoundIndex>(i);
    const auto it =
        std::find_if(tables.sounds.begin(), tables.sounds.end(), [&](const auto& s) { return s.soundIndex == index; });
    // Must stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(it, tables.sounds.end()) << fighter::ToString(index);
    EXPECT_NE(it->clip, nullptr) << fighter::ToString(index);
  }
  for (int i = 0; i <= 4; ++i) {
    const auto index = static_cast<MusicIndex>(i);
    const auto it =
        std::find_if(tables.musics.begin(), tables.musics.end(), [&](const auto& m) { return m.musicIndex == index; });
    ASSERT_NE(it, tables.musics.end()) << fighter::ToString(index);
    ASSERT_NE(it->clip, nullptr) << fighter::ToString(index);
    EXPECT_GE(it->clip->Length(), 2.0f);  // a loop, not a blip
  }
}

TEST_F(AudioTablesTest, TheDefaultFighterListCoversEverySound) {
  const auto list = fighter::LoadSoundList("Audio/fighter_sounds");
  ASSERT_EQ(list.size(), 18u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The order in the file matters: entry 0 must hold value 1 and entry 17 value 18, so a gap, a
    // duplicate or a swap fails.
    EXPECT_EQ(static_cast<int>(list[i].soundIndex), static_cast<int>(i) + 1);
    EXPECT_NE(list[i].clip, nullptr) << fighter::ToString(list[i].soundIndex);
    EXPECT_EQ(list[i].isLoop, list[i].soundIndex == SoundIndex::KI_CHARGE_LOOP);
  }
}

TEST_F(AudioTablesTest, FighterSoundEntriesReadTolerantly) {
  struct Case {
    const char* name;
    json entry;
    bool kept;
    SoundIndex index;
    float volume, pitch;
    bool loop;
  };
  // Only soundIndex decides whether an entry is kept. Members that are absent or of the wrong type
  // fall back to volume 0.7, pitch 1 and no loop; the number 1 is not a boolean, so "isLoop": 1
  // reads as false.
  const Case cases[] = {
      {"by name", {{"soundIndex", "JUMP"}, {"clip", "Audio/sound_jump"}}, true, SoundIndex::JUMP, 0.7f, 1.0f, false},
      {"by number", {{"soundIndex", 3}, {"isLoop", true}}, true, SoundIndex::KI_CHARGE_LOOP, 0.7f, 1.0f, true},
      {"all members",
       {{"soundIndex", "HIT_2"}, {"volume", 0.4}, {"pitch", 1.3}},
       true,
       SoundIndex::HIT_2,
       0.4f,
       1.3f,
       false},
      {"wrong types",
       {{"soundIndex", "ATK_1"}, {"volume", "loud"}, {"isLoop", 1}},
       true,
       SoundIndex::ATK_1,
       0.7f,
       1.0f,
       false},
      {"unknown name", {{"soundIndex", "SNEEZE"}}, false, SoundIndex::None, 0, 0, false},
      {"unknown number", {{"soundIndex", 19}}, false, SoundIndex::None, 0, 0, false},
      {"no index", {{"clip", "Audio/sound_jump"}}, false, SoundIndex::None, 0, 0, false},
      {"not an object", json::array({1, 2}), false, SoundIndex::None, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto data = fighter::SoundDataFromJson(c.entry);
    ASSERT_EQ(data.has_value(), c.kept) << c.name;
    // For a refused entry the remaining columns of the case are fillers and are not compared.
    if (!data) continue;
    EXPECT_EQ(data->soundIndex, c.index) << c.name;
    EXPECT_FLOAT_EQ(data->volume, c.volume) << c.name;
    EXPECT_FLOAT_EQ(data->pitch, c.pitch) << c.name;
    EXPECT_EQ(data->isLoop, c.loop) << c.name;
  }
}

TEST_F(AudioTablesTest, UnusableListsGiveNothing) {
  EXPECT_TRUE(fighter::SoundListFromJson(json::object()).empty());
  EXPECT_TRUE(fighter::LoadSoundList("Audio/no_such_list").empty());
  const auto tables = fighter::LoadAudioTables("Audio/no_such_tables");
  EXPECT_TRUE(tables.sounds.empty());
  EXPECT_TRUE(tables.musics.empty());
  // Only the JUMP entry survives: 7 is not an object and "X" names no sound, yet neither spoils
  // the whole list.
  const auto list = fighter::SoundListFromJson(json::array({{{"soundIndex", "JUMP"}}, 7, {{"soundIndex", "X"}}}));
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(AudioTablesTest, IndexNamesRoundTrip) {
  for (int v = -1; v <= 5; ++v) {
    const auto index = fighter::MenuSoundIndexFromValue(v);
    ASSERT_TRUE(index) << v;
    EXPECT_EQ(fighter::MenuSoundIndexFromName(fighter::ToString(*index)), index);
  }
  for (int v = -1; v <= 4; ++v) {
    const auto index = fighter::MusicIndexFromValue(v);
    ASSERT_TRUE(index) << v;
    EXPECT_EQ(fighter::MusicIndexFromName(fighter::ToString(*index)), index);
  }
  for (int v = 0; v <= 18; ++v) {
    const auto index = fighter::SoundIndexFromValue(v);
    ASSERT_TRUE(index) << v;
    EXPECT_EQ(fighter::SoundIndexFromName(fighter::ToString(*index)), index);
  }
  // These sit just outside the ranges above: 6 follows the last menu value 5, and -2 precedes -1.
  // SoundIndex starts at 0, so -1 is refused there though the other two accept it.
  EXPECT_FALSE(fighter::MenuSoundIndexFromValue(6));
  EXPECT_FALSE(fighter::MusicIndexFromValue(-2));
  EXPECT_FALSE(fighter::SoundIndexFromValue(-1));
  EXPECT_FALSE(fighter::SoundIndexFromName("jump"));  // names are exact
}

}  // namespace
