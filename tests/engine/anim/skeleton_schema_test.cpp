/*
 * Checks the skeleton file format from both sides: what the parser accepts, and the exact message
 * with file name and path for what it refuses. The first tests change the tiny skeleton's JSON in
 * memory and hand it to ParseSkeletonData, with no engine running. The later ones go through
 * LoadSkeletonData on a headless engine, once with files in a temporary root and once with the
 * humanoid from the data folder. Failures come back as a result holding an error text, so the
 * tests check ok() before reading a value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/anim/skeleton_loader.h"
#include "engine/core/resources.h"
#include "tests/engine/anim/tiny_skeleton.h"
#include "tests/support/headless_engine.h"

namespace {

using nlohmann::json;

TEST(SkeletonSchema, RefusesFaultsWithFileAndPath) {
  // Each row writes a single fault into an otherwise valid skeleton. Some values sit right at a
  // rule's edge: writing 0 as the second rotate key's time repeats the first key's time, so equal
  // times are refused as well. Moving the first colour key to 2 is reported at the second key, the
  // one found to be out of order.
  struct Case {
    const char* name;
    const char* pointer;  // where to write `value` into the tiny skeleton
    // This is JSON text, so a string value carries its own quotes, and null as a parent means that
    // the bone has none.
    const char* value;
    // The path names the faulty member itself, down to list positions counted from 0. Numbers such
    // as 1e39 are valid JSON but exceed a float's largest value of about 3.4e38, so they are
    // reported as if no number had been found.
    const char* message;
  } cases[] = {
      {"unknown parent bone", "/bones/2/parent", R"("wrist")",
       "tiny.json: /bones/2/parent: unknown bone \"wrist\" (parents come first)"},
      {"slot on an unknown bone", "/slots/1/bone", R"("elbow")", "tiny.json: /slots/1/bone: unknown bone \"elbow\""},
      {"timeline on an unknown bone", "/animations/swing/bones/leg", R"({"rotate": []})",
       "tiny.json: /animations/swing/bones/leg: unknown bone \"leg\""},
      {"timeline on an unknown slot", "/animations/swing/slots/tail", R"({"color": []})",
       "tiny.json: /animations/swing/slots/tail: unknown slot \"tail\""},
      {"skin for an unknown slot", "/skins/red/colors/cape", R"("ffffff")",
       "tiny.json: /skins/red/colors/cape: unknown slot \"cape\""},
      {"keys out of order", "/animations/swing/bones/arm/rotate/1/time", "0",
       "tiny.json: /animations/swing/bones/arm/rotate/1/time: keys not sorted by time (0 after 0)"},
      {"colour keys out of order", "/animations/swing/slots/hand/color/0/time", "2",
       "tiny.json: /animations/swing/slots/hand/color/1/time: keys not sorted by time (1 after 2)"},
      {"events out of order", "/animations/swing/events/3/time", "0.1",
       "tiny.json: /animations/swing/events/3/time: events not sorted by time (0.1 after 0.5)"},
      {"unknown curve", "/animations/swing/bones/arm/rotate/0/curve", R"("bezier")",
       "tiny.json: /animations/swing/bones/arm/rotate/0/curve: bad curve \"bezier\" (linear or stepped)"},
      {"curve that is not a name", "/animations/swing/bones/arm/translate/0/curve", "3",
       "tiny.json: /animations/swing/bones/arm/translate/0/curve: bad curve 3 (linear or stepped)"},
      {"unknown timeline", "/animations/swing/bones/arm/shear", "[]",
       "tiny.json: /animations/swing/bones/arm/shear: unknown timeline \"shear\" (rotate, translate or scale)"},
      {"duration shorter than the keys", "/animations/swing/duration", "0.5",
       "tiny.json: /animations/swing/duration: duration 0.5 ends before its last key or event at 1"},
      {"angle that is not a number", "/animations/swing/bones/arm/rotate/0/angle", R"("90")",
       "tiny.json: /animations/swing/bones/arm/rotate/0/angle: expected a number, found \"90\""},
      {"angle beyond float", "/animations/swing/bones/arm/rotate/0/angle", "1e39",
       "tiny.json: /animations/swing/bones/arm/rotate/0/angle: expected a number, found 1e+39"},
      {"point beyond float", "/skins/default/attachments/arm/stick/points/1/0", "-1e300",
       "tiny.json: /skins/default/attachments/arm/stick/points/1/0: expected a number, found -1e+300"},
      {"bad colour", "/slots/2/color", R"("red")",
       "tiny.json: /slots/2/color: expected a colour \"rrggbb\" or \"rrggbbaa\", found \"red\""},
      {"setup attachment missing from the default skin", "/slots/0/attachment", R"("crate")",
       "tiny.json: /slots/0/attachment: unknown attachment \"crate\" (not in the default skin)"},
      {"second root", "/bones/1/parent", "null", "tiny.json: /bones/1/parent: only the first bone may have no parent"},
      {"duplicate bone", "/bones/2/name", R"("arm")", "tiny.json: /bones/2/name: duplicate bone \"arm\""},
      {"polygon of two points", "/skins/default/attachments/arm/stick/points", "[[0, 0], [1, 1]]",
       "tiny.json: /skins/default/attachments/arm/stick/points: a polygon needs at least 3 points"},
      {"unknown attachment type", "/skins/red/attachments/arm/stick/type", R"("mesh")",
       "tiny.json: /skins/red/attachments/arm/stick/type: unknown attachment type \"mesh\" (polygon, rect, ellipse or "
       "picture)"},
      {"picture outside data", "/skins/red/attachments/arm/stick", R"({"type": "picture", "path": "../secret"})",
       "tiny.json: /skins/red/attachments/arm/stick/path: path leaves data/"},
      {"bones not a list", "/bones", "{}", "tiny.json: /bones: expected an array, found {}"},
  };
  for (const Case& c : cases) {
    // A new copy for each row keeps one fault from showing up in the next.
    json file = anim_test::TinySkeletonJson();
    // Writing through a pointer replaces a member that exists and creates one that does not, which
    // is how the unknown "leg", "tail" and "cape" get into the file.
    file[json::json_pointer(c.pointer)] = json::parse(c.value);
    const auto result = engine::anim::ParseSkeletonData(file, "tiny.json");
    ASSERT_FALSE(result.ok()) << c.name;
    // The full text is compared, so a changed wording or path in the parser needs the same change
    // here.
    EXPECT_EQ(result.error(), c.message) << c.name;
  }
}

TEST(SkeletonSchema, BoundsThePolygonSize) {
  // Ear clipping is quadratic: a huge outline would stall the load (and overflowed its guard).
  for (const std::size_t points : {256u, 257u, 50000u}) {
    json file = anim_test::TinySkeletonJson();
    json outline = json::array();
    for (std::size_t i = 0; i < points; ++i) {
      // Spreads the points evenly over a circle, 6.283185307 being a full turn. The outline is
      // convex and does not cross itself, so the number of points is the one thing left to refuse.
      const double a = 6.283185307 * static_cast<double>(i) / static_cast<double>(points);
      outline.push_back({std::cos(a), std::sin(a)});
    }
    file[json::json_pointer("/skins/default/attachments/arm/stick/points")] = outline;
    const auto result = engine::anim::ParseSkeletonData(file, "tiny.json");
    // 256 is the largest size accepted, and 257 checks that the limit is not off by one.
    if (points <= 256) {
      EXPECT_TRUE(result.ok()) << points << ": " << result.error();
    } else {
      ASSERT_FALSE(result.ok()) << points;
      EXPECT_EQ(result.error(),
                "tiny.json: /skins/default/attachments/arm/stick/points: a polygon has at most 256 "
                "points, found " +
                    std::to_string(points));
    }
  }
}

TEST(SkeletonSchema, AcceptsTheTinySkeletonAndIgnoresUnknownMembers) {
  json file = anim_test::TinySkeletonJson();
  // One extra member at the top level and one inside a bone: members the parser does not know must
  // not fail the load.
  file["editor"] = {{"version", 3}};
  file["bones"][1]["ik"] = true;
  const auto result = engine::anim::ParseSkeletonData(file, "tiny.json");
  ASSERT_TRUE(result.ok()) << result.error();
  const auto& data = result.value();
  EXPECT_EQ(data.bones.size(), 3u);
  EXPECT_EQ(data.slots.size(), 3u);
  ASSERT_EQ(data.skins.size(), 2u);
  // The default skin comes first in the list, which the fallback checks below rely on.
  EXPECT_EQ(data.skins.front().name, "default");
  const auto* swing = data.FindAnimation("swing");
  ASSERT_NE(swing, nullptr);
  EXPECT_FLOAT_EQ(swing->duration, 1.0f);
  EXPECT_FLOAT_EQ(data.FindAnimation("rest")->duration, 2.0f);
  // An ellipse of 8 segments is a fan of 8 triangles; a rect is 2.
  const auto& fallback = data.skins.front();
  // The outer key is the slot's index and the inner one the attachment's name. Three indices per
  // triangle make 8 * 3 = 24 for the ellipse and 2 * 3 = 6 for the rect.
  EXPECT_EQ(fallback.attachments.at(2).at("fist").indices.size(), 24u);
  EXPECT_EQ(fallback.attachments.at(0).at("box").indices.size(), 6u);
}

class SkeletonFiles : public testsupport::HeadlessEngineTest {};

TEST_F(SkeletonFiles, LoadNamesTheFileForMissingBrokenAndRefusedOnes) {
  testsupport::TempFolder root;
  // The resource root is shared by all loads, so the old one is kept and put back at the end; the
  // temporary folder does not outlast this test.
  const auto saved = engine::Resources::Root();
  engine::Resources::SetRoot(root.path());
  std::filesystem::create_directories(root.path() / "Skeletons");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before anything is loaded.
  std::ofstream(root.path() / "Skeletons/broken.json") << "{ \"bones\": [";
  std::ofstream(root.path() / "Skeletons/empty.json") << R"({"bones": []})";
  std::ofstream(root.path() / "Skeletons/tiny.json") << anim_test::TinySkeletonJson().dump();

  // Paths are given without the extension, and the messages show the file name with ".json" added.
  // For broken JSON the parser's own explanation follows the bracket, so only the start of the
  // message is fixed here.
  struct Case {
    const char* path;
    const char* messageStart;
  } cases[] = {
      {"Skeletons/none", "Skeletons/none.json: no such skeleton under data/"},
      {"../Skeletons/tiny", "../Skeletons/tiny.json: no such skeleton under data/ (or the path leaves it)"},
      {"Skeletons/broken", "Skeletons/broken.json: not JSON ("},
      {"Skeletons/empty", "Skeletons/empty.json: /bones: a skeleton needs at least one bone"},
  };
  for (const Case& c : cases) {
    const auto result = engine::anim::LoadSkeletonData(c.path);
    ASSERT_FALSE(result.ok()) << c.path;
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means that the error begins with the expected text.
    EXPECT_EQ(result.error().rfind(c.messageStart, 0), 0u) << c.path << ": " << result.error();
  }
  const auto first = engine::anim::LoadSkeletonData("Skeletons/tiny");
  // The first result is still held at this point, so the second load must hand out the same object
  // and not parse the file again.
  const auto second = engine::anim::LoadSkeletonData("Skeletons/tiny");
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(first.value().get(), second.value().get()) << "one shared copy while in use";
  engine::Resources::SetRoot(saved);
}

TEST_F(SkeletonFiles, ShippedHumanoidLoadsWithItsAnimationsAndSkins) {
  const auto result = engine::anim::LoadSkeletonData("Skeletons/humanoid");
  ASSERT_TRUE(result.ok()) << result.error();
  const auto& data = *result.value();
  // A lower bound leaves room to add slots to the figure without touching this test.
  EXPECT_GE(data.slots.size(), 40u);
  for (const char* name : {"idle", "walk", "attack"}) EXPECT_NE(data.FindAnimation(name), nullptr) << name;
  for (const char* name : {"default", "red", "blue"}) EXPECT_NE(data.FindSkin(name), nullptr) << name;
  // The reference points into data owned by the result, which lives to the end of the test.
  const auto& events = data.FindAnimation("attack")->events;
  // The count is asserted first because the next line reads the first element. A second event in
  // "attack" would fail here, even one with another name.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Hit");
}

}  // namespace
