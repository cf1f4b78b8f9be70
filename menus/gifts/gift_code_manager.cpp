/*
 * Checks a typed code locally, asks the server about it and pays out the gift the reply describes.
 * SendGiftCode refuses what it can without a request, then sends one and hands the reply to
 * OnReply, which sorts out the failures, has ReadGift parse the body and calls Redeem only for a
 * gift this device may take. The list of used codes ties both ends together: Redeem appends to it,
 * SendGiftCode searches it, and GetData and SetData carry it through the save.
 */
#include "menus/gifts/gift_code_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/web_request.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/saturating_int.h"
#include "foundation/save/save_game_manager.h"

namespace fighter {
namespace {

constexpr const char* kTag = "[GiftCode] ";
constexpr const char* kDefaultUrl = "https://gift.zarvo.example/giftcode/";
constexpr int kDefaultTimeoutSeconds = 10;

// ASCII only: the cast keeps a negative char out of std::isalnum, where it would be undefined, and
// the 0x80 bound shuts out letters a locale might add. An empty text passes, so the caller tests
// the length as well.
bool LettersAndDigitsOnly(std::string_view code) {
  return std::all_of(code.begin(), code.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && std::isalnum(byte) != 0;
  });
}

// The reply is the operator's data: it is never logged in full, only described.
std::string Describe(int status, const std::string& body) {
  return "reply " + std::to_string(status) + ", " + std::to_string(body.size()) + " bytes";
}

}  // namespace

std::string ToString(GiftCodeManager::eReturnCode code) {
  using R = GiftCodeManager::eReturnCode;
  switch (code) {
    case R::None:
      return "None";
    case R::Invalid_GiftCode:
      return "Invalid_GiftCode";
    case R::NoInternetConnection:
      return "NoInternetConnection";
    case R::InternalError:
      return "InternalError";
    case R::UsedGiftCode:
      return "UsedGiftCode";
    case R::WrongUDID:
      return "WrongUDID";
    case R::NUM:
      return "NUM";
  }
  // Reached only by a value outside the enumerators, which is shown as its number: 9 gives "9".
  return std::to_string(static_cast<int>(code));
}

std::string GiftCodeManager::sUrl() { return engine::AppSettings::GetString("gift_code", "base_url", kDefaultUrl); }

// An identifier shorter than six characters comes back whole.
std::string GiftCodeManager::GetShortUDID() { return engine::Device::UniqueId().substr(0, kShortIdLength); }

void GiftCodeManager::SendGiftCode(const std::string& giftcode, Answer answer) {
  // Holds the answer by reference, so it serves only the replies made before this call returns;
  // the request's callback takes its own copy.
  const auto reply = [&answer](eReturnCode code) {
    if (answer) answer(code);
  };
  if (engine::WebClient::Reachability() == engine::NetworkReachability::NotReachable) {
    reply(eReturnCode::NoInternetConnection);
    return;
  }
  if (giftcode.size() != kCodeLength || !LettersAndDigitsOnly(giftcode)) {
    reply(eReturnCode::Invalid_GiftCode);
    return;
  }
  // The comparison is exact, so the same letters in another case count as a different code.
  const auto& used = mSaveData.UsedGiftCode;
  if (std::find(used.begin(), used.end(), giftcode) != used.end()) {
    reply(eReturnCode::UsedGiftCode);
    return;
  }
  // Tested last, so a malformed or already used code gets its own answer even while another one is
  // being checked.
  if (inFlight_) {
    engine::Log::Warning(std::string(kTag) + "a code is already being checked; this one is not sent");
    reply(eReturnCode::InternalError);
    return;
  }
  inFlight_ = true;
  engine::WebRequestOptions options;
  // The code is appended without escaping, which relies on the letters-and-digits check above.
  options.url = sUrl() + giftcode;
  options.timeoutSeconds = engine::AppSettings::GetInt("gift_code", "timeout_seconds", kDefaultTimeoutSeconds);
  options.maxResponseBytes = 64u << 10;  // a gift is a few fields
  auto self = this->self<GiftCodeManager>();
  engine::WebRequest::Send(std::move(options), [self, giftcode, answer](const engine::WebResult& result) {
    GiftCodeManager* manager = self.get();
    if (manager == nullptr) return;  // the scene went away with the dialog
    // Cleared before OnReply, so that an answer callback which sends another code is not refused
    // as a second request.
    manager->inFlight_ = false;
    manager->OnReply(giftcode, result.status, result.IsTransportError(), result.errorText, result.body, answer);
  });
}

void GiftCodeManager::OnReply(const std::string& giftcode, int status, bool transportError,
                              const std::string& errorText, const std::string& body, const Answer& answer) {
  const auto reply = [&answer](eReturnCode code) {
    if (answer) answer(code);
  };
  // Tested before the status, which is only judged once an HTTP reply has come.
  if (transportError) {
    engine::Log::Error(std::string(kTag) + "request failed: " + errorText);
    reply(eReturnCode::InternalError);
    return;
  }
  if (status < 200 || status >= 300) {
    engine::Log::Warning(std::string(kTag) + Describe(status, body) + "; not a gift");
    // For example 404 answers Invalid_GiftCode, while 503 or 302 answers InternalError.
    reply(status >= 400 && status < 500 ? eReturnCode::Invalid_GiftCode : eReturnCode::InternalError);
    return;
  }
  const auto gift = ReadGift(body);
  if (!gift) {
    engine::Log::Warning(std::string(kTag) + Describe(status, body) + "; not a gift object");
    reply(eReturnCode::Invalid_GiftCode);
    return;
  }
  // An empty or missing UDID leaves the gift open to any device; otherwise it must equal the short
  // id exactly.
  if (!gift->UDID.empty() && gift->UDID != GetShortUDID()) {
    reply(eReturnCode::WrongUDID);
    return;
  }
  // Paid before the answer runs, so the callback already sees the new diamonds and fighters.
  Redeem(giftcode, *gift);
  reply(eReturnCode::None);
}

// One field of the wrong type rejects the whole reply, so a gift is not paid in part. {"Diamond":
// 50} reads as 50 diamonds with no fighters and no device limit, {"Diamond": "50"} gives none, and
// unknown fields are ignored.
std::optional<GiftCodeManager::GiftCodeReward> GiftCodeManager::ReadGift(std::string_view body) {
  const auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a body that cannot be parsed yields a discarded value, which is not an
  // object either.
  if (!json.is_object()) return std::nullopt;
  GiftCodeReward gift;
  bool anyField = false;
  if (const auto it = json.find("UDID"); it != json.end()) {
    if (!it->is_string()) return std::nullopt;
    gift.UDID = it->get<std::string>();
    anyField = true;
  }
  if (const auto it = json.find("Diamond"); it != json.end()) {
    // A number written with a fraction, even 5.0, is not an integer here and is refused.
    if (!it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    // Checked before narrowing to int: 3000000000 is refused rather than wrapped.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    gift.Diamond = static_cast<int>(value);
    anyField = true;
  }
  if (const auto it = json.find("Fighter"); it != json.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const auto& name : *it) {
      if (!name.is_string()) return std::nullopt;
      gift.Fighter.push_back(name.get<std::string>());
    }
    anyField = true;
  }
  // An object with none of the three fields, such as {}, is not a gift; without this it would use
  // up the code for nothing.
  if (!anyField) return std::nullopt;
  return gift;
}

void GiftCodeManager::Redeem(const std::string& giftcode, const GiftCodeReward& gift) {
  // Everything changes in memory first, then the code and the payment are written
  // back to back, so no save lies between paying and remembering the code.
  DataManager& data = DataManager::I();
  if (gift.Diamond > 0) data.saveData.set_diamond(SaturatingAdd(data.saveData.diamond(), gift.Diamond));
  for (const auto& name : gift.Fighter) data.saveData.UnlockNewCharacter(name);
  // From here on SendGiftCode answers UsedGiftCode for this code without a request.
  mSaveData.UsedGiftCode.push_back(giftcode);
  DEdoverozu::SaveGameManager::I().Save(true, true);
  data.SaveGameData();
}

// ---- the save block ----------------------------------------------------------------

nlohmann::ordered_json GiftCodeManager::GetData() const {
  nlohmann::ordered_json data;
  data["UsedGiftCode"] = mSaveData.UsedGiftCode;
  return data;
}

void GiftCodeManager::SetData(const std::string& data) {
  // Emptied first, so loading replaces the list instead of adding to it, and an empty or damaged
  // block leaves no codes from an earlier load.
  mSaveData = SaveData{};
  if (data.empty()) return;
  const auto json = nlohmann::json::parse(data);  // throws on a damaged block: the loader logs it
  if (const auto it = json.find("UsedGiftCode"); it != json.end() && it->is_array()) {
    for (const auto& code : *it) {
      // Entries that are not strings are skipped and the rest are kept.
      if (code.is_string()) mSaveData.UsedGiftCode.push_back(code.get<std::string>());
    }
  }
}

void GiftCodeManager::RegisterSaveData() {
  DEdoverozu::SaveGameManager::I().RegisterMandatoryData(std::string(kBlockName), this);
}

}  // namespace fighter
