#pragma once
// Save-block files: every registered block of a set goes into one file in
// the persistent data folder, as the JSON object {"_keys":[names],
// "_values":[block texts]} scrambled byte by byte with the device id.
// D + F is the current file, D + "_" + F the backup (the file as it was
// before the latest successful write).
//
// Writes go through the engine's atomic file: written to a temporary name
// and flushed, the current file becomes the backup, then the new file is
// renamed into place. The byte-level calls (SaveToFile, LoadFromFile and the
// mandatory forms) take and give any bytes; Save and Load are the ones that
// know the save-set format. Save keeps aside (a dated copy beside it) any copy
// that is not a save set readable with this device's id, and never rotates a
// damaged current file over the backup; Load falls back to the backup when
// the current file is missing or damaged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/framework/singleton.h"
#include "foundation/save/i_save_data.h"

namespace DEdoverozu {

class SaveGameManager : public fighter::Singleton<SaveGameManager> {
 public:
  static constexpr std::string_view MANDATORY_SAVE_NAME = "ykmpwxasqrpzzlblhaxbsjauacn";
  static constexpr std::string_view OPTIONAL_SAVE_NAME = "foqkubqiwriwdchdnxmhoxggw";

  SaveGameManager();
  ~SaveGameManager();
  SaveGameManager(const SaveGameManager&) = delete;
  SaveGameManager& operator=(const SaveGameManager&) = delete;

  // ---- registries (registering a name again replaces its owner in place)
  void RegisterMandatoryData(const std::string& name, fighter::ISaveData* data);
  void RegisterOptionalData(const std::string& name, fighter::ISaveData* data);
  /// Drops `data` from both sets (an owner's destructor calls it).
  void Unregister(const fighter::ISaveData* data);
  [[nodiscard]] std::vector<std::string> MandatoryNames() const;

  // ---- sets
  /// Writes each requested set that has blocks, mandatory first; failures are logged.
  void Save(bool mandatory, bool optional);
  /// True when the latest write of a set failed (its changes are not on disk).
  [[nodiscard]] bool LastSaveFailed() const { return lastSaveFailed; }
  /// Reads each requested set and hands every registered block its text ("" when none).
  /// A block whose SetData fails is logged; the other blocks still load.
  void Load(bool mandatory, bool optional);

  // ---- files (`data` holds raw bytes)
  /// Scrambles `data` in place and writes it as D + fileName, the old file becoming
  /// D + "_" + fileName when `hasBackup`; true on success (failures logged).
  bool SaveToFile(std::string_view fileName, std::string& data, bool hasBackup);
  /// The unscrambled bytes of D + fileName, else of its backup; false when neither can be read.
  /// `hasBackup` has no effect.
  bool LoadFromFile(std::string_view fileName, std::string& data, bool hasBackup);
  bool SaveToMandatoryFile(std::string& data);
  bool LoadMandatoryFile(std::string& data);
  /// Deletes the file and its backup where present; true unless a removal failed.
  bool DeleteSave(std::string_view fileName);
  /// Deletes both set files with their backups and clears both registries.
  void DeleteAll();

  // ---- text codecs
  /// Base64 of the scrambled UTF-8 bytes of `data`.
  [[nodiscard]] std::string StringToEncryptBase64(std::string_view data);
  /// The reverse; logs the error and returns "" for text that is not Base64.
  [[nodiscard]] std::string EncryptBase64ToString(std::string_view data);

  /// False before the singleton is made and after it is gone (process exit).
  [[nodiscard]] static bool IsAlive() { return alive; }

 private:
  using Registry = std::vector<std::pair<std::string, fighter::ISaveData*>>;
  static void Register(Registry& registry, const std::string& name, fighter::ISaveData* data);
  void SaveSet(std::string_view fileName, const Registry& registry);
  void LoadSet(std::string_view fileName, const Registry& registry);
  /// Scrambles with the device key; false (logged) when there is no key.
  static bool SimpleEncrypt(std::string& bytes);
  /// The unscrambled bytes of `path`; none with an empty `error` when it is absent.
  static std::optional<std::string> ReadUnscrambled(const std::filesystem::path& path, std::string& error);
  /// True when `path` exists but holds no save set readable with this device's id (`error` says why).
  static bool IsUnreadableSaveSet(const std::filesystem::path& path, std::string& error);

  Registry mMandatory;
  Registry mOptional;
  bool lastSaveFailed = false;
  static inline bool alive = false;
};

}  // namespace DEdoverozu
