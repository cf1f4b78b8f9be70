#include "game/scenes/loading_screen_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace fighter {
namespace {

engine::Ref<engine::GameObject> UiChild(engine::GameObject& parent, const std::string& name) {
  auto child = engine::GameObject::Create(name, &parent.transform());
  child->AddComponent<engine::RectTransform>();
  return child;
}

}  // namespace

void WireLoadingScreen(LoadingScreen& screen, const std::string& caption, int sortingOrder) {
  engine::GameObject& root = screen.gameObject();
  root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  root.AddComponent<engine::RectTransform>()->StretchToParent();
  auto group = root.AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  screen.canv = group;

  auto picture = UiChild(root, "LoadingImage");
  picture->GetComponent<engine::RectTransform>()->StretchToParent();
  auto image = picture->AddComponent<engine::Image>();
  image->sprite = "UI/Loading/background";
  image->color = {1.0f, 1.0f, 1.0f, 0.0f};  // untinted; faded in with the group
  screen.LoadingImage = image;

  auto title = UiChild(root, "Title");
  title->GetComponent<engine::RectTransform>()->AnchorAt({0.5f, 0.55f}, {900.0f, 120.0f});
  auto titleText = title->AddComponent<engine::Text>();
  titleText->text = caption;
  titleText->fontSize = 64;
  titleText->color = {1.0f, 0.82f, 0.25f, 1.0f};

  auto label = UiChild(root, "ProgressLabel");
  label->GetComponent<engine::RectTransform>()->AnchorAt({0.5f, 0.2f}, {400.0f, 60.0f});
  auto labelText = label->AddComponent<engine::Text>();
  labelText->text = "0%";
  labelText->fontSize = 36;
  screen.progressTx = labelText;
}

}  // namespace fighter
