#pragma once
// Fetching a house ad's picture: an HTTP GET through the engine's web client,
// the reply decoded (PNG or JPEG) into RGBA pixels.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/render/render_device.h"

/// Decoded RGBA pixels of a PNG or JPEG held in memory; none when it is neither or is damaged.
[[nodiscard]] std::optional<engine::render::Pixels> DecodePicture(std::string_view bytes);

/// The routine IconDownload: GETs `url`, waits for the reply and hands the decoded picture to
/// `completion`. A transport error, an HTTP error status or an undecodable body ends it
/// without calling `completion` (no retry). Run it on a host component; it ends with the host.
[[nodiscard]] engine::Routine IconDownload(std::string url,
                                           std::function<void(const engine::render::Pixels&)> completion);
