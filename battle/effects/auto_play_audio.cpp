/*
 * Plays a spawned effect's sound and schedules its return to the pool in the same call. The mute
 * flag is one static shared by every instance.
 */
#include "battle/effects/auto_play_audio.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"

namespace fighter {
namespace {
bool isMute = false;
}  // namespace

void AutoPlayAudio::SetBattleMuted(bool muted) { isMute = muted; }
bool AutoPlayAudio::battleMuted() { return isMute; }

void AutoPlayAudio::Awake() {
  if (!source) source = gameObject().GetComponent<engine::AudioSource>();
}

void AutoPlayAudio::OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) {
  float clipLength = 0.0f;
  if (engine::AudioSource* audio = source.get()) {
    if (audio->clip()) clipLength = audio->clip()->Length();
    if (!isMute) audio->Play();
  }
  // With lifeTime 0.5 and a 1.2 second clip the spawn lasts 1.2 seconds, even when muted.
  pool.Despawn(spawn, std::max(lifeTime, clipLength));
}

}  // namespace fighter
