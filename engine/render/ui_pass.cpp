/*
 * Turns the UI's draw list into device calls, once a frame. Draw collects the canvases and their
 * items, readies the texts of canvases that were absent last frame, then sends each item with some
 * alpha to the image path, the text path or its own custom drawing, clipped to the game area. Both
 * paths share Placement, which turns points about the element's pivot, because the device turns a
 * copy about the copy's own centre. Plain pictures go out as one copy; radial fills and turned
 * colour boxes go as triangles through DrawCorners.
 */
#include "engine/render/ui_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/render/render_device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::render {
namespace {

// A point of an element as fractions of its rectangle (x right, y down) with its texture coordinate.
struct Corner {
  Vector2 at;
  Vector2 uv;
};

// Maps rectangle fractions to output pixels, turning about the pivot.
class Placement {
 public:
  // The pivot's y runs up while the rectangle's runs down, hence 1 - pivot.y: pivot (0, 0) is the
  // bottom-left corner.
  Placement(const Rect& rect, Vector2 pivot, float rotationDegrees) : rect_(rect) {
    pivot_ = {rect.x + pivot.x * rect.width, rect.y + (1.0f - pivot.y) * rect.height};
    // Counter-clockwise on screen, where y runs down.
    cos_ = std::cos(rotationDegrees * kDegToRad);
    sin_ = std::sin(rotationDegrees * kDegToRad);
  }
  // Turns pixel offsets, not fractions, so an element that is not square is not skewed. At 90
  // degrees the offset (1, 0) becomes (0, -1): a point on the right moves to the top. Fractions
  // outside 0..1 work too, which overhanging text needs.
  [[nodiscard]] Vector2 Map(Vector2 fraction) const {
    const float dx = rect_.x + fraction.x * rect_.width - pivot_.x;
    const float dy = rect_.y + fraction.y * rect_.height - pivot_.y;
    return {pivot_.x + dx * cos_ + dy * sin_, pivot_.y - dx * sin_ + dy * cos_};
  }

 private:
  Rect rect_;
  Vector2 pivot_;
  float cos_;
  float sin_;
};

// At most: the centre, the start, four corners and the end of a radial fill.
constexpr int kMaxCorners = 8;

struct Corners {
  std::array<Corner, kMaxCorners> at;
  int count = 0;
  // Points beyond kMaxCorners are dropped; the longest radial outline has seven.
  void Add(Corner c) {
    if (count < kMaxCorners) at[count++] = c;
  }
};

// Radial fill: from the bottom, clockwise, as a fan of points on the rectangle's edge.
Corners RadialOutline(float amount) {
  // Zero degrees points down and 90 points left. Dividing by the larger component stretches the
  // direction until it meets the unit square's edge, so 45 degrees lands on the corner (0, 1).
  const auto edge = [](float degrees) {
    const float a = degrees * kDegToRad;
    const Vector2 dir{-std::sin(a), std::cos(a)};
    const float t = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return Vector2{0.5f + dir.x * t, 0.5f + dir.y * t};
  };
  const float end = std::clamp(amount, 0.0f, 1.0f) * 360.0f;
  Corners outline;
  outline.Add({{0.5f, 0.5f}, {}});
  outline.Add({edge(0.0f), {}});
  for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Strictly less, because the end point already covers a corner it falls on. Amount 0.25 ends
    // at 90 degrees and gives the centre, (0.5, 1), (0, 1) and (0, 0.5): two triangles over the
    // bottom-left quarter.
    if (corner < end) outline.Add({edge(corner), {}});
  }
  outline.Add({edge(end), {}});
  return outline;
}

// With `fan` set, point 0 is shared by all triangles and n points give n - 2 of them; otherwise
// `corners` must hold four points in order around the quad.
void DrawCorners(RenderDevice& device, TextureHandle texture, const Corners& corners, bool fan, const Placement& place,
                 Color color) {
  std::array<Vertex, kMaxCorners> vertices;
  for (int i = 0; i < corners.count; ++i) {
    vertices[i] = {place.Map(corners.at[i].at), color, corners.at[i].uv};
  }
  std::array<int, std::size_t{3} * kMaxCorners> indices;
  int count = 0;
  if (fan) {
    for (int i = 1; i + 1 < corners.count; ++i) {
      indices[count++] = 0;
      indices[count++] = i;
      indices[count++] = i + 1;
    }
  } else {
    for (const int i : {0, 1, 2, 0, 2, 3}) indices[count++] = i;
  }
  device.DrawTriangles(texture, std::span<const Vertex>(vertices.data(), corners.count),
                       std::span<const int>(indices.data(), count));
}

// The picture's rectangle inside the element when it keeps its shape: as large as fits, about the pivot.
Rect FitAspect(const Rect& rect, Vector2 pivot, PixelSize picture) {
  // Without an area there is no ratio to keep, so the rectangle comes back unchanged before any
  // division.
  if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
  const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  Rect fit = rect;
  // Spare width is shared out by the pivot, which therefore stays on the same pixel. A square
  // picture in a 200 by 100 rectangle with pivot.x 0.5 gets width 100 and moves 50 to the right.
  if (rect.width / rect.height > aspect) {
    fit.width = rect.height * aspect;
    fit.x = rect.x + (rect.width - fit.width) * pivot.x;
  } else {
    fit.height = rect.width / aspect;
    fit.y = rect.y + (rect.height - fit.height) * (1.0f - pivot.y);
  }
  return fit;
}

void DrawImage(RenderDevice& device, const Image& image, const UiDrawItem& item, Rect rect) {
  // Handle 0 selects the plain colour branch below, or untextured triangles for a radial fill.
  const TextureHandle texture = image.sprite.empty() ? 0 : device.LoadTexture(image.sprite, image.grayscale);
  if (texture != 0 && image.preserveAspect) rect = FitAspect(rect, item.pivot, device.TextureSize(texture));
  const bool filled = image.type == ImageType::Filled;
  const float amount = filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0.0f) return;

  const Placement place(rect, item.pivot, item.rotationZ);
  // Mirroring changes only the texture coordinates, so a radial fill still starts at the bottom
  // and runs clockwise.
  const auto uv = [&](Vector2 f) { return Vector2{item.flipX ? 1.0f - f.x : f.x, item.flipY ? 1.0f - f.y : f.y}; };
  if (filled && image.fillMethod == FillMethod::Radial360) {
    Corners corners = RadialOutline(amount);
    for (int i = 0; i < corners.count; ++i) corners.at[i].uv = uv(corners.at[i].at);
    DrawCorners(device, texture, corners, true, place, item.color);
    return;
  }

  // The drawn part as fractions of the rectangle (x right, y down) and of the picture.
  Rect part{0.0f, 0.0f, 1.0f, 1.0f};
  if (filled && image.fillMethod == FillMethod::Horizontal) part.width = amount;
  if (filled && image.fillMethod == FillMethod::Vertical) {
    // y runs down, so the part starts lower to fill from the bottom up: amount 0.25 covers 0.75 to
    // 1.
    part.y = 1.0f - amount;
    part.height = amount;
  }
  if (texture == 0) {
    // FillRect takes no angle, so a turned box has to go as two triangles.
    if (item.rotationZ == 0.0f) {
      device.FillRect({rect.x + part.x * rect.width, rect.y + part.y * rect.height, part.width * rect.width,
                       part.height * rect.height},
                      item.color);
      return;
    }
    Corners corners;
    for (const Vector2 f :
         {Vector2{part.x, part.y}, Vector2{part.x + part.width, part.y},
          Vector2{part.x + part.width, part.y + part.height}, Vector2{part.x, part.y + part.height}}) {
      corners.Add({f, {}});
    }
    DrawCorners(device, 0, corners, false, place, item.color);
    return;
  }
  const PixelSize size = device.TextureSize(texture);
  Rect source{part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height};
  // A mirrored picture shows its other end in the drawn part.
  if (item.flipX) source.x = (1.0f - part.x - part.width) * size.width;
  // For a picture 100 pixels high filled to 0.25, part.y is 0.75, so the mirrored source starts at
  // row 0 instead of row 75.
  if (item.flipY) source.y = (1.0f - part.y - part.height) * size.height;
  // Turned about the element's pivot: place the part's centre, then turn the copy about it.
  const Vector2 centre = place.Map({part.x + part.width * 0.5f, part.y + part.height * 0.5f});
  const float w = part.width * rect.width;
  const float h = part.height * rect.height;
  device.DrawTexture(texture, source, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, item.color, item.flipX,
                     item.flipY, item.rotationZ);
}

// Only the anchor's column matters; a value not listed here reads as left.
LineAlign LineAlignOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return LineAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return LineAlign::Right;
    default:
      return LineAlign::Left;
  }
}

// 0 = start, 0.5 = middle, 1 = end of the rectangle for the anchor's column and row.
Vector2 AnchorFractions(TextAnchor anchor) {
  // Relies on the anchors being numbered row by row from the top, three to a row: 5 gives column 2
  // and row 1, so (1, 0.5).
  const int index = static_cast<int>(anchor);
  const int column = index % 3;
  const int row = index / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

// Takes only the width from `rect`, so a text readied with its screenRect gets the same style as
// when it is drawn with the shifted rectangle.
TextStyle StyleOf(const Text& text, const UiDrawItem& item, const Rect& rect) {
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * item.pixelScale)));
  style.wrapWidth = std::max(0, static_cast<int>(std::floor(rect.width)));
  style.lineAlign = LineAlignOf(text.alignment);
  return style;
}

void DrawText(RenderDevice& device, const Text& text, const UiDrawItem& item, const Rect& rect) {
  if (text.text.empty()) return;
  const TextureHandle texture = device.TextTexture(text.text, StyleOf(text, item, rect));
  if (texture == 0) return;
  const PixelSize size = device.TextureSize(texture);
  // The fractions share out the spare space. A text larger than the rectangle makes that space
  // negative and hangs over, by half on each side when centred.
  const Vector2 f = AnchorFractions(text.alignment);
  // Whole pixels keep glyphs sharp.
  const Rect target{std::round(rect.x + (rect.width - size.width) * f.x),
                    std::round(rect.y + (rect.height - size.height) * f.y), static_cast<float>(size.width),
                    static_cast<float>(size.height)};
  if (item.rotationZ == 0.0f) {
    device.DrawTexture(texture, {}, target, item.color);
    return;
  }
  // Turned text turns about the element's pivot, not its own centre.
  const Placement place(rect, item.pivot, item.rotationZ);
  // Undoes the scaling in Map, taking pixels back to fractions. A side without length gives 0
  // instead of a division by zero.
  const auto fraction = [&](float x, float y) {
    return Vector2{rect.width > 0.0f ? (x - rect.x) / rect.width : 0.0f,
                   rect.height > 0.0f ? (y - rect.y) / rect.height : 0.0f};
  };
  const Vector2 centre = place.Map(fraction(target.x + target.width * 0.5f, target.y + target.height * 0.5f));
  device.DrawTexture(texture, {},
                     {centre.x - target.width * 0.5f, centre.y - target.height * 0.5f, target.width, target.height},
                     item.color, false, false, item.rotationZ);
}

}  // namespace

// prepared_ remembers canvases by pointer for one frame only, so a canvas that was away for a
// frame counts as new and is readied again.
void UiPass::PrepareNewCanvases(RenderDevice& device) {
  for (Canvas* canvas : canvases_) {
    if (std::find(prepared_.begin(), prepared_.end(), canvas) != prepared_.end()) continue;
    CollectTextsOf(*canvas, texts_);
    for (const UiDrawItem& item : texts_) {
      // The cast is unchecked and relies on CollectTextsOf yielding Text graphics only.
      const auto& text = static_cast<const Text&>(*item.graphic);
      if (!text.text.empty()) device.PrepareText(text.text, StyleOf(text, item, item.screenRect));
    }
  }
  prepared_.assign(canvases_.begin(), canvases_.end());
}

void UiPass::Draw(RenderDevice& device, const Rect& gameArea) {
  CollectDrawList(items_, canvases_);
  // Comes before the empty check, so hidden texts are readied and the canvas list is recorded even
  // when there is nothing to draw.
  PrepareNewCanvases(device);
  if (items_.empty()) return;
  device.SetClip(gameArea);
  for (const UiDrawItem& item : items_) {
    if (item.color.a <= 0.0f) continue;
    // Layout rectangles are relative to the game area, while the device works in output pixels.
    const Rect rect{item.screenRect.x + gameArea.x, item.screenRect.y + gameArea.y, item.screenRect.width,
                    item.screenRect.height};
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      DrawImage(device, *image, item, rect);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      DrawText(device, *text, item, rect);
    } else if (item.graphic != nullptr) {
      item.graphic->DrawCustom(device, item, rect);
    }
  }
  device.SetClip(std::nullopt);
}

}  // namespace engine::render
