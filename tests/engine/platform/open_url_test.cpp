/*
 * Checks which links may be opened and what becomes of them with and without a desktop. The
 * headless fixture only records accepted links; the desktop one builds a windowed engine and
 * narrows PATH to a folder of its own, so the opener is either missing or a script placed there by
 * the test. That script reports the arguments it got through a file, which the test waits for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/open_url.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::OpenUrlResult;
using engine::UrlOpener;

class OpenUrl : public testsupport::HeadlessEngineTest {
 protected:
  // The list of requests is static and would otherwise carry over from an earlier test.
  OpenUrl() { UrlOpener::ClearRequests(); }
};

TEST_F(OpenUrl, OnlyHttpAndHttpsLinksWithoutBlanksAreAccepted) {
  struct Case {
    const char* url;
    // Accepted are http and https in either case, with a host and without blanks or line breaks.
    // The link with ;rm fails for its blanks: a semicolon alone passes, as the desktop test below
    // shows.
    bool ok;
  };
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
  // The $(id) part must come back letter for letter in the list of requests.
  EXPECT_EQ(UrlOpener::Open("https://example.com/page?a=1&b=$(id)"), OpenUrlResult::Recorded);
  EXPECT_EQ(UrlOpener::Open("ftp://example.com"), OpenUrlResult::Refused);
  EXPECT_EQ(UrlOpener::Requests(), (std::vector<std::string>{"https://example.com/page?a=1&b=$(id)"}));
  EXPECT_TRUE(LogContains("Open URL refused (only http and https links open): ftp://example.com"));
}

}  // namespace

namespace {

using engine::OpenUrlResult;
using engine::UrlOpener;

// A windowed (not headless) engine whose PATH holds only `bin`, put back afterwards.
class OpenUrlOnDesktop : public ::testing::Test {
 protected:
  OpenUrlOnDesktop() {
    const char* path = std::getenv("PATH");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    savedPath_ = path != nullptr ? path : "";
    setenv("PATH", bin_.path().c_str(), 1);
    engine::EngineSettings settings;
    settings.headless = false;
    settings.persistentDataPath = data_.path();
    engine_ = std::make_unique<engine::Engine>(settings);
    engine::Log::SetEcho(false);
    listener_ = engine::Log::AddListener([this](engine::LogLevel, const std::string& text) { lines_.push_back(text); });
  }
  ~OpenUrlOnDesktop() override {
    // The listener writes to lines_ through this fixture, so it is cut off before the engine shuts
    // down and the members go.
    listener_.Disconnect();
    engine::Log::SetEcho(true);
    engine_.reset();
    setenv("PATH", savedPath_.c_str(), 1);
  }
  // An opener that writes its argument count and arguments to `record`.
  void InstallRecordingOpener(const std::filesystem::path& record) {
    const auto script = bin_.path() / "xdg-open";
    // printf repeats its format for each argument, giving the count and then each argument
    // followed by a bar. Writing to a .tmp name and renaming it means that the waiting test never
    // sees half a record. mv needs its full path, since PATH holds only the test's folder.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << ".tmp'\n/bin/mv '"
                          << record.string() << ".tmp' '" << record.string() << "'\n";
    // Without the right to execute, the script could not be started.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  [[nodiscard]] bool Logged(const std::string& text) const {
    for (const auto& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  testsupport::TempFolder bin_;
  testsupport::TempFolder data_;

 private:
  std::string savedPath_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::string> lines_;
  engine::Connection listener_;
};

TEST_F(OpenUrlOnDesktop, AMissingOpenerIsAFailureNotOpened) {
  // Nothing was installed in bin_, so the search of PATH comes up empty.
  EXPECT_EQ(UrlOpener::Open("https://example.com/"), OpenUrlResult::Failed);
  EXPECT_TRUE(Logged("Open URL: the desktop opener (xdg-open) could not be started for https://example.com/"));
}

TEST_F(OpenUrlOnDesktop, TheOpenerGetsTheLinkAsItsOneArgumentWithoutAShell) {
  const auto record = data_.path() / "args.txt";
  InstallRecordingOpener(record);
  // Holds no blank (%20 instead), so it passes the link check. A shell would act on $(), ;, &, the
  // backquotes and the bar, and the record would then differ.
  const std::string link = "https://example.com/?q=$(touch%20pwned);rm&x=`id`|y";
  EXPECT_EQ(UrlOpener::Open(link), OpenUrlResult::Opened);
  // The opener runs detached: wait (bounded) for what it wrote.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    // At most 500 waits of 10 ms, about 5 s. If the file never comes, the stream below fails to
    // open, the text stays empty and the comparison fails.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(record);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "1|" + link + "|");
}

}  // namespace
