#include "app/app.h"

#include "net/local_setting.h"
#include "net/user_key_util.h"

namespace olvane {

App::App(Window& window, std::string_view settings) : engine(window) {
  LocalSetting::Override(settings);
  UserKeyUtil::AdoptStartUserKey();
  // TODO(shell): fill the lower layers' interfaces and load the first scene.
}

App::~App() { engine.Quit(); }

}  // namespace olvane
