#include "engine/platform/device.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <random>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

std::string NewUuid() {
  std::random_device entropy;
  std::mt19937_64 generator((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
  unsigned char bytes[16];
  for (auto& b : bytes) b = static_cast<unsigned char>(generator() & 0xff);
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

bool LooksLikeUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::optional<std::string> ReadId(const std::filesystem::path& file) {
  auto stored = ReadWholeFile(file);
  if (!stored) return std::nullopt;
  std::string text = *stored;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  if (!LooksLikeUuid(text)) return std::nullopt;
  return text;
}

// The id is read once per engine and kept. It scrambles the save-block files,
// so it is kept twice (device_id and its backup) and a damaged copy is put
// aside rather than written over.
struct DeviceIdentity {
  explicit DeviceIdentity(Engine& engine) {
    const auto folder = engine.settings().persistentDataPath;
    if (folder.empty()) {
      id = NewUuid();
      return;
    }
    const auto file = folder / "device_id";
    const auto backup = BackupPathOf(file);
    const auto current = ReadId(file);
    const auto kept = ReadId(backup);
    std::error_code ec;
    if (current) {
      id = *current;
    } else if (kept) {
      id = *kept;
      if (std::filesystem::exists(file, ec)) Log::Warning("Device id file is damaged; its backup is used");
    } else {
      if (std::filesystem::exists(file, ec) || std::filesystem::exists(backup, ec)) {
        Log::Warning("Device id file is damaged; a new id is made");
      }
      id = NewUuid();
    }
    for (const auto& [path, stored] : {std::pair{backup, kept}, std::pair{file, current}}) {
      if (stored == id) continue;
      if (std::filesystem::exists(path, ec)) (void)KeepAside(path);
      if (auto written = WriteFileAtomically(path, id + "\n"); !written) Log::Error(written.error);
    }
  }
  std::string id;
};

}  // namespace

std::string Device::UniqueId() { return Engine::Current().State<DeviceIdentity>().id; }

}  // namespace engine
