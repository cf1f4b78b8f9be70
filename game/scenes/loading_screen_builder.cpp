/*
 * Fills a loading screen's object with its canvas, picture and labels, and stores in the screen
 * the parts it updates later.
 */
#include "game/scenes/loading_screen_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace fighter {

// BuildLoadingScreen calls this while the object is still active and deactivates it afterwards.
// The group starts at alpha 0, so activating the object is not enough to show it: the alpha must
// be raised too.
void WireLoadingScreen(LoadingScreen& screen, const std::string& caption, int sortingOrder) {
  namespace ui = engine::ui;
  engine::GameObject& root = screen.gameObject();
  root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  root.AddComponent<engine::RectTransform>()->StretchToParent();
  auto group = root.AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  screen.canv = group;

  // Untinted; faded in with the group.
  screen.LoadingImage = ui::AddImage(*ui::CreateStretched("LoadingImage", &root.transform()), {1.0f, 1.0f, 1.0f, 0.0f},
                                     "UI/Loading/background");
  ui::AddText(*ui::CreateRect("Title", &root.transform(), {0.5f, 0.55f}, {900.0f, 120.0f}), caption, 64,
              {1.0f, 0.82f, 0.25f, 1.0f});
  screen.progressTx =
      ui::AddText(*ui::CreateRect("ProgressLabel", &root.transform(), {0.5f, 0.2f}, {400.0f, 60.0f}), "0%", 36);
}

}  // namespace fighter
