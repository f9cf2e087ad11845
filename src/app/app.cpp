#include "app/app.h"

#include "app/app_shell_features.h"
#include "app/shell_request_ui.h"
#include "engine/content/scenes.h"
#include "model/core/model_table_sync.h"
#include "model/events/detect_event_term.h"
#include "net/local_setting.h"
#include "net/user_key_util.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

App::App(Window& window, std::string_view settings) : engine(window) {
  LocalSetting::Override(settings);
  UserKeyUtil::AdoptStartUserKey();
  TableSync::Use(std::make_unique<ModelTableSync>());
  ShellFeatures::Use(MakeShellFeatures());
  RequestUi::Use(MakeShellRequestUi());
  DetectEventTerm::SetTutorialTest(TutorialManager::NowTutorial);

  Scenes::Add("Managers");
  Scenes::LoadNow("Title");
}

App::~App() { engine.Quit(); }

}  // namespace olvane
