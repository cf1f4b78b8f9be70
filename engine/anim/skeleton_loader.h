#pragma once
// Reads skeleton files (data/Skeletons/<name>.json) and checks them whole
// before anything uses them. A refused file names itself and the JSON path of
// the first fault:
//
//   "Skeletons/bad.json: /animations/walk/bones/hip/rotate/2/time: keys not sorted by time (0.4 after 0.5)"
//
// Refused: unknown bone, slot, skin-slot or attachment names; a bone whose
// parent comes after it; keys not strictly increasing in time, or outside
// [0, duration]; events out of time order; curves other than "linear" and
// "stepped"; wrong value types; numbers not finite or beyond float; a polygon
// of fewer than 3 or more than 256 points; malformed colours ("rrggbb" or
// "rrggbbaa"). The checks of types, ranges and colours, and the wording, are
// the one JSON reader's (engine/core/json_reader.h).
// Unknown members are ignored, as everywhere in our data.
//
// Format (every member but names optional, defaults shown):
//   { "bones": [ {"name": "hip", "parent": "root", "length": 0, "x": 0, "y": 0,
//                 "rotation": 0, "scaleX": 1, "scaleY": 1} ],
//     "slots": [ {"name": "torso", "bone": "chest", "attachment": "", "color": "ffffffff"} ],  // back first
//     "skins": { "default": { "attachments": { "<slot>": { "<name>": <attachment> } },
//                             "colors": { "<slot>": "rrggbbaa" } } },
//     "animations": { "<name>": {
//         "duration": <last key or event time>,
//         "bones": { "<bone>": { "rotate":    [ {"time": 0, "angle": 0, "curve": "linear"} ],
//                                "translate": [ {"time": 0, "x": 0, "y": 0} ],
//                                "scale":     [ {"time": 0, "x": 1, "y": 1} ] } },
//         "slots": { "<slot>": { "color": [ {"time": 0, "color": "ffffffff"} ],
//                                "attachment": [ {"time": 0, "name": "fist"} ] } },  // null/"" hides
//         "events": [ {"time": 0.3, "name": "Hit"} ] } } }
//
// Attachments (bone space; "color" default white):
//   {"type": "polygon", "points": [[x, y], …]}                      any simple outline
//   {"type": "rect", "x", "y", "width", "height", "rotation"}       centred on x, y
//   {"type": "ellipse", "x", "y", "width", "height", "rotation", "segments": 16}
//   {"type": "picture", "path", "x", "y", "width", "height", "rotation"}   a textured rect

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/skeleton_data.h"
#include "engine/core/result.h"

namespace engine::anim {

/// Checks and converts an already parsed file; `source` names it in messages.
[[nodiscard]] Result<SkeletonData> ParseSkeletonData(const nlohmann::json& file, std::string_view source);

/// Reads data/<path>.json. Shared and immutable: every load of the same file while an
/// earlier result is alive returns that one (skeleton data never changes at run time).
[[nodiscard]] Result<std::shared_ptr<const SkeletonData>> LoadSkeletonData(std::string_view path);

}  // namespace engine::anim
