#include "analytics/system_info.h"

#include <cstdlib>

#include "analytics/hit_format.h"
#include "engine/platform/app_settings.h"

namespace {

// The first non-empty of the variables that name the message language.
std::string SystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

std::string ApplicationProductName() { return engine::AppSettings::GetString("game", "product_name", "fighter"); }

std::string ApplicationVersion() { return engine::AppSettings::GetString("game", "version", "1.0"); }

SystemInfo MeasureSystemInfo() {
  // The window's size is the drawing surface; headless, the same configured size stands in.
  const int width = engine::AppSettings::GetInt("window", "width", 1280);
  const int height = engine::AppSettings::GetInt("window", "height", 720);
  SystemInfo info;
  info.screenResolution = Size(width, height);
  info.viewportSize = Size(width, height);
  info.language = analytics_format::LanguageName(SystemLocale());
  return info;
}
