#include "app/app.h"

#include "net/local_setting.h"

namespace olvane {

App::App(Window& window, std::string_view settings) : engine(window) {
  LocalSetting::Override(settings);
  // TODO(shell): fill the lower layers' interfaces and load the first scene.
}

App::~App() { engine.Quit(); }

}  // namespace olvane
