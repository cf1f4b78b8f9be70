#pragma once
// Text forms of the ads SDK's enumerations: a member's name, as the stored
// preference keys, the settings asset and the log lines spell it.

#include <optional>
#include <ostream>
#include <string_view>

#include "ads/settings/ads_enums.h"

[[nodiscard]] std::string_view ToString(AdvertiserType type);
[[nodiscard]] std::string_view ToString(SupportedAdTypes type);
[[nodiscard]] std::string_view ToString(MediationMode mode);

/// The member named `name` exactly; none for any other text.
[[nodiscard]] std::optional<AdvertiserType> AdvertiserTypeFromName(std::string_view name);

inline std::ostream& operator<<(std::ostream& out, AdvertiserType type) { return out << ToString(type); }
inline std::ostream& operator<<(std::ostream& out, SupportedAdTypes type) { return out << ToString(type); }
inline std::ostream& operator<<(std::ostream& out, MediationMode mode) { return out << ToString(mode); }
