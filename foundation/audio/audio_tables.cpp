/*
 * Turns JSON into audio table records and builds the AudioManager from them. ReadList walks a
 * table and calls a reader per entry; the menu-sound, music and fighter-sound readers share
 * EntryFromJson, which resolves the index and then takes clip, volume and pitch. Bad data is
 * dropped or defaulted piece by piece, so an entry with an unknown index does not cost the rest of
 * its table.
 */
#include "foundation/audio/audio_tables.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/audio/audio_manager.h"

namespace fighter {
namespace {

using nlohmann::json;

// Accepts an index as a name or a number: with the menu-sound lookups, "CLICK" and 4 both give
// CLICK. A missing key, a number written 4.0 and a name or value without a member all end as
// nullopt, which the caller treats alike.
template <class Index, class ByName, class ByValue>
std::optional<Index> ReadIndex(const json& entry, const char* key, ByName byName, ByValue byValue) {
  const auto it = entry.find(key);
  if (it == entry.end()) return std::nullopt;
  if (it->is_string()) return byName(it->template get<std::string>());
  if (it->is_number_integer()) return byValue(it->template get<int>());
  return std::nullopt;
}

float ReadFloat(const json& entry, const char* key, float fallback) {
  const auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  // Integers pass too, so "volume": 1 reads as 1.0.
  if (it->is_number()) return it->get<float>();
  engine::Log::Warning(std::string("audio tables: \"") + key + "\" is not a number: " + it->dump());
  return fallback;
}

bool ReadBool(const json& entry, const char* key, bool fallback) {
  const auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  // Numbers do not count: "isLoop": 1 is logged and the fallback kept.
  if (it->is_boolean()) return it->get<bool>();
  engine::Log::Warning(std::string("audio tables: \"") + key + "\" is not true or false: " + it->dump());
  return fallback;
}

engine::audio::ClipRef ReadClip(const json& entry) {
  const auto it = entry.find("clip");
  if (it == entry.end() || !it->is_string()) {
    engine::Log::Warning("audio tables: entry without a clip: " + entry.dump());
    // A null clip does not remove the entry from its table; its Play then starts nothing.
    return nullptr;
  }
  return engine::audio::LoadClip(it->get<std::string>());
}

template <class Entry>
std::vector<Entry> ReadList(const json& root, const char* key, std::optional<Entry> (*read)(const json&)) {
  std::vector<Entry> out;
  const auto it = root.find(key);
  if (it == root.end() || !it->is_array()) {
    engine::Log::Warning(std::string("audio tables: no \"") + key + "\" list");
    return out;
  }
  for (const json& entry : *it) {
    // Table order survives, and it matters: AudioManager takes the first match, so the earlier of
    // two entries with the same index wins.
    if (auto value = read(entry)) out.push_back(std::move(*value));
  }
  return out;
}

// An entry of any audio table: its index (by name or value), clip, volume and pitch.
template <class Entry, class Index, class ByName, class ByValue>
std::optional<Entry> EntryFromJson(const json& entry, const char* indexKey, Index Entry::*indexField, ByName byName,
                                   ByValue byValue, const char* what) {
  // Anything but an object is dropped here without a log line.
  if (!entry.is_object()) return std::nullopt;
  const auto index = ReadIndex<Index>(entry, indexKey, byName, byValue);
  if (!index) {
    engine::Log::Warning(std::string("audio tables: ") + what + " with an unknown index left out: " + entry.dump());
    return std::nullopt;
  }
  Entry out;
  out.*indexField = *index;
  out.clip = ReadClip(entry);
  // The fallback is what the fresh record holds, so a missing volume gives 0.7 for a menu sound
  // and 1.0 for music.
  out.volume = ReadFloat(entry, "volume", out.volume);
  out.pitch = ReadFloat(entry, "pitch", out.pitch);
  return out;
}

std::optional<MenuSound> MenuSoundFromJson(const json& entry) {
  return EntryFromJson(entry, "soundIndex", &MenuSound::soundIndex, MenuSoundIndexFromName, MenuSoundIndexFromValue,
                       "menu sound");
}

std::optional<Music> MusicFromJson(const json& entry) {
  return EntryFromJson(entry, "musicIndex", &Music::musicIndex, MusicIndexFromName, MusicIndexFromValue, "music");
}

}  // namespace

std::optional<SoundData> SoundDataFromJson(const json& entry) {
  auto data = EntryFromJson(entry, "soundIndex", &SoundData::soundIndex, SoundIndexFromName, SoundIndexFromValue,
                            "fighter sound");
  // isLoop belongs to fighter sounds alone, so it is read after the shared part, and only when
  // that produced a record to write to.
  if (data) data->isLoop = ReadBool(entry, "isLoop", data->isLoop);
  return data;
}

std::vector<SoundData> SoundListFromJson(const json& list) {
  std::vector<SoundData> out;
  if (!list.is_array()) {
    engine::Log::Warning("audio tables: a sound list is not an array");
    return out;
  }
  for (const json& entry : list) {
    if (auto data = SoundDataFromJson(entry)) out.push_back(std::move(*data));
  }
  return out;
}

std::vector<SoundData> LoadSoundList(std::string_view path) {
  const auto root = engine::Resources::LoadJson(path);
  if (!root) {
    engine::Log::Warning("audio tables: no sound list at \"" + std::string(path) + "\"");
    return {};
  }
  return SoundListFromJson(*root);
}

AudioTables LoadAudioTables(std::string_view path) {
  AudioTables tables;
  const auto root = engine::Resources::LoadJson(path);
  if (!root || !root->is_object()) {
    engine::Log::Warning("audio tables: none at \"" + std::string(path) + "\"; menus stay silent");
    return tables;
  }
  // Each list is read by itself: without "musics" the sounds still load.
  tables.sounds = ReadList<MenuSound>(*root, "sounds", MenuSoundFromJson);
  tables.musics = ReadList<Music>(*root, "musics", MusicFromJson);
  return tables;
}

engine::Ref<AudioManager> BuildAudioManager(engine::Transform* parent, std::string_view tablesPath) {
  AudioTables tables = LoadAudioTables(tablesPath);
  auto object = engine::GameObject::Create("AudioManager", parent);
  auto manager = object->AddComponent<AudioManager>();
  // The tables must be filled before the manager attaches its sources, which happens once and
  // covers just the entries present then.
  manager->sounds = std::move(tables.sounds);
  manager->musics = std::move(tables.musics);
  return manager;
}

}  // namespace fighter
