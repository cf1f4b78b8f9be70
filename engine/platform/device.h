#pragma once
// Facts about the device the game runs on.

#include <string>

namespace engine {

class Device {
 public:
  /// A UUID made on first use and kept in the data folder; never empty.
  [[nodiscard]] static std::string UniqueId();
};

}  // namespace engine
