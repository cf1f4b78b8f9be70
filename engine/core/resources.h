#pragma once
// Resources loaded by path, as the game names them ("DataTable/ConfigFighter",
// "CharacterInfo/x", "Map/x"). Data assets are JSON files under data/ and
// come back as a fresh copy on every load. Templates (prefabs) are builder
// functions registered by path. Paths that climb out of data/ are refused.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;

class Resources {
 public:
  using TemplateBuilder = std::function<Ref<GameObject>(Transform* parent)>;

  /// The data/ folder every path is relative to, until the running engine ends.
  static void SetRoot(std::filesystem::path root);
  /// The data/ folder of the source tree: the root each engine starts with.
  [[nodiscard]] static std::filesystem::path BuiltInRoot();
  [[nodiscard]] static const std::filesystem::path& Root();

  /// The file for `path` + `extension` under data/, or none when refused or absent.
  [[nodiscard]] static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension);
  /// True for a relative path that stays inside data/.
  [[nodiscard]] static bool IsSafePath(std::string_view path);

  /// The JSON data asset at `path` (data/<path>.json); none when absent, refused or unreadable (logged).
  [[nodiscard]] static std::optional<nlohmann::json> LoadJson(std::string_view path);
  [[nodiscard]] static std::optional<nlohmann::ordered_json> LoadOrderedJson(std::string_view path);
  /// The raw bytes of data/<path><extension>; none when absent or refused.
  [[nodiscard]] static std::optional<std::string> LoadBytes(std::string_view path, std::string_view extension);

  // ---- templates: registered for the running engine's life
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  [[nodiscard]] static bool HasTemplate(std::string_view path);
  /// Builds a fresh copy of the template (active, in the current scene); none when unknown.
  static Ref<GameObject> Instantiate(std::string_view path, Transform* parent = nullptr);
};

}  // namespace engine
