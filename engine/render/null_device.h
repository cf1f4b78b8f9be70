#pragma once
// A back end that draws nothing: for tests that inspect the scene as data,
// and for runs without a screen that take no screenshot. Picture sizes still
// come from the files, so sprite bounds are the same as on screen.

#include <map>
#include <string>
#include <vector>

#include "engine/render/render_device.h"

namespace engine::render {

class NullDevice final : public RenderDevice {
 public:
  explicit NullDevice(PixelSize size = {1280, 720}) : size_(size) {}

  [[nodiscard]] PixelSize outputSize() const override { return size_; }
  void SetOutputSize(PixelSize size) { size_ = size; }
  void BeginFrame(Color /*clear*/) override {}
  void EndFrame() override {}
  void SetClip(std::optional<Rect> /*clip*/) override {}

  void FillRect(const Rect& /*rect*/, Color /*color*/) override {}
  void DrawTexture(TextureHandle /*texture*/, const Rect& /*source*/, const Rect& /*target*/, Color /*tint*/,
                   bool /*flipX*/, bool /*flipY*/, float /*angle*/) override {}
  void DrawTriangles(TextureHandle /*texture*/, std::span<const Vertex> /*vertices*/,
                     std::span<const int> /*indices*/) override {}
  void DrawLines(std::span<const Vector2> /*points*/, Color /*color*/) override {}

  TextureHandle LoadTexture(const std::string& path, bool greyscale) override;
  TextureHandle TextTexture(const std::string& /*text*/, const TextStyle& /*style*/) override { return 0; }
  [[nodiscard]] PixelSize TextureSize(TextureHandle texture) const override;
  [[nodiscard]] PixelSize MeasureText(const std::string& text, const TextStyle& style) override;

  [[nodiscard]] std::optional<Pixels> ReadPixels() override { return std::nullopt; }

 private:
  PixelSize size_;
  std::map<std::string, TextureHandle> handles_;
  std::vector<PixelSize> sizes_;
};

}  // namespace engine::render
