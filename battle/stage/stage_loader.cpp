/*
 * Turns a stage's JSON description into a tree of objects and checks the result before a battle
 * uses it. Registration only stores a builder per table row; the description is read when
 * LoadStage instantiates the template, so a faulty file shows up then. BuildStage creates the
 * root, and Build hangs bounds, spawn points and layers on it, with AddShape making one child per
 * shape. A fault found by the JsonReader abandons the build and comes back as a failed Result, and
 * the root is destroyed with everything under it.
 */
#include "battle/stage/stage_loader.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/stage/parallax_layer.h"
#include "battle/stage/stage_backdrop.h"
#include "engine/core/game_object.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_store.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {
namespace {

using engine::Result;
using nlohmann::json;

constexpr std::string_view kDiscPicture = "Map/disc";

using engine::JsonReader;

// Far outside any sensible stage: sorting orders stay small, outlines cheap to fill.
constexpr int kMostLayerOrder = 10000;
constexpr std::size_t kMostPolygonPoints = 256;

// Demands exactly count numbers. Each is read through a reader for its own index, so a message
// points at the very element, such as /parallax/1.
std::vector<float> Numbers(const JsonReader& at, const json& value, std::size_t count) {
  at.Array(value, count, count);
  std::vector<float> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(at.At(i).FloatValue(value[i]));
  return out;
}

// Points are in the layer's local space, so the outline drifts with its parallax.
void AddPolygon(engine::GameObject& layer, std::vector<engine::Vector2> points, engine::Color color, int order,
                const std::string& name) {
  auto object = engine::GameObject::Create(name, &layer.transform());
  auto polygon = object->AddComponent<engine::PolygonRenderer>();
  polygon->points = std::move(points);
  polygon->color = color;
  polygon->sortingOrder = order;
  polygon->scenery = true;
}

// Draws one shape as one child of the layer. The first member found decides the kind, in the order
// polygon, ellipse, rect, so a shape with both a polygon and a rect is drawn as the polygon. A
// picture is looked at only together with a rect.
void AddShape(engine::GameObject& layer, const json& shape, int order, const JsonReader& at) {
  at.Object(shape);
  const engine::Color color = at.ColorOf(shape, "color", engine::Color{});
  if (const json* points = JsonReader::Member(shape, "polygon")) {
    const JsonReader outlineAt = at.At("polygon");
    outlineAt.Array(*points, 3, kMostPolygonPoints);
    std::vector<engine::Vector2> outline;
    for (std::size_t i = 0; i < points->size(); ++i) {
      const auto p = Numbers(outlineAt.At(i), (*points)[i], 2);
      outline.push_back({p[0], p[1]});
    }
    AddPolygon(layer, std::move(outline), color, order, "Polygon");
    return;
  }
  if (const json* ellipse = JsonReader::Member(shape, "ellipse")) {
    // Centre x, centre y, full width and full height, like the rect below.
    const auto e = Numbers(at.At("ellipse"), *ellipse, 4);
    if (e[2] <= 0.0f || e[3] <= 0.0f) at.At("ellipse").Refuse("expected a width and height above 0");
    // A tinted disc picture is one copy; an outline would be many triangles over its bounding box.
    if (const auto disc = engine::render::ImageStore::Shared().SizeOf(std::string(kDiscPicture))) {
      auto object = engine::GameObject::Create("Ellipse", &layer.transform());
      object->transform().localPosition = {e[0], e[1], 0.0f};
      // At one pixel per unit the disc is as many units wide as it has pixels, so the scale is
      // wanted size over pixel size: an ellipse 64 wide from a 128-pixel disc is scaled by 0.5.
      object->transform().localScale = {e[2] / static_cast<float>(disc->width), e[3] / static_cast<float>(disc->height),
                                        1.0f};
      auto sprite = object->AddComponent<engine::SpriteRenderer>();
      sprite->sprite = std::string(kDiscPicture);
      sprite->pixelsPerUnit = 1.0f;
      sprite->color = color;
      sprite->sortingOrder = order;
      sprite->scenery = true;
      return;
    }
    // Used when the disc picture's size cannot be had: the ellipse becomes a polygon of 20 points.
    std::vector<engine::Vector2> outline;
    constexpr int kSegments = 20;
    for (int i = 0; i < kSegments; ++i) {
      const float a = static_cast<float>(i) * 2.0f * 3.14159265f / kSegments;
      // Width and height are full sizes, hence the halves: [0, 0, 40, 20] starts at (20, 0) and
      // reaches (0, 10) at i = 5, a quarter turn.
      outline.push_back({e[0] + std::cos(a) * e[2] * 0.5f, e[1] + std::sin(a) * e[3] * 0.5f});
    }
    AddPolygon(layer, std::move(outline), color, order, "Ellipse");
    return;
  }
  const json* rect = JsonReader::Member(shape, "rect");
  // The lines below rely on Refuse not returning, since rect is dereferenced next.
  if (rect == nullptr) at.Refuse("expected a polygon, ellipse or rect");
  const auto r = Numbers(at.At("rect"), *rect, 4);
  if (r[2] <= 0.0f || r[3] <= 0.0f) at.At("rect").Refuse("expected a width and height above 0");
  const json* picture = JsonReader::Member(shape, "picture");
  auto object = engine::GameObject::Create(picture != nullptr ? "Picture" : "Rect", &layer.transform());
  object->transform().localPosition = {r[0], r[1], 0.0f};
  auto sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->color = color;
  sprite->sortingOrder = order;
  sprite->scenery = true;
  if (picture == nullptr) {
    // A plain rect is sized through the sprite and keeps scale 1; a picture is sized through the
    // object's scale instead.
    sprite->size = {r[2], r[3]};
    return;
  }
  const std::string path = at.At("picture").StringValue(*picture);
  const auto pixels = engine::render::ImageStore::Shared().SizeOf(path);
  // Checked before the scale is worked out, as both sizes are divisors there.
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
    at.At("picture").Refuse("expected a readable picture, found '" + path + "'");
  }
  sprite->sprite = path;
  sprite->pixelsPerUnit = 1.0f;
  // Stretches the picture to the rect without keeping its proportions: a 460 by 150 picture in a
  // 920 by 450 rect is scaled by 2 and 3.
  object->transform().localScale = {r[2] / static_cast<float>(pixels->width), r[3] / static_cast<float>(pixels->height),
                                    1.0f};
}

// The point is a child of the root, so it moves with the stage and goes when the stage is
// destroyed.
engine::Ref<engine::GameObject> AddSpawnPoint(engine::GameObject& root, const json& description, const JsonReader& at,
                                              const char* member, const char* name) {
  const json* value = JsonReader::Member(description, member);
  if (value == nullptr) at.At(member).Refuse("missing");
  const auto p = Numbers(at.At(member), *value, 2);
  auto point = engine::GameObject::Create(name, &root.transform());
  point->transform().localPosition = {p[0], p[1], 0.0f};
  return point;
}

// Fills the root in place and gives no result: a fault leaves through Refuse with the tree half
// built, and BuildStage clears it away.
void Build(engine::GameObject& root, const json& description, const JsonReader& at) {
  at.Object(description);
  auto info = root.AddComponent<MapInfo>();
  // Bounds have no default. A missing one is refused under its own name before any is read.
  for (const char* member : {"left", "right", "ground", "sky"}) {
    if (JsonReader::Member(description, member) == nullptr) at.At(member).Refuse("missing");
  }
  info->left = at.Float(description, "left");
  info->right = at.Float(description, "right");
  info->ground = at.Float(description, "ground");
  info->sky = at.Float(description, "sky");
  // Equal bounds are refused too, so the stage always has a width and a height above 0.
  if (info->right <= info->left || info->sky <= info->ground) {
    at.Refuse("expected bounds with left < right and ground < sky");
  }
  // Without a background no StageBackdrop is added, and the camera keeps the colour it has.
  if (JsonReader::Member(description, "background") != nullptr) {
    root.AddComponent<StageBackdrop>()->color = at.ColorOf(description, "background");
  }
  info->p1SpawmPoint = AddSpawnPoint(root, description, at, "p1Spawn", "P1SpawnPoint");
  info->p2SpawmPoint = AddSpawnPoint(root, description, at, "p2Spawn", "P2SpawnPoint");

  const json* layers = JsonReader::Member(description, "layers");
  // Layers are optional: bounds and spawn points alone make a complete stage.
  if (layers == nullptr) return;
  const JsonReader layersAt = at.At("layers");
  layersAt.Array(*layers);
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const JsonReader layerAt = layersAt.At(i);
    const json& entry = layerAt.Object((*layers)[i]);
    auto layer = engine::GameObject::Create(layerAt.String(entry, "name", "Layer"), &root.transform());
    // A layer without a parallax member keeps factor 0 and stays put in the world.
    auto parallax = layer->AddComponent<ParallaxLayer>();
    if (const json* factor = JsonReader::Member(entry, "parallax")) {
      const auto f = Numbers(layerAt.At("parallax"), *factor, 2);
      parallax->factor = {f[0], f[1]};
    }
    // All shapes of a layer share this order, -50 when none is given.
    const int order = layerAt.Int(entry, "order", -50, -kMostLayerOrder, kMostLayerOrder);
    const json* shapes = JsonReader::Member(entry, "shapes");
    if (shapes == nullptr) continue;
    const JsonReader shapesAt = layerAt.At("shapes");
    shapesAt.Array(*shapes);
    for (std::size_t s = 0; s < shapes->size(); ++s) AddShape(*layer, (*shapes)[s], order, shapesAt.At(s));
  }
}

}  // namespace

std::string StagePath(std::string_view prefab) { return "Map/" + std::string(prefab); }

Result<engine::Ref<engine::GameObject>> BuildStage(const json& description, std::string_view source,
                                                   engine::Transform* parent) {
  using Built = Result<engine::Ref<engine::GameObject>>;
  // The root exists before anything is read, so whatever Build makes hangs under one object and a
  // single destroy removes it.
  auto root = engine::GameObject::Create(std::string(source), parent);
  auto built = engine::ReadJson<bool>(std::string(source) + ".json", [&](const JsonReader& at) {
    Build(*root, description, at);
    return true;
  });
  if (!built) {
    engine::GameObject::DestroyImmediate(root);
    return Built::Fail(built.error());
  }
  // Tagged only after a full build, so MapInfo::FindStage cannot come upon a half-built stage
  // through this tag.
  root->SetTag(MapInfo::kTag);
  return Built::Ok(root);
}

void RegisterStageTemplate(const std::string& prefab) {
  const std::string path = StagePath(prefab);
  // The builder outlives this call, so it holds its own copy of path. It reads the file anew on
  // each run, and returns null after logging when the stage cannot be built.
  engine::Resources::RegisterTemplate(path, [path](engine::Transform* parent) -> engine::Ref<engine::GameObject> {
    auto description = engine::Resources::LoadJson(path);
    if (!description) {
      engine::Log::Error("Stage '" + path + "': no readable description " + path + ".json");
      return nullptr;
    }
    auto stage = BuildStage(*description, path, parent);
    if (!stage) {
      engine::Log::Error("Stage '" + path + "' not built: " + stage.error());
      return nullptr;
    }
    return stage.value();
  });
}

// An unusable table is logged and gives 0. The count is of rows registered, not of stages that
// will build: a prefab without a description file still counts, and one listed twice counts twice.
int RegisterStageTemplates() {
  const auto table = engine::Resources::LoadJson("DataTable/ConfigBattleMap");
  if (!table || !table->is_object() || !table->contains("records") || !(*table)["records"].is_array()) {
    engine::Log::Error("Stage templates not registered: DataTable/ConfigBattleMap.json has no records");
    return 0;
  }
  int count = 0;
  for (const auto& row : (*table)["records"]) {
    // Rows without a text prefab are passed over without a message.
    if (!row.is_object() || !row.contains("prefab") || !row["prefab"].is_string()) continue;
    RegisterStageTemplate(row["prefab"].get<std::string>());
    ++count;
  }
  return count;
}

// Checks the template first, so that a missing one and one that failed to build give different
// messages. The later checks matter because a template at this path need not come from BuildStage.
Result<engine::Ref<MapInfo>> LoadStage(std::string_view prefab, engine::Transform* parent) {
  using Loaded = Result<engine::Ref<MapInfo>>;
  const std::string path = StagePath(prefab);
  if (!engine::Resources::HasTemplate(path)) return Loaded::Fail("Stage '" + path + "': no template at that path");
  auto stage = engine::Resources::Instantiate(path, parent);
  if (!stage) return Loaded::Fail("Stage '" + path + "': its template built nothing");
  // Destroys the instance before failing. The message is put together by the caller beforehand, so
  // it can still quote the stage's tag.
  const auto refuse = [&stage](std::string message) {
    engine::GameObject::DestroyImmediate(stage);
    return Loaded::Fail(std::move(message));
  };
  if (!stage->CompareTag(MapInfo::kTag)) {
    return refuse("Stage '" + path + "' is not tagged \"MAP\" (its tag is '" + stage->tag() + "')");
  }
  auto info = stage->GetComponent<MapInfo>();
  if (!info) return refuse("Stage '" + path + "' has no MapInfo on its root");
  if (!info->p1SpawmPoint || !info->p2SpawmPoint) {
    return refuse("Stage '" + path + "': its MapInfo lacks a spawn point");
  }
  // The bounds are plain numbers while the spawn points are children, so the root has to sit at
  // the origin for the two to agree. This is a local position: a parent's own offset still
  // applies.
  stage->transform().localPosition = {0.0f, 0.0f, 0.0f};
  return Loaded::Ok(info);
}

}  // namespace fighter
