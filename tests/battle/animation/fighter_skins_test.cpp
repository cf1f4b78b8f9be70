/*
 * Loads the humanoid skeleton and the fighter table, finds the skin of each row and compares the
 * skins pair by pair. A pair scores one point per group of parts that differs, so two rows sharing
 * a skin score 0 and fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_loader.h"
#include "engine/core/resources.h"

namespace {

// Fighters tell apart by their look: each pair of fighter rows differs in the colour or shape of
// at least two of the parts people look at first (clothes, hair, face, headgear and mask).
TEST(FighterSkins, EveryFighterRowLooksDifferent) {
  const auto data = engine::anim::LoadSkeletonData("Skeletons/humanoid");
  ASSERT_TRUE(data.ok()) << data.error();
  const auto table = engine::Resources::LoadJson("DataTable/ConfigFighter");
  ASSERT_TRUE(table.has_value());
  // The pointers lead into the loaded skeleton data, which therefore has to stay alive until the
  // comparison ends.
  std::vector<const engine::anim::SkinData*> skins;
  for (const auto& row : table->at("records")) {
    const auto* skin = data.value()->FindSkin(row.at("skin_name").get<std::string>());
    ASSERT_NE(skin, nullptr) << row.at("skin_name");
    skins.push_back(skin);
  }
  const auto& d = *data.value();
  const std::vector<std::vector<int>> looks = {
      {d.FindSlot("chest")},
      {d.FindSlot("hair_front"), d.FindSlot("hair_back"), d.FindSlot("hair_spike_1"), d.FindSlot("hair_spike_2")},
      {d.FindSlot("head")},
      {d.FindSlot("headgear"), d.FindSlot("mask")},
  };
  // Colours match when both skins lack one for the slot or all four channels are equal. Shape
  // compares whether the slot has an attachment entry, not which one it is.
  auto sameLook = [](const engine::anim::SkinData& a, const engine::anim::SkinData& b, int slot) {
    const auto ca = a.colors.find(slot), cb = b.colors.find(slot);
    const bool sameColour = (ca == a.colors.end()) == (cb == b.colors.end()) &&
                            (ca == a.colors.end() || (ca->second.r == cb->second.r && ca->second.g == cb->second.g &&
                                                      ca->second.b == cb->second.b && ca->second.a == cb->second.a));
    const bool sameShape = a.attachments.count(slot) == b.attachments.count(slot);
    return sameColour && sameShape;
  };
  for (std::size_t i = 0; i < skins.size(); ++i) {
    for (std::size_t j = i + 1; j < skins.size(); ++j) {
      int differing = 0;
      for (const auto& slots : looks) {
        // One differing slot makes the whole group differ, but it counts once: four changed hair
        // slots give 1, a changed chest and a changed mask give 2.
        bool same = true;
        for (int slot : slots) same = same && sameLook(*skins[i], *skins[j], slot);
        differing += same ? 0 : 1;
      }
      EXPECT_GE(differing, 2) << skins[i]->name << " and " << skins[j]->name;
    }
  }
}

}  // namespace
