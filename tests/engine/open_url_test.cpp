/*
 * Checks which links the opener accepts and what it does with them when the engine runs headless.
 * Accepted links are recorded in a list instead of being opened, and refused ones leave a log
 * line.
 */
#include <gtest/gtest.h>

#include "engine/platform/open_url.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::OpenUrlResult;
using engine::UrlOpener;

class OpenUrl : public testsupport::HeadlessEngineTest {
 protected:
  // The request list is static and outlives a single test, so each one starts by emptying it.
  OpenUrl() { UrlOpener::ClearRequests(); }
};

TEST_F(OpenUrl, OnlyHttpAndHttpsLinksWithoutBlanksAreAccepted) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme is matched without regard to case, and a host must follow it: a bare scheme or an
  // empty host is refused.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.zarvo.fighter", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/a", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/;rm -rf ~", false},
      {"--version", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.ok) << c.url;
}

TEST_F(OpenUrl, HeadlessRecordsAcceptedLinksAndLogsRefusedOnes) {
  EXPECT_EQ(UrlOpener::Open("https://example.com/page?a=1&b=$(id)"), OpenUrlResult::Recorded);
  EXPECT_EQ(UrlOpener::Open("ftp://example.com"), OpenUrlResult::Refused);
  // The recorded link must match the input character for character, and the refused one must not
  // appear.
  EXPECT_EQ(UrlOpener::Requests(), (std::vector<std::string>{"https://example.com/page?a=1&b=$(id)"}));
  EXPECT_TRUE(LogContains("Open URL refused (only http and https links open): ftp://example.com"));
}

}  // namespace
