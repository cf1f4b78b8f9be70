/*
 * Turns a GameSaveData into one JSON object and back. Writing assigns the members one after
 * another, and since ordered_json keeps insertion order, that sequence is their order in the text.
 * Reading walks the object's members, looks each name up in a table built once, and calls the
 * reader stored there; a reader reports success by its return value and can add the paths of
 * nested bad items to a shared list. A new saved member therefore needs both an assignment in the
 * writer and a row in the table under the same name.
 */
#include "foundation/save/game_save_json.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/time/date_time_format.h"

namespace fighter {
namespace {

using Json = nlohmann::ordered_json;

// Accepts a JSON number of any kind as long as it is whole and in int range: 3 and 3.0 both give
// 3, while 3.5 and 2147483648 give none. The unsigned test has to come first, because
// is_number_integer is also true for unsigned values, and reading 18446744073709551615 as int64
// would turn it into -1.
std::optional<int> AsInt(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(INT_MAX) ? std::optional(static_cast<int>(v)) : std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    return v >= INT_MIN && v <= INT_MAX ? std::optional(static_cast<int>(v)) : std::nullopt;
  }
  if (value.is_number_float()) {
    const double v = value.get<double>();
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined.
    if (std::isfinite(v) && v == std::floor(v) && v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  }
  return std::nullopt;
}

// The whole text must be one decimal int: "12" and "-3" pass, while "12x", "+3" and " 3" give
// none. from_chars stops at the first character it cannot use, so end has to reach the end of the
// text.
std::optional<int> AsIntKey(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

using MemberReader = std::function<bool(const Json&, GameSaveData&, std::vector<std::string>&)>;

// field is captured by value because the returned function outlives this call inside the table. A
// failed conversion leaves the member as it was and returns false, which makes ReadGameSaveData
// report the name.
MemberReader Int(int GameSaveData::*field) {
  return [field](const Json& v, GameSaveData& d, std::vector<std::string>&) {
    auto i = AsInt(v);
    if (i) d.*field = *i;
    return i.has_value();
  };
}

MemberReader Bool(bool GameSaveData::*field) {
  return [field](const Json& v, GameSaveData& d, std::vector<std::string>&) {
    if (v.is_boolean()) d.*field = v.get<bool>();
    return v.is_boolean();
  };
}

MemberReader Date(DateTime GameSaveData::*field) {
  return [field](const Json& v, GameSaveData& d, std::vector<std::string>&) {
    auto date = v.is_string() ? ParseIso8601(v.get_ref<const std::string&>()) : std::nullopt;
    if (date) d.*field = *date;
    return date.has_value();
  };
}

// Works like Int but goes through a setter, as the writer reads these two through accessor calls
// instead of fields.
MemberReader Currency(void (GameSaveData::*setter)(int)) {
  return [setter](const Json& v, GameSaveData& d, std::vector<std::string>&) {
    auto i = AsInt(v);
    if (i) (d.*setter)(*i);
    return i.has_value();
  };
}

bool ReadUnlocked(const Json& v, GameSaveData& d, std::vector<std::string>& bad) {
  d.unlockCharacter.clear();
  if (v.is_null()) return true;  // null holds no fighter: an empty list
  if (!v.is_array()) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    // ["a", 5, "b"] gives the list a, b and reports "unlockCharacter[1]"; the index is the place
    // in the JSON array.
    if (v[i].is_string()) {
      d.unlockCharacter.push_back(v[i].get<std::string>());
    } else {
      bad.push_back("unlockCharacter[" + std::to_string(i) + "]");
    }
  }
  return true;
}

// A value that is not an object is refused before the clear, so the present missions stay. After
// that, bad items are handled one by one: {"3":{"n":"x","ic":true}} still stores mission 3,
// claimed and with its default number, and reports "dt.3.n".
bool ReadDailyTasks(const Json& v, GameSaveData& d, std::vector<std::string>& bad) {
  if (!v.is_object()) return false;
  d.dailyTask.Clear();
  for (const auto& [key, entry] : v.items()) {
    const auto id = AsIntKey(key);
    if (!id || !entry.is_object()) {
      bad.push_back("dt." + key);
      continue;
    }
    DailyTaskData task;
    if (auto n = entry.find("n"); n != entry.end()) {
      if (auto number = AsInt(*n)) {
        task.number = *number;
      } else {
        bad.push_back("dt." + key + ".n");
      }
    }
    if (auto ic = entry.find("ic"); ic != entry.end()) {
      if (ic->is_boolean()) {
        task.isClaimed = ic->get<bool>();
      } else {
        bad.push_back("dt." + key + ".ic");
      }
    }
    d.dailyTask.Set(*id, task);
  }
  return true;
}

// The range is checked before the cast, so a save cannot put a number outside 0 to
// kGameDifficultCount - 1 into gameDifficult.
bool ReadDifficulty(const Json& v, GameSaveData& d, std::vector<std::string>&) {
  auto i = AsInt(v);
  if (!i || *i < 0 || *i >= kGameDifficultCount) return false;
  d.gameDifficult = static_cast<GameDifficult>(*i);
  return true;
}

const std::vector<std::pair<std::string_view, MemberReader>>& Readers() {
  static const std::vector<std::pair<std::string_view, MemberReader>> readers = {
      {"playedDay_", Int(&GameSaveData::playedDay)},
      {"cv", Int(&GameSaveData::codeVersion)},
      {"unlockCharacter", ReadUnlocked},
      {"ruma", Currency(&GameSaveData::set_ruma)},
      {"diamond", Currency(&GameSaveData::set_diamond)},
      {"dayLogin", Int(&GameSaveData::dayLogin)},
      {"playedDay", Int(&GameSaveData::playedDay)},
      {"ratingCounter", Int(&GameSaveData::ratingCounter)},
      {"rewardVideoView", Int(&GameSaveData::rewardVideoView)},
      {"doubleDailyTaskReward", Bool(&GameSaveData::doubleDailyTaskReward)},
      {"refreshDailyTaskReward", Bool(&GameSaveData::refreshDailyTaskReward)},
      {"dailyDiamondRemain", Int(&GameSaveData::dailyDiamondRemain)},
      {"korvashAdsWatched", Int(&GameSaveData::korvashAdsWatched)},
      {"vantorAdsWatched", Int(&GameSaveData::vantorAdsWatched)},
      {"korvash3AdsWatched", Int(&GameSaveData::korvash3AdsWatched)},
      {"blueTalmekAdsWatched", Int(&GameSaveData::blueTalmekAdsWatched)},
      {"totalAdsWatched", Int(&GameSaveData::totalAdsWatched)},
      {"boostPower", Int(&GameSaveData::boostPower)},
      {"boostHp", Int(&GameSaveData::boostHp)},
      {"boostKi", Int(&GameSaveData::boostKi)},
      {"dt", ReadDailyTasks},
      {"gameDifficult", ReadDifficulty},
      {"lastHeroChoose", Int(&GameSaveData::lastHeroChoose)},
      {"lastLogin", Date(&GameSaveData::lastLogin)},
      {"lastFreeCasino", Date(&GameSaveData::lastFreeCasino)},
  };
  return readers;
}

}  // namespace

Json GameSaveDataToJson(const GameSaveData& d) {
  Json json = Json::object();
  json["playedDay_"] = d.playedDay;  // the counter's field, written beside its property
  json["cv"] = d.codeVersion;
  json["unlockCharacter"] = d.unlockCharacter;
  json["ruma"] = d.ruma();
  json["diamond"] = d.diamond();
  json["dayLogin"] = d.dayLogin;
  json["playedDay"] = d.playedDay;
  json["ratingCounter"] = d.ratingCounter;
  json["rewardVideoView"] = d.rewardVideoView;
  json["doubleDailyTaskReward"] = d.doubleDailyTaskReward;
  json["refreshDailyTaskReward"] = d.refreshDailyTaskReward;
  json["dailyDiamondRemain"] = d.dailyDiamondRemain;
  json["korvashAdsWatched"] = d.korvashAdsWatched;
  json["vantorAdsWatched"] = d.vantorAdsWatched;
  json["korvash3AdsWatched"] = d.korvash3AdsWatched;
  json["blueTalmekAdsWatched"] = d.blueTalmekAdsWatched;
  json["totalAdsWatched"] = d.totalAdsWatched;
  json["boostPower"] = d.boostPower;
  json["boostHp"] = d.boostHp;
  json["boostKi"] = d.boostKi;
  Json tasks = Json::object();
  for (const auto& [id, task] : d.dailyTask) {
    Json entry = Json::object();
    entry["n"] = task.number;
    entry["ic"] = task.isClaimed;
    tasks[std::to_string(id)] = std::move(entry);
  }
  json["dt"] = std::move(tasks);
  json["gameDifficult"] = static_cast<int>(d.gameDifficult);
  json["lastHeroChoose"] = d.lastHeroChoose;
  json["lastLogin"] = FormatIso8601(d.lastLogin);
  json["lastFreeCasino"] = FormatIso8601(d.lastFreeCasino);
  return json;
}

std::string SerializeGameSaveData(const GameSaveData& data) {
  // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw and
  // no text would be produced.
  return GameSaveDataToJson(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> ReadGameSaveData(const Json& json, GameSaveData& data) {
  std::vector<std::string> bad;
  if (!json.is_object()) return {"(the save text is not an object)"};
  const auto& readers = Readers();
  // Members are applied in the order of the object, so when both "playedDay_" and "playedDay" are
  // present, the later usable one decides the shared playedDay field.
  for (const auto& [name, value] : json.items()) {
    for (const auto& [member, read] : readers) {
      if (member != name) continue;
      if (!read(value, data, bad)) bad.emplace_back(name);
      break;
    }
  }
  return bad;
}

}  // namespace fighter
