#pragma once
// Gift codes: an 8-character code handed out by the game's operator is sent
// to the gift endpoint, whose reply pays diamonds and unlocks fighters once
// per device. The used codes live in the save block "gift_code"
// ({"UsedGiftCode": [codes as typed]}).
//
//   GiftCodeManager::I().SendGiftCode(code, [](GiftCodeManager::eReturnCode r) { ... });
//
// Checks, in order, each answered without a request:
//   the device is offline                       NoInternetConnection
//   not 8 characters, or not letters and digits Invalid_GiftCode (so a code never changes the URL)
//   already in UsedGiftCode                     UsedGiftCode
// Then one GET of `settings gift_code.base_url` + code (time-out: gift_code.timeout_seconds),
// answered on a later frame:
//   no HTTP reply (network error, time-out)     InternalError
//   a 4xx status                                Invalid_GiftCode
//   any other status outside 2xx                InternalError
//   not a JSON object with "UDID", "Diamond" or "Fighter" of the right type
//                                               Invalid_GiftCode
//   "UDID" set and not this device's short id   WrongUDID
//   otherwise                                   None: the diamonds (a negative amount pays
//                                               nothing) and fighters are added and the code
//                                               is remembered, then both saves run together
// Only None changes anything; after every other answer the code may be tried again.
// One request runs at a time: a send while one is in flight is answered InternalError.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/framework/singleton_mono.h"
#include "foundation/save/i_save_data.h"

namespace fighter {

class GiftCodeManager : public SingletonMono<GiftCodeManager>, public ISaveData {
 public:
  static constexpr std::string_view kBlockName = "gift_code";
  static constexpr std::size_t kCodeLength = 8;
  static constexpr std::size_t kShortIdLength = 6;

  enum class eReturnCode : int {
    None = -1,
    Invalid_GiftCode = 0,
    NoInternetConnection = 1,
    InternalError = 2,
    UsedGiftCode = 3,
    WrongUDID = 4,
    NUM = 5,
  };
  using Answer = std::function<void(eReturnCode)>;

  struct SaveData {
    std::vector<std::string> UsedGiftCode;
  };

  /// What a gift reply holds; missing fields keep these defaults.
  struct GiftCodeReward {
    std::string UDID;
    int Diamond = 0;
    std::vector<std::string> Fighter;
  };

  /// The base address the code is appended to (setting "gift_code.base_url").
  [[nodiscard]] static std::string sUrl();

  /// Checks and redeems `giftcode`; `answer` runs once, at once for the checks that need no
  /// request, else on the frame the reply is handled. Nothing runs if the manager is gone by then.
  void SendGiftCode(const std::string& giftcode, Answer answer);
  /// The first 6 characters of the device's unique identifier.
  [[nodiscard]] static std::string GetShortUDID();
  [[nodiscard]] bool requestInFlight() const { return inFlight_; }
  [[nodiscard]] const SaveData& saveData() const { return mSaveData; }

  /// The reply body read as a gift; none when it is not a gift object.
  [[nodiscard]] static std::optional<GiftCodeReward> ReadGift(std::string_view body);

  // ---- the save block
  [[nodiscard]] nlohmann::ordered_json GetData() const override;
  void SetData(const std::string& data) override;
  void RegisterSaveData() override;

 private:
  void OnReply(const std::string& giftcode, int status, bool transportError, const std::string& errorText,
               const std::string& body, const Answer& answer);
  void Redeem(const std::string& giftcode, const GiftCodeReward& gift);

  SaveData mSaveData;
  bool inFlight_ = false;
};

/// The member's name ("UsedGiftCode"), as the player reads it.
[[nodiscard]] std::string ToString(GiftCodeManager::eReturnCode code);

}  // namespace fighter
