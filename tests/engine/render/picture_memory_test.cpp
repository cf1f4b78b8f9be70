// Each picture in memory once: the store hands its pixels over, the device keeps one
// premultiplied copy (SDL's texture only for textured triangles), and the pictures of
// a scene that ended go.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <fstream>

#include "engine/core/scene_manager.h"
#include "engine/render/font_locator.h"
#include "engine/render/image_store.h"
#include "engine/render/picture_pixels.h"
#include "engine/render/text_rasterizer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

using engine::render::ImageStore;
using engine::render::PixelSize;
using render_test::PixelAt;
using render_test::Rgb;
using SurfacePtr = engine::render::SurfacePtr;

// Gives each test two plain pictures of different sizes, so that a size reported for the wrong one
// cannot match.
class PictureMemory : public render_test::SoftwareRenderTest {
 protected:
  PictureMemory() {
    WritePicture("red", 8, 4, [](int, int) { return SDL_Color{255, 0, 0, 255}; });
    WritePicture("blue", 6, 6, [](int, int) { return SDL_Color{0, 0, 255, 255}; });
  }
  engine::render::RenderDevice& device() { return engine().Service<engine::RenderService>().device(); }
};

TEST_F(PictureMemory, TheStoreHandsItsPixelsOverAndKeepsTheirSize) {
  ImageStore& store = ImageStore::Shared();
  // A JPEG has no header the store reads: measuring it decodes it, and the texture that follows takes those pixels.
  SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(grey, nullptr);
  SDL_FillRect(grey, nullptr, SDL_MapRGB(grey->format, 90, 90, 90));
  ASSERT_EQ(IMG_SaveJPG(grey, (pictureFolder() / "photo.jpg").c_str(), 90), 0);
  SDL_FreeSurface(grey);

  struct Case {
    const char* path;
    PixelSize size;
  } const cases[] = {{"red", {8, 4}}, {"blue.png", {6, 6}}, {"photo", {5, 3}}};
  // Names are resolved with or without an extension: "red" and "photo" leave it out, "blue.png"
  // has it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_EQ(store.SizeOf(c.path), c.size);
    const auto first = store.Take(c.path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((PixelSize{first->w, first->h}), c.size);
    // Taken: only the size stays; a second take reads the file again.
    EXPECT_EQ(store.SizeOf(c.path), c.size);
    const auto second = store.Take(c.path);
    ASSERT_NE(second, nullptr);
    // The first surface is still held here, so its address cannot be used again and a different
    // pointer proves a separate surface.
    EXPECT_NE(second.get(), first.get());
  }

  // A picture made at run time has no file to read again: every take is a copy of it.
  engine::render::Pixels icon{2, 2, std::vector<std::uint8_t>(16, 200)};
  // Two by two pixels of four bytes make the 16 bytes. All hold 200, so the check on the first
  // byte below does not depend on the channel order.
  ASSERT_TRUE(store.Put("download/icon", icon));
  for (int i = 0; i < 2; ++i) {
    const auto copy = store.Take("download/icon");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<const Uint8*>(copy->pixels)[0], 200);
  }

  // Missing: reported once, and neither taken nor measured.
  EXPECT_EQ(store.Take("nothing/here"), nullptr);
  EXPECT_EQ(store.SizeOf("nothing/here"), std::nullopt);
  EXPECT_EQ(store.Take("nothing/here"), nullptr);
  // Three requests for the missing name came before this, two takes and one measurement, yet a
  // single line may be logged.
  EXPECT_EQ(std::count_if(
                logLines().begin(), logLines().end(),
                [](const std::string& line) { return line.find("No picture at 'nothing/here'") != std::string::npos; }),
            1);
}

TEST_F(PictureMemory, PngSizesComeFromTheHeaderAlone) {
  // Writes the bytes under the given name and returns the full path. Binary mode matters because
  // the PNG signature holds newline bytes that a text stream may translate on some platforms.
  const auto file = [this](const char* name, const std::string& bytes) {
    const auto path = pictureFolder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  };
  // The length is given because the literal contains zero bytes, at which a plain C string would
  // end. The 16 bytes are the 8-byte signature, the 4-byte chunk length and the 4-byte chunk type;
  // width and height follow them.
  const std::string start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Width 300, height 2: the header is enough, whatever follows it.
  const std::string header = start + std::string("\0\0\x01\x2c\0\0\0\x02", 8);
  // PNG stores its numbers with the high byte first, so 0x012C reads as 1 * 256 + 44 = 300. The
  // tail is no valid PNG data, which shows that nothing after the size is needed.
  EXPECT_EQ(engine::render::PngHeaderSize(file("header.png", header + "rest")), (PixelSize{300, 2}));
  // Twenty bytes end just after the width (16 + 4), so the height is absent and no size may be
  // returned.
  EXPECT_EQ(engine::render::PngHeaderSize(file("short.png", header.substr(0, 20))), std::nullopt);
  // This header is complete, but a width and height of zero count as no size.
  EXPECT_EQ(engine::render::PngHeaderSize(file("zero.png", start + std::string(8, '\0'))), std::nullopt);
  // At 36 bytes this file is longer than the 24 needed, so it is refused for its content and not
  // its length.
  EXPECT_EQ(engine::render::PngHeaderSize(file("other.png", "GIF89a" + std::string(30, 'x'))), std::nullopt);
  EXPECT_EQ(engine::render::PngHeaderSize((pictureFolder() / "red.png").string()), (PixelSize{8, 4}));
}

// Goes from premultiplied to straight colour and back, and demands the same pixels bit for bit.
// One row of 256 pixels covers each alpha value once, including zero, where colour cannot be
// recovered by division.
TEST_F(PictureMemory, TheStraightCopyForSdlPremultipliesBackToTheSamePixels) {
  engine::render::ArgbImage image;
  image.width = 256;
  image.height = 1;
  for (std::uint32_t a = 0; a < 256; ++a) {
    // Premultiplied colour never exceeds its alpha.
    const std::uint32_t r = a;
    // Three different ratios to alpha test the rounding: alpha 200 gives red 200, green 100 and
    // blue 66.
    const std::uint32_t g = a / 2;
    const std::uint32_t b = a / 3;
    image.pixels.push_back(a << 24 | r << 16 | g << 8 | b);
  }
  SDL_Surface* straight = engine::render::StraightSurface(image);
  ASSERT_NE(straight, nullptr);
  // RGBA32 fixes the order of the bytes in memory on any machine, which is what a reader of single
  // bytes needs.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(straight, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(straight);
  ASSERT_NE(rgba, nullptr);
  const auto again =
      engine::render::PremultipliedFromRgba(static_cast<const std::uint8_t*>(rgba->pixels), 256, 1, rgba->pitch);
  SDL_FreeSurface(rgba);
  EXPECT_EQ(again.pixels, image.pixels);
}

TEST_F(PictureMemory, PreparedPicturesReadEveryFormatTheStoreHandsOver) {
  // Opaque RGB, and a colour key that stands for see-through pixels.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  auto* bytes = static_cast<Uint8*>(rgb->pixels);
  const std::array<Uint8, 6> colours = {10, 20, 30, 250, 0, 250};
  // Both pixels lie in the first and only row, so the six bytes can be copied in one run without
  // regard to the pitch.
  std::copy(colours.begin(), colours.end(), bytes);
  const auto opaque = engine::render::PreparePicture(rgb, false);
  ASSERT_TRUE(opaque);
  EXPECT_TRUE(opaque->opaque);
  // Each value is alpha, red, green, blue from the high byte down: 10, 20, 30 becomes 0A, 14, 1E
  // behind a full alpha of FF.
  EXPECT_EQ(opaque->image.pixels, (std::vector<std::uint32_t>{0xFF0A141Eu, 0xFFFA00FAu}));

  SDL_SetColorKey(rgb, SDL_TRUE, SDL_MapRGB(rgb->format, 250, 0, 250));
  const auto keyed = engine::render::PreparePicture(rgb, false);
  ASSERT_TRUE(keyed);
  EXPECT_FALSE(keyed->opaque);
  // The second pixel equals the colour key. It becomes zero in all channels, not just in alpha,
  // because premultiplied colour has to vanish along with its alpha.
  EXPECT_EQ(keyed->image.pixels, (std::vector<std::uint32_t>{0xFF0A141Eu, 0u}));

  const auto grey = engine::render::PreparePicture(rgb, true);
  ASSERT_TRUE(grey);
  // Weighted brightness in whole numbers: 2990 + 11740 + 3420 = 18150, which divided by 1000 is
  // cut to 18.
  const std::uint32_t g = (10 * 299 + 20 * 587 + 30 * 114) / 1000;
  EXPECT_EQ(grey->image.pixels[0], 0xFF000000u | g << 16 | g << 8 | g);
  // The surface handed in is left as it was.
  EXPECT_EQ(bytes[0], 10);
  SDL_FreeSurface(rgb);
}

// Draws three squares side by side: red and half-clear white as textured triangles, then the same
// white through DrawTexture. The two white squares have to look alike although they take different
// drawing paths.
TEST_F(PictureMemory, TexturedTrianglesDrawThePictureOurCopiesKeep) {
  WritePicture("half", 4, 4, [](int, int) { return SDL_Color{255, 255, 255, 128}; });
  auto& out = device();
  out.BeginFrame({0, 0, 0, 1});
  const auto red = out.LoadTexture("red");
  const auto half = out.LoadTexture("half");
  ASSERT_NE(red, 0u);
  ASSERT_NE(half, 0u);
  const auto quad = [&](engine::render::TextureHandle texture, float x) {
    const engine::Color white{1, 1, 1, 1};
    const std::array<engine::render::Vertex, 4> v = {{{{x, 100}, white, {0, 0}},
                                                      {{x + 100, 100}, white, {1, 0}},
                                                      {{x + 100, 200}, white, {1, 1}},
                                                      {{x, 200}, white, {0, 1}}}};
    // Two triangles share the diagonal from corner 0 to corner 2 and together fill the square.
    const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    out.DrawTriangles(texture, v, indices);
  };
  quad(red, 100);
  quad(half, 300);
  out.DrawTexture(half, {}, {500, 100, 100, 100}, {1, 1, 1, 1});
  const auto pixels = out.ReadPixels();
  ASSERT_TRUE(pixels);
  EXPECT_EQ(PixelAt(*pixels, 150, 150), (Rgb{255, 0, 0}));
  // Half white over black, through SDL and through our own copy alike.
  EXPECT_TRUE(render_test::Near(PixelAt(*pixels, 350, 150), {128, 128, 128}, 2)) << PixelAt(*pixels, 350, 150);
  EXPECT_TRUE(render_test::Near(PixelAt(*pixels, 550, 150), PixelAt(*pixels, 350, 150), 2));
}

TEST_F(PictureMemory, PicturesNoFrameUsedLatelyGoAndLoadAgainAlike) {
  auto& out = device();
  const auto red = out.LoadTexture("red");
  const auto blue = out.LoadTexture("blue");
  ASSERT_NE(red, 0u);
  ASSERT_NE(blue, 0u);
  const engine::render::TextStyle style;
  const auto shown = out.TextTexture("shown", style);
  const auto gone = out.TextTexture("gone", style);
  ASSERT_NE(shown, 0u);
  ASSERT_NE(gone, 0u);
  // Red and "shown" are used in each of the five frames, while blue and "gone" were last asked for
  // before the first. That leaves the latter two idle for longer than the limit of 3 given below.
  for (int frame = 0; frame < 5; ++frame) {
    out.BeginFrame({0, 0, 0, 1});
    out.DrawTexture(red, {}, {0, 0, 8, 4}, {1, 1, 1, 1});
    (void)out.TextTexture("shown", style);
    out.EndFrame();
  }
  out.ReleaseIdlePictures(3);
  EXPECT_EQ(out.TextureSize(red), (PixelSize{8, 4}));
  // A handle whose picture was released is still accepted here and reports an empty size.
  EXPECT_EQ(out.TextureSize(blue), PixelSize{});
  EXPECT_NE(out.TextureSize(shown), PixelSize{});
  EXPECT_EQ(out.TextureSize(gone), PixelSize{});

  // Asked for again, it is read again and draws as before.
  const auto again = out.LoadTexture("blue");
  ASSERT_NE(again, 0u);
  out.BeginFrame({0, 0, 0, 1});
  out.DrawTexture(again, {}, {10, 10, 60, 60}, {1, 1, 1, 1});
  const auto pixels = out.ReadPixels();
  ASSERT_TRUE(pixels);
  EXPECT_EQ(PixelAt(*pixels, 40, 40), (Rgb{0, 0, 255}));
}

TEST_F(PictureMemory, OneFontAFaceDrawsEachSizeAsItsOwnWould) {
  const auto font = engine::render::LocateFont({});
  if (!font) GTEST_SKIP() << "no system font";
  // All four renderings below come from this one rasterizer, so a size or style left over from an
  // earlier call would show in a later one.
  engine::render::TextRasterizer text(*font);
  const auto render = [&](int size, bool bold) {
    engine::render::TextStyle style;
    style.pixelSize = size;
    style.bold = bold;
    // The returned pointer owns the surface and frees it when the test ends, also when an
    // assertion leaves early.
    return SurfacePtr(text.Render("Zarvo 42", style));
  };
  const auto pixelsOf = [](SDL_Surface* surface) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row =
          static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
      // Copies just the visible four bytes per pixel. The pitch may add padding at the end of a
      // row, whose content says nothing about the picture.
      bytes.insert(bytes.end(), row, row + surface->w * 4);
    }
    return bytes;
  };
  const auto first = render(20, false);
  const auto larger = render(40, false);
  const auto bold = render(20, true);
  // Repeats the first request after a larger size and a bold style have been used, to prove that
  // neither leaves a trace.
  const auto again = render(20, false);
  ASSERT_TRUE(first && larger && bold && again);
  EXPECT_GT(larger->h, first->h);
  EXPECT_EQ((PixelSize{again->w, again->h}), (PixelSize{first->w, first->h}));
  EXPECT_EQ(pixelsOf(again.get()), pixelsOf(first.get()));
  // Guards against a style that is ignored: without this check, bold text drawn as plain would
  // pass.
  EXPECT_NE(pixelsOf(bold.get()), pixelsOf(first.get()));
}

TEST_F(PictureMemory, AFinishedScenesPicturesGoOnceTheNextHasSettled) {
  engine::SceneManager::RegisterScene(20, "red", [] {
    auto canvas = engine::ui::CreateCanvas("Canvas", 0);
    engine::ui::AddImage(*engine::ui::CreateStretched("Red", &canvas->transform()), {1, 1, 1, 1}, "red");
  });
  engine::SceneManager::RegisterScene(21, "blue", [] {
    auto canvas = engine::ui::CreateCanvas("Canvas", 0);
    engine::ui::AddImage(*engine::ui::CreateStretched("Blue", &canvas->transform()), {1, 1, 1, 1}, "blue");
  });
  engine::SceneManager::LoadScene(20);
  RunFrames(3);
  auto& out = device();
  // The handle is kept across the scene change, so the picture's later release can be seen through
  // it without loading it again.
  const auto red = out.LoadTexture("red");
  ASSERT_EQ(out.TextureSize(red), (PixelSize{8, 4}));

  engine::SceneManager::LoadScene(21);
  RunFrames(10);
  EXPECT_EQ(out.TextureSize(red), (PixelSize{8, 4})) << "let go before the new scene settled";
  // Fifty frames have now passed since the second load was requested, and nothing in this test has
  // asked for red in that time.
  RunFrames(40);
  EXPECT_EQ(out.TextureSize(red), PixelSize{});
  // The new scene's own picture must survive the release that took the old one, so the stretched
  // blue still covers this point.
  EXPECT_EQ(PixelAt(Frame(), 640, 360), (Rgb{0, 0, 255}));
}

}  // namespace
