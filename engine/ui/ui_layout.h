#pragma once
// Where UI elements are and how they draw: the renderer walks the draw list,
// the pointer walks it backwards, and tests read rectangles from it.
//
// Only active objects and enabled graphics under an active, enabled root
// canvas take part. Alpha is the graphic's colour alpha times every canvas
// group alpha above it; the colour is tinted by a button's pressed or
// disabled look when the graphic is that button's target.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiDrawItem {
  Graphic* graphic = nullptr;    ///< valid for this frame only
  GameObject* object = nullptr;  ///< the graphic's object, valid for this frame only
  const Canvas* canvas = nullptr;
  Rect canvasRect;         ///< reference units of its canvas, origin bottom-left, y up
  Rect screenRect;         ///< window pixels, origin top-left, y down
  Color color;             ///< tinted, alpha including canvas groups
  float rotationZ = 0.0f;  ///< degrees counter-clockwise about the rectangle's pivot
  Vector2 pivot{0.5f, 0.5f};
  float pixelScale = 1.0f;  ///< window pixels per reference unit, with every scale above (font sizes)
  bool flipX = false;       ///< a negative x scale mirrors the picture
  bool flipY = false;
  bool blocksRaycasts = true;
};

/// Root canvases in draw order (ascending sorting order, ties in load order).
[[nodiscard]] std::vector<Canvas*> CanvasesInDrawOrder();
/// Every visible graphic in draw order: canvases in order, then parents before
/// children and later siblings after earlier ones (the last is on top).
[[nodiscard]] std::vector<UiDrawItem> CollectDrawList();
/// The same into `out` (cleared first), which keeps its storage: the renderer's per-frame form.
void CollectDrawList(std::vector<UiDrawItem>& out, std::vector<Canvas*>& canvasScratch);
/// CanvasesInDrawOrder into `out` (cleared first).
void CanvasesInDrawOrder(std::vector<Canvas*>& out);
/// Every text under `canvas`, shown or hidden (inactive objects and disabled texts too), each placed
/// where it would be drawn if shown, into `out` (cleared first): what a canvas may show later.
void CollectTextsOf(Canvas& canvas, std::vector<UiDrawItem>& out);

/// The object's rectangle in canvas units; none-canvas objects give an empty rect.
[[nodiscard]] Rect CanvasRectOf(const GameObject& object);
/// The object's rectangle in window pixels (origin top-left, y down).
[[nodiscard]] Rect ScreenRectOf(const GameObject& object);
/// The product of canvas group alphas on the object and above (ignoreParentGroups stops it).
[[nodiscard]] float GroupAlphaOf(const GameObject& object);

}  // namespace engine
