#include "analytics/system_info.h"

#include <algorithm>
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
  // The drawing surface is the size the frame loop opens ("render" section); the
  // desktop has no separate display mode to report, so the viewport is the same.
  // Clamped as the frame loop clamps them, so the size sent is the one opened.
  const int width = std::clamp(engine::AppSettings::GetInt("render", "width", 1280), 16, 7680);
  const int height = std::clamp(engine::AppSettings::GetInt("render", "height", 720), 16, 4320);
  SystemInfo info;
  info.screenResolution = Size(width, height);
  info.viewportSize = Size(width, height);
  info.language = analytics_format::LanguageName(SystemLocale());
  return info;
}
