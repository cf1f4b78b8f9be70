/*
 * Reads data files below a root folder and builds game objects from registered templates. The JSON
 * loaders go through ParseAsset, LoadBytes, Resolve and IsSafePath, and a failure at any step
 * comes back as an empty optional. Templates live apart from the files, in a map from path to
 * builder.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

std::filesystem::path& RootPath() {
  static std::filesystem::path root = FIGHTER_DATA_DIR;
  return root;
}

// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, Resources::TemplateBuilder, std::less<>>& Templates() {
  static std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
  return templates;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
std::filesystem::path Resources::BuiltInRoot() { return FIGHTER_DATA_DIR; }

namespace detail {
void ResetResources() {
  RootPath() = Resources::BuiltInRoot();
  Templates().clear();
}
}  // namespace detail
const std::filesystem::path& Resources::Root() { return RootPath(); }

bool Resources::IsSafePath(std::string_view path) {
  // Joining a path with an absolute one drops the left side, so a leading slash would lose the
  // root in Resolve.
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
  const std::filesystem::path p{std::string(path)};
  // Compares whole pieces: "maps/../x" is refused, "maps/a..b" passes.
  for (const auto& piece : p) {
    if (piece == ".." || piece == ".") return false;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) {
  if (!IsSafePath(path)) {
    Log::Error("Refused resource path '" + std::string(path) + "'");
    return std::nullopt;
  }
  // The extension is appended as text, so "a.b" becomes "a.b.json" and keeps its own dot.
  std::filesystem::path file = RootPath() / (std::string(path) + std::string(extension));
  std::error_code ec;
  // The error_code overload reports failure without throwing. A missing file gives none with no
  // log line, unlike a refused path.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path, std::string_view extension) {
  auto file = Resolve(path, extension);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file inserts nothing and sets failbit on `bytes`, yet str() still works: the result
  // is an empty string, not none.
  bytes << in.rdbuf();
  return bytes.str();
}

namespace {

// One body for both JSON types, which throw the same exception classes, so the one catch serves
// both.
template <class Json>
std::optional<Json> ParseAsset(std::string_view path) {
  auto text = Resources::LoadBytes(path, ".json");
  if (!text) return std::nullopt;
  try {
    return Json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Resource '" + std::string(path) + ".json' does not parse: " + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) { return ParseAsset<nlohmann::json>(path); }

// ordered_json keeps members in file order, where json sorts them by name.
std::optional<nlohmann::ordered_json> Resources::LoadOrderedJson(std::string_view path) {
  return ParseAsset<nlohmann::ordered_json>(path);
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  // Registering a path again replaces its builder.
  Templates()[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

Ref<GameObject> Resources::Instantiate(std::string_view path, Transform* parent) {
  auto it = Templates().find(path);
  if (it == Templates().end()) {
    Log::Error("No template at '" + std::string(path) + "'");
    return nullptr;
  }
  return it->second(parent);
}

}  // namespace engine
