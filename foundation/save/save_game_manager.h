#pragma once
// Save-block files: every registered block of a set goes into one file in
// the persistent data folder, as the JSON object {"_keys":[names],
// "_values":[block texts]} scrambled byte by byte with the device id.
// D + F is the current file, D + "_" + F the backup (the file as it was
// before the latest successful write).
//
// Writes never leave neither copy: the new file is written to a temporary
// name and flushed, the current file (when sound) becomes the backup, then
// the temporary file is renamed into place. A current file that is missing
// or damaged falls back to the backup and is never rotated over it.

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
  /// Reads each requested set and hands every registered block its text ("" when none).
  /// A block whose SetData fails is logged; the other blocks still load.
  void Load(bool mandatory, bool optional);

  // ---- files (`data` holds raw bytes)
  /// Scrambles `data` in place and writes it as D + fileName; true on success (failures logged).
  bool SaveToFile(std::string_view fileName, std::string& data, bool hasBackup);
  /// The unscrambled bytes of D + fileName when it holds a sound save set, else of its backup.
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

  Registry mMandatory;
  Registry mOptional;
  static inline bool alive = false;
};

}  // namespace DEdoverozu
