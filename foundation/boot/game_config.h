/*
 * Holds compile-time constants and PathOf, which turns one of the "{0}" path constants and a name
 * into a resource path.
 */
#pragma once
// The game's named constants.

#include <string>
#include <string_view>

namespace fighter {

struct GameConfig {
  static constexpr float BASE_EFFECT_SIZE = 35.0f;
  static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
  static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
  static constexpr int MAX_VIEW_ADS_REWARD = 20;
  static constexpr int SHOW_ADS_MATCH = 1;
  static constexpr int BOOST_BONUS_TIME = 3;
  static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
  static constexpr int MAX_ATK_COMBO = 4;
  static constexpr std::string_view EFFECT_POOL_NAME = "InGameEffect";
  static constexpr std::string_view MAP_PATH = "Map/{0}";
  static constexpr std::string_view NPC_PREFAB_PATH = "Characters/AI";
  static constexpr std::string_view PLAYER_PREFAB_PATH = "Characters/PLAYER";
  static constexpr std::string_view FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
  static constexpr std::string_view INTRO_PATH = "UI/Intro/{0}";
  static constexpr std::string_view MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
  // Same value as MENU_AVATAR_PATH, so both give the same path for a name.
  static constexpr std::string_view INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";
  static constexpr int CASINO_TIME_COOLDOWN = 900;

  /// A resource path from one of the "{0}" formats: the prefix followed by `name`.
  [[nodiscard]] static std::string PathOf(std::string_view format, std::string_view name) {
    // "Map/{0}" with "Desert" gives "Map/Desert". Text after the placeholder is not carried over,
    // so a format has to end with it. Without a placeholder, find returns npos and substr keeps
    // the whole format: "Characters/AI" with "X" gives "Characters/AIX".
    std::string path(format.substr(0, format.find("{0}")));
    path += name;
    return path;
  }
};

}  // namespace fighter
