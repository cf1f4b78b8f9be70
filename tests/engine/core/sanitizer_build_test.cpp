// The sanitizer build stops a test at undefined behaviour. gcc leaves one kind
// out of "undefined": a float cast to an integer it does not fit. The build
// asks for it by name; this checks that it is on.

#include <gtest/gtest.h>

#if defined(FIGHTER_SANITIZE)

namespace {

TEST(SanitizerBuild, FloatTooLargeForItsIntegerStopsTheTest) {
  volatile float huge = 1e30f;
  EXPECT_DEATH(
      {
        volatile int narrowed = static_cast<int>(huge);
        (void)narrowed;
      },
      "outside the range of representable values");
}

}  // namespace

#endif
