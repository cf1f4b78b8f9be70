#pragma once
// ISO 8601 text of a DateTime, as the saved player state stores it:
// "yyyy-MM-ddTHH:mm:ss", then up to seven fraction digits without trailing
// zeros (none when zero), then "Z" for UTC, the local offset ("+02:00") for
// local times, nothing for unspecified ones.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace fighter {

[[nodiscard]] std::string FormatIso8601(const DateTime& value);
/// Reads the form above (offset also as "+HHMM"). A text with an offset comes back as local
/// time, "Z" as UTC, none as unspecified; none at all for anything else.
[[nodiscard]] std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace fighter
