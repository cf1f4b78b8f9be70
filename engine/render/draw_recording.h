#pragma once
// A device that writes down what is drawn instead of drawing it, so it can be
// compared with an earlier frame's and drawn later on the real device. Used by
// the world pass to tell whether the scenery of a frame looks exactly as the
// frame before: the calls are the picture. Textures, texts and sizes are asked
// of the real device (a handle names the same pixels for as long as it is in
// use). The lists keep their capacity, so a steady frame allocates nothing.
//
//   DrawRecording recording;
//   recording.Begin(device);
//   renderer.Draw(WorldView(recording, camera, area));     // writes calls down
//   const std::size_t same = recording.SamePrefix(lastFrame);
//   recording.Replay(0, recording.size());                // draws them on `device`

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/render_device.h"

namespace engine::render {

class DrawRecording final : public RenderDevice {
 public:
  /// Forgets every call (the lists keep their room) and draws on `device` from now on: it answers
  /// every question about textures and draws what is replayed. It must outlive the recording's use.
  void Begin(RenderDevice& device);
  /// Forgets every call and the device.
  void Clear();
  /// The device calls go to; none before Begin.
  [[nodiscard]] const RenderDevice* device() const { return device_; }
  /// Calls written down.
  [[nodiscard]] std::size_t size() const { return calls_.size(); }
  /// How many calls from the first are the same in both, positions within a thousandth of a pixel
  /// (a layer that follows the camera lands a little differently in floating point each frame).
  [[nodiscard]] std::size_t SamePrefix(const DrawRecording& other) const;
  /// Draws calls [from, to) on the device.
  void Replay(std::size_t from, std::size_t to) const;
  /// Keeps calls [0, count) of `other`, and its device, for comparing with later frames.
  void CopyPrefix(const DrawRecording& other, std::size_t count);

  // ---- RenderDevice: drawing is written down; the rest goes to the device
  [[nodiscard]] PixelSize outputSize() const override;
  void BeginFrame(Color) override {}
  void EndFrame() override {}
  void SetClip(std::optional<Rect> clip) override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawTexture(TextureHandle texture, const Rect& source, const Rect& target, Color tint, bool flipX, bool flipY,
                   float angle) override;
  void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void DrawLines(std::span<const Vector2> points, Color color) override;
  TextureHandle LoadTexture(const std::string& path, bool greyscale) override;
  TextureHandle TextTexture(const std::string& text, const TextStyle& style) override;
  [[nodiscard]] PixelSize TextureSize(TextureHandle texture) const override;
  [[nodiscard]] PixelSize MeasureText(const std::string& text, const TextStyle& style) override;
  [[nodiscard]] std::optional<Pixels> ReadPixels() override { return std::nullopt; }

 private:
  enum class Kind : std::uint8_t { Clip, NoClip, Fill, Texture, Triangles, Lines };
  struct Call {
    Kind kind = Kind::Fill;
    bool flipX = false;
    bool flipY = false;
    TextureHandle texture = 0;
    Rect source;  // or the clip, or the filled rectangle
    Rect target;
    Color color;
    float angle = 0.0f;
    std::size_t first = 0;  // into vertices_ or points_
    std::size_t count = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };
  [[nodiscard]] bool Same(const Call& a, const DrawRecording& other, const Call& b) const;

  RenderDevice* device_ = nullptr;
  std::vector<Call> calls_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vector2> points_;
};

}  // namespace engine::render
