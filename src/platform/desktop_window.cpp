#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

#include "platform/draw_list.h"
#include "platform/last_frame.h"
#include "platform/rasterizer.h"
#include "platform/window.h"

namespace olvane {
namespace {

constexpr float MAX_SHARE_OF_DISPLAY = 0.92f;
constexpr PixelSize MIN_SIZE{180, 320};
// An image that has just appeared is often growing, and asks for another level in a moment.
constexpr std::int64_t FRAMES_TO_KEEP_PIXELS = 120;
constexpr std::int64_t FRAMES_TO_KEEP_UNSEEN = 3600;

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
  Video() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) FailToOpen("there is no display (DISPLAY is not set)");
      SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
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

PixelSize FitToDisplay(PixelSize size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const float scale =
      std::min({1.f, MAX_SHARE_OF_DISPLAY * usable.w / size.width, MAX_SHARE_OF_DISPLAY * usable.h / size.height});
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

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
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) FailToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), MIN_SIZE.width, MIN_SIZE.height);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) FailToOpen(SDL_GetError());
    SDL_ShowWindow(window.get());  // Only now, because making the renderer can replace the window.
    accelerated = SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied) == 0;
    SDL_StopTextInput();
  }

  PixelSize Size() const override {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
  }

  std::optional<WindowEvent> PollEvent() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  void Present(const DrawList& list) override {
    if (shown.Repeats(list, Size())) return;
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    if (accelerated) {
      for (const DrawBatch& batch : list.batches) Draw(list, batch);
    } else {
      SDL_RenderCopy(renderer.get(), Upload(Rasterize(list, Size())).get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer.get());
    FreeIdleImages();
    ++frame;
  }

  std::string ClipboardText() const override { return SdlText(SDL_GetClipboardText()).get(); }
  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  bool IsFullScreen() const override { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }
  void LeaveFullScreen() override { SDL_SetWindowFullscreen(window.get(), 0); }

  void StartTextInput(PixelRect field) override {
    const auto toPoints = [density = Density()](int pixels) { return static_cast<int>(pixels / density); };
    SDL_Rect area{toPoints(field.x), toPoints(field.y), toPoints(field.width), toPoints(field.height)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
  }

  void StopTextInput() override { SDL_StopTextInput(); }

 private:
  using Type = WindowEvent::Type;

  // An image's copy on the graphics card.
  struct Uploaded {
    std::weak_ptr<const DrawImage> image;
    std::uint64_t revision = 0;
    std::map<int, SdlTexture> levels;
    std::int64_t uploadedIn = 0, drawnIn = 0;  // frames

    bool IsStale() const {
      const auto alive = image.lock();
      return !alive || alive->Revision() != revision;
    }
  };

  // Pixels for each of the desktop's points: above 1 on a dense display.
  float Density() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return width > 0 ? static_cast<float>(Size().width) / width : 1;
  }

  WindowEvent PointerEvent(Type type, int x, int y) const {
    return {.type = type, .x = x * Density(), .y = y * Density()};
  }

  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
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
        return WindowEvent{.type = event.key.state ? Type::KeyDown : Type::KeyUp,
                           .key = KeyOf(event.key.keysym.sym),
                           .control = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                           .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                           .repeat = event.key.repeat != 0};
      case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
      case SDL_TEXTEDITING:
        return WindowEvent{.type = Type::Composition, .text = event.edit.text, .cursor = event.edit.start};
      case SDL_TEXTEDITING_EXT: {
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
    if (change == SDL_WINDOWEVENT_EXPOSED) shown.Forget();
    const bool hides = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool shows = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (minimized ? !shows : !hides) return std::nullopt;
    minimized = hides;
    return WindowEvent{.type = minimized ? Type::Minimized : Type::Restored};
  }

  void Draw(const DrawList& list, const DrawBatch& batch) {
    SDL_Texture* texture = batch.image ? TextureOf(batch) : nullptr;
    if (batch.indexCount == 0 || (batch.image && !texture)) return;
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    const DrawVertex& first = list.vertices[batch.firstVertex];
    constexpr int STRIDE = sizeof(DrawVertex);
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color),
                          STRIDE, &first.u, STRIDE, batch.vertexCount, &list.indices[batch.firstIndex],
                          batch.indexCount, sizeof(int));
  }

  SDL_Texture* TextureOf(const DrawBatch& batch) {
    Uploaded& uploaded = uploads[batch.image.get()];
    if (uploaded.IsStale()) uploaded = {batch.image, batch.image->Revision()};
    const auto [level, isNew] = uploaded.levels.try_emplace(batch.level);
    if (isNew) {
      level->second = Upload(batch.image->DrawPixels(batch.level));
      uploaded.uploadedIn = frame;
    }
    uploaded.drawnIn = frame;
    return level->second.get();
  }

  // An image on the card needs no second copy in memory, and one that has long been out of sight needs neither.
  void FreeIdleImages() {
    std::erase_if(uploads, [this](const auto& entry) {
      return entry.second.IsStale() || frame - entry.second.drawnIn > FRAMES_TO_KEEP_UNSEEN;
    });
    for (const auto& [image, uploaded] : uploads) {
      if (frame - uploaded.uploadedIn == FRAMES_TO_KEEP_PIXELS) image->ForgetPixels();
    }
  }

  SdlTexture Upload(const Bitmap& pixels) const {
    if (pixels.Empty()) return nullptr;
    SdlTexture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.Width(), pixels.Height()));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.Row(0), pixels.Width() * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture.get(), accelerated ? premultiplied : SDL_BLENDMODE_NONE);
    return texture;
  }

  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  Video video;
  SdlWindow window;
  SdlRenderer renderer;
  std::map<const DrawImage*, Uploaded> uploads;
  std::int64_t frame = 0;
  bool accelerated = false;  // false when SDL has only its software renderer, which cannot blend our way
  bool minimized = false;
  LastFrame shown;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size) {
  return std::make_unique<DesktopWindow>(title, size);
}

}  // namespace olvane
