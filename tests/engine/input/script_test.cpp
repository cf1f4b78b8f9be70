/*
 * Checks the text format for scripted input: one event per line, made of a frame number, an action
 * and its arguments. Parsing yields either events sorted by frame or a single error with its line
 * number, and the file loader reports through the same result type.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "engine/input/input_script.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::ParseInputScript;
using engine::ScriptAction;

TEST(InputScript, ReadsEveryActionInFrameOrder) {
  // The sample mixes in what the parser has to tolerate: comments, blank lines, frames out of
  // order, spaces around a line, a carriage return and a last line without a newline.
  const auto script = ParseInputScript(
      "# a comment, then a blank line\n"
      "\n"
      "30 press ATK\n"
      "10 tap 640 360.5\n"
      "  20 tap-name BTN Play  \n"
      "30 release J\r\n"
      "40 axis Vertical -0.5\n"
      "50 type gift CODE\n"
      "60 press Escape");
  ASSERT_FALSE(script.error.has_value()) << script.error->message;
  ASSERT_EQ(script.events.size(), 7u);
  const auto& e = script.events;
  EXPECT_EQ(e[0].action, ScriptAction::Tap);
  EXPECT_EQ(e[0].frame, 10u);
  EXPECT_FLOAT_EQ(e[0].point.y, 360.5f);
  EXPECT_EQ(e[1].action, ScriptAction::TapName);
  // Spaces around the line are dropped, but the one inside the object name stays.
  EXPECT_EQ(e[1].name, "BTN Play");
  EXPECT_EQ(e[2].action, ScriptAction::Press);  // same frame: file order
  // Comment and blank lines are counted too, so the number matches what an editor shows.
  EXPECT_EQ(e[2].line, 3);
  EXPECT_EQ(e[3].action, ScriptAction::Release);
  EXPECT_EQ(e[3].name, "J");
  EXPECT_EQ(e[4].action, ScriptAction::Axis);
  EXPECT_FLOAT_EQ(e[4].value, -0.5f);
  EXPECT_EQ(e[5].name, "gift CODE");
  EXPECT_EQ(e[6].name, "Escape");
}

TEST(InputScript, BadLineStopsWithItsNumber) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // The second row shows that frames start at 1 and that the error carries the line of the bad
  // entry, not of the first one.
  const std::array<Case, 14> cases{{
      {"tap 1 2", 1, "not a frame number"},
      {"1 tap 1 2\n0 tap 1 2", 2, "not a frame number"},
      {"-3 tap 1 2", 1, "not a frame number"},
      {"1 tap 1 2\n\n# fine\n5", 4, "action is missing"},
      {"5 jump", 1, "unknown action 'jump'"},
      {"5 tap 1", 1, "tap needs X Y"},
      {"5 tap 1 2 3", 1, "tap needs X Y"},
      {"5 tap 1300 20", 1, "outside the 1280x720 screen"},
      {"5 tap-name", 1, "needs an object name"},
      {"5 press", 1, "needs one BUTTON"},
      {"5 press FLY", 1, "unknown button or key 'FLY'"},
      {"5 axis Horizontal", 1, "axis needs NAME VALUE"},
      {"5 axis Sideways 1", 1, "unknown axis 'Sideways'"},
      {"5 axis Horizontal 1.5", 1, "within -1..1"},
  }};
  for (const Case& c : cases) {
    const auto script = ParseInputScript(c.text);
    ASSERT_TRUE(script.error.has_value()) << c.text;
    EXPECT_EQ(script.error->line, c.line) << c.text;
    EXPECT_NE(script.error->message.find(c.message), std::string::npos) << c.text << " -> " << script.error->message;
    // An error discards the valid lines before it as well, so a script is never half loaded.
    EXPECT_TRUE(script.events.empty());
  }
}

TEST(InputScript, UnreadableFileIsAnErrorWithoutALine) {
  testsupport::TempFolder folder;
  const auto missing = engine::LoadInputScript(folder.path() / "missing.txt");
  ASSERT_TRUE(missing.error.has_value());
  // Zero stands for no line, as lines count from 1.
  EXPECT_EQ(missing.error->line, 0);

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load reads it.
  std::ofstream(folder.path() / "ok.txt") << "2 press KI\n";
  const auto ok = engine::LoadInputScript(folder.path() / "ok.txt");
  EXPECT_FALSE(ok.error.has_value());
  EXPECT_EQ(ok.events.size(), 1u);
}

}  // namespace
