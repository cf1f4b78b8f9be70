#pragma once
// Fetching a house ad's picture: an HTTP GET through the engine's web client,
// the reply checked and decoded into RGBA pixels. The list of pictures is
// remote input, so every step is bounded:
//   - the request gives up after kTimeoutSeconds and takes at most kMaxBodyBytes;
//   - the body's header must say PNG or JPEG of at most 2048 x 2048 (PictureHeader)
//     before a decoder sees it, and the decoder is told which of the two to expect;
//   - the decoding runs on a worker thread, so a large picture never stalls a frame;
//     the routine waits for it frame by frame and hands the pixels over on the main thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/render/render_device.h"

inline constexpr double kIconTimeoutSeconds = 10;
inline constexpr std::size_t kIconMaxBodyBytes = 2u << 20;

/// Decoded RGBA pixels of a PNG or JPEG held in memory whose header passes PictureHeader's
/// checks; none when it is anything else, too large, or damaged. Safe on any thread.
[[nodiscard]] std::optional<engine::render::Pixels> DecodePicture(std::string_view bytes);

/// Pictures being decoded on worker threads now (tests wait for 0).
[[nodiscard]] int IconDecodesRunning();

/// The routine IconDownload: GETs `url`, waits for the reply, decodes it off the main thread and
/// hands the picture to `completion`. A transport error (the time-out and the size cap among
/// them), an HTTP error status or a refused or undecodable body ends it without calling
/// `completion` (no retry). Run it on a host component; it ends with the host.
[[nodiscard]] engine::Routine IconDownload(std::string url,
                                           std::function<void(const engine::render::Pixels&)> completion);
