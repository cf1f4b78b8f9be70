#pragma once
// The SDL2 back end: a window, or, headless, a memory surface. Both draw the
// same way: SDL's software renderer on a 32-bit surface (the window's own
// surface, shown with one blit a frame), with the copies, turned copies and
// flat triangles drawn by our own code straight into its pixels. A picture is
// then kept once, as the premultiplied copy our code draws; SDL's texture of it
// is made only for textured triangles. A headless
// device makes its surface only when something is first drawn or loaded, so
// a run that takes no screenshot never pays for one. Textures of pictures are
// cached by path until ReleaseIdlePictures; text textures by text and style,
// and let go when no frame has drawn them for a while. One kept picture (the
// still scenery under the first camera, engine/render/scenery_cache.h) costs
// four bytes a pixel of the camera's area while a stage is shown.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/glyph_atlas.h"
#include "engine/render/render_device.h"
#include "engine/render/scaled_copy.h"
#include "engine/render/solid_triangles.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/turned_copy.h"

struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine::render {

struct DeviceSettings {
  PixelSize size{1280, 720};      ///< window or surface size
  std::string title = "Fighter";  ///< window title
  bool resizable = true;
  std::filesystem::path fontPath;  ///< empty = DejaVu Sans from the system
};

class SdlDevice final : public RenderDevice {
 public:
  /// Opens a window drawn by the software renderer into its own surface; nullptr (logged)
  /// when there is no display or no renderer.
  [[nodiscard]] static std::unique_ptr<SdlDevice> OpenWindow(const DeviceSettings& settings);
  /// Draws into memory with the software renderer; needs no display. The surface is made at
  /// the first frame, texture or read.
  [[nodiscard]] static std::unique_ptr<SdlDevice> OpenOffscreen(const DeviceSettings& settings);
  ~SdlDevice() override;

  [[nodiscard]] PixelSize outputSize() const override;
  void BeginFrame(Color clear) override;
  void EndFrame() override;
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
  void PrepareText(const std::string& text, const TextStyle& style) override;
  void ReleaseIdlePictures(std::uint64_t idleFrames) override;

  [[nodiscard]] std::optional<Pixels> ReadPixels() override;

  bool KeepPicture(const Rect& area) override;
  bool RestorePicture(const Rect& area) override;
  void DropPicture() override;

  [[nodiscard]] bool isWindow() const { return window_ != nullptr; }
  /// A point in window coordinates (SDL's mouse events) in output pixels; they differ on high-DPI screens.
  [[nodiscard]] Vector2 WindowToOutput(Vector2 windowPoint) const;

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;  // SDL's copy; drawing into the surface ourselves makes it only on need
    PixelSize size;
    bool opaque = false;         // every pixel has full alpha: untinted copies need no blending
    bool blending = true;        // the blend mode last set on the texture
    ArgbImage turnable;          // the pixels our own copies sample (when we draw ourselves)
    std::vector<TexelRun> runs;  // the see-through ends of its rows, skipped
    std::uint64_t lastUsed = 0;  // the frame that last loaded or drew it
  };
  using StyleKey = std::tuple<int, bool, bool, int, int>;
  struct TextKey {
    std::string text;
    StyleKey style;
  };
  // Looks a text up without copying it into a key.
  struct TextKeyView {
    std::string_view text;
    StyleKey style;
  };
  struct TextKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const std::string_view ta = a.text;
      const std::string_view tb = b.text;
      if (ta != tb) return ta < tb;
      return a.style < b.style;
    }
  };
  struct TextEntry {
    TextureHandle handle = 0;
    std::uint64_t lastFrame = 0;
    bool composed = false;  // put together from glyphs: cheap to make again, so let go soon
  };
  using TextMap = std::map<TextKey, TextEntry, TextKeyLess>;
  // What a text let go leaves for the next one, so a changing text allocates nothing.
  struct SpareText {
    ArgbImage image;
    std::vector<TexelRun> runs;
  };
  [[nodiscard]] static std::size_t RoomOf(const SpareText& spare) { return spare.image.pixels.capacity(); }

  explicit SdlDevice(const DeviceSettings& settings);
  // Headless: makes the surface and its renderer on first need; false when that failed.
  [[nodiscard]] bool Ready();
  // The surface the renderer draws on: the window's (remade by SDL after a resize) or ours.
  [[nodiscard]] SDL_Surface* DrawingSurface() const;
  TextureHandle AddTexture(SDL_Surface* surface, bool greyscale = false);
  // A slot under a free handle or a new one.
  TextureHandle PlaceSlot(Slot slot);
  void FreeTexture(TextureHandle handle);
  // Room for the spare texts and for the handles texts free, so keeping one never allocates.
  void ReserveSpareTexts();
  // A single-line text from the glyphs, into a spare text's buffers; 0 when SDL_ttf must lay it out.
  TextureHandle ComposeText(const std::string& text, const TextStyle& style);
  // Takes the spare text that best holds `pixels` out of the pool; an empty one when none is left.
  [[nodiscard]] SpareText TakeSpareText(std::size_t pixels);
  // Puts a text's buffers in the pool, unless they are too big to keep or the pool's are all roomier.
  void KeepSpareText(SpareText spare);
  // Frees a text's slot and map entry, keeping their buffers for the next text; the entry after it.
  TextMap::iterator DropText(TextMap::iterator it);
  // Frames since a text was last drawn or measured.
  [[nodiscard]] std::uint64_t IdleFrames(const TextEntry& entry) const;
  // Lets go of every text `goes` (a test of its entry) picks.
  template <class Goes>
  void DropTexts(Goes goes);
  void EvictTexts();
  void ReleaseIdleTexts(std::uint64_t idleFrames);
  // SDL's texture of a slot, made from our copy when first needed; nullptr for none.
  [[nodiscard]] SDL_Texture* TextureOf(TextureHandle handle);
  void SetBlending(Slot& slot, bool blend);
  void SetDrawBlending(bool blend);
  // The drawing surface inside the clip; false when drawing goes through SDL.
  [[nodiscard]] bool SurfaceTarget(ArgbTarget& out);
  // The drawing surface inside the whole pixels under `area`, whatever the clip.
  [[nodiscard]] bool AreaTarget(const Rect& area, ArgbTarget& out);
  // Untextured triangles: those of one colour are filled or blended here, the rest go to SDL in
  // runs, so the order of overlapping triangles is kept.
  void DrawUntextured(std::span<const Vertex> vertices, std::span<const int> indices);
  void DrawThroughSdl(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  [[nodiscard]] bool DrawInSurface(const Slot& slot, const Rect& source, const Rect& target, Tint8 tint, bool flipX,
                                   bool flipY, float angle);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  PixelSize offscreenSize_;  // headless: the surface to make
  bool offscreen_ = false;
  bool drawsItself_ = false;  // the surface is 32-bit xRGB: our own copies and fills draw into it
  bool videoStarted_ = false;
  TextRasterizer text_;
  GlyphAtlas glyphs_;
  std::vector<Slot> slots_;  // handle - 1
  std::vector<TextureHandle> freeSlots_;
  std::map<std::string, TextureHandle, std::less<>> pictures_[2];  // [greyscale]
  TextMap texts_;
  std::vector<SpareText> spareTexts_;
  std::vector<TextMap::node_type> spareTextNodes_;
  std::uint64_t frame_ = 0;
  std::optional<Rect> clip_;          // as last set, for drawing into the surface ourselves
  int drawBlend_ = -1;                // SDL blend mode of fills and lines, -1 = unknown
  std::vector<SDL_Vertex> vertices_;  // kept between frames, so drawing does not allocate
  std::vector<SDL_FPoint> points_;
  std::vector<int> sdlIndices_;  // the triangles of a run that SDL draws
  // The kept picture: the box it came from, its rows packed.
  struct KeptPicture {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    SDL_Surface* surface = nullptr;  // the surface it was taken from (the window's is remade on resize)
    std::vector<std::uint32_t> pixels;
    bool valid = false;
  };
  KeptPicture kept_;
};

}  // namespace engine::render
