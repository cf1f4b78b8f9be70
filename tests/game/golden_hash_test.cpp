// The determinism guard (a golden hash, as Box2D keeps one for its world):
// the game boots to the main menu with a fixed seed, a fixed clock and an
// input script, and after a fixed number of frames the scene is described as
// text and hashed. The hash must match the recorded constant.
//
// What is hashed, object by object in load order, depth first: name, active
// flag, tag, layer, local position, z-rotation and scale; for UI objects the
// anchored position and size; texts; canvas-group alphas. Numbers are written
// to three decimals so the hash does not hang on the last bit of a float.
//
// When a change is meant to alter what the boot shows (a new object, a moved
// label, another wait), re-record:
//   FIGHTER_GOLDEN_DUMP=/tmp/after.txt build/bin/game_tests --gtest_filter='GoldenHash.*'
// The failure prints the new "scene hash"; the dump holds the description
// that was hashed. Diff it with a dump from before the change (same command on
// the old tree), check that the difference is the one intended, and put the
// new value in kBootToMainMenuHash. An unexplained change is a determinism
// fault: find it before re-recording.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/boot/scene_index.h"
#include "foundation/time/date_time_helper.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

// Recorded from a run of this test; see the top of the file for how to re-record.
constexpr std::uint64_t kBootToMainMenuHash = 0xaaa20b5343fb9f47ULL;
constexpr int kFrames = 150;  // boot, loading screen, main scene, menu walked in, taps answered

// Taps on the menu after it walked in, and an axis held and let go.
constexpr const char* kScript =
    "100 tap 640 360\n"
    "110 axis Horizontal 1\n"
    "120 axis Horizontal 0\n"
    "130 tap 100 650\n";

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value) == 0.0 ? 0.0 : static_cast<double>(value));
  return text;
}

void Describe(const engine::GameObject& object, int depth, std::string& out) {
  const engine::Transform& t = object.transform();
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.name() +
         (object.activeSelf() ? " on" : " off") + " tag=" + object.tag() + " layer=" + std::to_string(object.layer()) +
         " pos=" + Number(t.localPosition.x) + "," + Number(t.localPosition.y) + "," + Number(t.localPosition.z) +
         " rot=" + Number(t.localRotationZ) + " scale=" + Number(t.localScale.x) + "," + Number(t.localScale.y);
  if (auto rect = object.GetComponent<engine::RectTransform>()) {
    out += " anchored=" + Number(rect->anchoredPosition.x) + "," + Number(rect->anchoredPosition.y) +
           " size=" + Number(rect->sizeDelta.x) + "," + Number(rect->sizeDelta.y);
  }
  if (auto text = object.GetComponent<engine::Text>()) out += " text=\"" + text->text + "\"";
  if (auto group = object.GetComponent<engine::CanvasGroup>()) out += " alpha=" + Number(group->alpha);
  out += "\n";
  for (const engine::GameObject* child : t.children()) Describe(*child, depth + 1, out);
}

std::string DescribeScene(const engine::World& world) {
  std::string out;
  for (const auto& object : world.objects()) {
    if (!object || object->IsDestroyed() || object->transform().parent() != nullptr) continue;
    Describe(*object, 0, out);
  }
  return out;
}

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

class GoldenHash : public testsupport::HeadlessEngineTest {
 protected:
  GoldenHash() {
    // The menu shows dates (daily rewards, the new-day check): the clock is fixed, in UTC.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    DateTimeHelper::SetClock([] { return DateTime::FromParts(2024, 5, 6, 10, 0, 0, 0, DateTimeKind::Local); });
  }
  ~GoldenHash() override {
    DateTimeHelper::SetClock(nullptr);
    if (savedTz_) {
      ::setenv("TZ", savedTz_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  std::string BootAndDescribe() {
    auto script = engine::ParseInputScript(kScript);
    EXPECT_FALSE(script.error.has_value());
    engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(script.events));
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    RunFrames(kFrames);
    return DescribeScene(engine().world());
  }

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(GoldenHash, BootToTheMainMenuMatchesTheRecordedScene) {
  const std::string scene = BootAndDescribe();
  ASSERT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene) << scene;
  const std::uint64_t hash = Fnv1a(scene);
  if (const char* dump = std::getenv("FIGHTER_GOLDEN_DUMP")) std::ofstream(dump) << scene;
  char shown[32];
  std::snprintf(shown, sizeof shown, "0x%016llxULL", static_cast<unsigned long long>(hash));
  EXPECT_EQ(hash, kBootToMainMenuHash) << "scene hash " << shown << " (see the top of this file to re-record)";
}

TEST_F(GoldenHash, ARelaunchDescribesTheSameScene) {
  // Holds the hash to the run, not to what ran before it in this process.
  const std::string first = BootAndDescribe();
  ReinstallEngine();
  EXPECT_EQ(BootAndDescribe(), first);
}

}  // namespace
}  // namespace fighter
