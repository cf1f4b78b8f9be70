#pragma once
// What the drawing code asks of a graphics back end. Coordinates are output
// pixels, origin at the top-left, y down. Two back ends: `NullDevice` (draws
// nothing, for tests that only inspect data) and `SdlDevice` (an SDL2 window,
// or a software surface when headless).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

/// A texture owned by the device; 0 is none. Image textures live until
/// ReleaseIdlePictures lets them go; text textures until a later frame no longer draws them.
using TextureHandle = std::uint32_t;

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

/// One corner of a triangle: position in output pixels, colour, texture
/// coordinates (0..1 over the texture).
struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

/// Captured output: width × height pixels, 4 bytes each (R, G, B, A), rows top first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

enum class LineAlign { Left, Center, Right };

/// How a text is rasterised; its colour is applied when drawing.
struct TextStyle {
  int pixelSize = 14;
  bool bold = false;
  bool italic = false;
  int wrapWidth = 0;                      ///< pixels; 0 = break only at '\n'
  LineAlign lineAlign = LineAlign::Left;  ///< of the lines inside a block of several
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // ---- frame
  /// Size of what is drawn on (the window's drawable area or the surface).
  [[nodiscard]] virtual PixelSize outputSize() const = 0;
  /// Clears the whole output.
  virtual void BeginFrame(Color clear) = 0;
  /// Shows the frame (window) and lets go of text textures not drawn lately.
  virtual void EndFrame() = 0;
  /// Limits drawing to a rectangle; none = the whole output.
  virtual void SetClip(std::optional<Rect> clip) = 0;

  // ---- drawing
  virtual void FillRect(const Rect& rect, Color color) = 0;
  /// Draws `source` (texture pixels; empty = whole texture) into `target`, tinted, mirrored
  /// as asked, then turned `angle` degrees counter-clockwise about the target's centre.
  virtual void DrawTexture(TextureHandle texture, const Rect& source, const Rect& target, Color tint,
                           bool flipX = false, bool flipY = false, float angle = 0.0f) = 0;
  /// Triangles given by `indices` into `vertices`; texture 0 draws vertex colours only.
  virtual void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// A polyline one pixel wide.
  virtual void DrawLines(std::span<const Vector2> points, Color color) = 0;

  // ---- resources
  /// The picture at resource path `path` (under data/, ".png" or ".jpg" may be left off).
  /// 0 when it cannot be read (logged once). Cached: the same path gives the same handle.
  virtual TextureHandle LoadTexture(const std::string& path, bool greyscale = false) = 0;
  /// White text, cached by text and style; 0 for empty text or no font.
  virtual TextureHandle TextTexture(const std::string& text, const TextStyle& style) = 0;
  /// Pixel size of a texture; zero for none.
  [[nodiscard]] virtual PixelSize TextureSize(TextureHandle texture) const = 0;
  /// Size `text` would take, without drawing it.
  [[nodiscard]] virtual PixelSize MeasureText(const std::string& text, const TextStyle& style) = 0;
  /// Readies what drawing `text` later will need (its glyphs, room for its pixels), so the frame that
  /// first shows it makes nothing. Nothing is kept of the text itself.
  virtual void PrepareText(const std::string& /*text*/, const TextStyle& /*style*/) {}
  /// Lets go of the pictures and texts no frame has loaded or drawn in the last `idleFrames` frames
  /// (a scene that ended); they are made again when next asked for, under a new handle.
  virtual void ReleaseIdlePictures(std::uint64_t /*idleFrames*/) {}

  // ---- capture
  /// The pixels drawn since BeginFrame; none when the device draws nothing.
  [[nodiscard]] virtual std::optional<Pixels> ReadPixels() = 0;

  // ---- a kept picture (the still scenery under a camera), one at a time
  /// Copies the whole pixels under `area` as drawn so far; false when this device cannot.
  virtual bool KeepPicture(const Rect& /*area*/) { return false; }
  /// Puts the kept picture back; false when none is kept for exactly `area` on this output.
  virtual bool RestorePicture(const Rect& /*area*/) { return false; }
  /// Lets the kept picture and its memory go.
  virtual void DropPicture() {}
};

/// Writes captured pixels as a PNG file; false (logged) on failure.
bool SavePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace engine::render
