#pragma once
// The owner of one named save block (gift codes, the seasonal gift). The
// block lives in a save-block file written by DEdoverozu::SaveGameManager.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace fighter {

class ISaveData {
 public:
  ISaveData() = default;
  ISaveData(const ISaveData&) = delete;
  ISaveData& operator=(const ISaveData&) = delete;
  /// An owner that goes away leaves the registries, so no save touches a dead block.
  virtual ~ISaveData();

  /// The block's state; its compact JSON text is what the file keeps.
  [[nodiscard]] virtual nlohmann::ordered_json GetData() const = 0;
  /// Takes the block's text back (empty when there is none). May throw on text it cannot use.
  virtual void SetData(const std::string& data) = 0;
  /// Registers this owner with SaveGameManager under its block name.
  virtual void RegisterSaveData() = 0;
};

}  // namespace fighter
