/*
 * Checks how typed values are read from parsed JSON and how a bad value is refused. ReadJson hands
 * its callback a reader for the root; the callback's return value becomes the result, and a
 * refusal inside it becomes an error text with the file name, the path and, for a bad value, what
 * was expected and found. These texts are compared whole, so a change of wording fails here.
 * Colour parsing is tested both directly and through a reader.
 */
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using nlohmann::json;

// Each case reads one value; a refusal's message is checked whole.
TEST(JsonReader, NumbersAreRangeCheckedBeforeTheyNarrow) {
  struct Case {
    const char* name;
    const char* value;
    bool asInt;
    const char* refusal;  // nullptr: read
  } cases[] = {
      {"float", "1.5", false, nullptr},
      {"float max", "3.4028234e38", false, nullptr},
      {"float beyond max", "1e39", false, "f.json: /v: expected a number, found 1e+39"},
      {"float below lowest", "-1e39", false, "f.json: /v: expected a number, found -1e+39"},
      {"float from text", "\"3\"", false, "f.json: /v: expected a number, found \"3\""},
      {"int", "7", true, nullptr},
      {"int written whole", "7.0", true, nullptr},
      {"int max", "2147483647", true, nullptr},
      {"int min", "-2147483648", true, nullptr},
      {"int beyond max", "2147483648", true, "f.json: /v: expected a whole number, found 2147483648"},
      {"int below min", "-2147483649", true, "f.json: /v: expected a whole number, found -2147483649"},
      {"int beyond 64 bits", "18446744073709551615", true,
       "f.json: /v: expected a whole number, found 18446744073709551615"},
      {"int with a fraction", "2.75", true, "f.json: /v: expected a whole number, found 2.75"},
      {"int far beyond", "1e30", true, "f.json: /v: expected a whole number, found 1e+30"},
  };
  for (const Case& c : cases) {
    // Parsing from text keeps each number's JSON kind, so "7.0" arrives as a floating-point value
    // and "7" as an integer.
    const json file = {{"v", json::parse(c.value)}};
    // Both kinds of read come back as double, which holds every 32-bit int and every float
    // exactly, so results can be compared for equality.
    const auto read = ReadJson<double>("f.json", [&](const JsonReader& root) {
      return c.asInt ? static_cast<double>(root.Int(file, "v")) : static_cast<double>(root.Float(file, "v"));
    });
    if (c.refusal == nullptr) {
      EXPECT_TRUE(read.ok()) << c.name << ": " << read.error();
      const double given = json::parse(c.value).get<double>();
      if (read.ok()) {
        // The expected float is narrowed in the same way, since 3.4028234e38 is not exactly a
        // float and changes slightly on conversion.
        EXPECT_EQ(read.value(), c.asInt ? given : static_cast<double>(static_cast<float>(given))) << c.name;
      }
    } else {
      ASSERT_FALSE(read.ok()) << c.name;
      EXPECT_EQ(read.error(), c.refusal) << c.name;
    }
  }
}

TEST(JsonReader, BoundsNameTheRangeAndAbsentMembersTakeTheFallback) {
  // The library makes an object of a brace list only if each element is a pair led by a string, so
  // {1, 2} stays an array.
  const json file = {{"order", 20000}, {"list", {1, 2}}};
  // The arguments after the name are fallback, minimum and maximum. The fallback of 0 does not
  // stand in for a member that is present but out of range.
  auto bounded = ReadJson<int>("m.json", [&](const JsonReader& root) { return root.Int(file, "order", 0, -10, 10); });
  ASSERT_FALSE(bounded.ok());
  EXPECT_EQ(bounded.error(), "m.json: /order: expected a whole number from -10 to 10, found 20000");
  auto fallback = ReadJson<int>("m.json", [&](const JsonReader& root) { return root.Int(file, "none", -50, -10, 10); });
  ASSERT_TRUE(fallback.ok());
  EXPECT_EQ(fallback.value(), -50) << "the fallback is the caller's, not range-checked";
  // Without a fallback, an absent member is itself a refusal.
  auto required = ReadJson<int>("m.json", [&](const JsonReader& root) { return root.Int(file, "none"); });
  EXPECT_EQ(required.error(), "m.json: /none: missing");
  auto sized = ReadJson<bool>("m.json", [&](const JsonReader& root) {
    (void)root.At("list").Array(file["list"], 3, 256);
    return true;
  });
  EXPECT_EQ(sized.error(), "m.json: /list: expected an array of 3 to 256 elements, found 2");
}

TEST(JsonReader, PathsEscapeMemberNamesAndLongValuesAreShortened) {
  const json file = {{"a/b~c", {{"k", json(std::string(100, 'x'))}}}};
  const auto read = ReadJson<float>("p.json", [&](const JsonReader& root) {
    // The reader carries the path and the JSON value is passed separately, so both must name the
    // same member. In the path "~" becomes "~0" and "/" becomes "~1".
    const JsonReader member = root.At("a/b~c");
    return member.Float(member.Object(file["a/b~c"]), "k");
  });
  ASSERT_FALSE(read.ok());
  // The found value is cut after 40 characters: the opening quote and 39 of the 100 x's.
  EXPECT_EQ(read.error(), "p.json: /a~1b~0c/k: expected a number, found \"" + std::string(39, 'x') + "...");
  const auto root = ReadJson<bool>("p.json", [&](const JsonReader& at) {
    (void)at.Object(json::array());
    return true;
  });
  EXPECT_EQ(root.error(), "p.json: /: expected an object, found []");
}

TEST(JsonReader, OneColourParser) {
  struct Case {
    const char* text;
    bool parses;
    // Compared only when the text parses; a channel is its byte over 255, so 80 gives 128 / 255.
    Color color;
  } cases[] = {
      {"ff0000", true, {1.0f, 0.0f, 0.0f, 1.0f}},
      {"00FF0080", true, {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
      {"red", false, {}},
      {"ff00", false, {}},
      {"gg0000", false, {}},
      {"ff0000f", false, {}},
  };
  for (const Case& c : cases) {
    const auto color = ParseHexColor(c.text);
    ASSERT_EQ(color.has_value(), c.parses) << c.text;
    if (color) {
      EXPECT_EQ(*color, c.color) << c.text;
    }
  }
  const json file = {{"color", "gg0000"}};
  const auto refused = ReadJson<Color>("c.json", [&](const JsonReader& root) { return root.ColorOf(file, "color"); });
  EXPECT_EQ(refused.error(), "c.json: /color: expected a colour \"rrggbb\" or \"rrggbbaa\", found \"gg0000\"");
}

}  // namespace
}  // namespace engine
