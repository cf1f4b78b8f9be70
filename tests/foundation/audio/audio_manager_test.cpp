/*
 * Checks the manager that plays menu sounds and background music from two lists of entries. Its
 * sources are child objects, named "sound_" or "music_" plus the position in the list, made when
 * the component starts or at an earlier request. Most tests take the game's own tables through
 * Build, while two fill the lists by hand. What was heard is read from the null backend's records,
 * and the stored sound and music switches come from DataManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_tables.h"
#include "foundation/save/data_manager.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::audio::VoiceEvent;
using fighter::AudioManager;
using fighter::MenuSoundIndex;
using fighter::MusicIndex;

class AudioManagerTest : public testsupport::HeadlessEngineTest {
 protected:
  AudioManagerTest() { engine::audio::UseNullBackend(); }
  ~AudioManagerTest() override { engine::audio::ShutdownAudio(); }

  // Runs one frame so that the component's start has happened and the sources exist before a test
  // looks for them by name.
  AudioManager& Build() {
    manager_ = fighter::BuildAudioManager();
    RunFrames(1);  // the scene starts
    return *manager_;
  }
  static engine::audio::NullBackend& Recorder() { return *engine::audio::NullRecorder(); }
  // A missing object is reported with EXPECT, since ASSERT needs a function returning void. The 0
  // returned then merely lets the test go on to its comparison.
  static engine::audio::VoiceId VoiceOf(const std::string& child) {
    auto object = engine::GameObject::Find(child);
    EXPECT_TRUE(object) << child;
    return object ? object->GetComponent<engine::AudioSource>()->source().voice() : 0;
  }
  // One second of 16-bit mono silence: 22050 frames of two bytes make 44100 bytes.
  static engine::audio::ClipRef Clip(const std::string& name) {
    engine::audio::WavData wav{22050, 1, 16, 22050, std::vector<std::uint8_t>(44100)};
    return engine::audio::MakeClip(name, std::move(wav));
  }

  // Released after the destructor body has shut audio down and before the base fixture is torn
  // down.
  engine::Ref<AudioManager> manager_;
};

TEST_F(AudioManagerTest, StartGivesEveryEntryASource) {
  AudioManager& manager = Build();
  // These counts follow the game's tables, so adding an entry there means updating them here,
  // along with the child count near the end.
  ASSERT_EQ(manager.sounds.size(), 6u);
  ASSERT_EQ(manager.musics.size(), 5u);
  for (std::size_t i = 0; i < manager.sounds.size(); ++i) {
    auto child = engine::GameObject::Find("sound_" + std::to_string(i));
    ASSERT_TRUE(child);
    // Unlike a fighter's sounds, these are children of the manager. Whether a source loops depends
    // on its list: sounds do not, music does.
    EXPECT_EQ(child->transform().parent(), &manager.transform());
    EXPECT_FALSE(child->GetComponent<engine::AudioSource>()->loop());
  }
  for (std::size_t i = 0; i < manager.musics.size(); ++i) {
    auto child = engine::GameObject::Find("music_" + std::to_string(i));
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->GetComponent<engine::AudioSource>()->loop());
  }
}

TEST_F(AudioManagerTest, MenuSoundsFollowTheSoundSwitch) {
  struct Case {
    const char* name;
    int stored;  // -1: never stored
    bool heard;
  };
  const Case cases[] = {{"never set", -1, true}, {"on", 1, true}, {"off", 0, false}};
  // One manager serves all the cases, which shows that the switch is read at each PlaySound and
  // not kept from the start.
  AudioManager& manager = Build();
  for (const Case& c : cases) {
    // Clears what the previous case stored, so that "never set" really tests the default, which is
    // on.
    engine::PlayerPrefs::DeleteKey("SoundOn");
    if (c.stored >= 0) fighter::DataManager::I().set_isSoundOn(c.stored == 1);
    Recorder().ClearRecords();
    manager.PlaySound(MenuSoundIndex::CLICK);
    const auto played = Recorder().Records(VoiceEvent::Play);
    if (!c.heard) {
      EXPECT_TRUE(played.empty()) << c.name;
      // With nothing played there is no first record to inspect.
      continue;
    }
    ASSERT_EQ(played.size(), 1u) << c.name;
    EXPECT_EQ(played[0].clip, "Audio/menu_click");
    EXPECT_FALSE(played[0].loop);
    // Position 4 is the click entry in the game's table. Reading the volume from there lets it be
    // tuned without touching this test.
    EXPECT_FLOAT_EQ(played[0].volume, manager.sounds[4].volume);
  }
}

TEST_F(AudioManagerTest, MusicSwitchedOffKeepsCurrentMusic) {
  AudioManager& manager = Build();
  manager.PlayMusic(MusicIndex::ARCADE);
  EXPECT_EQ(manager.GetCurrentMusic(), MusicIndex::ARCADE);
  // Turning the switch off does not itself change the current music. It makes the next PlayMusic
  // return without a play and without taking over the new index.
  fighter::DataManager::I().set_isMusicOn(false);
  Recorder().ClearRecords();

  manager.PlayMusic(MusicIndex::MAIN);
  EXPECT_TRUE(Recorder().Records(VoiceEvent::Play).empty());
  EXPECT_EQ(manager.GetCurrentMusic(), MusicIndex::ARCADE);

  manager.StopMusic();  // whatever the switch, the old current music stops
  const auto stops = Recorder().Records(VoiceEvent::Stop);
  ASSERT_EQ(stops.size(), 1u);
  // ARCADE is the second music entry, hence "music_1". Had the refused MAIN become current, the
  // stop would have gone to "music_0" and left the arcade loop running.
  EXPECT_EQ(stops[0].voice, VoiceOf("music_1"));
}

TEST_F(AudioManagerTest, StopMusicBeforeAnyMusicStopsMain) {
  AudioManager& manager = Build();
  // The current music begins as MAIN, so a stop before any play still reaches its source and is
  // recorded, though nothing was sounding.
  manager.StopMusic();
  const auto stops = Recorder().Records(VoiceEvent::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].voice, VoiceOf("music_0"));
}

TEST_F(AudioManagerTest, MusicLoopsAndAnotherDoesNotStopIt) {
  AudioManager& manager = Build();
  manager.PlayMusic(MusicIndex::MAIN);
  // PlayMusic does not stop what was playing, so both loops sound together. A caller who wants a
  // change of music has to call StopMusic first, while the old index is still the current one.
  manager.PlayMusic(MusicIndex::BATTLE);
  RunFor(20.0);  // longer than either loop
  const auto audible = Recorder().AudibleVoices();
  EXPECT_EQ(audible.size(), 2u);
  const auto played = Recorder().Records(VoiceEvent::Play);
  // Still two after 20 seconds: a loop coming round again is not recorded as another Play.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1].clip, "Audio/music_battle");
  EXPECT_TRUE(played[1].loop);
  EXPECT_FLOAT_EQ(played[1].volume, manager.musics[4].volume);
  EXPECT_EQ(manager.GetCurrentMusic(), MusicIndex::BATTLE);
}

TEST_F(AudioManagerTest, IndexWithoutEntryDoesNothing) {
  AudioManager& manager = Build();
  manager.PlayMusic(MusicIndex::ARCADE);
  Recorder().ClearRecords();
  // None matches no entry, so there is neither an event nor a change of the current music.
  manager.PlaySound(MenuSoundIndex::None);
  manager.PlayMusic(MusicIndex::None);
  EXPECT_TRUE(Recorder().Records().empty());
  EXPECT_EQ(manager.GetCurrentMusic(), MusicIndex::ARCADE);
}

TEST_F(AudioManagerTest, OnlyTheFirstOfTwoEqualEntriesPlays) {
  auto object = engine::GameObject::Create("AudioManager");
  auto manager = object->AddComponent<AudioManager>();
  // The lists have to be filled before the frame below runs, because that is when the entries get
  // their sources.
  manager->sounds.resize(2);
  manager->sounds[0].soundIndex = MenuSoundIndex::BACK;
  manager->sounds[0].clip = Clip("first");
  manager->sounds[1].soundIndex = MenuSoundIndex::BACK;
  manager->sounds[1].clip = Clip("second");
  RunFrames(1);
  manager->PlaySound(MenuSoundIndex::BACK);
  manager->PlaySound(MenuSoundIndex::BACK);
  // Playing twice shows that the search starts over at the first match each time and does not take
  // turns between equal entries.
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"first", "first"}));
}

TEST_F(AudioManagerTest, EntriesPlayWithTheirOwnVolumeAndPitch) {
  auto object = engine::GameObject::Create("AudioManager");
  auto manager = object->AddComponent<AudioManager>();
  manager->sounds.resize(1);
  manager->sounds[0].soundIndex = MenuSoundIndex::CLICK;
  manager->sounds[0].clip = Clip("click");
  // Volume and pitch differ from each other and between the two entries, so a mixed-up field or
  // list would show.
  manager->sounds[0].volume = 0.3f;
  manager->sounds[0].pitch = 1.5f;
  manager->musics.resize(1);
  manager->musics[0].musicIndex = MusicIndex::BATTLE;
  manager->musics[0].clip = Clip("battle");
  manager->musics[0].volume = 0.4f;
  manager->musics[0].pitch = 0.8f;
  RunFrames(1);
  manager->PlaySound(MenuSoundIndex::CLICK);
  manager->PlayMusic(MusicIndex::BATTLE);

  struct Expected {
    const char* clip;
    float volume, pitch;
    bool loop;
  };
  // Nothing in the entries above asks for looping; it comes from being in the music list.
  const Expected expected[] = {{"click", 0.3f, 1.5f, false}, {"battle", 0.4f, 0.8f, true}};
  const auto played = Recorder().Records(VoiceEvent::Play);
  ASSERT_EQ(played.size(), 2u);
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(played[i].clip, expected[i].clip);
    EXPECT_FLOAT_EQ(played[i].volume, expected[i].volume) << expected[i].clip;
    EXPECT_FLOAT_EQ(played[i].pitch, expected[i].pitch) << expected[i].clip;
    EXPECT_EQ(played[i].loop, expected[i].loop) << expected[i].clip;
  }
}

TEST_F(AudioManagerTest, RequestBeforeTheSceneStartsStillPlays) {
  manager_ = fighter::BuildAudioManager();
  // Asked before any frame has run, the manager has to make its sources on demand for this to be
  // heard.
  manager_->PlayMusic(MusicIndex::PREPARE);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"Audio/music_prepare"}));
  RunFrames(1);  // Start does not make a second set of sources
  // Five music entries end at "music_4", so a "music_5" would mean a second set with running
  // numbers. The child count, 6 sounds + 5 musics = 11, also catches a second set that reused the
  // names.
  EXPECT_FALSE(engine::GameObject::Find("music_5"));
  EXPECT_EQ(manager_->gameObject().transform().childCount(), 11);
}

TEST_F(AudioManagerTest, ReachedThroughI) {
  Build();
  // Compares addresses, so I() has to return the very component that was built and not another
  // instance.
  EXPECT_EQ(&AudioManager::I(), manager_.get());
}

}  // namespace
