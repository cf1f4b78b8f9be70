// A picture loads before it is first shown: an effect kept hidden (a pool's ready
// instance) has its picture loaded in the render phase it came in, and kept through
// the idle release after a scene load, so the frame that first shows it asks nothing
// of the heap. This program links the allocation counter, so the test sees every
// C++ allocation and every malloc (SDL's and the image decoder's too).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_scene.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::GameObject;
using engine::render::PixelSize;
using render_test::PixelAt;
using render_test::Rgb;

constexpr int kStage = 30;
constexpr int kEmptyScene = 31;

// A hidden effect at the origin: its 16-pixel picture one world unit (72 output pixels) wide.
engine::Ref<GameObject> HiddenEffect(const std::string& name, const std::string& picture) {
  auto effect = GameObject::Create(name);
  auto sprite = effect->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = picture;
  sprite->pixelsPerUnit = 16.0f;
  effect->SetActive(false);
  return effect;
}

class PicturePreload : public render_test::SoftwareRenderTest {
 protected:
  PicturePreload() {
    WritePicture("Effects/flash", 16, 16, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
    WritePicture("Effects/spark", 16, 16, [](int, int) { return SDL_Color{0, 0, 255, 255}; });
    engine::Engine::Current().Service<engine::RenderService>().SetDrawEveryFrame(true);
  }
  engine::render::RenderDevice& device() { return engine().Service<engine::RenderService>().device(); }
};

TEST_F(PicturePreload, AHiddenEffectsFirstShowingLoadsNothing) {
  engine::Ref<GameObject> standIn;
  engine::Ref<GameObject> flash;
  engine::SceneManager::RegisterScene(kStage, "stage", [&] {
    AddMainCamera();
    // Shown until the effects are: the world draws as many renderers on every frame.
    standIn = GameObject::Create("StandIn");
    standIn->AddComponent<engine::SpriteRenderer>();
    standIn->transform().localPosition = {-4.0f, 0.0f, 0.0f};
    flash = HiddenEffect("Flash", "Effects/flash");
  });
  RunFrames(1);  // the render service watches scene loads from its first frame
  engine::SceneManager::LoadScene(kStage);
  RunFrames(40);  // past the idle release, 30 frames after the load
  // Made after the release, as a pool readies its instances once a fight has opened.
  const engine::Ref<GameObject> spark = HiddenEffect("Spark", "Effects/spark");
  RunFrames(40);
  ASSERT_TRUE(standIn && flash);

  struct Case {
    const char* name;
    GameObject* effect;
    GameObject* before;  // shown until now
    Rgb color;
  } const cases[] = {
      {"made with the scene: kept through the release", flash.get(), standIn.get(), {0, 255, 0}},
      {"made after the release: loaded as it came in", spark.get(), flash.get(), {0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before->SetActive(false);
    c.effect->SetActive(true);
    const std::int64_t allocations = test_support::AllocationCount();
    const std::int64_t blocks = test_support::HeapBlockCount();
    RunFrames(1);
    EXPECT_EQ(test_support::AllocationCount() - allocations, 0) << "allocations on its first showing";
    EXPECT_EQ(test_support::HeapBlockCount() - blocks, 0) << "heap blocks on its first showing";
    EXPECT_EQ(PixelAt(Frame(), 640, 360), c.color) << "drawn with its picture";
  }
}

TEST_F(PicturePreload, AHiddenEffectsPictureGoesWithItsScene) {
  engine::SceneManager::RegisterScene(kStage, "stage", [] {
    AddMainCamera();
    HiddenEffect("Flash", "Effects/flash");
  });
  engine::SceneManager::RegisterScene(kEmptyScene, "empty", [] { AddMainCamera(); });
  engine::SceneManager::LoadScene(kStage);
  RunFrames(3);
  const auto flash = device().LoadTexture("Effects/flash");
  ASSERT_EQ(device().TextureSize(flash), (PixelSize{16, 16})) << "loaded while hidden";

  engine::SceneManager::LoadScene(kEmptyScene);
  RunFrames(40);
  EXPECT_EQ(device().TextureSize(flash), PixelSize{}) << "kept after its renderer was gone";
}

}  // namespace
