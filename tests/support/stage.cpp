#include "tests/support/stage.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/widgets/ui_root.h"
#include "platform/offscreen_window.h"
#include "platform/paths.h"
#include "platform/rasterizer.h"

namespace olvane {

Stage::Stage() : root(SceneObject::Create("UIRoot")) {
  root->AddComponent<UIRoot>();
  camera = Add<Camera>();
}

// Pictures are decoded away from the frames, so a frame is drawn again until all that it shows have been.
Bitmap Stage::Render(PixelSize window) {
  Bitmap drawn;
  Texture::DrawWithEveryPicture([&] { drawn = Rasterize(Renderer::Get().Draw(window), window); });
  return drawn;
}

void Stage::Shot(const std::string& name, PixelSize size) {
  OffscreenWindow window(size);
  Texture::DrawWithEveryPicture([&] { window.Present(Renderer::Get().Draw(size)); });
  window.SavePng(Paths::Program() / "shots" / (name + ".png"));
}

}  // namespace olvane
