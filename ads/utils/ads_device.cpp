/*
 * Answers platform and package questions from the settings, with a fallback for each missing
 * value. Nothing is cached here, so each call looks its value up again.
 */
#include "ads/utils/ads_device.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"

namespace {

// Setting names match these texts exactly, case included.
constexpr std::pair<const char*, RuntimePlatform> kPlatformNames[] = {
    {"Android", RuntimePlatform::Android},
    {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
    {"tvOS", RuntimePlatform::tvOS},
    {"OSXPlayer", RuntimePlatform::OSXPlayer},
    {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
    {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
    {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
};

}  // namespace

// A number is returned unchecked, so 2 means WindowsPlayer and an unlisted code passes through as
// it is. A name goes through the table: "tvOS" gives 31, while "android" logs a warning and gives
// 11. A missing setting or one of another JSON type gives 11 without a warning.
int AdsDevice::Platform() {
  const auto& section = engine::AppSettings::Section(kSection);
  auto it = section.find("platform");
  if (it == section.end()) return static_cast<int>(RuntimePlatform::Android);
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    const auto name = it->get<std::string>();
    for (const auto& [known, code] : kPlatformNames) {
      if (name == known) return static_cast<int>(code);
    }
    engine::Log::Warning("Unknown ads_sdk platform '" + name + "'; running as Android");
  }
  return static_cast<int>(RuntimePlatform::Android);
}

// The cast is valid for any int because the enum has a fixed underlying type; codes not listed
// here answer false.
bool AdsDevice::IsApplePlayer(int platform) {
  switch (static_cast<RuntimePlatform>(platform)) {
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::tvOS:
    case RuntimePlatform::OSXPlayer:
      return true;
    default:
      return false;
  }
}

std::string AdsDevice::PackageName() {
  return engine::AppSettings::GetString(kSection, "package_name", "com.zarvo.fighter");
}

int AdsDevice::VersionCode() { return engine::AppSettings::GetInt(kSection, "version_code", 1); }

std::string AdsDevice::VersionText() { return engine::AppSettings::GetString("game", "version", "1.0"); }

std::string AdsDevice::ProductName() { return engine::AppSettings::GetString("game", "product_name", "fighter"); }

// A missing or non-array setting gives an empty list. Entries that are not strings are skipped one
// by one, so one bad entry does not lose the rest; order and duplicates are kept.
std::vector<std::string> AdsDevice::InstalledPackages() {
  std::vector<std::string> packages;
  const auto& section = engine::AppSettings::Section(kSection);
  auto it = section.find("installed_packages");
  if (it == section.end() || !it->is_array()) return packages;
  for (const auto& entry : *it) {
    if (entry.is_string()) packages.push_back(entry.get<std::string>());
  }
  return packages;
}

// Give the address without a trailing slash: CheckUpdate appends a path that begins with one.
std::string AdsDevice::QxServer() {
  return engine::AppSettings::GetString(kSection, "qx_server", "https://mobileads.zarvo.example");
}
