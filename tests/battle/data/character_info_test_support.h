#pragma once
// Shared by the fighter data tests: a shipped file as JSON to break on purpose.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/resources.h"

namespace fighter::data_test {

/// A level every rule holds for, as shipped.
inline nlohmann::json GoodLevel() {
  auto file = engine::Resources::LoadJson("CharacterInfo/kaze_lv1");
  EXPECT_TRUE(file.has_value()) << "CharacterInfo/kaze_lv1 is shipped";
  return file ? *file : nlohmann::json::object();
}

}  // namespace fighter::data_test
