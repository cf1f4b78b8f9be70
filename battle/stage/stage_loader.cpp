#include "battle/stage/stage_loader.h"

#include <cmath>
#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/stage/parallax_layer.h"
#include "battle/stage/stage_backdrop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_store.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {
namespace {

using engine::anim::Result;
using nlohmann::json;

constexpr std::string_view kDiscPicture = "Map/disc";

// A description fault: the message names the member.
struct DescriptionError : std::exception {
  explicit DescriptionError(std::string m) : message(std::move(m)) {}
  const char* what() const noexcept override { return message.c_str(); }
  std::string message;
};

float Number(const json& value, const std::string& where) {
  if (!value.is_number()) throw DescriptionError(where + ": not a number");
  const float n = value.get<float>();
  if (!std::isfinite(n)) throw DescriptionError(where + ": not a finite number");
  return n;
}

std::vector<float> Numbers(const json& value, std::size_t count, const std::string& where) {
  if (!value.is_array() || value.size() != count) {
    throw DescriptionError(where + ": needs " + std::to_string(count) + " numbers");
  }
  std::vector<float> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(Number(value[i], where + "/" + std::to_string(i)));
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

engine::Color ColorOf(const json& shape, const std::string& where) {
  if (!shape.contains("color")) return {1.0f, 1.0f, 1.0f, 1.0f};
  const json& value = shape["color"];
  const std::string member = where.ends_with("background") ? where : where + "/color";
  if (!value.is_string()) throw DescriptionError(member + ": not a text");
  const auto text = value.get<std::string>();
  if (text.size() != 6 && text.size() != 8) throw DescriptionError(member + ": not rrggbb or rrggbbaa");
  float channel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const int hi = HexDigit(text[2 * i]);
    const int lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) throw DescriptionError(member + ": not hexadecimal");
    channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channel[0], channel[1], channel[2], channel[3]};
}

void AddPolygon(engine::GameObject& layer, std::vector<engine::Vector2> points, engine::Color color, int order,
                const std::string& name) {
  auto object = engine::GameObject::Create(name, &layer.transform());
  auto polygon = object->AddComponent<engine::PolygonRenderer>();
  polygon->points = std::move(points);
  polygon->color = color;
  polygon->sortingOrder = order;
}

void AddShape(engine::GameObject& layer, const json& shape, int order, const std::string& where) {
  if (!shape.is_object()) throw DescriptionError(where + ": not an object");
  const engine::Color color = ColorOf(shape, where);
  if (shape.contains("polygon")) {
    const json& points = shape["polygon"];
    if (!points.is_array() || points.size() < 3) throw DescriptionError(where + "/polygon: needs 3 points or more");
    std::vector<engine::Vector2> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto p = Numbers(points[i], 2, where + "/polygon/" + std::to_string(i));
      outline.push_back({p[0], p[1]});
    }
    AddPolygon(layer, std::move(outline), color, order, "Polygon");
    return;
  }
  if (shape.contains("ellipse")) {
    const auto e = Numbers(shape["ellipse"], 4, where + "/ellipse");
    if (e[2] <= 0.0f || e[3] <= 0.0f) throw DescriptionError(where + "/ellipse: width and height must be above 0");
    // A tinted disc picture is one copy; an outline would be many triangles over its bounding box.
    if (const auto disc = engine::render::ImageStore::Shared().SizeOf(std::string(kDiscPicture))) {
      auto object = engine::GameObject::Create("Ellipse", &layer.transform());
      object->transform().localPosition = {e[0], e[1], 0.0f};
      object->transform().localScale = {e[2] / static_cast<float>(disc->width), e[3] / static_cast<float>(disc->height),
                                        1.0f};
      auto sprite = object->AddComponent<engine::SpriteRenderer>();
      sprite->sprite = std::string(kDiscPicture);
      sprite->pixelsPerUnit = 1.0f;
      sprite->color = color;
      sprite->sortingOrder = order;
      return;
    }
    std::vector<engine::Vector2> outline;
    constexpr int kSegments = 20;
    for (int i = 0; i < kSegments; ++i) {
      const float a = static_cast<float>(i) * 2.0f * 3.14159265f / kSegments;
      outline.push_back({e[0] + std::cos(a) * e[2] * 0.5f, e[1] + std::sin(a) * e[3] * 0.5f});
    }
    AddPolygon(layer, std::move(outline), color, order, "Ellipse");
    return;
  }
  if (!shape.contains("rect")) throw DescriptionError(where + ": needs polygon, ellipse or rect");
  const auto r = Numbers(shape["rect"], 4, where + "/rect");
  if (r[2] <= 0.0f || r[3] <= 0.0f) throw DescriptionError(where + "/rect: width and height must be above 0");
  auto object = engine::GameObject::Create(shape.contains("picture") ? "Picture" : "Rect", &layer.transform());
  object->transform().localPosition = {r[0], r[1], 0.0f};
  auto sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->color = color;
  sprite->sortingOrder = order;
  if (!shape.contains("picture")) {
    sprite->size = {r[2], r[3]};
    return;
  }
  if (!shape["picture"].is_string()) throw DescriptionError(where + "/picture: not a text");
  const auto path = shape["picture"].get<std::string>();
  const auto pixels = engine::render::ImageStore::Shared().SizeOf(path);
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
    throw DescriptionError(where + "/picture: no readable picture '" + path + "'");
  }
  sprite->sprite = path;
  sprite->pixelsPerUnit = 1.0f;
  object->transform().localScale = {r[2] / static_cast<float>(pixels->width), r[3] / static_cast<float>(pixels->height),
                                    1.0f};
}

engine::Ref<engine::GameObject> AddSpawnPoint(engine::GameObject& root, const json& description, const char* member,
                                              const char* name) {
  if (!description.contains(member)) throw DescriptionError(std::string("/") + member + ": missing");
  const auto p = Numbers(description[member], 2, std::string("/") + member);
  auto point = engine::GameObject::Create(name, &root.transform());
  point->transform().localPosition = {p[0], p[1], 0.0f};
  return point;
}

void Build(engine::GameObject& root, const json& description) {
  if (!description.is_object()) throw DescriptionError("/: not an object");
  auto info = root.AddComponent<MapInfo>();
  for (const char* member : {"left", "right", "ground", "sky"}) {
    if (!description.contains(member)) throw DescriptionError(std::string("/") + member + ": missing");
  }
  info->left = Number(description["left"], "/left");
  info->right = Number(description["right"], "/right");
  info->ground = Number(description["ground"], "/ground");
  info->sky = Number(description["sky"], "/sky");
  if (info->right <= info->left || info->sky <= info->ground) {
    throw DescriptionError("/: bounds need left < right and ground < sky");
  }
  if (description.contains("background")) {
    root.AddComponent<StageBackdrop>()->color = ColorOf({{"color", description["background"]}}, "/background");
  }
  info->p1SpawmPoint = AddSpawnPoint(root, description, "p1Spawn", "P1SpawnPoint");
  info->p2SpawmPoint = AddSpawnPoint(root, description, "p2Spawn", "P2SpawnPoint");

  const json layers = description.value("layers", json::array());
  if (!layers.is_array()) throw DescriptionError("/layers: not an array");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const std::string where = "/layers/" + std::to_string(i);
    const json& entry = layers[i];
    if (!entry.is_object()) throw DescriptionError(where + ": not an object");
    auto layer = engine::GameObject::Create(entry.value("name", "Layer"), &root.transform());
    auto parallax = layer->AddComponent<ParallaxLayer>();
    if (entry.contains("parallax")) {
      const auto f = Numbers(entry["parallax"], 2, where + "/parallax");
      parallax->factor = {f[0], f[1]};
    }
    const int order = entry.contains("order") ? static_cast<int>(Number(entry["order"], where + "/order")) : -50;
    const json shapes = entry.value("shapes", json::array());
    if (!shapes.is_array()) throw DescriptionError(where + "/shapes: not an array");
    for (std::size_t s = 0; s < shapes.size(); ++s) {
      AddShape(*layer, shapes[s], order, where + "/shapes/" + std::to_string(s));
    }
  }
}

}  // namespace

std::string StagePath(std::string_view prefab) { return "Map/" + std::string(prefab); }

Result<engine::Ref<engine::GameObject>> BuildStage(const json& description, std::string_view source,
                                                   engine::Transform* parent) {
  auto root = engine::GameObject::Create(std::string(source), parent);
  try {
    Build(*root, description);
  } catch (const std::exception& e) {
    engine::GameObject::DestroyImmediate(root);
    return Result<engine::Ref<engine::GameObject>>::Fail(std::string(source) + ".json" + e.what());
  }
  root->SetTag(MapInfo::kTag);
  return Result<engine::Ref<engine::GameObject>>::Ok(root);
}

void RegisterStageTemplate(const std::string& prefab) {
  const std::string path = StagePath(prefab);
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

int RegisterStageTemplates() {
  const auto table = engine::Resources::LoadJson("DataTable/ConfigBattleMap");
  if (!table || !table->is_object() || !table->contains("records") || !(*table)["records"].is_array()) {
    engine::Log::Error("Stage templates not registered: DataTable/ConfigBattleMap.json has no records");
    return 0;
  }
  int count = 0;
  for (const auto& row : (*table)["records"]) {
    if (!row.is_object() || !row.contains("prefab") || !row["prefab"].is_string()) continue;
    RegisterStageTemplate(row["prefab"].get<std::string>());
    ++count;
  }
  return count;
}

Result<engine::Ref<MapInfo>> LoadStage(std::string_view prefab, engine::Transform* parent) {
  using Loaded = Result<engine::Ref<MapInfo>>;
  const std::string path = StagePath(prefab);
  if (!engine::Resources::HasTemplate(path)) return Loaded::Fail("Stage '" + path + "': no template at that path");
  auto stage = engine::Resources::Instantiate(path, parent);
  if (!stage) return Loaded::Fail("Stage '" + path + "': its template built nothing");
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
  stage->transform().localPosition = {0.0f, 0.0f, 0.0f};
  return Loaded::Ok(info);
}

}  // namespace fighter
