/*
 * Probes the disk for font files and returns the first path that is a regular file, trying the
 * configured one before the fixed list in order. Faces are matched by file name only; no font is
 * opened here.
 */
#include "engine/render/font_locator.h"

#include <array>
#include <string>

#include "engine/core/log.h"

namespace engine::render {
namespace {

constexpr std::array<const char*, 4> kSystemFonts = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

bool IsFile(const std::filesystem::path& file) {
  // The error_code overload reports failure instead of throwing, so a path that cannot be examined
  // counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

std::optional<std::filesystem::path> LocateFont(const std::filesystem::path& configured) {
  if (!configured.empty()) {
    if (IsFile(configured)) return configured;
    Log::Warning("render: font_path '" + configured.string() + "' is not a file; looking for DejaVu Sans instead");
  }
  for (const char* candidate : kSystemFonts) {
    if (IsFile(candidate)) return std::filesystem::path(candidate);
  }
  Log::Error("render: no font found (install fonts-dejavu-core or set render.font_path); texts are not drawn");
  return std::nullopt;
}

std::optional<std::filesystem::path> SiblingFace(const std::filesystem::path& regular, bool bold, bool italic) {
  if (!bold && !italic) return regular;
  const std::string suffix = bold && italic ? "-BoldOblique" : bold ? "-Bold" : "-Oblique";
  // Only this naming matches: DejaVuSans.ttf in bold italic looks for DejaVuSans-BoldOblique.ttf
  // in the same folder.
  auto sibling = regular.parent_path() / (regular.stem().string() + suffix + regular.extension().string());
  if (IsFile(sibling)) return sibling;
  return std::nullopt;
}

}  // namespace engine::render
