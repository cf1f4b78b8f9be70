#pragma once
// The plain class name of a type ("AudioManager"), used to name the objects
// that singletons make for themselves.

#include <string>
#include <string_view>

namespace fighter {

template <class T>
[[nodiscard]] std::string TypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;  // "... [with T = fighter::AudioManager; ...]"
  const auto start = pretty.find("T = ") + 4;
  auto end = pretty.find_first_of(";]", start);
  std::string_view full = pretty.substr(start, end - start);
  const auto colon = full.rfind("::");
  if (colon != std::string_view::npos) full.remove_prefix(colon + 2);
  return std::string(full);
}

}  // namespace fighter
