#pragma once
// Pieces the shop and casino screens share: a backdrop, a title, the
// currency corner (ruma and diamonds at the top right) and the big buttons
// along the bottom edge, where a thumb reaches.

#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace fighter::screen_parts {

inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Color kBackButton{0.55f, 0.16f, 0.16f, 1.0f};
inline constexpr engine::Color kActionButton{0.16f, 0.45f, 0.85f, 1.0f};

struct CurrencyCorner {
  engine::Ref<engine::Text> ruma;
  engine::Ref<engine::Text> diamonds;
};

/// A full-screen root named `name` under `parent`, with a backdrop picture.
engine::Ref<engine::GameObject> ScreenRoot(const std::string& name, engine::Transform* parent,
                                           const std::string& backdrop);
/// The screen's title, centred at the top.
engine::Ref<engine::Text> Title(engine::Transform& root, const std::string& caption);
/// Ruma and diamonds with their icons in the top-right corner.
CurrencyCorner Currencies(engine::Transform& root);
/// A big button along the bottom edge: `anchorX` 0 = left, 1 = right; `onClick` is its one handler.
engine::Ref<engine::Button> BottomButton(engine::Transform& root, const std::string& name, const std::string& caption,
                                         float anchorX, engine::Color color, engine::Action<> onClick);
/// A text label under `parent`.
engine::Ref<engine::Text> Label(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, const std::string& text, int fontSize,
                                engine::Color color = {1, 1, 1, 1}, engine::Vector2 position = {});
/// The caption text of a button made by the UI builder.
engine::Ref<engine::Text> CaptionOf(engine::Button& button);

}  // namespace fighter::screen_parts
