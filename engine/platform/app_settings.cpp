/*
 * Holds the process-wide settings as one JSON object and hands out typed values, with the caller's
 * fallback for what is absent or unfit. Reads go through All, so the first one loads settings.json
 * from the resource root unless LoadFrom or Set ran before. A failed load keeps the object already
 * held. References into a section end when the settings are replaced.
 */
#include "engine/platform/app_settings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

// Starts as an empty object, so lookups work even when no file could be loaded.
nlohmann::json& Current() {
  static nlohmann::json settings = nlohmann::json::object();
  return settings;
}

// Records that a load was tried, not that it succeeded; otherwise a missing file would be read
// again at every lookup.
bool g_loaded = false;

// Keys already warned about, so a value read every frame warns once.
std::set<std::string>& Warned() {
  static std::set<std::string> warned;
  return warned;
}

// Forgetting the old warnings lets the new settings report their own problems, even under the same
// keys.
void Replace(nlohmann::json settings) {
  Current() = std::move(settings);
  Warned().clear();
}

// Where a parse failed, as "line L, column C", counted from the text itself:
// the parser's own message quotes what it last read, and a settings file
// holds tokens that must never reach the log.
std::string Position(const std::string& text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  const std::size_t end = std::min(text.size(), byte > 0 ? byte - 1 : 0);
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// An empty key stands for the section itself, so "audio" and "audio.volume" would be warned about
// separately.
void WarnOnce(std::string_view section, std::string_view key, std::string_view problem) {
  std::string name = std::string(section) + (key.empty() ? "" : "." + std::string(key));
  if (!Warned().insert(name).second) return;
  Log::Warning("Settings: " + name + " " + std::string(problem) + "; the default applies");
}

// The value under section.key, or nullptr when absent (a section of the wrong type is warned).
const nlohmann::json* Find(std::string_view section, std::string_view key) {
  const auto& all = AppSettings::All();
  const auto s = all.find(std::string(section));
  if (s == all.end()) return nullptr;
  if (!s->is_object()) {
    WarnOnce(section, {}, "is not an object");
    return nullptr;
  }
  const auto it = s->find(std::string(key));
  // A key holding JSON null is present, so it is returned and the typed getters warn about it.
  return it != s->end() ? &*it : nullptr;
}

}  // namespace

bool AppSettings::LoadFrom(const std::filesystem::path& file) {
  g_loaded = true;
  auto text = ReadWholeFile(file);
  if (!text) {
    Log::Error("Settings file " + file.string() + " cannot be read");
    return false;
  }
  // The parse_error handler must stand first, as that type also derives from std::exception.
  try {
    auto parsed = nlohmann::json::parse(*text);
    if (!parsed.is_object()) {
      Log::Error("Settings file " + file.string() + " does not parse: it is not a JSON object");
      return false;
    }
    Replace(std::move(parsed));
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("Settings file " + file.string() + " does not parse: syntax error at " + Position(*text, e.byte));
    return false;
  } catch (const std::exception&) {
    Log::Error("Settings file " + file.string() + " does not parse");
    return false;
  }
}

bool AppSettings::LoadDefault() { return LoadFrom(Resources::Root() / "settings.json"); }

// Anything but an object becomes an empty one, so every getter then gives its fallback. It also
// counts as loaded, which keeps the shipped file from being read over it.
void AppSettings::Set(nlohmann::json settings) {
  g_loaded = true;
  Replace(settings.is_object() ? std::move(settings) : nlohmann::json::object());
}

const nlohmann::json& AppSettings::All() {
  // Nothing loaded yet: the shipped file is read on first use.
  if (!g_loaded && !LoadDefault()) Log::Warning("Settings: built-in defaults apply");
  return Current();
}

const nlohmann::json& AppSettings::Section(std::string_view section) {
  // Static, because callers receive a reference that must outlive this call.
  static const nlohmann::json empty = nlohmann::json::object();
  const auto& all = All();
  auto it = all.find(std::string(section));
  if (it == all.end()) return empty;
  if (!it->is_object()) {
    WarnOnce(section, {}, "is not an object");
    return empty;
  }
  return *it;
}

// Nothing is converted: a number 5 is not returned as "5" but warned about.
std::string AppSettings::GetString(std::string_view section, std::string_view key, std::string_view fallback) {
  const nlohmann::json* value = Find(section, key);
  if (value == nullptr) return std::string(fallback);
  if (value->is_string()) return value->get<std::string>();
  WarnOnce(section, key, "is not a text");
  return std::string(fallback);
}

int AppSettings::GetInt(std::string_view section, std::string_view key, int fallback) {
  const nlohmann::json* value = Find(section, key);
  if (value == nullptr) return fallback;
  // The parser stores non-negative whole numbers as unsigned, so they are compared as such before
  // narrowing: 3000000000 exceeds INT_MAX and is refused, not wrapped.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) {
    return static_cast<int>(value->get<std::uint64_t>());
  }
  // Takes negative numbers, and also signed values that code passed to Set. Unsigned ones are kept
  // out because is_number_integer is true for them too.
  if (value->is_number_integer() && !value->is_number_unsigned()) {
    const auto n = value->get<std::int64_t>();
    if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
  }
  // 3000000000 is reported as out of range, while 2.5 and even 5.0 are stored as floating point
  // and reported as not whole.
  WarnOnce(section, key, value->is_number_integer() ? "is out of range" : "is not a whole number");
  return fallback;
}

bool AppSettings::GetBool(std::string_view section, std::string_view key, bool fallback) {
  const nlohmann::json* value = Find(section, key);
  if (value == nullptr) return fallback;
  // Only JSON true and false count; 1 or "true" gives the fallback and a warning.
  if (value->is_boolean()) return value->get<bool>();
  WarnOnce(section, key, "is not true or false");
  return fallback;
}

}  // namespace engine
