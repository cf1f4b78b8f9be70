/*
 * Checks stages from three sides: the shipped ones listed in the battle map table, stages that
 * must be refused, and the movement of their layers. LoadStage takes a prefab name to a registered
 * template and returns either a MapInfo in the world or an error text, while BuildStage is fed
 * altered JSON directly. The tests share the current engine's world, so a loaded stage is
 * destroyed before the next one, and each refusal must leave the world empty.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/stage/map_info.h"
#include "battle/stage/parallax_layer.h"
#include "battle/stage/stage_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/config/config_tables.h"
#include "foundation/config/table_loader.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;

class StageTemplates : public HeadlessEngineTest {
 protected:
  // Registration comes first because LoadStage finds a stage by its template's path.
  StageTemplates() { RegisterStageTemplates(); }
};

// Walks the table row by row, so a stage added there is covered without a change here. Each row is
// loaded, measured and destroyed before the next, with its prefab name in the trace of a failure.
TEST_F(StageTemplates, EveryStageRowLoadsTaggedWithBoundsSpawnsAndItsOwnLook) {
  const auto table = LoadTable<ConfigBattleMap>("DataTable/ConfigBattleMap");
  ASSERT_TRUE(table);
  ASSERT_FALSE(table->records.empty());
  // Holds the text of each stage's first shape in its first layer; equal texts collapse into one
  // entry, so the set is as large as the table only if no two stages share a sky.
  std::set<std::string> skies;
  for (const auto& row : table->records) {
    SCOPED_TRACE(row.prefab);
    auto loaded = LoadStage(row.prefab);
    ASSERT_TRUE(loaded) << loaded.error();
    MapInfo& map = *loaded.value();
    EXPECT_TRUE(map.gameObject().CompareTag("MAP"));
    EXPECT_EQ(map.transform().position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_LT(map.left, map.right);
    EXPECT_LT(map.ground, map.sky);
    // The camera frames 130 units above and below its centre: the stage must be taller than that view.
    EXPECT_GE(map.sky - map.ground + 80.0f, 260.0f);
    const auto p1 = map.p1SpawmPoint->transform().position();
    const auto p2 = map.p2SpawmPoint->transform().position();
    EXPECT_LT(p1.x, p2.x) << "the player starts on the left";
    for (const auto& p : {p1, p2}) {
      EXPECT_GT(p.x, map.left);
      EXPECT_LT(p.x, map.right);
      // The height is compared exactly: a spawn point must lie on the ground line, not merely near
      // it.
      EXPECT_EQ(p.y, map.ground);
    }
    // The lookup must give the stage just loaded, which relies on the previous row's stage being
    // gone.
    EXPECT_EQ(MapInfo::FindStage(), loaded.value());
    // Sky, parallax shapes and ground, drawn below the fighters.
    const auto layers = map.gameObject().GetComponentsInChildren<ParallaxLayer>();
    EXPECT_GE(layers.size(), 4u);
    const auto renderers = map.gameObject().GetComponentsInChildren<engine::Renderer>();
    EXPECT_GE(renderers.size(), 10u);
    // Zero and above are left to what is drawn in front of the stage.
    for (const auto& r : renderers) EXPECT_LT(r->sortingOrder, 0);
    const auto description = engine::Resources::LoadJson(StagePath(row.prefab));
    ASSERT_TRUE(description);
    // The look is read from the JSON description and not from the built objects; dump turns the
    // shape into text that the set can compare.
    skies.insert((*description)["layers"][0]["shapes"][0].dump());
    // Destroyed at once and not at the end of a frame, since no frame is run between rows.
    engine::GameObject::DestroyImmediate(&map.gameObject());
  }
  EXPECT_EQ(skies.size(), table->records.size()) << "every stage has its own sky";
}

// Three templates are each refused for a different reason, and a fourth name has no template at
// all. The untagged one lacks spawn points too, so its message also shows that the tag is checked
// before them.
TEST_F(StageTemplates, RefusedStagesNameThemselvesAndLeaveNothing) {
  engine::Resources::RegisterTemplate("Map/test_untagged", [](engine::Transform* parent) {
    auto root = engine::GameObject::Create("Untagged stage", parent);
    root->AddComponent<MapInfo>();
    return root;
  });
  engine::Resources::RegisterTemplate("Map/test_no_info", [](engine::Transform* parent) {
    auto root = engine::GameObject::Create("Stage without info", parent);
    root->SetTag("MAP");
    return root;
  });
  engine::Resources::RegisterTemplate("Map/test_no_spawn", [](engine::Transform* parent) {
    auto root = engine::GameObject::Create("Stage without spawns", parent);
    root->SetTag("MAP");
    root->AddComponent<MapInfo>();
    return root;
  });
  const struct {
    const char* prefab;
    const char* message;
  } cases[] = {
      {"test_untagged", "Stage 'Map/test_untagged' is not tagged \"MAP\""},
      {"test_no_info", "Stage 'Map/test_no_info' has no MapInfo on its root"},
      {"test_no_spawn", "Stage 'Map/test_no_spawn': its MapInfo lacks a spawn point"},
      {"no_such_stage", "Stage 'Map/no_such_stage': no template at that path"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefab);
    const auto loaded = LoadStage(c.prefab);
    ASSERT_FALSE(loaded);
    // Searches for the text within the error, which may say more around it.
    EXPECT_NE(loaded.error().find(c.message), std::string::npos) << loaded.error();
    EXPECT_FALSE(MapInfo::FindStage());
    // The first three templates have already created their root by the time the stage is refused,
    // so an empty world means the loader took it down again.
    EXPECT_EQ(engine::Engine::Current().world().objectCount(), 0u);
  }
}

// Starts from a description that is known to load and breaks one member per case, so each error
// can be put down to that member.
TEST_F(StageTemplates, ABrokenDescriptionIsRefusedNamingTheMember) {
  const auto good = engine::Resources::LoadJson("Map/jungle");
  ASSERT_TRUE(good);
  const struct {
    const char* pointer;  // member replaced (or removed with null)
    // Null stands for removal, so a member that is present but null cannot be expressed in this
    // table. A number such as 1e39 is valid JSON but beyond the range of a float, about 3.4e38.
    nlohmann::json value;
    const char* message;
  } cases[] = {
      {"/left", nullptr, "Map/test.json: /left: missing"},
      {"/sky", "high", "Map/test.json: /sky: expected a number, found \"high\""},
      {"/right", -1000, "expected bounds with left < right"},
      {"/p2Spawn", {1}, "Map/test.json: /p2Spawn: expected an array of 2 elements, found 1"},
      {"/layers/0/shapes/0",
       {{"rect", {0, 0, 10, 10}}, {"color", "zz0000"}},
       "/layers/0/shapes/0/color: expected a colour \"rrggbb\" or \"rrggbbaa\", found \"zz0000\""},
      {"/layers/1/shapes/0",
       {{"polygon", {{0, 0}, {1, 1}}}},
       "/layers/1/shapes/0/polygon: expected an array of 3 to 256 elements, found 2"},
      // Sizes that would overflow or stall later, refused where they enter.
      {"/layers/0/order", 1e30, "/layers/0/order: expected a whole number from -10000 to 10000, found 1e+30"},
      {"/layers/0/order", 20000, "/layers/0/order: expected a whole number from -10000 to 10000, found 20000"},
      {"/layers/1/shapes/0",
       {{"polygon", nlohmann::json(std::size_t{50000}, nlohmann::json::array({0, 0}))}},
       "/layers/1/shapes/0/polygon: expected an array of 3 to 256 elements, found 50000"},
      {"/left", 1e39, "Map/test.json: /left: expected a number, found 1e+39"},
      {"/layers/0/shapes/0",
       {{"picture", "Map/none"}, {"rect", {0, 0, 10, 10}}},
       "expected a readable picture, found 'Map/none'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    // Each case alters its own copy; changes made in place would pile up and an earlier fault
    // would hide the later ones.
    nlohmann::json description = *good;
    const nlohmann::json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      // Erasing needs the containing object and the last key: for "/left" these are the whole
      // description and "left".
      description[at.parent_pointer()].erase(at.back());
    } else {
      description[at] = c.value;
    }
    // The path passed here needs no file behind it; it comes back in the messages as
    // "Map/test.json".
    const auto built = BuildStage(description, "Map/test", nullptr);
    ASSERT_FALSE(built);
    EXPECT_NE(built.error().find(c.message), std::string::npos) << built.error();
    // Faults deep in a layer count as well: whatever was built before the bad shape was reached
    // must be gone.
    EXPECT_EQ(engine::Engine::Current().world().objectCount(), 0u);
  }
}

TEST_F(StageTemplates, LayersFollowTheCameraByTheirParallaxFactor) {
  auto loaded = LoadStage("jungle");
  ASSERT_TRUE(loaded);
  auto eye = engine::GameObject::Create("Main Camera");
  // The tag marks this object as the main camera, the one the layers follow.
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  eye->transform().localPosition = {100.0f, 40.0f, 0.0f};
  // The layers take up their new places during a frame, so the positions are read only after one
  // has run.
  RunFrames(1);
  for (const auto& layer : loaded.value()->gameObject().GetComponentsInChildren<ParallaxLayer>()) {
    SCOPED_TRACE(layer->gameObject().name());
    const auto p = layer->transform().localPosition;
    // A factor of 0.5 would put the layer at x = 50 for the camera's 100; 0 leaves it where it is
    // and 1 moves it along with the camera. The two axes have separate factors.
    EXPECT_FLOAT_EQ(p.x, 100.0f * layer->factor.x);
    EXPECT_FLOAT_EQ(p.y, 40.0f * layer->factor.y);
  }
}

}  // namespace
}  // namespace fighter
