/*
 * Points the resource loader at a temporary folder with one valid and one broken JSON file, then
 * checks loading, the refusal of paths and object templates. Whatever cannot be loaded or built
 * comes back empty, so callers have to test the result before using it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "tests/support/headless_engine.h"

namespace {

using testsupport::HeadlessEngineTest;

class ResourceFiles : public HeadlessEngineTest {
 protected:
  // Members are built before this body runs, so the folder exists here although it is declared
  // below.
  ResourceFiles() {
    std::filesystem::create_directories(root.path() / "DataTable");
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // test loads it.
    std::ofstream(root.path() / "DataTable" / "Thing.json") << R"({"value": 1})";
    std::ofstream(root.path() / "DataTable" / "Broken.json") << "{not json";
    engine::Resources::SetRoot(root.path());
  }
  testsupport::TempFolder root;
};

TEST_F(ResourceFiles, JsonAssetsComeBackAsFreshCopies) {
  auto first = engine::Resources::LoadJson("DataTable/Thing");
  ASSERT_TRUE(first);
  (*first)["value"] = 2;
  // The first result now holds 2; reading 1 here shows that the edit stayed in that copy.
  auto second = engine::Resources::LoadJson("DataTable/Thing");
  EXPECT_EQ((*second)["value"], 1);
}

TEST_F(ResourceFiles, MissingOrBrokenAssetIsNone) {
  EXPECT_FALSE(engine::Resources::LoadJson("DataTable/Nothing"));
  EXPECT_FALSE(engine::Resources::LoadJson("DataTable/Broken"));
  EXPECT_TRUE(LogContains("Broken.json"));
}

TEST_F(ResourceFiles, PathsLeavingTheDataFolderAreRefused) {
  // The last entry is refused for its leading "./", although the file it names exists.
  const char* refused[] = {"../secret", "/etc/passwd", "DataTable/../../x", "", "C:/x", "./DataTable/Thing"};
  for (const char* path : refused) {
    EXPECT_FALSE(engine::Resources::IsSafePath(path)) << path;
    // LoadJson has to refuse by itself, without relying on its caller to ask IsSafePath first.
    EXPECT_FALSE(engine::Resources::LoadJson(path)) << path;
  }
  EXPECT_TRUE(engine::Resources::IsSafePath("Characters/PLAYER"));
}

TEST_F(ResourceFiles, TemplatesBuildAFreshObjectPerInstantiate) {
  engine::Resources::RegisterTemplate(
      "Map/test", [](engine::Transform* parent) { return engine::GameObject::Create("stage", parent); });
  auto a = engine::Resources::Instantiate("Map/test");
  auto b = engine::Resources::Instantiate("Map/test");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_FALSE(engine::Resources::Instantiate("Map/unknown"));
}

}  // namespace
