/*
 * Flattens the object hierarchy under each root canvas into a list of draw items. A Frame starts
 * at the canvas and is passed down, each child deriving its own from its parent's, so position,
 * scale, rotation and group alpha accumulate on the way. The draw walk, the text walk and the
 * single-object rectangle queries share RootFrame and ChildFrame, which keeps their results in
 * agreement. No layout is cached: each call computes it again from the current transforms.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Layout state handed from a parent to its children.
struct Frame {
  Rect rect;                  // canvas units, after every scale above and own
  Vector2 scale{1.0f, 1.0f};  // accumulated scale, applied to offsets and sizes below
  float rotation = 0.0f;      // degrees counter-clockwise, every rotation above and own
  Vector2 pivotPoint;         // where the element turns about, canvas units
  float alpha = 1.0f;
  bool blocks = true;
  bool ignoreGroups = false;
};

// Works in a fixed order: resolve the rectangle against the parent, find the pivot, turn the pivot
// about the parent's pivot, then apply the object's own scale. Own scale comes last because it
// must not move the object's pivot, while the parent's scale must.
Frame ChildFrame(const Frame& parent, const GameObject& object) {
  const Transform& t = object.transform();
  Vector2 pivot{0.5f, 0.5f};
  // An object without a RectTransform takes over the parent's rectangle with a centred pivot, so a
  // plain grouping object still gives its children something to anchor to.
  Rect local = parent.rect;
  if (auto rt = object.GetComponent<RectTransform>()) {
    pivot = rt->pivot;
    // Offsets and sizes scale with everything above; anchors follow the parent rect as it is.
    RectTransform scaled;
    scaled.anchorMin = rt->anchorMin;
    scaled.anchorMax = rt->anchorMax;
    scaled.pivot = rt->pivot;
    // With a parent scale of 2, an anchoredPosition.x of 30 enters as 60. The parent rectangle
    // already includes that scale, so scaling the anchors too would count it twice.
    scaled.anchoredPosition = {rt->anchoredPosition.x * parent.scale.x, rt->anchoredPosition.y * parent.scale.y};
    scaled.sizeDelta = {rt->sizeDelta.x * parent.scale.x, rt->sizeDelta.y * parent.scale.y};
    local = scaled.LocalRect(parent.rect);
  }
  // localPosition is added on top of the anchored placement, in the same scaled units.
  float pivotX = local.x + pivot.x * local.width + t.localPosition.x * parent.scale.x;
  float pivotY = local.y + pivot.y * local.height + t.localPosition.y * parent.scale.y;
  if (parent.rotation != 0.0f) {
    // A turned parent carries its children round its own pivot (a wheel's prizes turn with it).
    const float radians = parent.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Example: with the parent turned 90 degrees, a child pivot 10 units to the right has dx = 10,
    // dy = 0 and ends up 10 units above the parent's pivot. The rectangle itself stays
    // axis-aligned; the angle travels separately in frame.rotation.
    const float dx = pivotX - parent.pivotPoint.x;
    const float dy = pivotY - parent.pivotPoint.y;
    pivotX = parent.pivotPoint.x + dx * c - dy * s;
    pivotY = parent.pivotPoint.y + dx * s + dy * c;
  }
  Frame frame;
  frame.pivotPoint = {pivotX, pivotY};
  frame.scale = {parent.scale.x * t.localScale.x, parent.scale.y * t.localScale.y};
  // The size takes the magnitude of the scale, and the sign stays in frame.scale, where ItemOf
  // turns it into a flip. A scale of -1 under another -1 multiplies to 1 and is not mirrored.
  const float width = local.width * std::fabs(t.localScale.x);
  const float height = local.height * std::fabs(t.localScale.y);
  // Measuring back from the pivot makes the element grow around it: pivot 0.5 at x = 50 with width
  // 100 and scale 2 gives x = -50 and width 200.
  frame.rect = {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
  frame.rotation = parent.rotation + t.localRotationZ;
  frame.alpha = parent.alpha;
  frame.blocks = parent.blocks;
  // A group alpha of 0.4 under 0.5 gives 0.2, or 0.4 when the group ignores its parents. A
  // disabled group leaves the inherited values as they are.
  if (auto group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    frame.alpha = group->ignoreParentGroups ? group->alpha : parent.alpha * group->alpha;
    frame.blocks = group->ignoreParentGroups ? group->blocksRaycasts : parent.blocks && group->blocksRaycasts;
  }
  return frame;
}

// The canvas object's own position, scale and rotation are not read: the rectangle comes from
// canvasRect(), and scale and rotation start at 1 and 0. Its own CanvasGroup has to be applied
// here because ChildFrame runs for the objects below it.
Frame RootFrame(const Canvas& canvas) {
  Frame frame;
  frame.rect = canvas.canvasRect();
  frame.pivotPoint = {frame.rect.x + frame.rect.width * 0.5f, frame.rect.y + frame.rect.height * 0.5f};
  if (auto group = canvas.gameObject().GetComponent<CanvasGroup>(); group && group->enabled()) {
    frame.alpha = group->alpha;
    frame.blocks = group->blocksRaycasts;
  }
  return frame;
}

// Flips the y axis, so the top edge of the canvas rectangle becomes the screen y. With a window
// height of 1080 and scale 1.5, y = 100 and height = 50 give 1080 - 150 * 1.5 = 855.
Rect ToScreen(const Rect& r, float scale) {
  const float windowHeight = Engine::Current().State<UiScreen>().windowSize().y;
  return {r.x * scale, windowHeight - (r.y + r.height) * scale, r.width * scale, r.height * scale};
}

// Climbs to the very top instead of stopping at the first canvas, so the outermost one wins.
// `chain` is overwritten at each canvas met and ends as the path from the object to the root
// canvas, both included; without a canvas it is left untouched.
const Canvas* RootCanvasOf(const GameObject& object, std::vector<const GameObject*>* chain) {
  const Canvas* root = nullptr;
  std::vector<const GameObject*> path;
  for (const GameObject* o = &object; o != nullptr;) {
    path.push_back(o);
    if (auto canvas = o->GetComponent<Canvas>()) {
      root = canvas.get();
      if (chain) *chain = path;
    }
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return root;
}

UiDrawItem ItemOf(Graphic& graphic, GameObject& object, const Frame& frame, const Canvas& canvas, float scale) {
  UiDrawItem item;
  item.graphic = &graphic;
  item.object = &object;
  item.canvas = &canvas;
  item.canvasRect = frame.rect;
  item.screenRect = ToScreen(frame.rect, scale);
  item.color = graphic.color;
  if (auto button = object.GetComponent<Button>(); button && button->targetGraphic.get() == &graphic) {
    const Color tint = button->CurrentTint();
    // The tint multiplies the colour channel by channel, and group alpha comes on top: alpha 0.8,
    // tint alpha 0.5 and group alpha 0.5 give 0.2.
    item.color = {item.color.r * tint.r, item.color.g * tint.g, item.color.b * tint.b, item.color.a * tint.a};
  }
  item.color.a *= frame.alpha;
  item.rotationZ = frame.rotation;
  if (auto rt = object.GetComponent<RectTransform>()) item.pivot = rt->pivot;
  // The vertical scale alone decides the pixel scale: a canvas factor of 1.5 with an accumulated y
  // scale of -2 gives 3.
  item.pixelScale = scale * std::fabs(frame.scale.y);
  item.flipX = frame.scale.x < 0.0f;
  item.flipY = frame.scale.y < 0.0f;
  item.blocksRaycasts = frame.blocks;
  return item;
}

// Emits the object's own graphics before descending, which yields back-to-front order. The object
// passed in is not tested for being active; callers do that.
void Walk(GameObject& object, const Frame& frame, const Canvas& canvas, float scale, std::vector<UiDrawItem>& out) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed() || !component->enabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
      out.push_back(ItemOf(*graphic, object, frame, canvas, scale));
  }
  for (GameObject* child : object.transform().children()) {
    // Skipping an inactive child drops its whole subtree, so deeper objects need no check of their
    // ancestors.
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    Walk(*child, ChildFrame(frame, *child), canvas, scale, out);
  }
}

// Every text, whether its object is active and the text enabled or not.
void WalkTexts(GameObject& object, const Frame& frame, const Canvas& canvas, float scale,
               std::vector<UiDrawItem>& out) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    if (auto* text = dynamic_cast<Text*>(component.get())) out.push_back(ItemOf(*text, object, frame, canvas, scale));
  }
  for (GameObject* child : object.transform().children()) {
    if (!child->IsDestroyed()) WalkTexts(*child, ChildFrame(frame, *child), canvas, scale, out);
  }
}

// Whether the object or one above it carries a live canvas, without making handles.
bool IsUnderCanvas(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr;) {
    for (const auto& component : o->components()) {
      if (!component->IsDestroyed() && dynamic_cast<const Canvas*>(component.get()) != nullptr) return true;
    }
    const Transform* parent = o->transform().parent();
    o = parent != nullptr ? &parent->gameObject() : nullptr;
  }
  return false;
}

}  // namespace

void CanvasesInDrawOrder(std::vector<Canvas*>& out) {
  out.clear();
  // The world keeps its canvases listed in load order: no walk over every component.
  for (Component* component : Engine::Current().world().ComponentsOf<Canvas>()) {
    if (component->IsDestroyed() || !component->enabled() || !component->gameObject().activeInHierarchy()) continue;
    auto* canvas = static_cast<Canvas*>(component);
    Transform* parent = canvas->transform().parent();
    // A disabled canvas above still makes this one nested, since IsUnderCanvas tests for
    // destruction and not for the enabled flag.
    if (parent != nullptr && IsUnderCanvas(parent->gameObject())) continue;  // nested
    out.push_back(canvas);
  }
  // Insertion sort: stable without the buffer std::stable_sort allocates, and canvases are few.
  for (std::size_t i = 1; i < out.size(); ++i) {
    Canvas* moving = out[i];
    std::size_t j = i;
    // The strict comparison keeps equal orders in load order: 5, 1, 5 becomes 1, then the first 5,
    // then the second.
    for (; j > 0 && out[j - 1]->sortingOrder > moving->sortingOrder; --j) out[j] = out[j - 1];
    out[j] = moving;
  }
}

void CollectTextsOf(Canvas& canvas, std::vector<UiDrawItem>& out) {
  out.clear();
  WalkTexts(canvas.gameObject(), RootFrame(canvas), canvas, canvas.scaleFactor(), out);
}

std::vector<Canvas*> CanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  CanvasesInDrawOrder(roots);
  return roots;
}

// Both vectors belong to the caller so their capacity survives from call to call. Afterwards
// `canvasScratch` holds the root canvases in draw order.
void CollectDrawList(std::vector<UiDrawItem>& out, std::vector<Canvas*>& canvasScratch) {
  out.clear();
  CanvasesInDrawOrder(canvasScratch);
  for (Canvas* canvas : canvasScratch) {
    Walk(canvas->gameObject(), RootFrame(*canvas), *canvas, canvas->scaleFactor(), out);
  }
}

std::vector<UiDrawItem> CollectDrawList() {
  std::vector<UiDrawItem> items;
  std::vector<Canvas*> canvases;
  CollectDrawList(items, canvases);
  return items;
}

Rect CanvasRectOf(const GameObject& object) {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = RootCanvasOf(object, &chain);
  if (canvas == nullptr) return {};
  Frame frame = RootFrame(*canvas);
  // chain runs from the object up to the canvas; lay out from the top down.
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) frame = ChildFrame(frame, **it);
  return frame.rect;
}

Rect ScreenRectOf(const GameObject& object) {
  const Canvas* canvas = RootCanvasOf(object, nullptr);
  if (canvas == nullptr) return {};
  return ToScreen(CanvasRectOf(object), canvas->scaleFactor());
}

float GroupAlphaOf(const GameObject& object) {
  float alpha = 1.0f;
  for (const GameObject* o = &object; o != nullptr;) {
    if (auto group = o->GetComponent<CanvasGroup>(); group && group->enabled()) {
      // A group that ignores its parents still counts itself before the climb ends: 0.5 with the
      // flag set under a group of 0.2 gives 0.5.
      alpha *= group->alpha;
      if (group->ignoreParentGroups) break;
    }
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return alpha;
}

}  // namespace engine
