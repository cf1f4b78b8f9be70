#pragma once
// The stored banner position, checked before it reaches a network: only 0
// (top) and 1 (bottom) mean anything, so any other stored code is logged and
// taken as bottom, the default. Each adapter then turns it into its network's
// own code.

#include <string_view>

/// StorePref::BanerPosition() when it is 0 or 1; else a warning naming `adapter` and 1.
[[nodiscard]] int CheckedBannerPosition(std::string_view adapter);

/// "disable" or empty: that ad kind is switched off.
[[nodiscard]] inline bool IsBlankId(std::string_view id) { return id.empty() || id == "disable"; }
