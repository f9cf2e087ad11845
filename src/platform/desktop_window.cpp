/*
 * Opens the game's window through SDL and shows draw lists in it, either through SDL's renderer on
 * a graphics card or through a rasterizer that fills a bitmap for the window's surface. The
 * constructor makes that choice once, and from then on a null `renderer` tells the other methods
 * to take the rasterizer's way. Present skips a frame that repeats the last one, otherwise draws
 * it and then lets go of pixels that are no longer needed. PollEvent turns SDL's events into the
 * game's own, with positions in pixels, and an exposed window makes the next frame count as new.
 */
#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/display_probe.h"
#include "platform/draw_list.h"
#include "platform/last_frame.h"
#include "platform/pixel_release.h"
#include "platform/rasterizer.h"
#include "platform/window.h"

namespace olvane {
namespace {

constexpr float MAX_SHARE_OF_DISPLAY = 0.92f;
constexpr PixelSize MIN_SIZE{180, 320};
constexpr int MOST_DRAWING_THREADS = 4;

// The function to call is part of the deleter's type, so a handle takes no more room than a bare
// pointer.
template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};
using SdlWindow = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using SdlTexture = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using SdlText = std::unique_ptr<char, FreeWith<SDL_free>>;

[[noreturn]] void FailToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

// Keeps SDL's video running for as long as it lives.
class Video {
 public:
  // The hints come before SDL_InitSubSystem, because the video driver is chosen and set up there.
  Video() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Lets a long composition arrive whole as SDL_TEXTEDITING_EXT, whose text Translate has to
    // free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Frames drawn on the processor go to the window as they are, not through a renderer of SDL's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // Checked only when no driver was asked for by name. A variable that is set but empty counts
      // as not set.
      if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) FailToOpen("there is no display (DISPLAY is not set)");
      // SDL tries the drivers in this order, so X11 comes first even in a Wayland session.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // The destructor does not run when the constructor throws, so SDL_QuitSubSystem only ever
    // answers a start that succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(fmt::format("there is no display ({})", SDL_GetError()));
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

 private:
  static bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  }
};

// Shrinks the size to the usable part of the first display, keeping its shape, and never enlarges
// it. 1080 x 1920 wanted on a usable 1920 x 1040 gives the factors 1, 1.64 and 0.498; the least
// wins, and the window becomes 538 x 956.
PixelSize FitToDisplay(PixelSize size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const float scale =
      std::min({1.f, MAX_SHARE_OF_DISPLAY * usable.w / size.width, MAX_SHARE_OF_DISPLAY * usable.h / size.height});
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// Whether the renderer's OpenGL is itself a program on the processor. Our own rasterizer is quicker there, and spares
// the memory of its shader compiler and of a second copy of every picture.
bool DrawsOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A renderer that cannot be asked counts as one on the processor, so the constructor drops it.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return true;
  // Only an OpenGL renderer can be asked for its name below; any other accelerated one is kept.
  if (!std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  // Without a name there is no sign of an emulator, so the renderer is kept.
  if (!name) return false;
  constexpr std::string_view EMULATORS[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
  return std::ranges::any_of(EMULATORS, [drawer = std::string_view(name)](std::string_view emulator) {
    return drawer.find(emulator) != drawer.npos;
  });
}

// Half the processor's threads, within 1 and 4: 6 give 3, and 16 give 4. hardware_concurrency may
// answer 0 when it does not know, which the lower bound turns into 1.
int DrawingThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, MOST_DRAWING_THREADS);
}

// Several codes may share a key, as both Enter keys do. A code that is not in the table becomes
// Other, so its event is still passed on.
Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_ESCAPE, Key::Escape},
                                                  {SDLK_AC_BACK, Key::Escape},
                                                  {SDLK_RETURN, Key::Enter},
                                                  {SDLK_KP_ENTER, Key::Enter},
                                                  {SDLK_TAB, Key::Tab},
                                                  {SDLK_BACKSPACE, Key::Backspace},
                                                  {SDLK_DELETE, Key::Delete},
                                                  {SDLK_LEFT, Key::Left},
                                                  {SDLK_RIGHT, Key::Right},
                                                  {SDLK_UP, Key::Up},
                                                  {SDLK_DOWN, Key::Down},
                                                  {SDLK_HOME, Key::Home},
                                                  {SDLK_END, Key::End},
                                                  {SDLK_a, Key::A},
                                                  {SDLK_c, Key::C},
                                                  {SDLK_v, Key::V},
                                                  {SDLK_x, Key::X}};
  for (const auto& [known, key] : KEYS) {
    if (known == code) return key;
  }
  return Key::Other;
}

class DesktopWindow : public Window {
 public:
  DesktopWindow(const std::string& title, PixelSize wanted) {
    const PixelSize size = FitToDisplay(wanted);
    // Stays hidden until the way of drawing is settled.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) FailToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), MIN_SIZE.width, MIN_SIZE.height);
    // The display is asked first, so that no OpenGL driver is loaded where it could only emulate a
    // card.
    if (DisplayMayHaveGraphicsCard(window.get())) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    // A renderer that cannot blend our way, such as SDL's own on the processor, is no use either.
    if (renderer &&
        (DrawsOnProcessor(renderer.get()) || SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied) != 0))
      renderer.reset();
    if (!renderer) {
      rasterizer.emplace(DrawingThreads());
      // SDL does not allow a window's surface beside a renderer, so this comes after the renderer
      // is gone. The surface is asked for here only to fail at opening and not at the first frame;
      // DrawOnProcessor gets it anew each time.
      if (!SDL_GetWindowSurface(window.get())) FailToOpen(SDL_GetError());
    }
    SDL_ShowWindow(window.get());  // Only now, because making the renderer can replace the window.
    // SDL turns text input on by itself when video starts on a desktop; here it has to wait for
    // StartTextInput.
    SDL_StopTextInput();
  }

  // In pixels, not in the desktop's points, on both ways of drawing.
  PixelSize Size() const override {
    PixelSize size;
    if (renderer) {
      SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    } else {
      SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
    }
    return size;
  }

  std::optional<WindowEvent> PollEvent() override {
    // Events that mean nothing to the game are passed over within the same call, so an empty
    // answer means that SDL's queue is empty.
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  bool ShowsFrames() const override { return true; }

  void Present(const DrawList& list) override {
    // Also when the frame repeats the last: what it made ahead is new.
    for (const std::shared_ptr<const DrawImage>& image : list.madeAhead) release.MadeAhead(image, renderer != nullptr);
    // The size counts too, because the same list has to be drawn again after the window is
    // resized.
    if (shown.Repeats(list, Size())) return;
    if (renderer) {
      SDL_RenderSetClipRect(renderer.get(), nullptr);
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer.get());
      for (const DrawBatch& batch : list.batches) Draw(list, batch);
      SDL_RenderPresent(renderer.get());
      // An image on the card needs no second copy in memory, and one that has long been out of sight needs neither.
      std::erase_if(uploads, [](const auto& entry) { return entry.second.image.expired(); });
      // Erasing the entry frees the textures of all the image's levels. If the image is drawn
      // again, TextureOf starts a new entry.
      release.EndFrame([this](const DrawImage* image) { uploads.erase(image); });
    } else {
      // The rasterizer reads the pixels of what it draws; those of an image long out of sight are let go.
      for (const DrawBatch& batch : list.batches) {
        if (batch.image) release.Drawn(batch.image);
      }
      DrawOnProcessor(list);
      // Only after drawing, since the rasterizer still needs the pixels that this may free.
      release.EndFrame();
    }
  }

  // The text is copied into the result before SdlText frees SDL's own at the end of the statement.
  std::string ClipboardText() const override { return SdlText(SDL_GetClipboardText()).get(); }
  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  // The flag's bit is also part of SDL's desktop kind of full screen, so both kinds count.
  bool IsFullScreen() const override { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }
  void LeaveFullScreen() override { SDL_SetWindowFullscreen(window.get(), 0); }

  void StartTextInput(PixelRect field) override {
    // SDL wants the field in points: at a density of 2, an x of 300 pixels becomes 150. When input
    // is already on, only the rectangle moves.
    const auto toPoints = [density = Density()](int pixels) { return static_cast<int>(pixels / density); };
    SDL_Rect area{toPoints(field.x), toPoints(field.y), toPoints(field.width), toPoints(field.height)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
  }

  void StopTextInput() override { SDL_StopTextInput(); }

 private:
  using Type = WindowEvent::Type;

  // An image's copy on the graphics card. A level keeps the copy of its pixels as they were until those as they are
  // have been made.
  struct Level {
    SdlTexture texture;
    // Empty until a first copy is made, so that it differs from any revision and TextureOf makes
    // one.
    std::optional<std::uint64_t> revision;
  };
  struct Uploaded {
    // Weak, so that a copy on the card does not keep its image alive. It also tells a new image
    // from a dead one that had the same address.
    std::weak_ptr<const DrawImage> image;
    std::map<int, Level> levels;
  };

  // Pixels for each of the desktop's points: above 1 on a dense display.
  float Density() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // 1600 pixels over 800 points give 2. A width of zero gives 1 and is not divided by.
    return width > 0 ? static_cast<float>(Size().width) / width : 1;
  }

  // SDL gives the pointer in points, while Size and the draw lists count in pixels.
  WindowEvent PointerEvent(Type type, int x, int y) const {
    return {.type = type, .x = x * Density(), .y = y * Density()};
  }

  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The other mouse buttons do nothing in the game.
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerEvent(event.button.state ? Type::PointerDown : Type::PointerUp, event.button.x, event.button.y);
      case SDL_MOUSEMOTION: return PointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: {
        WindowEvent wheel = PointerEvent(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        wheel.wheelX = event.wheel.preciseX;
        wheel.wheelY = event.wheel.preciseY;
        return wheel;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The Ctrl and GUI keys both count as control. A key held down comes again as KeyDown with
        // `repeat` set.
        return WindowEvent{.type = event.key.state ? Type::KeyDown : Type::KeyUp,
                           .key = KeyOf(event.key.keysym.sym),
                           .control = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                           .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                           .repeat = event.key.repeat != 0};
      case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
      case SDL_TEXTEDITING:
        return WindowEvent{.type = Type::Composition, .text = event.edit.text, .cursor = event.edit.start};
      case SDL_TEXTEDITING_EXT: {
        // SDL leaves this text to the receiver to free, unlike that of the plain editing event
        // above.
        const SdlText text(event.editExt.text);
        return WindowEvent{.type = Type::Composition, .text = text ? text.get() : "", .cursor = event.editExt.start};
      }
      case SDL_WINDOWEVENT: return TranslateVisibility(event.window.event);
      case SDL_QUIT: return WindowEvent{.type = Type::Close};
      default: return std::nullopt;
    }
  }

  // SDL also calls leaving the maximised state "restored", so only real changes are passed on.
  std::optional<WindowEvent> TranslateVisibility(int change) {
    // What was covered may have lost its pixels.
    if (change == SDL_WINDOWEVENT_EXPOSED) {
      // Otherwise Present could take the next frame for a repeat and leave the uncovered part as
      // it is.
      shown.Forget();
      if (rasterizer) rasterizer->Forget();
    }
    const bool hides = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool shows = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    // While not minimised only hiding counts, and while minimised only showing does. So "restored"
    // after a maximised state gives nothing, but "maximised" straight from the minimised state
    // gives Restored.
    if (minimized ? !shows : !hides) return std::nullopt;
    minimized = hides;
    return WindowEvent{.type = minimized ? Type::Minimized : Type::Restored};
  }

  void Draw(const DrawList& list, const DrawBatch& batch) {
    SDL_Texture* texture = batch.image ? TextureOf(batch) : nullptr;
    // An image whose pixels have not been made yet has no texture, and its batch is left out of
    // this frame.
    if (batch.indexCount == 0 || (batch.image && !texture)) return;
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    // Indices count from the batch's first vertex, so the arrays handed to SDL start there.
    const DrawVertex& first = list.vertices[batch.firstVertex];
    constexpr int STRIDE = sizeof(DrawVertex);
    const int* indices = batch.quads ? QuadIndices(batch.indexCount) : &list.indices[batch.firstIndex];
    // Position, colour and texture coordinates lie interleaved in DrawVertex, and SDL steps
    // through each by the size of a whole vertex. The cast needs Pixel to keep the byte order of
    // SDL_Color.
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color),
                          STRIDE, &first.u, STRIDE, batch.vertexCount, indices, batch.indexCount, sizeof(int));
  }

  // The indices of a batch of quads, from a pattern made once for the most that a batch has had.
  const int* QuadIndices(int count) {
    // Goes on where an earlier call stopped. Index 7 is the second corner of the second quad: 7 /
    // 6 * 4 + QUAD_CORNERS[1] = 5. Growing may move the array, so the pointer returned holds only
    // until the next call.
    for (int index = static_cast<int>(quadIndices.size()); index < count; ++index) {
      quadIndices.push_back(index / 6 * 4 + QUAD_CORNERS[index % 6]);
    }
    return quadIndices.data();
  }

  SDL_Texture* TextureOf(const DrawBatch& batch) {
    Uploaded& uploaded = uploads[batch.image.get()];
    // The address may now belong to another image than the one copied; the old one's textures go
    // with its entry.
    if (uploaded.image.lock() != batch.image) uploaded = {batch.image};
    const bool needsCopy = release.NeedsCopy(batch);
    Level& level = uploaded.levels[batch.level];
    if (needsCopy || level.revision != batch.image->Revision(batch.level)) {
      const Bitmap& pixels = batch.image->DrawPixels(batch.level);
      // Empty pixels leave the old copy and its old revision in place, so the older picture stays
      // visible and the next frame tries again.
      if (!pixels.Empty()) level = {Upload(pixels), batch.image->Revision(batch.level)};
    }
    return level.texture.get();
  }

  void DrawOnProcessor(const DrawList& list) {
    // Fetched for each frame, because SDL makes a new surface after the window changes size.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) return;
    if (frameBuffer.Size() != PixelSize{surface->w, surface->h}) frameBuffer = Bitmap(surface->w, surface->h);
    const SDL_PixelFormatEnum format = static_cast<SDL_PixelFormatEnum>(surface->format->format);
    // The usual layouts are copied by each thread as it finishes a band; any other one by SDL at the end.
    const bool swapsRedAndBlue = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    // These two have red first in memory, as Pixel does, so their rows are copied unchanged. The
    // two above have blue first.
    const bool copies = swapsRedAndBlue || format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888;
    // Another surface does not hold the last frame, so drawing only what changed would leave the
    // rest of it wrong.
    if (surface != drawnOn) rasterizer->Forget();
    drawnOn = surface;
    // Called for rows from `top` up to but not including `bottom`. Each call writes only its own
    // rows of the surface, so the threads do not get in each other's way.
    const std::vector<PixelRect> changed = rasterizer->Draw(list, frameBuffer, [&](int top, int bottom) {
      if (!copies) return;
      for (int y = top; y < bottom; ++y) {
        // The pitch is in bytes and may be more than the row's pixels take, hence the step by
        // char.
        auto* to = reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        const Pixel* from = frameBuffer.Row(y);
        if (!swapsRedAndBlue) {
          std::memcpy(to, from, frameBuffer.Width() * sizeof(Pixel));
          continue;
        }
        for (int x = 0; x < frameBuffer.Width(); ++x) to[x] = {from[x].b, from[x].g, from[x].r, from[x].a};
      }
    });
    // The window already shows this picture.
    if (changed.empty()) return;
    if (!copies) {
      // Converts the whole frame, even when only parts changed; the rectangles below still limit
      // what is sent to the window.
      SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, frameBuffer.Row(0),
                        frameBuffer.Width() * static_cast<int>(sizeof(Pixel)), format, surface->pixels, surface->pitch);
    }
    std::vector<SDL_Rect> rects;
    for (const PixelRect& area : changed) rects.push_back({area.x, area.y, area.width, area.height});
    SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
  }

  SdlTexture Upload(const Bitmap& pixels) const {
    if (pixels.Empty()) return nullptr;
    SdlTexture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.Width(), pixels.Height()));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.Row(0), pixels.Width() * sizeof(Pixel));
    // SDL blends textured triangles by the texture's own mode and plain ones by the renderer's, so
    // both have to be set.
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    return texture;
  }

  // The result is the source plus what its alpha leaves of the target. A colour of 100 at half
  // alpha over 200 gives about 200; at zero alpha over 50 it gives 150, which is how light is
  // added.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Members are destroyed from the last to the first, so the order here matters: textures go
  // before their renderer, that before the window, and SDL's video last.
  Video video;
  SdlWindow window;
  SdlRenderer renderer;
  std::map<const DrawImage*, Uploaded> uploads;
  std::vector<int> quadIndices;
  // Without a renderer, frames are drawn here and copied to the window.
  std::optional<BandRasterizer> rasterizer;
  Bitmap frameBuffer;
  // Only compared with the current surface, never read through.
  const SDL_Surface* drawnOn = nullptr;
  PixelRelease release;
  bool minimized = false;
  LastFrame shown;
};

}  // namespace

// Throws std::runtime_error when there is no display, or no window or surface can be made.
std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size) {
  return std::make_unique<DesktopWindow>(title, size);
}

}  // namespace olvane
