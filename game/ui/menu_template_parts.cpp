/*
 * Builds small UI pieces from rectangles, images and labels, and returns the object the caller
 * needs to place, fill or hide them. The builders create the outer object first and then hang
 * children on its transform. Positions are offsets from an anchor point on the parent to the
 * child's centre, so a size and its offset have to change together. Images that should not catch
 * taps switch raycastTarget off. No action is bound here: a caller wanting one adds it to what it
 * gets back.
 */
#include "game/ui/menu_template_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace fighter::menuparts {

namespace ui = engine::ui;

engine::Ref<engine::Button> CreateIconTile(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                           engine::Vector2 position, std::string icon, std::string caption,
                                           screen::ButtonStyle style) {
  auto button = screen::CreateGameButton(std::move(name), parent, anchor, kTileSize, position, "", style);
  engine::Transform& tile = button->gameObject().transform();
  // The centre sits 46 below the tile's top, so the 76 high picture spans 8 to 84 of the tile's
  // 124. The caption takes the strip from 5 to 35 above the bottom, which leaves 5 between them; a
  // new kTileSize height needs both offsets checked.
  auto picture = ui::CreateRect("Icon", &tile, {0.5f, 1.0f}, {76.0f, 76.0f}, {0.0f, -46.0f});
  auto image = ui::AddImage(*picture, {1.0f, 1.0f, 1.0f, 1.0f}, std::move(icon));
  image->raycastTarget = false;
  image->preserveAspect = true;
  screen::CreateShadowedLabel("Caption", &tile, {0.5f, 0.0f}, {kTileSize.x, 30.0f}, {0.0f, 20.0f}, std::move(caption),
                              20, screen::kTextLight);
  return button;
}

engine::Ref<engine::GameObject> CreateBadge(std::string name, engine::Transform* owner) {
  // The centre lies 8 inside the corner on both axes, so the 40 wide badge overlaps its owner by
  // 28 and sticks out 12 past the corner.
  auto badge = ui::CreateRect(std::move(name), owner, {1.0f, 1.0f}, {40.0f, 40.0f}, {-8.0f, -8.0f});
  ui::AddImage(*badge, {0.9f, 0.12f, 0.15f, 1.0f}, std::string(screen::kDiscSprite))->raycastTarget = false;
  auto mark = ui::CreateStretched("Mark", &badge->transform());
  ui::AddText(*mark, "!", 28, {1.0f, 1.0f, 1.0f, 1.0f});
  return badge;
}

engine::Ref<engine::GameObject> CreateKeyRow(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                             engine::Vector2 position, std::string key, std::string action,
                                             float keyWidth) {
  auto row = ui::CreateRect(std::move(name), parent, anchor, {620.0f, 56.0f}, position);
  engine::Transform& rowTransform = row->transform();
  auto rim = ui::CreateRect("KeyCap", &rowTransform, {0.0f, 0.5f}, {keyWidth, 52.0f}, {keyWidth / 2.0f, 0.0f});
  ui::AddImage(*rim, {0.55f, 0.57f, 0.66f, 1.0f})->raycastTarget = false;
  // Raised by 3 inside a 52 high rim, the face leaves 2 of rim above, 8 below and 4 at the sides,
  // which gives the key its depth. keyWidth has to exceed 8 or the face has no width.
  auto face = ui::CreateRect("Face", &rim->transform(), {0.5f, 0.5f}, {keyWidth - 8.0f, 42.0f}, {0.0f, 3.0f});
  ui::AddImage(*face, {0.16f, 0.17f, 0.24f, 1.0f})->raycastTarget = false;
  auto letter = ui::CreateStretched("Key", &face->transform());
  ui::AddText(*letter, std::move(key), 24, screen::kTitleGold);
  // The offset keeps the label's left edge 24 after the cap at any key width: for 96 the label is
  // 504 wide, centred at 372, and starts at 120. keyWidth has to stay below 600.
  auto label = screen::CreateLabel("Action", &rowTransform, {0.0f, 0.5f}, {600.0f - keyWidth, 52.0f},
                                   {keyWidth + 24.0f + (600.0f - keyWidth) / 2.0f, 0.0f}, std::move(action), 26);
  label->alignment = engine::TextAnchor::MiddleLeft;
  return row;
}

DialogFrame CreateDialogFrame(std::string name, engine::Transform* parent, engine::Vector2 size, std::string title) {
  DialogFrame frame;
  frame.root = ui::CreateStretched(std::move(name), parent);
  // The backdrop's raycastTarget is left alone, unlike the panel's and the band's, because it has
  // to catch taps.
  ui::AddImage(*frame.root, {0.0f, 0.0f, 0.0f, 0.6f});
  auto content = ui::CreateRect("Content", &frame.root->transform(), {0.5f, 0.5f}, size);
  ui::AddImage(*content, {0.86f, 0.66f, 0.22f, 1.0f});  // the gold rim
  auto panel = ui::CreateRect("Panel", &content->transform(), {0.5f, 0.5f}, {size.x - 10.0f, size.y - 10.0f});
  ui::AddImage(*panel, {0.13f, 0.15f, 0.30f, 1.0f})->raycastTarget = false;
  // With 70 of height centred 40 below the top, the band spans 5 to 75 and so begins exactly at
  // the panel's edge inside the rim. A dialog's own parts should start below 75.
  auto band = ui::CreateRect("TitleBand", &content->transform(), {0.5f, 1.0f}, {size.x - 10.0f, 70.0f}, {0.0f, -40.0f});
  ui::AddImage(*band, screen::kPanelDark)->raycastTarget = false;
  screen::CreateShadowedLabel("Title", &content->transform(), {0.5f, 1.0f}, {size.x - 40.0f, 60.0f}, {0.0f, -40.0f},
                              std::move(title), 36, screen::kTitleGold);
  // A plain pointer that keeps nothing alive: use it only while the dialog's root exists.
  frame.content = &content->transform();
  return frame;
}

}  // namespace fighter::menuparts
