#pragma once
// On an effect template with a sound: each spawn plays the source (unless the
// battle is muted) and returns itself to its pool once the longer of lifeTime
// and the clip has passed.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/pool/pool_listener.h"

namespace fighter {

class AutoPlayAudio : public engine::Component, public engine::PoolListener {
 public:
  engine::Ref<engine::AudioSource> source;  ///< the template sets it; the object's own source when left unset
  float lifeTime = 0.0f;

  /// The battle's mute decision, taken from the sound setting when the battle starts
  /// (the battle manager's isMute); effects played after it follow it.
  static void SetBattleMuted(bool muted);
  [[nodiscard]] static bool battleMuted();

  void OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) override;

 protected:
  void Awake() override;
};

}  // namespace fighter
