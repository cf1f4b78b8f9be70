// A drawn frame in steady state makes no heap allocation. This program links
// the allocation counter, so the test sees every C++ allocation.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/flip_book.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/render/render_test_scene.h"
#include "tests/support/allocation_counter.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

class RenderAllocations : public render_test::SoftwareRenderTest {};

// Moves its object to and fro every few frames: the scenery's kept picture is put back, then
// made anew, then put back again.
class Shifter : public engine::Component {
 protected:
  void Update() override {
    if (++frames_ % 4 == 0) transform().localPosition.x = frames_ % 8 == 0 ? 0.0f : 0.5f;
  }

 private:
  int frames_ = 0;
};

// A clock that shows a figure never shown before on every frame.
class Counter : public engine::Component {
 public:
  engine::Text* label = nullptr;

 protected:
  void Update() override {
    ++ticks_;
    label->text = "Time " + std::to_string(ticks_ * 7 % 1000) + "." + std::to_string(ticks_ % 10);
  }

 private:
  int ticks_ = 0;
};

TEST_F(RenderAllocations, SteadyDrawnFrameAllocatesNothing) {
  WritePicture("Art/part", 64, 32, [](int x, int y) {
    return SDL_Color{static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 8), 90, static_cast<Uint8>(x < 8 ? 128 : 255)};
  });
  WritePicture("Effects/sheet", 64, 32, [](int x, int) { return SDL_Color{static_cast<Uint8>(x * 4), 200, 40, 255}; });
  engine::Engine::Current().Service<engine::RenderService>().SetDrawEveryFrame(true);

  auto cameraObject = GameObject::Create("Main Camera");
  cameraObject->AddComponent<engine::Camera>();
  // Turned, tiled and scrolled pictures, a flip book, plain and turned rectangles, a polygon, lines,
  // scenery kept as a picture.
  for (int i = 0; i < 12; ++i) {
    auto part = GameObject::Create("Part");
    const int column = i % 4;
    const int row = i / 4;
    part->transform().localPosition = {static_cast<float>(column) - 2.0f, static_cast<float>(row) - 1.0f, 0.0f};
    part->transform().localRotationZ = static_cast<float>(i * 29);
    auto sprite = part->AddComponent<engine::SpriteRenderer>();
    if (i % 3 != 0) sprite->sprite = "Art/part";
    sprite->sortingOrder = i;
    if (i == 4) sprite->textureScale = {2.5f, 1.0f};
    if (i == 5) sprite->textureOffset = {0.3f, 0.0f};
  }
  auto spark = GameObject::Create("Spark");
  auto sheet = spark->AddComponent<engine::SpriteRenderer>();
  sheet->sprite = "Effects/sheet";
  sheet->sheetColumns = 4;
  spark->AddComponent<engine::FlipBook>()->framesPerSecond = 12.0f;
  auto polygon = GameObject::Create("Ground")->AddComponent<engine::PolygonRenderer>();
  polygon->points = {{-3, -3}, {3, -3}, {3, -2}, {0, -1.5f}, {-3, -2}};
  auto line = GameObject::Create("Trail")->AddComponent<engine::LineRenderer>();
  line->positions = {{-2, 2, 0}, {0, 3, 0}, {2, 2, 0}};
  line->width = 0.2f;
  auto thin = GameObject::Create("Thin")->AddComponent<engine::LineRenderer>();
  thin->positions = {{-2, -2, 0}, {2, -2, 0}};

  // Scenery under it all: a still sky, a hill that shifts now and then.
  auto sky = GameObject::Create("Sky")->AddComponent<engine::SpriteRenderer>();
  sky->size = {20, 3};
  sky->sortingOrder = -100;
  sky->scenery = true;
  auto hill = GameObject::Create("Hill");
  auto hillShape = hill->AddComponent<engine::PolygonRenderer>();
  hillShape->points = {{-6, -4}, {0, -1}, {6, -4}};
  hillShape->color = {0.3f, 0.6f, 0.3f, 0.8f};
  hillShape->sortingOrder = -90;
  hillShape->scenery = true;
  hill->AddComponent<Shifter>();

  // UI: a picture, a radial fill, a turned panel, a label.
  auto canvas = ui::CreateCanvas("Hud", 0);
  ui::AddImage(*ui::CreateRect("Avatar", &canvas->transform(), {0.1f, 0.9f}, {96, 96}), {1, 1, 1, 1}, "Art/part");
  auto gauge = ui::AddImage(*ui::CreateRect("Gauge", &canvas->transform(), {0.5f, 0.9f}, {80, 80}), {1, 0.8f, 0, 1});
  gauge->type = engine::ImageType::Filled;
  gauge->fillMethod = engine::FillMethod::Radial360;
  gauge->fillAmount = 0.6f;
  auto turned = ui::CreateRect("Badge", &canvas->transform(), {0.9f, 0.9f}, {60, 30});
  turned->transform().localRotationZ = 20.0f;
  ui::AddImage(*turned, {0.2f, 0.4f, 1, 1});
  ui::AddText(*ui::CreateRect("Label", &canvas->transform(), {0.5f, 0.1f}, {600, 60}),
              "A label long enough to leave the small-string buffer", 28);
  auto clock = GameObject::Create("Clock");
  clock->AddComponent<Counter>()->label =
      ui::AddText(*ui::CreateRect("Time", &canvas->transform(), {0.5f, 0.5f}, {200, 40}), "Time", 24).get();

  const std::int64_t start = test_support::AllocationCount();
  RunFrames(10);  // pictures, fonts, buffers and the kept picture are made once
  const std::int64_t before = test_support::AllocationCount();
  const std::int64_t blocksBefore = test_support::HeapBlockCount();
  ASSERT_GT(before - start, 0) << "the counter sees the first frames' loading";
  int reusedFrames = 0;
  for (int i = 0; i < 20; ++i) {
    RunFrames(1);
    const auto& render = engine::Engine::Current().Service<engine::RenderService>();
    reusedFrames += render.worldPass().scenery().lastReused() > 0 ? 1 : 0;
  }
  EXPECT_EQ(test_support::AllocationCount() - before, 0) << "allocations in 20 drawn frames";
  EXPECT_EQ(test_support::HeapBlockCount() - blocksBefore, 0) << "heap blocks, SDL's too, in 20 drawn frames";
  EXPECT_GE(reusedFrames, 10) << "the scenery is shown from its kept picture";
}

}  // namespace
