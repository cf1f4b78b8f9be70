#pragma once
// Opening links in the desktop's browser. Only http and https links are
// opened, by starting the desktop's opener (xdg-open) directly with the link
// as its one argument: never through a shell. Other schemes, and links with
// spaces or control characters, are only logged. Headless runs record the
// link without starting anything.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class OpenUrlResult {
  Opened,    // the opener's program is running with the link
  Recorded,  // headless (or no engine): kept in Requests(), nothing started
  Refused,   // not an openable link (logged)
  Failed,    // the opener could not be started, e.g. none installed (logged)
};

class UrlOpener {
 public:
  /// Opens (window) or records (headless) an http/https link; refuses anything else (logged).
  static OpenUrlResult Open(std::string_view url);
  /// True for an http:// or https:// link with a host and no blanks or control characters.
  [[nodiscard]] static bool IsOpenable(std::string_view url);
  /// Every link accepted in this process, in order (tests and headless runs read it).
  [[nodiscard]] static const std::vector<std::string>& Requests();
  static void ClearRequests();
};

}  // namespace engine
