/*
 * Lays out the battle HUD and the pause view with every size, anchor and colour fixed in code.
 * BuildBattleHud puts one InGameGUI on a canvas and stores in it references to the parts a fight
 * changes later: the two panels, the banners and the two round-the-fight buttons. BuildBattleViews
 * makes the view managers and then registers BuildPauseView in their pool, so the pause view comes
 * from a template and not with the HUD. Clicks reach the components through bound member
 * functions, so each component is added before its buttons are wired.
 */
#include "game/scenes/battle_hud_builder.h"

#include <string>

#include "battle/camera/ui_flash_fx.h"
#include "battle/hud/pause_view.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/view_stack_builder.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Vector2;

constexpr Color kFrame{0.96f, 0.82f, 0.35f, 1.0f};
constexpr Color kBarBack{0.08f, 0.06f, 0.10f, 1.0f};
constexpr Color kTrail{0.95f, 0.25f, 0.18f, 1.0f};
constexpr Color kHp{0.98f, 0.86f, 0.20f, 1.0f};
constexpr float kPauseSize = 84.0f;

// Makes one horizontally filled image; the trail and the HP bar differ only in name and colour.
// Display only, so it is taken out of raycasts.
engine::Ref<engine::Image> Bar(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 size,
                               Vector2 position, Color color, bool fromRight) {
  auto bar = ui::CreateRect(name, &parent, anchor, size, position);
  auto image = ui::AddImage(*bar, color);
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  image->raycastTarget = false;
  // Filled bars grow from their left edge; turned half a turn, the right panel's grow from its right.
  if (fromRight) bar->transform().localRotationZ = 180.0f;
  return image;
}

// One panel: avatar in a frame at the outer edge, HP bars beside it, KI under them.
engine::Ref<Hub> BuildHub(const char* name, engine::Transform& canvas, bool right) {
  // Every x offset is multiplied by this sign, so one set of numbers serves both panels. The left
  // panel's centre lies 324 units in from its corner, and at 600 wide it covers 24 to 624; the
  // right one mirrors that.
  const float side = right ? -1.0f : 1.0f;
  const Vector2 corner{right ? 1.0f : 0.0f, 1.0f};
  auto panel = ui::CreateRect(name, &canvas, corner, {600.0f, 130.0f}, {side * 324.0f, -85.0f});
  auto hub = panel->AddComponent<Hub>();
  engine::Transform& root = panel->transform();
  // The middle of the panel's outer edge. Children anchored here measure inwards: the 124-wide
  // frame centred at 62 covers 0 to 124.
  const Vector2 outer{right ? 1.0f : 0.0f, 0.5f};

  auto frame = ui::CreateRect("AvatarFrame", &root, outer, {124.0f, 124.0f}, {side * 62.0f, 0.0f});
  ui::AddImage(*frame, kFrame)->raycastTarget = false;
  auto avatar = ui::CreateRect("Avatar", &frame->transform(), {0.5f, 0.5f}, {112.0f, 112.0f});
  hub->IMG_AVATAR = ui::AddImage(*avatar, {1.0f, 1.0f, 1.0f, 1.0f});
  hub->IMG_AVATAR->raycastTarget = false;
  hub->IMG_AVATAR->preserveAspect = true;

  // Rectangles are placed by their centres. The bars stop short of the screen's middle, where
  // the pause button sits between the two panels (kPauseSize wide).
  const Vector2 barCentre{side * 348.0f, 28.0f};
  // The back plate covers 348 - 212 = 136 to 560 from the panel's outer edge, which is 160 to 584
  // from the screen's. On a canvas 1280 units wide the pause button takes 598 to 682, so 14 units
  // stay free on each side; widening the bars or kPauseSize uses that up.
  auto back = ui::CreateRect("HpBack", &root, outer, {424.0f, 40.0f}, barCentre);
  ui::AddImage(*back, kBarBack)->raycastTarget = false;
  // Trail and HP share one rectangle, 4 units inside the back plate on every side. The trail is
  // created first so that the HP bar covers it and only the health just lost shows.
  hub->IMG_DELAYHP = Bar("DelayHp", root, outer, {416.0f, 32.0f}, barCentre, kTrail, right);
  hub->IMG_HP = Bar("Hp", root, outer, {416.0f, 32.0f}, barCentre, kHp, right);

  auto kiBack = ui::CreateRect("KiBack", &root, outer, {150.0f, 40.0f}, {side * 215.0f, -26.0f});
  ui::AddImage(*kiBack, {0.10f, 0.30f, 0.75f, 0.85f})->raycastTarget = false;
  // These anchors are fractions of the plate and are not mirrored, so the caption stays left of
  // the number in both panels.
  auto kiCaption = ui::CreateRect("KiCaption", &kiBack->transform(), {0.25f, 0.5f}, {60.0f, 40.0f});
  ui::AddText(*kiCaption, "KI", 24, {0.6f, 0.85f, 1.0f, 1.0f});
  auto ki = ui::CreateRect("Ki", &kiBack->transform(), {0.65f, 0.5f}, {90.0f, 40.0f});
  hub->TXT_KI = ui::AddText(*ki, "0%", 26);
  hub->TXT_KI->alignment = engine::TextAnchor::MiddleCenter;
  return hub;
}

// A banner: a translucent strip with a large caption, at the screen's centre.
engine::Ref<engine::GameObject> Banner(const char* name, engine::Transform& canvas, const char* caption, Color color,
                                       bool active, float scale) {
  // The caption is a child of the strip, so the scale and the active flag set below act on both
  // together.
  auto banner = ui::CreateRect(name, &canvas, {0.5f, 0.56f}, {900.0f, 170.0f});
  ui::AddImage(*banner, {0.0f, 0.0f, 0.0f, 0.45f})->raycastTarget = false;
  auto label = ui::CreateStretched("Caption", &banner->transform());
  ui::AddText(*label, caption, 120, color);
  banner->transform().localScale = {scale, scale, scale};
  banner->SetActive(active);
  return banner;
}

}  // namespace

engine::Ref<InGameGUI> BuildBattleHud() {
  auto canvas = ui::CreateCanvas("InGameGUI", kHudSortingOrder);
  engine::Transform& root = canvas->transform();
  auto gui = canvas->AddComponent<InGameGUI>();
  gui->p1Hub = BuildHub("P1Hub", root, false);
  gui->p2Hub = BuildHub("P2Hub", root, true);

  // Ready starts active and small; the opening's ReadyFX scales it up.
  gui->readyImg = Banner("ReadyImg", root, "READY", {1.0f, 0.85f, 0.3f, 1.0f}, true, 0.0f);
  // Like the ready banner this one starts at scale 0, so activating it alone shows nothing until
  // its scale is raised. The K.O. banner starts at 0.6 and the two results at full size.
  gui->fightImg = Banner("FightImg", root, "FIGHT!", {1.0f, 0.35f, 0.2f, 1.0f}, false, 0.0f);
  gui->koImg = Banner("KoImg", root, "K.O.", {1.0f, 0.2f, 0.15f, 1.0f}, false, 0.6f);
  gui->winImg = Banner("WinImg", root, "YOU WIN", {0.4f, 1.0f, 0.45f, 1.0f}, false, 1.0f);
  gui->loseImg = Banner("LoseImg", root, "YOU LOSE", {0.7f, 0.7f, 0.8f, 1.0f}, false, 1.0f);

  auto pause = ui::CreateButton("MenuButton", &root, {0.5f, 1.0f}, {kPauseSize, kPauseSize}, {0.0f, -66.0f}, "II",
                                {0.12f, 0.12f, 0.18f, 0.85f});
  pause->onClick.Add(engine::Action<>::Bind(gui.get(), &InGameGUI::OnPause));
  // The strip takes its name from UIFlashFX and is in place before that component is added. It
  // starts fully transparent, covering -37 to -23 on a face that runs from -42 to 42.
  auto shine = ui::CreateRect(UIFlashFX::kShineName, &pause->transform(), {0.5f, 0.5f}, {14.0f, 84.0f}, {-30.0f, 0.0f});
  ui::AddImage(*shine, {1.0f, 1.0f, 1.0f, 0.0f})->raycastTarget = false;
  pause->gameObject().AddComponent<UIFlashFX>();
  pause->gameObject().SetActive(false);  // shown when the fight starts
  // The GUI keeps the object and not the Button, since showing it means SetActive, as
  // StandInOpening does at the end of its timeline.
  gui->menuBtn = pause->gameObject().self();

  // The clash's button: a round gold-rimmed picture in the HUD's colours, its caption over the face.
  auto push = ui::CreateButton("PushButton", &root, {1.0f, 0.0f}, {200.0f, 200.0f}, {-140.0f, 140.0f}, "PUSH!",
                               {1.0f, 1.0f, 1.0f, 1.0f});
  // The button was created with a white tint, which leaves the picture's own colours unchanged.
  push->gameObject().GetComponent<engine::Image>()->sprite = std::string(kPushButtonPicture);
  if (auto caption = push->gameObject().GetComponentInChildren<engine::Text>(true)) {
    caption->fontSize = 44;
    caption->color = {1.0f, 0.97f, 0.88f, 1.0f};
  }
  push->gameObject().SetActive(false);
  gui->pushBtn = push->gameObject().self();
  return gui;
}

void BuildBattleViews() {
  // This has to come first: the pool looked up on the next line belongs to the view manager. If no
  // pool is found, the template is simply not registered.
  BuildViewAndDialogManagers(ViewIndex::EmptyView);
  if (auto pool = engine::SpawnPool::Find(ViewManager::kPoolName)) pool->AddTemplate("PauseView", BuildPauseView);
}

engine::Ref<engine::GameObject> BuildPauseView(engine::Transform* parent) {
  auto root = ui::CreateStretched("PauseView", parent);
  // Created before the title and the buttons so that it lies behind them.
  ui::AddImage(*ui::CreateStretched("Dim", &root->transform()), {0.0f, 0.0f, 0.0f, 0.6f});
  auto title = ui::CreateRect("Title", &root->transform(), {0.5f, 0.78f}, {800.0f, 120.0f});
  ui::AddText(*title, "PAUSED", 96, {1.0f, 0.82f, 0.25f, 1.0f});
  auto view = root->AddComponent<PauseView>();
  // One row per button, with y as a fraction of the screen height. Rows are 0.14 apart, which on a
  // 720-unit canvas is about 101 units for buttons 84 high.
  const struct {
    const char* name;
    const char* caption;
    void (PauseView::*action)();
    float y;
  } buttons[] = {{"ResumeButton", "RESUME", &PauseView::OnResume, 0.56f},
                 {"HelpButton", "HELP", &PauseView::OnHelp, 0.42f},
                 {"ExitButton", "EXIT", &PauseView::OnExit, 0.28f}};
  for (const auto& b : buttons) {
    auto button = ui::CreateButton(b.name, &root->transform(), {0.5f, b.y}, {360.0f, 84.0f}, {}, b.caption);
    button->onClick.Add(engine::Action<>::Bind(view.get(), b.action));
  }
  return root;
}

}  // namespace fighter
