#pragma once
// The audio tables as data: the menu-sound and music tables of the
// AudioManager (data/Audio/audio_tables.json) and fighter sound lists.
//
// An entry is an object: {"soundIndex" | "musicIndex": name or number,
// "clip": "Audio/x", "volume": n, "pitch": n, "isLoop": bool (fighter sounds)}.
// Missing members take the record's defaults; an entry with an unknown index
// is left out and logged; a clip that does not load leaves the entry silent.

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "foundation/audio/menu_sound.h"
#include "foundation/audio/music.h"
#include "foundation/audio/sound_data.h"

namespace engine {
class Transform;
}

namespace fighter {

class AudioManager;

struct AudioTables {
  std::vector<MenuSound> sounds;
  std::vector<Music> musics;
};

[[nodiscard]] std::optional<SoundData> SoundDataFromJson(const nlohmann::json& entry);
/// Every usable entry of a JSON array, in order; anything else gives an empty list (logged).
[[nodiscard]] std::vector<SoundData> SoundListFromJson(const nlohmann::json& list);
/// A sound list stored as data/<path>.json; empty when missing or unreadable (logged).
[[nodiscard]] std::vector<SoundData> LoadSoundList(std::string_view path);

/// The AudioManager's tables from data/<path>.json; empty tables when missing (logged).
[[nodiscard]] AudioTables LoadAudioTables(std::string_view path = "Audio/audio_tables");

/// The scene object the editor held: "AudioManager" with its tables filled from data.
engine::Ref<AudioManager> BuildAudioManager(engine::Transform* parent = nullptr,
                                            std::string_view tablesPath = "Audio/audio_tables");

}  // namespace fighter
