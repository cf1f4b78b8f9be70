#pragma once
// Pieces of the main menu's templates and of its side screens and dialogs,
// over the shared screen parts (menus/common/screen_parts.h): picture tiles
// with a caption, the red "!" badge, key caps for the controls pages, and the
// dialog frame (a dim backdrop that keeps taps off the view, and a titled panel).

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "menus/common/screen_parts.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace fighter::menuparts {

inline constexpr engine::Vector2 kTileSize{150.0f, 124.0f};

/// A button showing `icon` (a picture path) above `caption`.
engine::Ref<engine::Button> CreateIconTile(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                           engine::Vector2 position, std::string icon, std::string caption,
                                           screen::ButtonStyle style = screen::ButtonStyle::Secondary);

/// The red "!" badge at the top right of `owner`; returns its object (named `name`).
engine::Ref<engine::GameObject> CreateBadge(std::string name, engine::Transform* owner);

/// A key cap (a dark rounded key with `key` on it) followed by what it does; returns the row's object.
engine::Ref<engine::GameObject> CreateKeyRow(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                             engine::Vector2 position, std::string key, std::string action,
                                             float keyWidth = 96.0f);

struct DialogFrame {
  engine::Ref<engine::GameObject> root;  ///< stretched, dims the view beneath
  engine::Transform* content = nullptr;  ///< the panel "Content"
};

/// A dialog root named `name` with its panel of `size` and `title` at the top of it.
DialogFrame CreateDialogFrame(std::string name, engine::Transform* parent, engine::Vector2 size, std::string title);

}  // namespace fighter::menuparts
