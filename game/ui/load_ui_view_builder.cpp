/*
 * Builds the fade cover in its resting state: a canvas whose group starts at alpha 0 over an
 * opaque black image, driven by the LoadUIView component.
 */
#include "game/ui/load_ui_view_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "navigation/views/load_ui_view.h"

namespace fighter {

engine::Ref<LoadUIView> BuildLoadUIView(engine::Transform& parent) {
  auto object = engine::ui::CreateCanvas("LoadUIView", kLoadUIViewSortingOrder, &parent);
  auto group = object->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  auto cover = engine::ui::CreateStretched("Cover", &object->transform());
  engine::ui::AddImage(*cover, {0.0f, 0.0f, 0.0f, 1.0f});
  auto view = object->AddComponent<LoadUIView>();
  // The view fades through this group, so it must be set before the view is used.
  view->canv = group;
  // Switched off last, once the tree is complete.
  object->SetActive(false);
  return view;
}

}  // namespace fighter
