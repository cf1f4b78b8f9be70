/*
 * Checks the keyboard side of input in three layers: the table binding keys to axes and buttons,
 * the conversion between keys and names, and the state that merges several input sources. The
 * state tests drive it as a frame loop would: BeginFrame opens a numbered frame, key, button and
 * axis changes follow, and the queries then answer for that frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/key_bindings.h"
#include "engine/input/key_code.h"

namespace {

using engine::InputSource;
using engine::InputState;
using engine::KeyCode;

TEST(KeyBindings, MapTheFightControlsToKeys) {
  struct Expected {
    KeyCode key;
    std::string_view axis;
    float value;
    std::string_view button;
  };
  // The order of rows matters, since they are compared by index with the engine's table. A row
  // fills either an axis with its value or a button; Escape fills neither, as it is reported as a
  // key only.
  const std::array<Expected, 15> table{{
      {KeyCode::LeftArrow, "Horizontal", -1, ""},
      {KeyCode::A, "Horizontal", -1, ""},
      {KeyCode::RightArrow, "Horizontal", 1, ""},
      {KeyCode::D, "Horizontal", 1, ""},
      {KeyCode::UpArrow, "Vertical", 1, ""},
      {KeyCode::W, "Vertical", 1, ""},
      {KeyCode::DownArrow, "Vertical", -1, ""},
      {KeyCode::S, "Vertical", -1, ""},
      {KeyCode::J, "", 0, "ATK"},
      {KeyCode::K, "", 0, "BLOCK"},
      {KeyCode::L, "", 0, "KI"},
      {KeyCode::I, "", 0, "CHARGE"},
      {KeyCode::U, "", 0, "TELEPORT"},
      {KeyCode::Space, "", 0, "SCREEN_TAB"},
      {KeyCode::Escape, "", 0, ""},
  }};
  const auto bindings = engine::KeyBindings();
  // An assertion that stops the test, because the loop below indexes both tables with the same i.
  ASSERT_EQ(bindings.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(bindings[i].key, table[i].key) << i;
    EXPECT_EQ(bindings[i].axis, table[i].axis) << i;
    EXPECT_EQ(bindings[i].axisValue, table[i].value) << i;
    EXPECT_EQ(bindings[i].button, table[i].button) << i;
    EXPECT_FALSE(bindings[i].meaning.empty()) << i;
  }
  const std::string markdown = engine::KeyBindingsMarkdown();
  EXPECT_NE(markdown.find("| J | button \"ATK\" |"), std::string::npos);
  EXPECT_NE(markdown.find("| Escape | the back key |"), std::string::npos);
}

TEST(KeyCode, NamesRoundTripIgnoringCase) {
  // Starts at 1, leaving out the enumerator with value 0, and ends before Count, which marks the
  // end of the range.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    const auto key = static_cast<KeyCode>(k);
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key);
  }
  EXPECT_EQ(engine::KeyFromName("space"), KeyCode::Space);
  EXPECT_EQ(engine::KeyFromName("7"), KeyCode::Alpha7);
  EXPECT_FALSE(engine::KeyFromName("Hyper").has_value());
}

TEST(InputState, ButtonsGoDownHoldAndGoUpOnce) {
  InputState state;
  state.BeginFrame(1);
  state.SetKey(InputSource::Keyboard, KeyCode::J, true);
  EXPECT_TRUE(state.ButtonDown("ATK"));
  EXPECT_TRUE(state.Button("ATK"));
  EXPECT_TRUE(state.KeyDown(KeyCode::J));

  state.BeginFrame(2);
  // The down edge belongs to the frame of the press; a held key does not repeat it.
  EXPECT_FALSE(state.ButtonDown("ATK"));
  EXPECT_TRUE(state.Button("ATK"));
  // A second holder does not make it go down again, and its release alone does not let go.
  state.SetButton(InputSource::Touch, "ATK", true);
  EXPECT_FALSE(state.ButtonDown("ATK"));
  state.SetKey(InputSource::Keyboard, KeyCode::J, false);
  // The touch source still holds ATK, so the button stays down although the key itself reports its
  // release.
  EXPECT_TRUE(state.Button("ATK"));
  EXPECT_FALSE(state.ButtonUp("ATK"));
  EXPECT_TRUE(state.KeyUp(KeyCode::J));

  state.BeginFrame(3);
  state.SetButton(InputSource::Touch, "ATK", false);
  EXPECT_FALSE(state.Button("ATK"));
  EXPECT_TRUE(state.ButtonUp("ATK"));
  state.BeginFrame(4);
  // The up edge also lasts for one frame.
  EXPECT_FALSE(state.ButtonUp("ATK"));
}

TEST(InputState, TapWithinOneFrameStillCountsAsDown) {
  InputState state;
  state.BeginFrame(7);
  state.SetKey(InputSource::Keyboard, KeyCode::L, true);
  state.SetKey(InputSource::Keyboard, KeyCode::L, false);
  // Both edges are remembered for the frame even though the key is already up when the queries
  // run. Comparing only the held state between frames would lose such a tap.
  EXPECT_TRUE(state.ButtonDown("KI"));
  EXPECT_TRUE(state.ButtonUp("KI"));
  EXPECT_FALSE(state.Button("KI"));
}

TEST(InputState, AxesAddKeysAndSourcesWithinMinusOneToOne) {
  InputState state;
  state.BeginFrame(1);
  EXPECT_EQ(state.Axis("Horizontal"), 0.0f);
  state.SetKey(InputSource::Keyboard, KeyCode::LeftArrow, true);
  EXPECT_EQ(state.Axis("Horizontal"), -1.0f);
  state.SetKey(InputSource::Keyboard, KeyCode::D, true);  // both ways: still
  // The two keys add up: -1 + 1 = 0.
  EXPECT_EQ(state.Axis("Horizontal"), 0.0f);
  state.SetKey(InputSource::Keyboard, KeyCode::LeftArrow, false);
  state.SetAxis(InputSource::Touch, "Horizontal", 0.7f);
  // D gives 1 and touch adds 0.7; the sum 1.7 is clamped to 1.
  EXPECT_EQ(state.Axis("Horizontal"), 1.0f);
  state.SetKey(InputSource::Keyboard, KeyCode::D, false);
  EXPECT_FLOAT_EQ(state.Axis("Horizontal"), 0.7f);
  state.SetAxis(InputSource::Script, "Vertical", -3.0f);
  // The limit applies to a single source as well: -3 becomes -1.
  EXPECT_EQ(state.Axis("Vertical"), -1.0f);
  // An axis without any input reads as zero, whatever its name.
  EXPECT_EQ(state.Axis("Unknown"), 0.0f);

  // Focus lost: the keyboard lets go, other sources stay.
  state.SetKey(InputSource::Keyboard, KeyCode::K, true);
  state.SetKey(InputSource::Keyboard, KeyCode::UpArrow, true);
  state.ReleaseAll(InputSource::Keyboard);
  EXPECT_FALSE(state.Button("BLOCK"));
  EXPECT_FALSE(state.Key(KeyCode::UpArrow));
  // The 0.7 came from touch, so releasing the keyboard must not clear it.
  EXPECT_FLOAT_EQ(state.Axis("Horizontal"), 0.7f);
}

}  // namespace
