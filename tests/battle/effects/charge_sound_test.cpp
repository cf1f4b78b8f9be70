// Charging KI in a real fight is heard once: the charging aura starts the
// start sound and the loop one time each, and hiding it fades the loop out
// once, however many parts of the fighter take part in showing the aura.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "tests/battle/manager/battle_manager_fixture.h"

namespace fighter {
namespace {

using engine::audio::VoiceEvent;

class ChargeSound : public testing::BattleManagerTest {};

TEST_F(ChargeSound, TheChargingAuraPlaysItsSoundsOnceAndFadesTheLoopOnce) {
  StartBattle({.player = 0, .npc = 1, .map = 0});
  RunFor(3.6);              // the opening
  npc().SetEnabled(false);  // a still opponent makes no sound of its own
  engine::audio::NullBackend* recorder = engine::audio::NullRecorder();
  ASSERT_NE(recorder, nullptr);
  recorder->ClearRecords();

  // Hold I for a second (from half KI: the charge starts, no transform), then let go.
  auto script = engine::ParseInputScript("1 press CHARGE\n31 release CHARGE\n");
  ASSERT_FALSE(script.error.has_value());
  for (engine::ScriptEvent& e : script.events) e.frame += engine::Time::frameCount();
  engine::InputService::Current().SetScript(std::move(script.events));
  RunFor(2.0);

  const auto count = [&](VoiceEvent event, const std::string& clip) {
    const auto records = recorder->Records(event);
    return std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.clip == clip; });
  };
  EXPECT_EQ(count(VoiceEvent::Play, "Audio/sound_ki_charge_start"), 1);
  EXPECT_EQ(count(VoiceEvent::Play, "Audio/sound_ki_charge_loop"), 1);
  EXPECT_EQ(count(VoiceEvent::Stop, "Audio/sound_ki_charge_loop"), 1) << "the loop fades out once, and ends";
}

}  // namespace
}  // namespace fighter
