/*
 * Keeps two registries of named save blocks and moves each registry to and from its own scrambled
 * file. Saving asks the blocks for their JSON, packs names and texts into one object, inspects the
 * copies on disk, then scrambles and writes the result. Loading tries the current file, then the
 * backup, and hands each block its text, so owners have to register before Load to receive
 * anything. The registries hold bare pointers, which is why an owner's destructor has to
 * unregister it.
 */
#include "foundation/save/save_game_manager.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/device.h"
#include "foundation/save/json_error_text.h"
#include "foundation/save/save_codec.h"

namespace DEdoverozu {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using SaveSetEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;

constexpr auto kReplaceInvalid = Json::error_handler_t::replace;

void LogError(const std::string& message) { engine::Log::Error("[SaveGameManager] " + message); }
void LogWarning(const std::string& message) { engine::Log::Warning("[SaveGameManager] " + message); }

// File names come from code, but a name that could leave the data folder is refused anyway.
bool IsPlainFileName(std::string_view name) {
  // The length 3 is given so that the NUL is part of the searched set; a plain literal would end
  // before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<fs::path> FolderFor(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) {
    LogError("refused save file name \"" + std::string(fileName) + "\"");
    return std::nullopt;
  }
  const fs::path& folder = engine::Application::persistentDataPath();
  if (folder.empty()) {
    LogError("no persistent data folder");
    return std::nullopt;
  }
  return folder;
}

fs::path Current(const fs::path& folder, std::string_view name) { return folder / std::string(name); }
fs::path Backup(const fs::path& folder, std::string_view name) {
  std::string backup = "_";
  backup += name;
  return folder / backup;
}

// The dictionary of a set file, or none when the text is not one we wrote:
// every block text must itself be JSON, so a torn or garbled file is caught.
std::optional<SaveSetEntries> ParseSaveSet(std::string_view text, std::string& error) {
  Json dictionary;
  try {
    dictionary = Json::parse(text);
  } catch (const Json::exception& e) {
    error = fighter::JsonErrorWithoutText(e);
    return std::nullopt;
  }
  if (!dictionary.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  // A missing list counts as an empty one, so {} is a valid set with no entries. keys and values
  // refer into dictionary or to empty, so both must outlive the loop.
  const Json empty = Json::array();
  const Json& keys = dictionary.contains("_keys") ? dictionary["_keys"] : empty;
  const Json& values = dictionary.contains("_values") ? dictionary["_values"] : empty;
  if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) {
    error = "\"_keys\" and \"_values\" are not two lists of one length";
    return std::nullopt;
  }
  SaveSetEntries entries;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].is_string() || !(values[i].is_string() || values[i].is_null())) {
      error = "entry " + std::to_string(i) + " is not a name and a text";
      return std::nullopt;
    }
    // A null text keeps its name in the set; LoadSet later gives such a block an empty string.
    if (values[i].is_null()) {
      entries.emplace_back(keys[i].get<std::string>(), std::nullopt);
      continue;
    }
    std::string block = values[i].get<std::string>();
    // One block that is not JSON rejects the whole set, which lets LoadSet turn to the backup
    // instead of mixing two states. An empty string is not JSON either.
    if (!Json::accept(block)) {
      error = "block \"" + keys[i].get<std::string>() + "\" is not JSON";
      return std::nullopt;
    }
    entries.emplace_back(keys[i].get<std::string>(), std::move(block));
  }
  return entries;
}

void KeepUnreadableAside(const fs::path& path, const std::string& why) {
  const auto aside = engine::KeepAside(path);
  LogWarning(path.filename().string() + " is not a readable save set (" + why + ")" +
             (aside ? "; kept as " + aside->filename().string() : std::string()));
}

}  // namespace

SaveGameManager::SaveGameManager() { alive = true; }
SaveGameManager::~SaveGameManager() { alive = false; }

// Null is refused here, so SaveSet and LoadSet can call through the stored pointers without a
// test. A known name keeps its place, and with it the order in the file and in Load.
void SaveGameManager::Register(Registry& registry, const std::string& name, fighter::ISaveData* data) {
  if (data == nullptr) {
    LogError("no owner given for save block \"" + name + "\"");
    return;
  }
  auto it = std::find_if(registry.begin(), registry.end(), [&](const auto& entry) { return entry.first == name; });
  if (it != registry.end()) {
    it->second = data;
  } else {
    registry.emplace_back(name, data);
  }
}

void SaveGameManager::RegisterMandatoryData(const std::string& name, fighter::ISaveData* data) {
  Register(mMandatory, name, data);
}

void SaveGameManager::RegisterOptionalData(const std::string& name, fighter::ISaveData* data) {
  Register(mOptional, name, data);
}

void SaveGameManager::Unregister(const fighter::ISaveData* data) {
  for (Registry* registry : {&mMandatory, &mOptional}) {
    // Matches by pointer, not by name, so an owner registered under several names loses all of
    // them.
    std::erase_if(*registry, [data](const auto& entry) { return entry.second == data; });
  }
}

std::vector<std::string> SaveGameManager::MandatoryNames() const {
  std::vector<std::string> names;
  for (const auto& entry : mMandatory) names.push_back(entry.first);
  return names;
}

// XOR with the same key both scrambles and restores, so reading and writing share this call.
bool SaveGameManager::SimpleEncrypt(std::string& bytes) {
  if (fighter::savecodec::Scramble(bytes, engine::Device::UniqueId())) return true;
  LogError("the device id is empty; save files are not written or read");
  return false;
}

void SaveGameManager::Save(bool mandatory, bool optional) {
  if (mandatory) SaveSet(MANDATORY_SAVE_NAME, mMandatory);
  if (optional) SaveSet(OPTIONAL_SAVE_NAME, mOptional);
}

void SaveGameManager::SaveSet(std::string_view fileName, const Registry& registry) {
  // With no blocks, the file on disk stays as it is instead of being replaced by an empty set.
  if (registry.empty()) return;
  std::string bytes;
  // The full text is built in memory before the set file is touched, so a GetData that throws
  // leaves that file unchanged. Each block's JSON goes in as a string: block "gift" with {"a":1}
  // becomes {"_keys":["gift"],"_values":["{\"a\":1}"]}.
  try {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [name, block] : registry) {
      keys.push_back(name);
      values.push_back(block->GetData().dump(-1, ' ', false, kReplaceInvalid));
    }
    Json dictionary = Json::object();
    dictionary["_keys"] = std::move(keys);
    dictionary["_values"] = std::move(values);
    bytes = dictionary.dump(-1, ' ', false, kReplaceInvalid);
  } catch (const std::exception& e) {
    LogError("cannot build save set " + std::string(fileName) + ": " + e.what());
    lastSaveFailed = true;
    return;
  }
  const auto folder = FolderFor(fileName);
  if (!folder) {
    lastSaveFailed = true;
    return;
  }
  // A copy that is not a save set we can read (damaged, or scrambled with another device id)
  // is kept aside before this write replaces it; a damaged current file is never rotated
  // over the backup, and the backup is only looked at when the rotation will replace it.
  const fs::path current = Current(*folder, fileName);
  const fs::path backup = Backup(*folder, fileName);
  bool rotate = true;
  std::string error;
  std::error_code ec;
  // When this check is false, error is still empty, as the check of the backup needs: an empty
  // error is how an absent file is told from a failed read.
  if (IsUnreadableSaveSet(current, error)) {
    KeepUnreadableAside(current, error);
    rotate = false;
  } else if (fs::exists(current, ec) && IsUnreadableSaveSet(backup, error)) {
    KeepUnreadableAside(backup, error);
  }
  lastSaveFailed = !SaveToFile(fileName, bytes, rotate);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
  if (mandatory) LoadSet(MANDATORY_SAVE_NAME, mMandatory);
  if (optional) LoadSet(OPTIONAL_SAVE_NAME, mOptional);
}

void SaveGameManager::LoadSet(std::string_view fileName, const Registry& registry) {
  SaveSetEntries entries;
  // The current file when it holds a sound save set, else the backup.
  if (const auto folder = FolderFor(fileName)) {
    // An absent file is skipped silently; one that fails to read or parse is logged and the next
    // is tried. If neither is usable, entries stays empty and the blocks get an empty text.
    for (const fs::path& path : {Current(*folder, fileName), Backup(*folder, fileName)}) {
      std::string error;
      const auto plain = ReadUnscrambled(path, error);
      if (!plain && error.empty()) continue;
      if (plain) {
        if (auto parsed = ParseSaveSet(*plain, error)) {
          entries = std::move(*parsed);
          break;
        }
      }
      LogError(path.filename().string() + " is damaged (" + error + ")");
    }
  }
  const Registry owners = registry;  // a block's SetData may register or drop others
  for (const auto& owner : owners) {
    // Plain names, not structured bindings: the lambdas below capture them.
    const std::string& name = owner.first;
    fighter::ISaveData* const block = owner.second;
    const Registry& live = &registry == &mMandatory ? mMandatory : mOptional;
    // An earlier SetData may have unregistered and destroyed this block, so its pointer is only
    // compared, not followed, until it is found in the live registry.
    const bool stillRegistered =
        std::any_of(live.begin(), live.end(), [&](const auto& e) { return e.second == block; });
    if (!stillRegistered) continue;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == name; });
    const std::string text = found != entries.end() && found->second ? *found->second : std::string();
    // One failing block must not stop the rest, so everything thrown is caught. The JSON type is
    // caught first because it derives from std::exception and its own message can quote saved
    // text.
    try {
      block->SetData(text);
    } catch (const Json::exception& e) {
      LogError("save block \"" + name + "\" could not take its data: " + fighter::JsonErrorWithoutText(e));
    } catch (const std::exception& e) {
      LogError("save block \"" + name + "\" could not take its data: " + e.what());
    } catch (...) {
      LogError("save block \"" + name + "\" could not take its data");
    }
  }
}

// Has three outcomes: the bytes; none with error set when reading or unscrambling failed; none
// with error left alone when the file is absent. Callers must pass in an empty error to tell the
// last two apart.
std::optional<std::string> SaveGameManager::ReadUnscrambled(const fs::path& path, std::string& error) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  auto bytes = engine::ReadWholeFile(path);
  if (!bytes) {
    error = "cannot read it";
    return std::nullopt;
  }
  if (!SimpleEncrypt(*bytes)) {
    error = "no device id";
    return std::nullopt;
  }
  return bytes;
}

bool SaveGameManager::IsUnreadableSaveSet(const fs::path& path, std::string& error) {
  const auto plain = ReadUnscrambled(path, error);
  if (!plain) return !error.empty();  // absent is not unreadable
  return !ParseSaveSet(*plain, error);
}

// data is scrambled in place, so once a write is tried, successful or not, the caller's string
// holds the scrambled bytes. Without a folder or a device id it is left unchanged.
bool SaveGameManager::SaveToFile(std::string_view fileName, std::string& data, bool hasBackup) {
  const auto folder = FolderFor(fileName);
  if (!folder || !SimpleEncrypt(data)) return false;
  const auto written =
      engine::WriteFileAtomically(Current(*folder, fileName), data, hasBackup ? Backup(*folder, fileName) : fs::path());
  if (!written) LogError(written.error);
  return written.ok();
}

// Unlike LoadSet, this does not parse the bytes, so the backup is used only when the current file
// is absent or cannot be read. data changes only on success.
bool SaveGameManager::LoadFromFile(std::string_view fileName, std::string& data, bool /*hasBackup*/) {
  const auto folder = FolderFor(fileName);
  if (!folder) return false;
  for (const fs::path& path : {Current(*folder, fileName), Backup(*folder, fileName)}) {
    std::string error;
    auto bytes = ReadUnscrambled(path, error);
    if (bytes) {
      data = std::move(*bytes);
      return true;
    }
    if (!error.empty()) LogError(path.filename().string() + ": " + error);
  }
  return false;
}

bool SaveGameManager::SaveToMandatoryFile(std::string& data) { return SaveToFile(MANDATORY_SAVE_NAME, data, true); }

bool SaveGameManager::LoadMandatoryFile(std::string& data) { return LoadFromFile(MANDATORY_SAVE_NAME, data, true); }

bool SaveGameManager::DeleteSave(std::string_view fileName) {
  const auto folder = FolderFor(fileName);
  if (!folder) return false;
  bool ok = true;
  for (fs::path path : {Current(*folder, fileName), Backup(*folder, fileName)}) {
    std::error_code ec;
    // Removing an absent file sets no error, so ok stays true for it.
    fs::remove(path, ec);
    if (ec) {
      LogError("cannot delete " + path.filename().string() + ": " + ec.message());
      ok = false;
    }
    // Also drops a leftover temporary file beside each copy; a failure here does not change the
    // result.
    path += ".tmp";
    fs::remove(path, ec);
  }
  return ok;
}

// With the registries cleared, a later Save writes nothing until owners register again.
void SaveGameManager::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  mMandatory.clear();
  mOptional.clear();
}

// Works on a copy because the scramble changes its argument. An empty result means either empty
// data or no device id, and the second is logged.
std::string SaveGameManager::StringToEncryptBase64(std::string_view data) {
  std::string bytes(data);
  if (!SimpleEncrypt(bytes)) return {};
  return fighter::savecodec::Base64Encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view data) {
  std::string error;
  auto bytes = fighter::savecodec::Base64Decode(data, error);
  if (!bytes) {
    LogError(error);
    return {};
  }
  if (!SimpleEncrypt(*bytes)) return {};
  return *bytes;
}

}  // namespace DEdoverozu
