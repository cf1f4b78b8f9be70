/*
 * Checks the sound bank a fighter carries: building it with InitAudio, swapping its data with
 * LoadAudio, and playing, pausing, stopping and fading by index. A null backend stands in for the
 * sound device and records voice events, so tests compare those records or look at the AudioSource
 * on the bank's objects. These objects are found by name, the fighter's name plus "_sound_" and
 * the position in the list. InitAudio has to come first, since it makes the objects and settles
 * whether the fighter has sound at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/core/game_object.h"
#include "foundation/audio/audio_handle.h"
#include "foundation/save/data_manager.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::audio::VoiceEvent;
using fighter::AudioHandle;
using fighter::SoundData;
using fighter::SoundIndex;

// Builds a silent 16-bit mono clip in memory, so no asset is needed. Five seconds give 5 * 22050 =
// 110250 frames and, at two bytes a frame, 220500 zero bytes.
engine::audio::ClipRef Clip(const std::string& name, float seconds) {
  const auto frames = static_cast<std::size_t>(seconds * 22050);
  engine::audio::WavData wav{22050, 1, 16, frames, std::vector<std::uint8_t>(frames * 2)};
  return engine::audio::MakeClip(name, std::move(wav));
}

// Clips last five seconds so that a one-shot sound cannot run out by itself in the half-second
// checks below.
SoundData Data(SoundIndex index, const std::string& clip, float volume = 0.7f, bool loop = false) {
  return SoundData{index, Clip(clip, 5.0f), volume, 1.0f, loop};
}

class AudioHandleTest : public testsupport::HeadlessEngineTest {
 protected:
  // The base fixture is constructed before this body runs and torn down after the destructor
  // below, so the audio backend is swapped in and shut down while the engine exists.
  AudioHandleTest() { engine::audio::UseNullBackend(); }
  ~AudioHandleTest() override { engine::audio::ShutdownAudio(); }

  static engine::Ref<AudioHandle> Fighter(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<AudioHandle>();
  }
  // Positions matter as much as indices: the looping sound is third, so its source is on
  // "P1_sound_2", the name many tests look up.
  static std::vector<SoundData> Bank() {
    return {Data(SoundIndex::JUMP, "jump"), Data(SoundIndex::ATK_1, "atk1", 0.5f),
            Data(SoundIndex::KI_CHARGE_LOOP, "ki", 0.6f, true)};
  }
  // Gives null when no object has the name. The raw pointer is good only while that sound object
  // exists, so look it up again after a new InitAudio.
  static engine::AudioSource* SourceOf(const std::string& object) {
    auto found = engine::GameObject::Find(object);
    return found ? found->GetComponent<engine::AudioSource>().get() : nullptr;
  }
  static engine::audio::NullBackend& Recorder() { return *engine::audio::NullRecorder(); }
};

TEST_F(AudioHandleTest, InitAudioBuildsTopLevelSoundObjects) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  const bool loops[] = {false, false, true};
  for (int i = 0; i < 3; ++i) {
    auto object = engine::GameObject::Find("P1_sound_" + std::to_string(i));
    ASSERT_TRUE(object) << i;
    // The sound objects have no parent, so they do not hang below the fighter in the hierarchy.
    // The cleanup at the end of the looped tests has to allow for that.
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_EQ(object->GetComponent<engine::AudioSource>()->loop(), loops[i]);
  }
  EXPECT_FALSE(engine::GameObject::Find("P1_sound_3"));
}

TEST_F(AudioHandleTest, BuiltMutedStaysSilent) {
  // InitAudio reads the switch once. Built with it off, the fighter gets no sound objects, and
  // LoadAudio does not make them later even though the switch is on by then.
  fighter::DataManager::I().set_isSoundOn(false);
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  fighter::DataManager::I().set_isSoundOn(true);  // switched on later: no effect on this fighter
  handle->LoadAudio(Bank());
  handle->PlaySound(SoundIndex::JUMP);
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  handle->PauseSound(SoundIndex::KI_CHARGE_LOOP);
  handle->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
  handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
  handle->StopSound(SoundIndex::JUMP);
  // Gives a fade started by StopSoundSmooth time to act, so that a late event would show up in the
  // records.
  RunFor(1.0);
  EXPECT_TRUE(Recorder().Records().empty());
  EXPECT_FALSE(engine::GameObject::Find("P1_sound_0"));

  handle->InitAudio(Bank());  // only a new InitAudio takes the switch again
  handle->PlaySound(SoundIndex::JUMP);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"jump"}));
}

TEST_F(AudioHandleTest, BuiltWithSoundKeepsPlayingAfterSwitchOff) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  // The counterpart of the muted case: PlaySound does not read the switch again, so a fighter
  // built with sound keeps it.
  fighter::DataManager::I().set_isSoundOn(false);
  handle->PlaySound(SoundIndex::JUMP);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"jump"}));
}

TEST_F(AudioHandleTest, PlayTakesVolumeAndPitchFromTheData) {
  auto handle = Fighter("P1");
  auto bank = Bank();
  // Changed from the bank's default of 1 so that a pitch that was not passed on would be noticed.
  bank[1].pitch = 1.2f;
  handle->InitAudio(bank);
  handle->PlaySound(SoundIndex::ATK_1);
  const auto played = Recorder().Records(VoiceEvent::Play);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "atk1");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[0].pitch, 1.2f);
}

TEST_F(AudioHandleTest, StopSmoothFadesOutThenStops) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
  engine::AudioSource* source = SourceOf("P1_sound_2");
  // Together the two waits bracket the fade: still sounding after 0.2 seconds, finished by 0.4.
  // Changing the fade's length beyond these bounds breaks this test.
  RunFor(0.2);
  EXPECT_GT(source->volume(), 0.0f);  // on its way down
  EXPECT_LT(source->volume(), 0.6f);
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);  // held at 0 until the next play
  // Playing again must put the volume back from the data, 0.6 here. Without that the loop would
  // run on at the 0 the fade left behind.
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

TEST_F(AudioHandleTest, PlayDuringStopSmoothIsNotStoppedByTheOldFade) {
  struct Case {
    double fadedFor;  // seconds into the fade when played again
  };
  // Replays at the very start of the fade, on its way and late in it. A fade left running would
  // pull the volume down or stop the new play at its end.
  const Case cases[] = {{0.0}, {0.1}, {0.3}, {0.37}};
  for (const Case& c : cases) {
    auto handle = Fighter("P1");
    handle->InitAudio(Bank());
    engine::AudioSource* source = SourceOf("P1_sound_2");
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    RunFor(c.fadedFor);
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    RunFor(1.0);  // well past where the old fade would have ended
    EXPECT_TRUE(source->isPlaying()) << c.fadedFor;
    EXPECT_FLOAT_EQ(source->volume(), 0.6f) << c.fadedFor;
    // The sound objects are top-level, so destroying the fighter is not relied on to remove them.
    // A leftover "P1_sound_2" could be what SourceOf finds in the next case.
    handle->InitAudio({});  // a fresh fighter each case: drop this one's bank
    engine::GameObject::DestroyImmediate(&handle->gameObject());
  }
}

TEST_F(AudioHandleTest, PauseSoundPausesTheWholeBank) {
  auto p1 = Fighter("P1");
  auto p2 = Fighter("P2");
  p1->InitAudio(Bank());
  p2->InitAudio(Bank());
  p1->PlaySound(SoundIndex::JUMP);
  p1->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  p2->PlaySound(SoundIndex::ATK_1);

  // The index does not select anything here: the jump sound is paused as well, and None is enough
  // to resume them all.
  p1->PauseSound(SoundIndex::KI_CHARGE_LOOP);
  EXPECT_TRUE(SourceOf("P1_sound_0")->isPaused());  // another index, paused too
  EXPECT_TRUE(SourceOf("P1_sound_2")->isPaused());
  EXPECT_TRUE(SourceOf("P2_sound_1")->isPlaying());  // another fighter goes on

  p1->ResumeSound(SoundIndex::None);
  EXPECT_TRUE(SourceOf("P1_sound_0")->isPlaying());
  EXPECT_TRUE(SourceOf("P1_sound_2")->isPlaying());
  EXPECT_FALSE(SourceOf("P1_sound_1")->isPlaying());  // never played: resume does not start it
}

TEST_F(AudioHandleTest, FirstSoundWithTheIndexWinsAndMissingIndexDoesNothing) {
  auto handle = Fighter("P1");
  handle->InitAudio({Data(SoundIndex::HIT_1, "hitA"), Data(SoundIndex::HIT_1, "hitB")});
  // Two entries share the index and the search ends at the first, so "hitB" is not heard. An index
  // that is not in the bank is ignored quietly, without a Stop event.
  handle->PlaySound(SoundIndex::HIT_1);
  handle->PlaySound(SoundIndex::HIT_5);
  handle->StopSound(SoundIndex::HIT_5);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"hitA"}));
  EXPECT_TRUE(Recorder().Records(VoiceEvent::Stop).empty());
}

TEST_F(AudioHandleTest, StopsActOnTheFirstSoundWithTheIndexOnly) {
  struct Case {
    const char* name;
    // A pointer to member lets both kinds of stop run through the same table.
    void (AudioHandle::*stop)(SoundIndex);
    SoundIndex index;
    bool playingAfter[3];
  };
  const Case cases[] = {
      {"stop", &AudioHandle::StopSound, SoundIndex::HIT_1, {false, true, true}},
      {"stop smooth", &AudioHandle::StopSoundSmooth, SoundIndex::HIT_1, {false, true, true}},
      {"stop, no such index", &AudioHandle::StopSound, SoundIndex::HIT_5, {true, true, true}},
      {"stop smooth, no such index", &AudioHandle::StopSoundSmooth, SoundIndex::HIT_5, {true, true, true}},
  };
  for (const Case& c : cases) {
    auto handle = Fighter("P1");
    handle->InitAudio(
        {Data(SoundIndex::HIT_1, "hitA"), Data(SoundIndex::HIT_1, "hitB"), Data(SoundIndex::JUMP, "jump")});
    // The sources are started directly, because PlaySound would reach just the first of the two
    // entries with the same index.
    for (int i = 0; i < 3; ++i) SourceOf("P1_sound_" + std::to_string(i))->Play();
    (handle.get()->*c.stop)(c.index);
    RunFor(0.5);  // past the end of a fade
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(SourceOf("P1_sound_" + std::to_string(i))->isPlaying(), c.playingAfter[i]) << c.name << " " << i;
    }
    handle->InitAudio({});  // a fresh fighter each case: drop this one's bank
    engine::GameObject::DestroyImmediate(&handle->gameObject());
  }
}

TEST_F(AudioHandleTest, LoadAudioSwapsDataWithoutStopping) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  // Data is matched by position, not by index: the second entry turns from ATK_1 into ATK_2. The
  // source already playing goes on, and "ki2" is heard from the next PlaySound.
  handle->LoadAudio({Data(SoundIndex::JUMP, "jump2"), Data(SoundIndex::ATK_2, "atk2"),
                     Data(SoundIndex::KI_CHARGE_LOOP, "ki2", 0.6f, true)});
  EXPECT_TRUE(SourceOf("P1_sound_2")->isPlaying());
  EXPECT_TRUE(Recorder().Records(VoiceEvent::Stop).empty());

  // Drops the first play of "ki", so the list below holds just what was played after the swap.
  Recorder().ClearRecords();
  handle->PlaySound(SoundIndex::ATK_1);  // replaced: no longer in the bank
  handle->PlaySound(SoundIndex::ATK_2);
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"atk2", "ki2"}));
}

TEST_F(AudioHandleTest, LoadAudioLongerThanTheBankUsesWhatFits) {
  auto handle = Fighter("P1");
  handle->InitAudio({Data(SoundIndex::JUMP, "jump")});
  // InitAudio fixed the bank at one source, and LoadAudio does not add more. The second entry is
  // logged as unused and its index then finds nothing.
  handle->LoadAudio({Data(SoundIndex::TELEPORT, "teleport"), Data(SoundIndex::COUNTER, "counter")});
  EXPECT_TRUE(LogContains("are not used"));
  handle->PlaySound(SoundIndex::TELEPORT);
  handle->PlaySound(SoundIndex::COUNTER);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"teleport"}));
  EXPECT_FALSE(engine::GameObject::Find("P1_sound_1"));
}

TEST_F(AudioHandleTest, ShorterListReplacesOnlyTheFirstSounds) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  // Only position 0 is overwritten. Position 1 keeps its old data, so ATK_1 still plays.
  handle->LoadAudio({Data(SoundIndex::TELEPORT, "teleport")});
  handle->PlaySound(SoundIndex::TELEPORT);
  handle->PlaySound(SoundIndex::ATK_1);
  EXPECT_EQ(Recorder().PlayedClips(), (std::vector<std::string>{"teleport", "atk1"}));
}

TEST_F(AudioHandleTest, InitAudioAgainReplacesTheOldBank) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  // The voice id is taken before the bank is replaced, since the source that holds it goes with
  // the old objects.
  const auto oldVoice = SourceOf("P1_sound_2")->source().voice();
  handle->InitAudio({Data(SoundIndex::JUMP, "jump")});
  EXPECT_FALSE(Recorder().IsActive(oldVoice));  // the old loop does not sound on forever
  EXPECT_FALSE(engine::GameObject::Find("P1_sound_2"));
  EXPECT_TRUE(engine::GameObject::Find("P1_sound_0"));
}

TEST_F(AudioHandleTest, SoundObjectsGoWithTheScene) {
  auto handle = Fighter("P1");
  handle->InitAudio(Bank());
  handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  // Although they have no parent, the sound objects belong to the fighter's scene, so unloading it
  // removes them and silences the running loop.
  engine().world().UnloadScene(handle->gameObject().sceneIndex());
  EXPECT_FALSE(engine::GameObject::Find("P1_sound_2"));
  EXPECT_TRUE(Recorder().AudibleVoices().empty());
}

}  // namespace
