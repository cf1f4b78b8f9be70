#pragma once
// Stages as templates. Every stage row of the stage table has a template
// "Map/<prefab>", built from its description data/Map/<prefab>.json:
//
//   { "left": -460, "right": 460, "ground": 0, "sky": 300,      // MapInfo bounds
//     "background": "rrggbb",                                   // the camera clears to it
//     "p1Spawn": [-90, 0], "p2Spawn": [90, 0],                  // spawn points
//     "layers": [ { "name": "Hills", "parallax": [0.6, 0.3], "order": -80,
//                   "shapes": [ {"polygon": [[x, y], ...], "color": "rrggbb"},
//                               {"rect": [x, y, w, h], "color": "rrggbbaa"},   // centre, size
//                               {"ellipse": [x, y, w, h], "color": "..."},
//                               {"picture": "Map/jungle/sky", "rect": [x, y, w, h]} ] } ] }
//
// The root is tagged "MAP" and carries MapInfo; each layer is a child with a
// ParallaxLayer, drawn at its `order` (stages stay below the fighters: < 0). Every shape is
// scenery, so the camera keeps a picture of the layers while they stay still.
// Read by the one JSON reader (engine/core/json_reader.h): a fault is refused
// as "Map/jungle.json: /layers/2/order: expected a whole number from -10000 to
// 10000, found 1e+30"; numbers finite and inside float, `order` a whole number
// within ±10000, a polygon 3 to 256 points.
//
// LoadStage is how a battle gets its stage: a template that is missing, not
// tagged "MAP" or without a complete MapInfo is refused with a message
// naming it, and nothing of it stays in the scene.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "battle/stage/map_info.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"

namespace fighter {

/// "Map/<prefab>".
[[nodiscard]] std::string StagePath(std::string_view prefab);

/// Registers "Map/<prefab>" for every row of the stage table (read from data/); returns how many.
int RegisterStageTemplates();
/// Registers one stage template built from data/Map/<prefab>.json.
void RegisterStageTemplate(const std::string& prefab);

/// Builds the stage described by `description` (the format above); `source` names it in messages.
[[nodiscard]] engine::Result<engine::Ref<engine::GameObject>> BuildStage(const nlohmann::json& description,
                                                                         std::string_view source,
                                                                         engine::Transform* parent);

/// Instantiates "Map/<prefab>" at the origin and checks it; the stage's MapInfo or why it was refused.
[[nodiscard]] engine::Result<engine::Ref<MapInfo>> LoadStage(std::string_view prefab,
                                                             engine::Transform* parent = nullptr);

}  // namespace fighter
