#pragma once
// The reason a saved text does not parse, told without the text itself: the
// parser's own message quotes the last token it read, which would copy saved
// data into the log.

#include <string>

#include <nlohmann/json.hpp>

namespace fighter {

/// "syntax error at byte N" for a parse error, else the error's kind and number.
[[nodiscard]] inline std::string JsonErrorWithoutText(const nlohmann::json::exception& e) {
  if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
    return "syntax error at byte " + std::to_string(parse->byte);
  }
  return "JSON error " + std::to_string(e.id);
}

}  // namespace fighter
