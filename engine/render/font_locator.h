#pragma once
// Where the UI font comes from: the configured file when it exists, else
// DejaVu Sans from the usual system folders (Debian's fonts-dejavu-core).

#include <filesystem>
#include <optional>

namespace engine::render {

/// The regular font file to draw texts with; none (logged) when no font is found.
[[nodiscard]] std::optional<std::filesystem::path> LocateFont(const std::filesystem::path& configured = {});

/// The bold / oblique face next to `regular` ("DejaVuSans-Bold.ttf"), or none.
[[nodiscard]] std::optional<std::filesystem::path> SiblingFace(const std::filesystem::path& regular, bool bold,
                                                               bool italic);

}  // namespace engine::render
