#pragma once
// Pieces the meta-game screens are built from, so they share one look at the
// 1280x720 reference size: a titled full-screen root, game-styled buttons
// (a darker rim, a face and a light sheen, the caption with a shadow), labels
// and panels, and the colours they use.
//
//   auto screen = screen::BuildTitledScreen("ShopView", parent, "FIGHTER SHOP");
//   auto buy = screen::CreateGameButton("BuyButton", &screen.root->transform(), {0.5f, 0.0f},
//                                       {300.0f, 96.0f}, {0.0f, 90.0f}, "BUY", screen::ButtonStyle::Primary);
//   screen::CreateBackButton(&screen.root->transform());  // "BackButton", top left
//
// Buttons for the thumb stand in the lower third, at least 88 units high;
// the currency corner (currency_corner.h) takes the top right.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace fighter::screen {

// ---- colours
inline constexpr engine::Color kBackdropTop{0.09f, 0.10f, 0.22f, 1.0f};
inline constexpr engine::Color kBackdropBottom{0.20f, 0.09f, 0.16f, 1.0f};
inline constexpr engine::Color kPanel{0.13f, 0.15f, 0.30f, 0.92f};
inline constexpr engine::Color kPanelDark{0.05f, 0.06f, 0.14f, 0.85f};
inline constexpr engine::Color kTitleGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Color kTextLight{0.96f, 0.95f, 0.90f, 1.0f};
inline constexpr engine::Color kTextDim{0.70f, 0.72f, 0.82f, 1.0f};
inline constexpr engine::Color kRumaGold{1.0f, 0.76f, 0.20f, 1.0f};
inline constexpr engine::Color kDiamondBlue{0.35f, 0.85f, 1.0f, 1.0f};
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.55f};

/// A white disc picture: tinted, it makes coins, badges and glows.
inline constexpr std::string_view kDiscSprite = "Map/disc";

enum class ButtonStyle {
  Primary,    ///< the way forward: warm orange
  Secondary,  ///< a side choice: steel blue
  Reward,     ///< paid with a video or currency: green
  Back,       ///< leaving: dark slate
};

/// The face colour of a style.
[[nodiscard]] engine::Color FaceColor(ButtonStyle style);

struct TitledScreen {
  engine::Ref<engine::GameObject> root;  ///< stretched over the parent, named as the view
  engine::Ref<engine::Text> title;       ///< object "Title", top centre
};

/// A stretched root with a two-tone backdrop, a title band and `title` in gold.
TitledScreen BuildTitledScreen(std::string name, engine::Transform* parent, std::string title);

/// A game-styled button; its caption is the child "Text" (as engine::ui::CreateButton's).
engine::Ref<engine::Button> CreateGameButton(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                             engine::Vector2 size, engine::Vector2 position, std::string caption,
                                             ButtonStyle style = ButtonStyle::Primary, int fontSize = 34);

/// "BackButton", top left, captioned "BACK".
engine::Ref<engine::Button> CreateBackButton(engine::Transform* parent);

/// A text element of `size` at `position` from `anchor`.
engine::Ref<engine::Text> CreateLabel(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                      engine::Vector2 size, engine::Vector2 position, std::string text,
                                      int fontSize = 28, engine::Color color = kTextLight);

/// A label with a dark shadow a few units below and right of it: a sibling "<name>Shadow" drawn first,
/// which follows the front text's words, size and alignment every frame. Returns the front text.
engine::Ref<engine::Text> CreateShadowedLabel(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                              engine::Vector2 size, engine::Vector2 position, std::string text,
                                              int fontSize, engine::Color color);

/// A plain panel (a rectangle of `color`) that takes no taps.
engine::Ref<engine::Image> CreatePanel(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 size, engine::Vector2 position, engine::Color color = kPanel);

}  // namespace fighter::screen
