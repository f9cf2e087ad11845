#include "tests/support/stage.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_root.h"
#include "platform/offscreen_window.h"
#include "platform/paths.h"
#include "platform/rasterizer.h"

namespace olvane {

Stage::Stage() : root(SceneObject::Create("UIRoot")) {
  root->AddComponent<UIRoot>();
  camera = Add<Camera>();
}

Bitmap Stage::Render(PixelSize window) { return Rasterize(Renderer::Get().Draw(window), window); }

void Stage::Shot(const std::string& name, PixelSize size) {
  OffscreenWindow window(size);
  window.Present(Renderer::Get().Draw(size));
  window.SavePng(Paths::Program() / "shots" / (name + ".png"));
}

}  // namespace olvane
