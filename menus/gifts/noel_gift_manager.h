#pragma once
// The seasonal gift: the fighter "Boss15", free to every player one day after
// the game first ran on the device. The save block "noel_gift" keeps the
// moment it can be claimed ({"ClaimedDay": ISO 8601 UTC text}); it is set on
// the first load that lacks it and never moves after that, except when the
// stored text cannot be read: then the wait starts again from the time of reading.

#include <string>
#include <string_view>

#include "foundation/framework/singleton.h"
#include "foundation/save/i_save_data.h"

namespace fighter {

class NoelGiftManager : public Singleton<NoelGiftManager>, public ISaveData {
 public:
  static constexpr std::string_view sNoelGiftFighter = "Boss15";
  static constexpr std::string_view kBlockName = "noel_gift";
  static constexpr int kWaitDays = 1;

  struct SaveData {
    std::string ClaimedDay;
  };

  /// Saves the blocks, so a freshly set claim moment is stored at once (the menu calls it after loading).
  void Init();
  /// Whether "Boss15" is unlocked.
  [[nodiscard]] bool IsClaimedGift() const;
  /// Seconds from now (UTC) to the claim moment; negative once it has passed.
  [[nodiscard]] double GetRemainTime();
  [[nodiscard]] const SaveData& saveData() const { return mSaveData; }

  // ---- the save block
  [[nodiscard]] nlohmann::ordered_json GetData() const override;
  void SetData(const std::string& data) override;
  void RegisterSaveData() override;

 private:
  /// The text of UTC now plus the wait.
  [[nodiscard]] static std::string ClaimMomentFromNow();

  SaveData mSaveData;
};

}  // namespace fighter
