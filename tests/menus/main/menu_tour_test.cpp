// The menu tour: the input script tests/menus/scripts/menu_tour.txt drives a
// fresh game through every entry of the main menu and back; after each step
// the view and dialog on top are what its "# expect" lines say, with the
// screen settled (no cover or loading screen left up). Its "# shot" frames are
// written as PNGs; with FIGHTER_DOCS_DIR set they go there (docs/ pictures).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "tests/menus/main/booted_menu.h"

namespace fighter {
namespace {

struct Expectation {
  std::string view;
  std::string dialog;
};

struct Tour {
  std::string text;
  std::map<std::uint64_t, Expectation> expected;
  std::map<std::uint64_t, std::string> shots;
};

Tour ReadTour() {
  Tour tour;
  std::ifstream in(std::filesystem::path(FIGHTER_DATA_DIR) / ".." / "tests" / "menus" / "scripts" / "menu_tour.txt");
  std::stringstream all;
  all << in.rdbuf();
  tour.text = all.str();
  std::istringstream lines(tour.text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string hash;
    std::string kind;
    std::uint64_t frame = 0;
    if (!(words >> hash >> kind >> frame) || hash != "#") continue;
    if (kind == "expect") {
      Expectation e;
      words >> e.view >> e.dialog;
      tour.expected[frame] = e;
    } else if (kind == "shot") {
      words >> tour.shots[frame];
    }
  }
  return tour;
}

class MenuTour : public menutest::BootedMenu {
 protected:
  // "ShopView?" is the shop where this build has one, else the menu that comes in its place.
  static std::string Expected(const std::string& view) {
    if (view.empty() || view.back() != '?') return view;
    const std::string name = view.substr(0, view.size() - 1);
    for (int i = 0; i <= static_cast<int>(ViewIndex::CasinoView); ++i) {
      if (ToString(static_cast<ViewIndex>(i)) == name) {
        return ViewManager::HasView(static_cast<ViewIndex>(i)) ? name : ToString(ViewIndex::MenuView);
      }
    }
    return name;
  }
};

TEST_F(MenuTour, EveryEntryOpensAndComesBack) {
  const Tour tour = ReadTour();
  ASSERT_FALSE(tour.expected.empty()) << "the tour script was not found";
  const auto script = engine::ParseInputScript(tour.text);
  ASSERT_FALSE(script.error.has_value()) << script.error->message;

  engine::render::DeviceSettings settings;
  settings.size = {1280, 720};
  auto device = engine::render::SdlDevice::OpenOffscreen(settings);
  ASSERT_NE(device, nullptr);
  engine::RenderService::Current().SetDevice(std::move(device));
  const char* docs = std::getenv("FIGHTER_DOCS_DIR");
  testsupport::TempFolder shots;
  const std::filesystem::path folder = docs != nullptr ? std::filesystem::path(docs) : shots.path();

  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  engine::InputService::Current().SetScript(script.events);
  const std::uint64_t last = tour.expected.rbegin()->first;
  for (std::uint64_t frame = 1; frame <= last; ++frame) {
    RunFrames(1);
    if (auto it = tour.expected.find(frame); it != tour.expected.end()) {
      EXPECT_EQ(ToString(Top()), Expected(it->second.view)) << "frame " << frame;
      EXPECT_EQ(ToString(TopDialog()), it->second.dialog) << "frame " << frame;
      EXPECT_TRUE(Settled()) << "frame " << frame << ": a cover or loading screen is still up";
    }
    if (auto it = tour.shots.find(frame); it != tour.shots.end()) {
      const auto pixels = engine::RenderService::Current().Capture();
      ASSERT_TRUE(pixels.has_value()) << it->second;
      EXPECT_TRUE(engine::render::SavePng(*pixels, folder / ("menu_" + it->second + ".png"))) << it->second;
    }
  }
  EXPECT_EQ(engine::InputService::Current().pendingScriptEvents(), 0u);
}

}  // namespace
}  // namespace fighter
