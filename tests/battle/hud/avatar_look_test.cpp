// Each fighter's avatar shows that fighter: drawn in the HUD at 1280x720, a
// good part of the portrait is in the colours of the fighter's own head as its
// skin gives them (face, hair, headgear, mask), and another fighter's avatar
// would not pass for it.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/hud/hub.h"
#include "battle/hud/in_game_gui.h"
#include "engine/anim/skeleton_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_layout.h"
#include "tests/support/battle_scene_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

using testsupport::Rgb;

// The opaque colours the skin gives the parts of its head, the default skin filling in.
std::vector<Rgb> HeadColours(const engine::anim::SkeletonData& data, const std::string& skin) {
  const auto* own = data.FindSkin(skin);
  const auto* fallback = data.FindSkin("default");
  std::vector<Rgb> out;
  for (const char* slot : {"head", "hair_front", "hair_back", "mask", "headgear", "headgear_trim", "head_back"}) {
    const int index = data.FindSlot(slot);
    const engine::Color* colour = nullptr;
    for (const auto* s : {own, fallback}) {
      if (colour != nullptr || s == nullptr) continue;
      if (auto it = s->colors.find(index); it != s->colors.end()) colour = &it->second;
    }
    if (colour == nullptr || colour->a < 1.0f) continue;
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    out.push_back({channel(colour->r), channel(colour->g), channel(colour->b)});
  }
  return out;
}

int PixelsInColours(const engine::render::Pixels& pixels, const engine::Rect& r, const std::vector<Rgb>& colours) {
  int count = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const Rgb p = testsupport::PixelAt(pixels, x, y);
      for (const Rgb& c : colours) {
        if (testsupport::Near(p, c, 10)) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

class AvatarLook : public testsupport::BattleSceneTest {
 protected:
  AvatarLook() {
    testsupport::UseOffscreenDevice();
    BuildBattle();
  }
};

TEST_F(AvatarLook, EveryAvatarIsDrawnInItsOwnFightersHeadColours) {
  const auto data = engine::anim::LoadSkeletonData("Skeletons/humanoid");
  ASSERT_TRUE(data.ok()) << data.error();
  const auto table = engine::Resources::LoadJson("DataTable/ConfigFighter");
  ASSERT_TRUE(table.has_value());
  std::vector<std::tuple<std::string, std::string, std::vector<Rgb>>> rows;  // name, image, head colours
  for (const auto& row : table->at("records")) {
    rows.emplace_back(row.at("name").get<std::string>(), row.at("image").get<std::string>(),
                      HeadColours(*data.value(), row.at("skin_name").get<std::string>()));
  }
  ASSERT_EQ(rows.size(), 15u);
  Hub& hub = *hud().p1Hub;
  std::set<std::string> lookalikes;
  for (const auto& [name, image, colours] : rows) {
    hub.SetAvatar(image);
    const auto pixels = testsupport::CaptureFrame(engine());
    ASSERT_EQ(pixels.width, 1280);
    const engine::Rect shown = engine::ScreenRectOf(hub.IMG_AVATAR->gameObject());
    const float area = shown.width * shown.height;
    ASSERT_GT(area, 100.0f * 100.0f) << name;
    const int own = PixelsInColours(pixels, shown, colours);
    EXPECT_GT(static_cast<float>(own), 0.15f * area) << name << ": the avatar does not show the fighter's head";
    // Against every other fighter's head colours the portrait scores less than against its own.
    for (const auto& [otherName, otherImage, otherColours] : rows) {
      if (otherName == name) continue;
      if (PixelsInColours(pixels, shown, otherColours) >= own) lookalikes.insert(name + " looks like " + otherName);
    }
  }
  for (const std::string& pair : lookalikes) ADD_FAILURE() << pair;
}

}  // namespace
}  // namespace fighter
