/*
 * Supplies a parsed skeleton from JSON kept in the source, so tests need no asset on disk.
 * TinySkeletonJson builds a new document on each call, which a caller can alter and parse for
 * itself. TinySkeleton sends the unaltered document through ParseSkeletonData and wraps the result
 * as shared, read-only data.
 */
#pragma once
// A three-bone skeleton small enough to reason about by hand, for the
// animation runtime's tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_loader.h"

namespace anim_test {

// root at the origin; arm 10 right of it; hand 5 further along the arm.
inline nlohmann::json TinySkeletonJson() {
  // With each x relative to its parent, the hand rests at 10 + 5 = 15 from the root. The "red"
  // skin lists just the arm's stick and the body colour; the body and hand shapes exist under
  // "default" alone. No slot starts with "open"; the swing's key at 0.5 names it.
  return nlohmann::json::parse(R"({
    "bones": [
      {"name": "root"},
      {"name": "arm", "parent": "root", "x": 10, "length": 5},
      {"name": "hand", "parent": "arm", "x": 5}
    ],
    "slots": [
      {"name": "body", "bone": "root", "attachment": "box", "color": "ffffffff"},
      {"name": "arm", "bone": "arm", "attachment": "stick"},
      {"name": "hand", "bone": "hand", "attachment": "fist", "color": "ff000080"}
    ],
    "skins": {
      "default": {
        "attachments": {
          "body": {"box": {"type": "rect", "width": 4, "height": 4}},
          "arm": {"stick": {"type": "polygon", "points": [[0, -1], [5, -1], [5, 1], [0, 1]]}},
          "hand": {"fist": {"type": "ellipse", "width": 2, "height": 2, "segments": 8},
                   "open": {"type": "rect", "width": 3, "height": 1}}
        },
        "colors": {"body": "808080"}
      },
      "red": {
        "attachments": {"arm": {"stick": {"type": "rect", "x": 2.5, "width": 5, "height": 4}}},
        "colors": {"body": "ff0000"}
      }
    },
    "animations": {
      "swing": {
        "duration": 1,
        "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
                          "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 2, "curve": "stepped"},
                                        {"time": 1, "x": 0, "y": 0}]}},
        "slots": {"hand": {"attachment": [{"time": 0.5, "name": "open"}],
                           "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}},
        "events": [{"time": 0, "name": "Begin"}, {"time": 0.25, "name": "Hit"}, {"time": 0.5, "name": "Mid"},
                   {"time": 1, "name": "End"}]
      },
      "rest": {"duration": 2, "bones": {"hand": {"scale": [{"time": 0, "x": 2, "y": 3}]}}}
    }
  })");
}

// Parses again on each call, so two calls give separate objects.
inline std::shared_ptr<const engine::anim::SkeletonData> TinySkeleton() {
  auto data = engine::anim::ParseSkeletonData(TinySkeletonJson(), "tiny.json");
  // ASSERT_TRUE cannot be used here: gtest's fatal assertions need a function that returns void.
  EXPECT_TRUE(data.ok()) << data.error();
  return std::make_shared<const engine::anim::SkeletonData>(std::move(data).value());
}

}  // namespace anim_test
