/*
 * Checks which element receives a pointer press and what buttons and input fields make of it.
 * Tests drive it either with UiPointer at window coordinates or with UiQuery by object name. Both
 * report whether the click was taken, so the tests count callbacks as well to learn who took it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_query.h"
#include "tests/support/headless_engine.h"

namespace {

namespace ui = engine::ui;
using engine::UiPointer;
using engine::UiQuery;

class UiPointerTest : public testsupport::HeadlessEngineTest {
 protected:
  // Places the button at the canvas centre, so (640, 360) hits it and several buttons made this
  // way overlap completely. The callback keeps the raw counter pointer, so the counter must
  // outlive the last click on the button.
  engine::Ref<engine::Button> MakeButton(engine::GameObject& canvas, const char* name, int* clicks) {
    auto button = ui::CreateButton(name, &canvas.transform(), {0.5f, 0.5f}, {200, 100}, {}, name);
    button->onClick.Add([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(UiPointerTest, ClickGoesToTheTopmostTargetAcrossCanvasesAndSiblings) {
  auto low = ui::CreateCanvas("Low", 0);
  auto high = ui::CreateCanvas("High", 10);
  int lowClicks = 0, highClicks = 0, laterClicks = 0;
  MakeButton(*low, "LowButton", &lowClicks);
  MakeButton(*high, "HighButton", &highClicks);
  EXPECT_TRUE(UiPointer::Click({640, 360}));
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);

  // A later sibling on the same canvas lies on top.
  MakeButton(*high, "Later", &laterClicks);
  // Tap aims at the named object's place but the normal hit test still decides. It returns true
  // here although the click lands on Later, so a true result does not prove that the named button
  // was clicked.
  EXPECT_TRUE(UiQuery::Tap("HighButton"));
  EXPECT_EQ(laterClicks, 1);
  EXPECT_EQ(highClicks, 1);
  // Outside every button: nothing.
  EXPECT_FALSE(UiPointer::Click({10, 10}));
}

TEST_F(UiPointerTest, CoversGroupsAndInteractableDecideTheClick) {
  auto canvas = ui::CreateCanvas("Canvas", 0);
  int clicks = 0;
  auto button = MakeButton(*canvas, "Play", &clicks);

  engine::Ref<engine::GameObject> cover;
  EXPECT_TRUE(UiQuery::Tap("Play"));
  button->interactable = false;
  EXPECT_FALSE(UiQuery::Tap("Play"));
  // Each blocker is undone before the next is tried, so that one cause at a time explains a
  // refused tap.
  button->interactable = true;

  // A group that turns interaction off blocks the click.
  auto group = button->gameObject().AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(UiQuery::Tap("Play"));
  group->interactable = true;

  // A full-screen image on top swallows the tap...
  cover = ui::CreateStretched("Cover", &canvas->transform());
  // Fully transparent on purpose: a raycast target blocks by its rectangle, whatever its alpha.
  ui::AddImage(*cover, {0, 0, 0, 0});
  EXPECT_FALSE(UiQuery::Tap("Play"));
  // ...unless it is no raycast target, or its group lets raycasts through.
  cover->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_TRUE(UiQuery::Tap("Play"));
  // Made a target again so that the next tap can get through by the group's setting alone.
  cover->GetComponent<engine::Image>()->raycastTarget = true;
  cover->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(UiQuery::Tap("Play"));
  // The three are the first tap and the two made through the opened cover. The refused taps added
  // nothing.
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiPointerTest, PressShowsThePressedLookAndReleaseElsewhereCancels) {
  auto canvas = ui::CreateCanvas("Canvas", 0);
  int clicks = 0;
  auto button = MakeButton(*canvas, "Play", &clicks);
  // Down without Up holds the button in its pressed state, which the draw list can then show.
  UiPointer::Down({640, 360});
  EXPECT_TRUE(button->pressed());
  const auto items = engine::CollectDrawList();
  EXPECT_FLOAT_EQ(items[0].color.r, 0.2f * button->pressedColor.r);  // image colour times the tint
  // A click needs press and release on the same button. Releasing outside it returns false, clears
  // the pressed state and leaves the counter alone.
  EXPECT_FALSE(UiPointer::Up({10, 10}));
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 0);

  button->interactable = false;
  EXPECT_FLOAT_EQ(engine::CollectDrawList()[0].color.a, button->disabledColor.a);
  // ClickButton respects interactable too, so it cannot be used to force a disabled button.
  EXPECT_FALSE(UiQuery::ClickButton("Play"));
  button->interactable = true;
  EXPECT_TRUE(UiQuery::ClickButton("Play"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, InputFieldTakesFocusTypingAndReportsEdits) {
  auto canvas = ui::CreateCanvas("Canvas", 0);
  auto field = ui::CreateInputField("Code", &canvas->transform(), {0.5f, 0.5f}, {300, 60}, {}, "Enter code");
  // The limit counts UTF-8 bytes, not letters: "abcd" is 4 bytes and the accented letter takes 2
  // more, making 6. Counted as letters it would be 5 and fit.
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

  EXPECT_TRUE(UiQuery::Tap("Code"));
  EXPECT_TRUE(field->isFocused());
  field->AppendText("ab");
  field->AppendText("cd\xC3\xA9");  // the limit would split "é": it is left out whole
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(UiQuery::TextOf("Text"), "abcd");
  EXPECT_FALSE(field->placeholder->enabled());
  field->Backspace();
  EXPECT_EQ(field->text(), "abc");

  UiPointer::Click({5, 5});  // tapping elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  // One report for each edit, carrying the text as kept after the limit and not as typed. The
  // edit's end is reported once, with the final text.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcd", "abc"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
  // The silent setter still refreshes the placeholder, but adds no fourth entry to the changes.
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(field->placeholder->enabled());
  EXPECT_EQ(changes.size(), 3u);
}

}  // namespace
