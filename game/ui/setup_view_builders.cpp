/*
 * Builds the screens that lead to a fight: mode choice, the two fighter choices and the face-off,
 * and registers them with a spawn pool. A builder makes a titled screen, puts the view component
 * on its root, then fills the view's fields with the widgets and sprite paths it works with. The
 * arcade and versus screens share one template for the grid and the stage row and add their own
 * previews and buttons. Stage thumbnails come from the battle map configuration at build time, so
 * it has to be loaded first. Except for cell-local and centred parts, coordinates are mostly taken
 * from the screen's bottom left corner.
 */
#include "game/ui/setup_view_builders.h"

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "foundation/config/config_data_manager.h"
#include "menus/common/currency_corner.h"
#include "menus/common/screen_parts.h"
#include "menus/setup/arcade_view.h"
#include "menus/setup/character_item.h"
#include "menus/setup/prepare_fight_view.h"
#include "menus/setup/select_mode_view.h"
#include "menus/setup/versus_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;

// BuildPreview loads this one skeleton for every preview, so a fighter's own look has to be
// applied afterwards.
constexpr const char* kSkeleton = "Skeletons/humanoid";
constexpr float kPreviewScale = 1.15f;  // reference units per skeleton unit: a fighter about 300 tall

// ---- mode choice ---------------------------------------------------------------------------

Ref<GameObject> BuildSelectModeView(Transform* parent) {
  // The local `screen` does not get in the way of the namespace of the same name: before `::` the
  // compiler looks only for namespaces and types.
  auto screen = screen::BuildTitledScreen("SelectModeView", parent, "SELECT MODE");
  Transform& root = screen.root->transform();
  auto view = screen.root->AddComponent<SelectModeView>();
  auto back = screen::CreateBackButton(&root);
  back->onClick.Add(engine::Action<>::Bind(view.get(), &SelectModeView::OnBack));
  view->LBL_RUMA = BuildCurrencyCorner(&root)->rumaText;

  // The three pointer arrays below run parallel to this table: entry i of each has to belong to
  // mode i. Survival, for instance, is entry 2 and goes with serButton, ser1Sprite and ser2Sprite.
  // Adding or moving a mode means changing all four lists, and the loop's limit if the number
  // changes.
  const struct {
    const char* name;
    const char* caption;
    const char* picture;
    GameMode mode;
  } modes[] = {{"ArcadeButton", "ARCADE", "arcade", GameMode::ARCADE},
               {"VersusButton", "VERSUS", "versus", GameMode::VERSUS},
               {"SurvivalButton", "SURVIVAL", "survival", GameMode::SURVIVAL},
               {"TrainingButton", "TRAINING", "training", GameMode::TRANING}};
  Ref<engine::Image>* images[] = {&view->arceButton, &view->virsuaButton, &view->serButton, &view->trainButton};
  std::string* normal[] = {&view->arce1Sprite, &view->visual1Sprite, &view->ser1Sprite, &view->train1Sprite};
  std::string* chosen[] = {&view->arce2Sprite, &view->visaul2Sprite, &view->ser2Sprite, &view->train2Sprite};
  for (int i = 0; i < 4; ++i) {
    const auto& m = modes[i];
    // Centres fall at 205, 495, 785 and 1075; cards 260 wide leave gaps of 30.
    const float x = 205.0f + 290.0f * static_cast<float>(i);
    // The view's two paths are filled before the image is made, since the image starts from the
    // first. For "arcade" they become "UI/Mode/arcade_1" and "UI/Mode/arcade_2".
    auto card = ui::CreateRect(m.name, &root, {0.0f, 0.0f}, {260.0f, 170.0f}, {x, 490.0f});
    *normal[i] = std::string("UI/Mode/") + m.picture + "_1";
    *chosen[i] = std::string("UI/Mode/") + m.picture + "_2";
    *images[i] = ui::AddImage(*card, {1.0f, 1.0f, 1.0f, 1.0f}, *normal[i]);
    auto button = card->AddComponent<engine::Button>();
    // The card's own image is also the button's target graphic, so the sprite the view swaps and
    // the one the button acts on are the same.
    button->targetGraphic = *images[i];
    // The enum's value is passed, not the loop index, so the order of the cards does not decide
    // which mode a tap selects.
    const int mode = static_cast<int>(m.mode);
    auto* target = view.get();
    button->onClick.Add([target, mode] { target->OnSelectMode(mode); });
    // A child of the root, not of the card: it sits below the card, whose lower edge is at 405,
    // and outside its tap area.
    screen::CreateShadowedLabel(std::string(m.name) + "Caption", &root, {0.0f, 0.0f}, {260.0f, 44.0f}, {x, 380.0f},
                                m.caption, 30, screen::kTextLight);
  }

  screen::CreatePanel("InfoPanel", &root, {0.0f, 0.0f}, {820.0f, 250.0f}, {485.0f, 190.0f});
  view->LBL_MODE_NAME = screen::CreateShadowedLabel("ModeName", &root, {0.0f, 0.0f}, {780.0f, 56.0f}, {485.0f, 280.0f},
                                                    "VERSUS MODE", 40, screen::kTitleGold);
  view->LBL_RULE =
      screen::CreateLabel("Rule", &root, {0.0f, 0.0f}, {760.0f, 110.0f}, {485.0f, 195.0f}, "", 24, screen::kTextLight);
  screen::CreateLabel("RewardCaption", &root, {0.0f, 0.0f}, {200.0f, 44.0f}, {245.0f, 100.0f}, "REWARD", 26,
                      screen::kTextDim);
  auto coin = ui::CreateRect("RewardCoin", &root, {0.0f, 0.0f}, {44.0f, 44.0f}, {375.0f, 100.0f});
  ui::AddImage(*coin, {1.0f, 1.0f, 1.0f, 1.0f}, "UI/Common/ruma")->raycastTarget = false;
  view->LBL_REWARD = screen::CreateLabel("Reward", &root, {0.0f, 0.0f}, {200.0f, 44.0f}, {495.0f, 100.0f}, "x 0", 32,
                                         screen::kRumaGold);
  view->LBL_REWARD->alignment = engine::TextAnchor::MiddleLeft;

  screen::CreateLabel("DifficultyCaption", &root, {0.0f, 0.0f}, {280.0f, 40.0f}, {1075.0f, 340.0f}, "DIFFICULTY (tap)",
                      24, screen::kTextDim);
  auto badge = ui::CreateRect("DifficultyButton", &root, {0.0f, 0.0f}, {220.0f, 90.0f}, {1075.0f, 270.0f});
  // The sprite paths are set before the image is created because it starts from EasySprite. The
  // label below starts with "EASY" to match.
  view->EasySprite = "UI/Mode/easy";
  view->mediumSprite = "UI/Mode/medium";
  view->hardSprite = "UI/Mode/hard";
  view->hellSprite = "UI/Mode/hell";
  // LBL_DIFFICULT holds an image, not a label. It serves as the view's difficulty picture and as
  // the button's target graphic.
  view->LBL_DIFFICULT = ui::AddImage(*badge, {1.0f, 1.0f, 1.0f, 1.0f}, view->EasySprite);
  auto cycle = badge->AddComponent<engine::Button>();
  cycle->targetGraphic = view->LBL_DIFFICULT;
  cycle->onClick.Add(engine::Action<>::Bind(view.get(), &SelectModeView::OnDifficultChange));
  // Parented to the badge, so it moves and hides with it; 20 below the centre puts it in the
  // badge's lower half.
  view->difficultName = screen::CreateShadowedLabel("DifficultyName", &badge->transform(), {0.5f, 0.5f},
                                                    {220.0f, 40.0f}, {0.0f, -20.0f}, "EASY", 26, screen::kTextLight);

  auto go = screen::CreateGameButton("GoButton", &root, {0.0f, 0.0f}, {300.0f, 110.0f}, {1075.0f, 110.0f}, "GO!",
                                     screen::ButtonStyle::Primary, 44);
  go->onClick.Add(engine::Action<>::Bind(view.get(), &SelectModeView::OnGo));
  return screen.root;
}

// ---- fighter choice ------------------------------------------------------------------------

// One grid cell: five to a row, placed by how many cells the grid holds already.
Ref<GameObject> BuildCharacterCell(Transform* parent) {
  // Has to be read before the new cell is created, as that adds a child. Everything under the
  // parent counts, so an unrelated child or an old cell still in place would shift the new ones.
  const int index = parent->childCount();
  constexpr float kStep = 124.0f;
  const int row = index / 5;
  // Cells are 116 wide and 124 apart, which leaves gaps of 8. Cell 7 falls in row 1, column 2: x
  // is -248 + 248 = 0 and y is -124. The extra 58 taken off below is half a cell, so the first
  // row's top touches the grid's top and cell 7 ends up centred at -182.
  const Vector2 at{-2.0f * kStep + kStep * static_cast<float>(index % 5), -kStep * static_cast<float>(row)};
  auto object =
      ui::CreateRect("Fighter" + std::to_string(index), parent, {0.5f, 1.0f}, {116.0f, 116.0f}, {at.x, at.y - 58.0f});
  auto item = object->AddComponent<CharacterItem>();
  // SPR_NORMAL has to be set before the background image reads it. The other two paths are stored
  // for the item's later use.
  item->SPR_ACTIVE = "UI/Cell/active";
  item->SPR_NORMAL = "UI/Cell/normal";
  item->SPR_UNKNOW = "UI/Cell/locked";
  item->IMG_BG = ui::AddImage(*object, {1.0f, 1.0f, 1.0f, 1.0f}, item->SPR_NORMAL);
  // No action is added here; the cell hands its button over through BTN_CHOOSE.
  item->BTN_CHOOSE = object->AddComponent<engine::Button>();
  item->BTN_CHOOSE->targetGraphic = item->IMG_BG;
  // 20 smaller than the cell, so 10 of the background shows all round. No picture is given yet,
  // and taps pass to the background, which is the button's graphic.
  auto avatar = ui::CreateRect("Avatar", &object->transform(), {0.5f, 0.5f}, {96.0f, 96.0f});
  item->IMG_AVATAR = ui::AddImage(*avatar, {1.0f, 1.0f, 1.0f, 1.0f});
  item->IMG_AVATAR->raycastTarget = false;
  return object;
}

// A fighter standing on a shadow, its feet `feetY` above the bottom.
Ref<engine::anim::SkeletonGraphic> BuildPreview(const char* name, Transform* parent, float x, bool facingLeft,
                                                float feetY = 300.0f) {
  // Created before the fighter so that it lies underneath. It is a sibling, not a child, so
  // mirroring or rescaling the fighter leaves the shadow as it is.
  auto glow = ui::CreateRect(std::string(name) + "Glow", parent, {0.0f, 0.0f}, {240.0f, 50.0f}, {x, feetY - 6.0f});
  ui::AddImage(*glow, {0.0f, 0.0f, 0.0f, 0.45f}, std::string(screen::kDiscSprite))->raycastTarget = false;
  // The offset of 151 puts the feet at feetY: the box is 360 high, so its bottom is at feetY - 29,
  // and the origin at 0.08 of the height lies 28.8 above that. Changing the height or the origin
  // means working out the offset again.
  auto object = ui::CreateRect(name, parent, {0.0f, 0.0f}, {260.0f, 360.0f}, {x, feetY + 151.0f});
  auto preview = object->AddComponent<engine::anim::SkeletonGraphic>();
  preview->origin = {0.5f, 0.08f};
  preview->scale = kPreviewScale;
  // If the skeleton fails to load, no animation is started, but the preview is still returned, so
  // the caller's field is filled either way.
  if (preview->Load(kSkeleton)) preview->state().SetAnimation("idle", true);
  // Mirrors about the middle, where the origin also lies (0.5), so the feet stay at x.
  if (facingLeft) object->transform().localScale = {-1.0f, 1.0f, 1.0f};
  return preview;
}

// The stage row shared by both fighter choices: thumbnails, the stage's name and the next-stage button.
void BuildStageRow(FighterChoiceView& view, Transform& root) {
  screen::CreatePanel("StagePanel", &root, {0.0f, 0.0f}, {900.0f, 190.0f}, {470.0f, 110.0f}, screen::kPanelDark);
  screen::CreateLabel("StageCaption", &root, {0.0f, 0.0f}, {160.0f, 40.0f}, {125.0f, 182.0f}, "STAGE", 24,
                      screen::kTextDim);
  view.stageName = screen::CreateShadowedLabel("StageName", &root, {0.0f, 0.0f}, {300.0f, 40.0f}, {330.0f, 182.0f}, "",
                                               30, screen::kTitleGold);
  // Without a battle map configuration the count is 0: the row then has its captions and the NEXT
  // button but no thumbnails. Later changes to the configuration do not reach a screen that is
  // already built.
  const int maps = ConfigDataManager::configBattleMap ? ConfigDataManager::configBattleMap->count() : 0;
  for (int i = 0; i < maps; ++i) {
    const auto& record = ConfigDataManager::configBattleMap->records[static_cast<std::size_t>(i)];
    // Thumbnails are 160 wide and 178 apart from 125 on. The fourth ends at 739 and the NEXT
    // button begins at 760, so the row has room for four; a fifth would run under the button.
    auto thumbnail = ui::CreateRect("Stage" + std::to_string(i), &root, {0.0f, 0.0f}, {160.0f, 90.0f},
                                    {125.0f + 178.0f * static_cast<float>(i), 95.0f});
    auto image = ui::AddImage(*thumbnail, {1.0f, 1.0f, 1.0f, 1.0f}, "UI/Stage/" + record.prefab);
    auto button = thumbnail->AddComponent<engine::Button>();
    button->targetGraphic = image;
    FighterChoiceView* target = &view;
    // Passes the record's index, captured by value, so a thumbnail jumps straight to its stage.
    // The NEXT button calls OnChangeStage without an argument.
    button->onClick.Add([target, i] { target->OnChangeStage(i); });
    // Pushed in record order, so position i in tourmentImage is the thumbnail of stage i.
    view.tourmentImage.push_back(thumbnail->GetComponent<engine::RectTransform>());
  }
  auto next = screen::CreateGameButton("StageButton", &root, {0.0f, 0.0f}, {150.0f, 80.0f}, {835.0f, 95.0f}, "NEXT >",
                                       screen::ButtonStyle::Secondary, 26);
  FighterChoiceView* target = &view;
  next->onClick.Add([target] { target->OnChangeStage(); });
}

// What both fighter choices share: title, back, currencies, grid and stage row.
template <class V>
Ref<V> BuildChoiceScreen(const char* name, const char* title, Transform* parent, Ref<GameObject>& rootOut) {
  auto screen = screen::BuildTitledScreen(name, parent, title);
  rootOut = screen.root;
  Transform& root = screen.root->transform();
  auto view = screen.root->template AddComponent<V>();
  auto back = screen::CreateBackButton(&root);
  V* target = view.get();
  // The lambda calls OnBack on a V, so it works whether V declares the method or inherits it.
  back->onClick.Add([target] { target->OnBack(); });
  view->LBL_RUMAE = BuildCurrencyCorner(&root)->rumaText;
  // Left empty here. The size fits BuildCharacterCell's layout: 620 across holds five columns and
  // 372 holds three rows of 124, so a sixteenth fighter would fall below the grid.
  auto grid = ui::CreateRect("FighterGrid", &root, {0.0f, 0.0f}, {620.0f, 372.0f}, {640.0f, 420.0f});
  view->fighterListContent = grid;
  // Stores the function itself, so the view can make cells when it needs them. It has to pass the
  // grid as parent, because a cell is placed by counting the parent's children.
  view->characterItem = BuildCharacterCell;
  BuildStageRow(*view, root);
  return view;
}

Ref<GameObject> BuildArcadeView(Transform* parent) {
  Ref<GameObject> root;
  auto view = BuildChoiceScreen<ArcadeView>("ArcadeView", "CHOOSE FIGHTER", parent, root);
  // Valid only after BuildChoiceScreen has run, because that call is what fills `root`.
  Transform& t = root->transform();
  view->charImage = BuildPreview("CharImage", &t, 170.0f, false);
  view->fighterName = screen::CreateShadowedLabel("FighterName", &t, {0.0f, 0.0f}, {300.0f, 44.0f}, {170.0f, 236.0f},
                                                  "", 30, screen::kTextLight);
  // The opponent is drawn when the fight is set up: a mystery card in its place.
  auto mystery = ui::CreateRect("Opponent", &t, {0.0f, 0.0f}, {200.0f, 260.0f}, {1110.0f, 440.0f});
  ui::AddImage(*mystery, screen::kPanelDark)->raycastTarget = false;
  screen::CreateShadowedLabel("OpponentMark", &t, {0.0f, 0.0f}, {200.0f, 160.0f}, {1110.0f, 450.0f}, "?", 120,
                              screen::kTextDim);
  screen::CreateLabel("OpponentCaption", &t, {0.0f, 0.0f}, {260.0f, 40.0f}, {1110.0f, 280.0f}, "RANDOM OPPONENT", 22,
                      screen::kTextDim);
  // Starts at 970 across, right of the stage panel, which ends at 920.
  auto fight = screen::CreateGameButton("FightButton", &t, {0.0f, 0.0f}, {280.0f, 110.0f}, {1110.0f, 110.0f}, "FIGHT!",
                                        screen::ButtonStyle::Primary, 42);
  fight->onClick.Add(engine::Action<>::Bind(view.get(), &ArcadeView::OnFight));
  return root;
}

Ref<GameObject> BuildVersusView(Transform* parent) {
  Ref<GameObject> root;
  auto view = BuildChoiceScreen<VersusView>("VersusView", "VERSUS", parent, root);
  Transform& t = root->transform();
  // Spans 618 to 644 in height, just above the grid, whose top is at 606.
  view->stepPrompt = screen::CreateLabel("StepPrompt", &t, {0.0f, 0.0f}, {620.0f, 26.0f}, {620.0f, 631.0f},
                                         "CHOOSE YOUR FIGHTER", 20, screen::kTextDim);
  view->P1Image = BuildPreview("P1Image", &t, 170.0f, false);
  view->P1Name = screen::CreateShadowedLabel("P1Name", &t, {0.0f, 0.0f}, {300.0f, 44.0f}, {170.0f, 236.0f}, "", 30,
                                             screen::kTextLight);
  // The second fighter stands at the right and is mirrored, so the two face each other.
  view->P2Image = BuildPreview("P2Image", &t, 1110.0f, true);
  view->P2Name = screen::CreateShadowedLabel("P2Name", &t, {0.0f, 0.0f}, {300.0f, 44.0f}, {1110.0f, 236.0f}, "", 30,
                                             screen::kTextLight);
  auto p1 = screen::CreateGameButton("P1DoneButton", &t, {0.0f, 0.0f}, {280.0f, 110.0f}, {1110.0f, 110.0f}, "NEXT",
                                     screen::ButtonStyle::Primary, 42);
  p1->onClick.Add(engine::Action<>::Bind(view.get(), &VersusView::OnP1ChooseDone));
  view->P1DoneBtn = p1->gameObject().self();
  // Placed exactly over the first player's button with the same size. Only one of the two may be
  // active at a time, or this later one would cover the other.
  auto p2 = screen::CreateGameButton("P2DoneButton", &t, {0.0f, 0.0f}, {280.0f, 110.0f}, {1110.0f, 110.0f}, "FIGHT!",
                                     screen::ButtonStyle::Primary, 42);
  p2->onClick.Add(engine::Action<>::Bind(view.get(), &VersusView::OnP2ChooseDone));
  view->P2DoneBtn = p2->gameObject().self();
  // Leaves NEXT as the button on show when the screen opens. The view holds both objects, so it
  // can swap them once the first choice is made.
  p2->gameObject().SetActive(false);
  return root;
}

// ---- face-off ------------------------------------------------------------------------------

Ref<GameObject> BuildPrepareFightView(Transform* parent) {
  auto screen = screen::BuildTitledScreen("PrepareFightView", parent, "GET READY!");
  Transform& root = screen.root->transform();
  auto view = screen.root->AddComponent<PrepareFightView>();
  // The stage of the coming fight behind the face-off, dimmed.
  auto backdrop = ui::CreateRect("StageBackdrop", &root, {0.5f, 0.5f}, {1280.0f, 620.0f}, {0.0f, -50.0f});
  view->stageBackdrop = ui::AddImage(*backdrop, {0.55f, 0.55f, 0.6f, 1.0f});
  view->stageBackdrop->raycastTarget = false;
  // Feet at 210 instead of the default 300, which makes room for the larger fighters. The names
  // are centred at 150, below the feet.
  view->p1Image = BuildPreview("P1Image", &root, 330.0f, false, 210.0f);
  view->p2Image = BuildPreview("P2Image", &root, 950.0f, true, 210.0f);
  for (auto* preview : {view->p1Image.get(), view->p2Image.get()}) {
    // Comes to 1.15 * 1.3 = 1.495. It replaces the scale set by BuildPreview and enlarges the
    // skeleton only: the box and the shadow keep their size, and the feet stay put because the
    // origin does not move.
    preview->scale = kPreviewScale * 1.3f;
  }
  view->p1Name = screen::CreateShadowedLabel("P1Name", &root, {0.0f, 0.0f}, {360.0f, 50.0f}, {330.0f, 150.0f}, "", 38,
                                             screen::kTextLight);
  view->p2Name = screen::CreateShadowedLabel("P2Name", &root, {0.0f, 0.0f}, {360.0f, 50.0f}, {950.0f, 150.0f}, "", 38,
                                             screen::kTextLight);
  // The disc comes before its letters so that they are drawn on top. Its centre at 640 is midway
  // between the fighters at 330 and 950.
  auto disc = ui::CreateRect("VsDisc", &root, {0.0f, 0.0f}, {190.0f, 190.0f}, {640.0f, 380.0f});
  ui::AddImage(*disc, {0.93f, 0.42f, 0.13f, 1.0f}, std::string(screen::kDiscSprite))->raycastTarget = false;
  screen::CreateShadowedLabel("Vs", &root, {0.0f, 0.0f}, {190.0f, 120.0f}, {640.0f, 380.0f}, "VS", 84,
                              screen::kTextLight);
  screen::CreateLabel("Hint", &root, {0.0f, 0.0f}, {900.0f, 40.0f}, {640.0f, 60.0f},
                      "J attack  -  K block  -  L KI blast  -  I charge  -  U teleport", 24, screen::kTextDim);
  // This builder adds no button and binds no action, so moving on from the face-off is up to the
  // view.
  return screen.root;
}

}  // namespace

// Registers the functions under the same names that the builders give their root objects. The
// shared choice screen has no entry of its own, since it is only a step inside the arcade and
// versus builders.
void AddSetupViewTemplates(engine::SpawnPool& pool) {
  pool.AddTemplate("SelectModeView", BuildSelectModeView);
  pool.AddTemplate("ArcadeView", BuildArcadeView);
  pool.AddTemplate("VersusView", BuildVersusView);
  pool.AddTemplate("PrepareFightView", BuildPrepareFightView);
}

}  // namespace fighter
