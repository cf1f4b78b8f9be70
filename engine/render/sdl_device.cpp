/*
 * Draws pictures, fills, lines and triangles through an SDL software renderer, or directly into
 * the 32-bit surface that renderer draws on. Pictures small enough for direct drawing are held as
 * premultiplied pixels and become SDL textures when SDL has to draw them. Both ways write the same
 * surface, so SDL's queue is flushed before each direct write and the clip is held twice, by SDL
 * and in clip_. A handle is a slot's index plus one, and each slot's last used frame decides when
 * an idle picture goes. Offscreen, BeginFrame or a texture load has to come first: it makes the
 * renderer that fills and lines need.
 */
#include "engine/render/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"
#include "engine/render/image_store.h"
#include "engine/render/picture_pixels.h"

namespace engine::render {
namespace {

// Clamping comes first so that a value out of range cannot wrap in the cast; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Luminance copy, alpha kept: SDL has no shader for the UI's greyscale images.
SDL_Surface* GreyscaleCopy(SDL_Surface* rgba) {
  // The conversion makes a new surface, so the caller's picture stays as it is and the result is
  // the caller's to free. RGBA32 means the bytes lie in the order red, green, blue, alpha,
  // whatever the machine's byte order.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGBA32, 0);
  if (copy == nullptr) return nullptr;
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch;
    for (int x = 0; x < copy->w; ++x) {
      Uint8* p = row + x * 4;
      // The weights add up to 1000, so white stays 255; pure red gives 255 * 299 / 1000 = 76.
      const auto grey = static_cast<Uint8>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
      p[0] = p[1] = p[2] = grey;
    }
  }
  SDL_UnlockSurface(copy);
  return copy;
}

// ARGB, colour times alpha: what our own fills blend.
std::uint32_t Premultiplied(SDL_Color c) {
  // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255
  // a channel comes out unchanged.
  const auto times = [a = c.a](Uint8 v) { return static_cast<std::uint32_t>((v * a + 127) / 255); };
  return static_cast<std::uint32_t>(c.a) << 24 | times(c.r) << 16 | times(c.g) << 8 | times(c.b);
}

// Four bytes a pixel, blue first, the top byte alpha or unused: what our own drawing writes.
bool IsXrgb32(const SDL_PixelFormat* format) {
  return format != nullptr && format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u &&
         format->Gmask == 0x0000FF00u && format->Bmask == 0x000000FFu;
}

}  // namespace

// SDL reads the scale quality hint when a texture is created, so it is set here, before the device
// makes its first one.
SdlDevice::SdlDevice(const DeviceSettings& settings)
    : text_(LocateFont(settings.fontPath).value_or("")), glyphs_(text_) {
  ReserveSpareTexts();
  // Scaled pictures filter smoothly, in the window and in headless screenshots alike.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

std::unique_ptr<SdlDevice> SdlDevice::OpenWindow(const DeviceSettings& settings) {
  // The window's surface is a plain framebuffer (X11 shared memory), never one made through
  // OpenGL: SDL would otherwise probe for GL at the first surface, loading a software GL of
  // its own under a virtual display.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("render: no display: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlDevice> device(new SdlDevice(settings));
  // Set as soon as SDL video is up: from here on, an early return destroys the device, and the
  // destructor must then shut the video subsystem down again.
  device->videoStarted_ = true;
  const Uint32 flags = SDL_WINDOW_SHOWN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  device->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, settings.size.width), std::max(1, settings.size.height), flags);
  if (device->window_ == nullptr) {
    Log::Error(std::string("render: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // The software renderer draws into the window's surface and presents it with one blit; our
  // own copies and fills draw there too, as offscreen.
  device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
  if (device->renderer_ == nullptr) {
    Log::Error(std::string("render: no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  const SDL_Surface* surface = device->DrawingSurface();
  // Decides how AddTexture stores pictures from now on: as premultiplied pixels for direct
  // drawing, or as SDL textures. SurfaceTarget still tests the format at each use, since the
  // window's surface can be replaced.
  device->drawsItself_ = surface != nullptr && IsXrgb32(surface->format);
  Log::Info(std::string("render: window ") + std::to_string(settings.size.width) + "x" +
            std::to_string(settings.size.height) +
            (device->drawsItself_ ? "" : " (SDL draws: the surface is not 32-bit)"));
  return device;
}

std::unique_ptr<SdlDevice> SdlDevice::OpenOffscreen(const DeviceSettings& settings) {
  std::unique_ptr<SdlDevice> device(new SdlDevice(settings));
  // Nothing is allocated yet. Ready makes the surface and renderer at the first call that needs
  // them, and until then outputSize answers from offscreenSize_.
  device->offscreen_ = true;
  device->drawsItself_ = true;
  device->offscreenSize_ = {std::max(1, settings.size.width), std::max(1, settings.size.height)};
  return device;
}

// True when there is a renderer to draw with. An offscreen device makes its surface and renderer
// on the first call; a failure is logged once, because the tests at the top turn later calls away.
bool SdlDevice::Ready() {
  if (renderer_ != nullptr) return true;
  if (!offscreen_ || surface_ != nullptr) return false;  // a window without a renderer, or a failed surface
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, offscreenSize_.width, offscreenSize_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    Log::Error(std::string("render: cannot make the drawing surface: ") + SDL_GetError());
    // Without this mark the next call would find surface_ still null and try again; outputSize
    // also reports 0 by 0 from here on.
    offscreen_ = false;  // not tried again
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) Log::Error(std::string("render: no software renderer: ") + SDL_GetError());
  return renderer_ != nullptr;
}

SDL_Surface* SdlDevice::DrawingSurface() const {
  // Asked for anew each time, because SDL replaces a window's surface when the window is resized.
  // SDL owns it, so it must not be freed here.
  if (window_ != nullptr) return SDL_GetWindowSurface(window_);
  return surface_;
}

// Takes things down in the reverse order of their making: textures belong to the renderer, and the
// renderer draws into the surface or the window. Each step tests for null, so a device whose
// opening failed halfway is taken down the same way.
SdlDevice::~SdlDevice() {
  for (Slot& slot : slots_) {
    if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
  }
  slots_.clear();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlDevice::outputSize() const {
  if (renderer_ == nullptr && offscreen_) return offscreenSize_;
  int w = 0;
  int h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Scales a point from window units to output pixels, which differ on high-density screens: with a
// window 800 wide and an output of 1600, x = 100 becomes 200. Without a window, or with one of no
// size, the point comes back unchanged.
Vector2 SdlDevice::WindowToOutput(Vector2 windowPoint) const {
  if (window_ == nullptr) return windowPoint;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const PixelSize out = outputSize();
  if (w <= 0 || h <= 0) return windowPoint;
  return {windowPoint.x * static_cast<float>(out.width) / static_cast<float>(w),
          windowPoint.y * static_cast<float>(out.height) / static_cast<float>(h)};
}

void SdlDevice::BeginFrame(Color clear) {
  if (!Ready()) return;
  // The last frame's clip is dropped in both places that hold it: SDL's, for what it draws, and
  // clip_, which SurfaceTarget applies to direct drawing.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  const SDL_Color c = ToSdl(clear);
  SetDrawBlending(false);
  // The clear is stored at full alpha whatever the colour asks for, as the output has nothing
  // behind it to show through.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

// Offscreen there is nothing to present, and the drawn pixels stay in the surface for ReadPixels.
void SdlDevice::EndFrame() {
  if (window_ != nullptr && renderer_ != nullptr) SDL_RenderPresent(renderer_);
  // This count is the clock for idle pictures: slots are stamped with it when used, and
  // ReleaseIdlePictures measures their age against it.
  ++frame_;
  EvictTexts();
}

void SdlDevice::SetClip(std::optional<Rect> clip) {
  clip_ = clip;
  if (renderer_ == nullptr) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounded outwards, so pixels the box covers partly stay inside: x = 10.4 with width 5.2 gives
  // 10 to 16, six pixels. SurfaceTarget must round the same way, or direct drawing and SDL would
  // clip differently.
  const auto x0 = static_cast<int>(std::floor(clip->x));
  const auto y0 = static_cast<int>(std::floor(clip->y));
  const auto x1 = static_cast<int>(std::ceil(clip->x + clip->width));
  const auto y1 = static_cast<int>(std::ceil(clip->y + clip->height));
  const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// Remembers the mode last set and skips the call when it is unchanged. Code that changes the
// renderer's draw blend mode has to go through here, or drawBlend_ no longer tells the truth.
void SdlDevice::SetDrawBlending(bool blend) {
  const int mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (mode == drawBlend_) return;
  SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(mode));
  drawBlend_ = mode;
}

void SdlDevice::SetBlending(Slot& slot, bool blend) {
  if (slot.blending == blend) return;
  SDL_SetTextureBlendMode(slot.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  slot.blending = blend;
}

void SdlDevice::FillRect(const Rect& rect, Color color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0 || renderer_ == nullptr) return;
  // SDL blends every pixel of a blended fill even at full alpha; an opaque fill is a plain store.
  SetDrawBlending(c.a < 255);
  // SDL may only queue this fill. Direct drawing that follows still lands on top, because
  // SurfaceTarget flushes the queue first.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlDevice::DrawTexture(TextureHandle texture, const Rect& source, const Rect& target, Color tint, bool flipX,
                            bool flipY, float angle) {
  if (texture == 0 || texture > slots_.size()) return;
  Slot& slot = slots_[texture - 1];
  const SDL_Color c = ToSdl(tint);
  // A freed slot has neither a texture nor pixels, so its old handle draws nothing until the slot
  // is given out again.
  if ((slot.texture == nullptr && slot.turnable.pixels.empty()) || c.a == 0) return;
  // Stamped here because direct drawing does not pass through TextureOf, which stamps the slot for
  // the SDL way.
  slot.lastUsed = frame_;
  // Whole turns fall away, so 360 or -720 becomes 0 and takes the cheaper upright copy; the sign
  // is kept, so -450 becomes -90.
  const float turn = std::fmod(angle, 360.0f);
  // SDL's software renderer turns, mirrors and blends scaled copies through temporary
  // surfaces made per call and generic blitters: the offscreen device draws them itself.
  if (DrawInSurface(slot, source, target, {c.r, c.g, c.b, c.a}, flipX, flipY, turn)) return;
  // Reached when the slot keeps no pixels of its own, being too large for instance, or when the
  // surface cannot be written directly. TextureOf then makes the SDL texture if there is none yet.
  SDL_Texture* t = TextureOf(texture);
  if (t == nullptr) return;
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  // A turned copy uncovers corners, which must stay see-through.
  SetBlending(slot, !slot.opaque || c.a < 255 || turn != 0.0f);
  const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                     static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
  // A source without width or height stands for the whole picture, as in DrawScaledCopy; SDL wants
  // a null rectangle for that.
  const bool whole = source.width <= 0.0f || source.height <= 0.0f;
  const SDL_FRect dst{target.x, target.y, target.width, target.height};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (turn == 0.0f && flip == 0) {
    SDL_RenderCopyF(renderer_, t, whole ? nullptr : &src, &dst);
    return;
  }
  // SDL turns clockwise on screen.
  SDL_RenderCopyExF(renderer_, t, whole ? nullptr : &src, &dst, -static_cast<double>(angle), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

// Returns true when the picture has been dealt with and false when SDL has to draw it. The angle
// must already be reduced to within one turn, so that the test against 0 catches full turns.
bool SdlDevice::DrawInSurface(const Slot& slot, const Rect& source, const Rect& target, Tint8 tint, bool flipX,
                              bool flipY, float angle) {
  if (slot.turnable.pixels.empty()) return false;
  ArgbTarget out;
  if (!SurfaceTarget(out)) return false;
  // An empty clip box counts as drawn: returning false would send the picture through SDL for no
  // visible pixel.
  if (out.x1 <= out.x0 || out.y1 <= out.y0) return true;
  if (angle == 0.0f) {
    DrawScaledCopy(out, slot.turnable, slot.runs, source, target, tint, flipX, flipY);
  } else {
    DrawTurnedCopy(out, slot.turnable, source, target, tint, flipX, flipY, angle);
  }
  return true;
}

// Fills `out` with the surface's pixels and the box that may be written, or returns false when SDL
// has to draw instead. Ask again before each direct write that follows SDL drawing: the flush
// keeps the two in order, and the surface itself may have changed.
bool SdlDevice::SurfaceTarget(ArgbTarget& out) {
  if (!drawsItself_ || renderer_ == nullptr) return false;
  // What SDL has queued must land first.
  SDL_RenderFlush(renderer_);
  SDL_Surface* surface = DrawingSurface();
  if (surface == nullptr || !IsXrgb32(surface->format)) return false;
  out.pixels = static_cast<std::uint32_t*>(surface->pixels);
  // SDL gives the pitch in bytes, while `out` counts 32-bit pixels: 3200 bytes are 800 pixels.
  out.pitch = surface->pitch / 4;
  out.x1 = surface->w;
  out.y1 = surface->h;
  if (clip_) {
    // The same whole-pixel box SetClip gives SDL.
    out.x0 = std::max(out.x0, static_cast<int>(std::floor(clip_->x)));
    out.y0 = std::max(out.y0, static_cast<int>(std::floor(clip_->y)));
    out.x1 = std::min(out.x1, static_cast<int>(std::ceil(clip_->x + clip_->width)));
    out.y1 = std::min(out.y1, static_cast<int>(std::ceil(clip_->y + clip_->height)));
    // A clip outside the surface would leave the box inverted. On a surface 800 wide, a clip from
    // 900 to 950 gives x0 = 900 and x1 = 800; raising x1 to 900 makes it plainly empty.
    out.x1 = std::max(out.x1, out.x0);
    out.y1 = std::max(out.y1, out.y0);
  }
  return true;
}

// The writable box of `area` itself, without the clip: clip_ is set aside for the call to
// SurfaceTarget. It is put back before the result is looked at, so a failure leaves it untouched
// too.
bool SdlDevice::AreaTarget(const Rect& area, ArgbTarget& out) {
  const std::optional<Rect> clip = clip_;
  clip_.reset();
  const bool ok = SurfaceTarget(out);
  clip_ = clip;
  if (!ok) return false;
  // Each start is clamped before its end, and the end is then held at or above the start, so the
  // box cannot invert. An area at x = -10.5 and 100 wide covers pixels 0 to 90.
  out.x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, out.x1);
  out.y0 = std::clamp(static_cast<int>(std::floor(area.y)), 0, out.y1);
  out.x1 = std::clamp(static_cast<int>(std::ceil(area.x + area.width)), out.x0, out.x1);
  out.y1 = std::clamp(static_cast<int>(std::ceil(area.y + area.height)), out.y0, out.y1);
  return true;
}

// Copies the finished pixels of `area` out of the surface. The old picture is marked invalid
// first, so when this fails RestorePicture cannot bring back an outdated one.
bool SdlDevice::KeepPicture(const Rect& area) {
  kept_.valid = false;
  ArgbTarget out;
  if (!AreaTarget(area, out) || out.x1 <= out.x0 || out.y1 <= out.y0) return false;
  const auto width = static_cast<std::size_t>(out.x1 - out.x0);
  const std::size_t size = width * static_cast<std::size_t>(out.y1 - out.y0);
  // Made once at the first still frame and kept at that size: later frames reuse it.
  if (kept_.pixels.size() < size) kept_.pixels.resize(size);
  for (int y = out.y0; y < out.y1; ++y) {
    // Kept rows are packed at the box's width with no gap, whereas the surface steps by its pitch.
    // RestorePicture has to compute the same width to find the rows again.
    std::memcpy(kept_.pixels.data() + static_cast<std::size_t>(y - out.y0) * width,
                out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch + out.x0, width * 4);
  }
  // The box and the surface are noted for RestorePicture to check against. The buffer is moved out
  // and back in, so its pixels are not copied a second time.
  kept_ = {out.x0, out.y0, out.x1, out.y1, DrawingSurface(), std::move(kept_.pixels), true};
  return true;
}

bool SdlDevice::RestorePicture(const Rect& area) {
  if (!kept_.valid) return false;
  ArgbTarget out;
  // The pixels fit only the surface and the exact box they were taken from. On any difference
  // nothing is written, and the false result tells the caller to draw the area itself.
  if (!AreaTarget(area, out) || DrawingSurface() != kept_.surface) return false;
  if (out.x0 != kept_.x0 || out.y0 != kept_.y0 || out.x1 != kept_.x1 || out.y1 != kept_.y1) return false;
  const auto width = static_cast<std::size_t>(out.x1 - out.x0);
  for (int y = out.y0; y < out.y1; ++y) {
    std::memcpy(out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch + out.x0,
                kept_.pixels.data() + static_cast<std::size_t>(y - out.y0) * width, width * 4);
  }
  return true;
}

// Lets go of the pixel buffer as well, where KeepPicture only clears the valid mark and reuses the
// memory.
void SdlDevice::DropPicture() { kept_ = {}; }

void SdlDevice::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty() || renderer_ == nullptr) return;
  SDL_Texture* t = TextureOf(texture);
  // Handle 0 ends up here, and so does a handle whose SDL texture cannot be made: the triangles
  // are then drawn in their vertex colours alone.
  if (t == nullptr) {
    DrawUntextured(vertices, indices);
    return;
  }
  Slot& slot = slots_[texture - 1];
  // DrawTexture leaves its tint on the texture, so it is set back to white; here the colour comes
  // from the vertices.
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  SetBlending(slot, true);
  DrawThroughSdl(t, vertices, indices);
}

void SdlDevice::DrawThroughSdl(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  vertices_.clear();
  // With a texture this starts false and stays so, since the texture may have see-through texels.
  // Without one, a single vertex below full alpha makes the whole batch blend.
  bool opaque = texture == nullptr;
  for (const Vertex& v : vertices) {
    const SDL_Color c = ToSdl(v.color);
    opaque = opaque && c.a == 255;
    vertices_.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
  }
  // Untextured triangles of full alpha are stored, not blended (SDL blends each pixel otherwise).
  SetDrawBlending(!opaque);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// Blends triangles of one flat colour directly and gathers shaded ones for SDL. The gathered ones
// are handed over before the next visible flat triangle, which keeps the drawing order: shaded,
// shaded, flat, shaded becomes an SDL call with two triangles, one direct blend and an SDL call
// with one.
void SdlDevice::DrawUntextured(std::span<const Vertex> vertices, std::span<const int> indices) {
  ArgbTarget out;
  if (!SurfaceTarget(out)) {
    DrawThroughSdl(nullptr, vertices, indices);
    return;
  }
  // SDL's software geometry makes a surface per triangle; only shaded ones (corners of different
  // colours) go there.
  const auto count = static_cast<int>(vertices.size());
  sdlIndices_.clear();
  const auto flushSdl = [&] {
    if (sdlIndices_.empty()) return;
    DrawThroughSdl(nullptr, vertices, sdlIndices_);
    sdlIndices_.clear();
    (void)SurfaceTarget(out);  // lands SDL's triangles before ours
  };
  // One or two indices left over at the end make no triangle and are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
    if (corner[0] < 0 || corner[1] < 0 || corner[2] < 0 || corner[0] >= count || corner[1] >= count ||
        corner[2] >= count) {
      // The shaded triangles gathered before the bad index are still drawn by the flush after the
      // loop.
      break;  // as SDL: a bad index ends the drawing
    }
    const SDL_Color c = ToSdl(vertices[static_cast<std::size_t>(corner[0])].color);
    bool flat = true;
    for (int k = 1; k < 3 && flat; ++k) {
      const SDL_Color o = ToSdl(vertices[static_cast<std::size_t>(corner[k])].color);
      // Compared after rounding to bytes, so corners whose colours differ by less than a byte can
      // show still count as flat.
      flat = o.a == c.a && o.r == c.r && o.g == c.g && o.b == c.b;
    }
    if (!flat) {
      sdlIndices_.insert(sdlIndices_.end(), corner, corner + 3);
      continue;
    }
    // Skipped before the flush, so an invisible triangle does not split a run of shaded ones into
    // two SDL calls.
    if (c.a == 0) continue;
    flushSdl();
    BlendSolidTriangles(out, vertices, std::span<const int>(corner, 3), Premultiplied(c));
  }
  flushSdl();
}

void SdlDevice::DrawLines(std::span<const Vector2> points, Color color) {
  const SDL_Color c = ToSdl(color);
  if (points.size() < 2 || c.a == 0 || renderer_ == nullptr) return;
  points_.clear();
  for (const Vector2& p : points) points_.push_back({p.x, p.y});
  SetDrawBlending(c.a < 255);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLinesF(renderer_, points_.data(), static_cast<int>(points_.size()));
}

// Makes a slot from a decoded surface, which stays the caller's to free, and returns its handle,
// or 0 on failure. Small pictures on a device that draws itself are kept as premultiplied pixels,
// others as SDL textures.
TextureHandle SdlDevice::AddTexture(SDL_Surface* surface, bool greyscale) {
  if (!Ready()) return 0;
  Slot slot;
  slot.size = {surface->w, surface->h};
  slot.lastUsed = frame_;
  if (drawsItself_ && surface->w <= kMaxTurnableSize && surface->h <= kMaxTurnableSize) {
    // Our own copies draw it: their premultiplied copy is the only one kept.
    auto prepared = PreparePicture(surface, greyscale);
    if (!prepared) {
      Log::Warning(std::string("render: cannot read a picture's pixels: ") + SDL_GetError());
      return 0;
    }
    slot.opaque = prepared->opaque;
    slot.turnable = std::move(prepared->image);
    // Worked out once, as the slot's pixels stay the same afterwards; DrawInSurface passes the
    // runs on with each upright copy.
    slot.runs = VisibleRuns(slot.turnable);
  } else {
    SDL_Surface* grey = greyscale ? GreyscaleCopy(surface) : nullptr;
    if (greyscale && grey == nullptr) return 0;
    SDL_Surface* source = grey != nullptr ? grey : surface;
    slot.texture = SDL_CreateTextureFromSurface(renderer_, source);
    if (slot.texture == nullptr) {
      Log::Warning(std::string("render: cannot make a texture: ") + SDL_GetError());
      if (grey != nullptr) SDL_FreeSurface(grey);
      return 0;
    }
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    // One look at the pixels: whether any is see-through.
    slot.opaque = !SDL_ISPIXELFORMAT_ALPHA(source->format->format) && !SDL_HasColorKey(source);
    if (!slot.opaque) {
      // Only the flag is wanted here and the prepared pixels are dropped. If they cannot be read,
      // the picture counts as see-through, which costs some blending but draws correctly.
      if (const auto prepared = PreparePicture(source, false)) slot.opaque = prepared->opaque;
    }
    if (grey != nullptr) SDL_FreeSurface(grey);
  }
  return PlaceSlot(std::move(slot));
}

// Reuses the slot freed last before growing the list, so a handle kept after FreeTexture can come
// to name another picture. Growing may move the slots, so a Slot reference must not be held across
// this call.
TextureHandle SdlDevice::PlaceSlot(Slot slot) {
  if (!freeSlots_.empty()) {
    const TextureHandle handle = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[handle - 1] = std::move(slot);
    return handle;
  }
  slots_.push_back(std::move(slot));
  return static_cast<TextureHandle>(slots_.size());
}

void SdlDevice::FreeTexture(TextureHandle handle) {
  if (handle == 0 || handle > slots_.size()) return;
  Slot& slot = slots_[handle - 1];
  if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
  // The slot is emptied, not erased: erasing it would shift the later slots and make their handles
  // point at the wrong pictures.
  slot = {};
  freeSlots_.push_back(handle);
}

// Gives the slot's SDL texture, making it at first need from the premultiplied pixels. SDL
// multiplies by alpha itself when blending, so it is handed a straight-colour copy. The slot then
// holds both forms, and direct drawing goes on using its pixels.
SDL_Texture* SdlDevice::TextureOf(TextureHandle handle) {
  if (handle == 0 || handle > slots_.size()) return nullptr;
  Slot& slot = slots_[handle - 1];
  if (slot.texture == nullptr && !slot.turnable.pixels.empty() && Ready()) {
    if (SDL_Surface* straight = StraightSurface(slot.turnable)) {
      slot.texture = SDL_CreateTextureFromSurface(renderer_, straight);
      SDL_FreeSurface(straight);
      if (slot.texture == nullptr) {
        Log::Warning(std::string("render: cannot make a texture: ") + SDL_GetError());
      } else {
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        // Must agree with the mode just set, or SetBlending would skip a change that is needed.
        slot.blending = true;
      }
    }
  }
  if (slot.texture != nullptr) slot.lastUsed = frame_;
  return slot.texture;
}

TextureHandle SdlDevice::LoadTexture(const std::string& path, bool greyscale) {
  // This failure is not remembered, so the same path can be asked for again later; a failed load
  // further down is.
  if (!Ready()) return 0;
  // Grey and coloured versions of one path are different textures, so each kind has its own map.
  auto& pictures = pictures_[greyscale ? 1 : 0];
  if (const auto it = pictures.find(path); it != pictures.end()) {
    // Asking for a picture counts as using it, even if it is not drawn this frame.
    if (it->second != 0) slots_[it->second - 1].lastUsed = frame_;
    return it->second;
  }
  TextureHandle handle = 0;
  // The store hands its decoded pixels over: once made into the texture, they are let go.
  if (const SurfacePtr picture = ImageStore::Shared().Take(path)) handle = AddTexture(picture.get(), greyscale);
  pictures.emplace(path, handle);  // a missing picture is not looked for again
  return handle;
}

void SdlDevice::ReleaseIdlePictures(std::uint64_t idleFrames) {
  for (auto& pictures : pictures_) {
    for (auto it = pictures.begin(); it != pictures.end();) {
      const TextureHandle handle = it->second;
      // Taking the smaller value keeps the unsigned subtraction from wrapping. At frame 500 with
      // idleFrames 100, a picture last used at 380 goes (120 > 100), while one used at 400 stays.
      // Handle 0 marks a failed load, and that entry is kept.
      if (handle != 0 && frame_ - std::min(frame_, slots_[handle - 1].lastUsed) > idleFrames) {
        FreeTexture(handle);
        // The map entry goes together with the slot; left behind, LoadTexture would hand out a
        // freed handle.
        it = pictures.erase(it);
      } else {
        ++it;
      }
    }
  }
  ReleaseIdleTexts(idleFrames);
}

PixelSize SdlDevice::TextureSize(TextureHandle texture) const {
  if (texture == 0 || texture > slots_.size()) return {};
  return slots_[texture - 1].size;
}

std::optional<Pixels> SdlDevice::ReadPixels() {
  if (!Ready()) return std::nullopt;
  Pixels pixels;
  const PixelSize size = outputSize();
  pixels.width = size.width;
  pixels.height = size.height;
  // Four bytes a pixel with no padding between rows, matching the pitch of width * 4 passed to SDL
  // below.
  pixels.rgba.resize(static_cast<std::size_t>(size.width) * size.height * 4);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), size.width * 4) != 0) {
    Log::Error(std::string("render: cannot read the frame: ") + SDL_GetError());
    return std::nullopt;
  }
  // The output is opaque; what the back buffer holds in alpha is not a picture's.
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

}  // namespace engine::render
