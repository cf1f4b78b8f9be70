// The kept scenery picture: every frame looks exactly as if all of it were
// drawn again, while the camera rests, pans (the sky follows the camera, a
// nearer layer follows by half), zooms, and while scenery changes or goes.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

using engine::GameObject;
using engine::Ref;

// What the camera does in a frame, and what happens to the scenery.
struct Step {
  const char* name;
  float cameraX;
  float size;  // orthographic
  bool recolour = false;
  bool hillsShown = true;
};

// Rest, pan by fractions of a pixel's worth, rest, zoom, a recoloured shape, the hills gone.
const std::vector<Step>& Schedule() {
  static const std::vector<Step> steps{
      {"first", 0.0f, 5.0f},
      {"rest 1", 0.0f, 5.0f},
      {"rest 2", 0.0f, 5.0f},
      {"pan 1", 0.37f, 5.0f},
      {"pan 2", 0.74f, 5.0f},
      {"pan 3", 1.11f, 5.0f},
      {"pan 4", 1.48f, 5.0f},
      {"rest 3", 1.48f, 5.0f},
      {"rest 4", 1.48f, 5.0f},
      {"rest 5", 1.48f, 5.0f},
      {"zoom 1", 1.48f, 5.3f},
      {"zoom 2", 1.48f, 5.6f},
      {"rest 6", 1.48f, 5.6f},
      {"rest 7", 1.48f, 5.6f},
      {"recolour", 1.48f, 5.6f, true},
      {"rest 8", 1.48f, 5.6f, true},
      {"rest 9", 1.48f, 5.6f, true},
      {"no hills", 1.48f, 5.6f, true, false},
      {"rest 10", 1.48f, 5.6f, true, false},
      {"rest 11", 1.48f, 5.6f, true, false},
  };
  return steps;
}

class SceneryCache : public render_test::SoftwareRenderTest {
 protected:
  SceneryCache() {
    WritePicture("Stage/tree", 32, 48, [](int x, int y) {
      return SDL_Color{static_cast<Uint8>(40 + x * 5), static_cast<Uint8>(120 + y), 60,
                       static_cast<Uint8>(x < 4 || x > 27 ? 0 : (y < 10 ? 140 : 255))};
    });
    render().SetDrawEveryFrame(false);
  }

  static engine::RenderService& render() { return engine::Engine::Current().Service<engine::RenderService>(); }

  // A shape of a layer: a flat rectangle, or the picture when `picture` is set.
  Ref<engine::SpriteRenderer> Shape(GameObject& layer, engine::Vector3 at, engine::Vector2 size, engine::Color color,
                                    int order, bool scenery, const char* picture = nullptr) {
    auto object = GameObject::Create("Shape", &layer.transform());
    object->transform().localPosition = at;
    auto sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->color = color;
    sprite->size = size;
    sprite->sortingOrder = order;
    sprite->scenery = scenery;
    if (picture != nullptr) {
      sprite->sprite = picture;
      sprite->pixelsPerUnit = 20.0f;
    }
    return sprite;
  }

  // Runs the schedule over a fresh scene; the pixels of every frame, and the calls each reused.
  std::vector<engine::render::Pixels> Play(bool scenery, std::vector<std::size_t>* reused = nullptr) {
    auto cameraObject = GameObject::Create("Main Camera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    auto sky = GameObject::Create("Sky");
    Shape(*sky, {0, 3, 0}, {20, 2}, {0.9f, 0.6f, 0.3f, 1}, -100, scenery);
    Shape(*sky, {-2, 3.5f, 0}, {3, 3}, {1, 1, 0.8f, 0.5f}, -100, scenery);
    auto hills = GameObject::Create("Hills");
    auto hill = hills->AddComponent<engine::PolygonRenderer>();
    hill->points = {{-8, -1}, {-3, 1.7f}, {1, 0.2f}, {5, 2.1f}, {9, -1}};
    hill->color = {0.2f, 0.5f, 0.25f, 1};
    hill->sortingOrder = -50;
    hill->scenery = scenery;
    Shape(*hills, {2.3f, 0.6f, 0}, {4, 1}, {0.1f, 0.1f, 0.4f, 0.6f}, -50, scenery);
    const Ref<engine::SpriteRenderer> tree =
        Shape(*hills, {-1.7f, 1.2f, 0}, {}, {1, 1, 1, 1}, -50, scenery, "Stage/tree");
    auto fighter = GameObject::Create("Fighter");
    Shape(*fighter, {}, {1, 2}, {0.8f, 0.1f, 0.1f, 1}, 0, false);
    auto fern = GameObject::Create("Fern");
    Shape(*fern, {0.5f, -2.5f, 0}, {6, 0.7f}, {0.1f, 0.4f, 0.1f, 1}, 10, scenery);

    std::vector<engine::render::Pixels> frames;
    for (std::size_t i = 0; i < Schedule().size(); ++i) {
      const Step& step = Schedule()[i];
      camera->transform().localPosition = {step.cameraX, 0.0f, -10.0f};
      camera->orthographicSize = step.size;
      // As the stage's parallax does: the sky stays put on screen, the hills move half as far.
      sky->transform().localPosition = {step.cameraX, 0.0f, 0.0f};
      hills->transform().localPosition = {step.cameraX * 0.5f, 0.0f, 0.0f};
      hills->SetActive(step.hillsShown);
      if (step.recolour) tree->color = {1, 0.7f, 0.7f, 1};
      fighter->transform().localPosition = {-1.0f + 0.13f * static_cast<float>(i), -1.0f, 0.0f};
      frames.push_back(Frame());
      if (reused != nullptr) reused->push_back(render().worldPass().scenery().lastReused());
    }
    for (auto* object : {cameraObject.get(), sky.get(), hills.get(), fighter.get(), fern.get()}) {
      GameObject::DestroyImmediate(object);
    }
    return frames;
  }
};

TEST_F(SceneryCache, EveryFrameIsTheSceneryDrawnAgain) {
  std::vector<std::size_t> reused;
  const auto kept = Play(true, &reused);
  const auto drawn = Play(false);
  ASSERT_EQ(kept.size(), drawn.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(kept[i].rgba.size(), drawn[i].rgba.size());
    std::size_t differing = 0;
    for (std::size_t p = 0; p < kept[i].rgba.size(); ++p) differing += kept[i].rgba[p] != drawn[i].rgba[p] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << Schedule()[i].name;
  }
  // Clear, two sky shapes, the hill, the box and the tree: six calls under the fighter.
  const auto at = [&](const char* name) {
    for (std::size_t i = 0; i < Schedule().size(); ++i) {
      if (std::string(Schedule()[i].name) == name) return reused[i];
    }
    ADD_FAILURE() << name;
    return std::size_t{0};
  };
  struct Expected {
    const char* step;
    std::size_t reused;
  };
  // A kept picture is put back only while all its calls hold; a longer still run is kept anew.
  const Expected expected[] = {
      {"first", 0},    {"rest 1", 0}, {"rest 2", 6}, {"pan 1", 0},    {"pan 2", 3},   {"pan 4", 3},
      {"rest 3", 3},   {"rest 4", 6}, {"zoom 1", 0}, {"zoom 2", 0},   {"rest 6", 0},  {"rest 7", 6},
      {"recolour", 0}, {"rest 8", 5}, {"rest 9", 6}, {"no hills", 0}, {"rest 10", 3}, {"rest 11", 3},
  };
  for (const Expected& e : expected) EXPECT_EQ(at(e.step), e.reused) << e.step;
}

}  // namespace
