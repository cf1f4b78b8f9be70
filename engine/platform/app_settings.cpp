#include "engine/platform/app_settings.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

nlohmann::json& Current() {
  static nlohmann::json settings = nlohmann::json::object();
  return settings;
}

bool g_loaded = false;

}  // namespace

bool AppSettings::LoadFrom(const std::filesystem::path& file) {
  g_loaded = true;
  auto text = ReadWholeFile(file);
  if (!text) {
    Log::Error("Settings file " + file.string() + " cannot be read; built-in defaults apply");
    return false;
  }
  try {
    auto parsed = nlohmann::json::parse(*text);
    if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
    Current() = std::move(parsed);
    return true;
  } catch (const std::exception& e) {
    Log::Error("Settings file " + file.string() + " does not parse (" + e.what() + "); built-in defaults apply");
    return false;
  }
}

bool AppSettings::LoadDefault() { return LoadFrom(Resources::Root() / "settings.json"); }

void AppSettings::Set(nlohmann::json settings) {
  g_loaded = true;
  Current() = settings.is_object() ? std::move(settings) : nlohmann::json::object();
}

const nlohmann::json& AppSettings::All() {
  // Nothing loaded yet: the shipped file is read on first use.
  if (!g_loaded) LoadDefault();
  return Current();
}

const nlohmann::json& AppSettings::Section(std::string_view section) {
  static const nlohmann::json empty = nlohmann::json::object();
  const auto& all = All();
  auto it = all.find(std::string(section));
  return (it != all.end() && it->is_object()) ? *it : empty;
}

std::string AppSettings::GetString(std::string_view section, std::string_view key, std::string_view fallback) {
  const auto& s = Section(section);
  auto it = s.find(std::string(key));
  return (it != s.end() && it->is_string()) ? it->get<std::string>() : std::string(fallback);
}

int AppSettings::GetInt(std::string_view section, std::string_view key, int fallback) {
  const auto& s = Section(section);
  auto it = s.find(std::string(key));
  return (it != s.end() && it->is_number_integer()) ? it->get<int>() : fallback;
}

bool AppSettings::GetBool(std::string_view section, std::string_view key, bool fallback) {
  const auto& s = Section(section);
  auto it = s.find(std::string(key));
  return (it != s.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}

}  // namespace engine
