#include "engine/input/touches.h"
#include "engine/render/screen.h"
#include "framework/scene_operations.h"
#include "framework/singleton_ui_root.h"
#include "net/local_setting.h"
#include "shell/movies/screens.h"
#include "shell/movies/unit_movie_ctrl.h"
#include "shell/pages/base_page.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

// Shows a unit's movie, made from its bundle's template.
class MovieIntroduceNewUnitsPage : public BasePage {
  COMPONENT(MovieIntroduceNewUnitsPage, BasePage);

  static constexpr float SKIP_AREA_BOTTOM = Screen::HEIGHT / 1.25f;

  Routine AfterInit(Params param) override {
    const Ref<SceneObject> panel = SingletonUIRoot::Instance()->Object()->Find("UISub2DCamera/20_PopupPanel");
    const ScreenOf<MovieIntroduceNewUnitsPage>::Args args = ArgsOf<MovieIntroduceNewUnitsPage>(param);
    umc = KsCommon::AddChild(panel, args.asset)->Get<UnitMovieCtrl>();
    if (LocalSetting::GetCanForceStartTutorial()) SkipOnTouchAtTop();
    PopupManager::ShowPopupLetterBox();
    co_await umc->StartUnitMovie(args.movie);
  }

  // For developers.
  Routine SkipOnTouchAtTop() {
    co_await Until([] { return Touches::Count() > 0 && Touches::Pointer().y > SKIP_AREA_BOTTOM; });
    if (umc) umc->SkipEvent();
  }

  void StartExit() override {
    PopupManager::HidePopupLetterBox();
    // The panel outlives the scene, so a movie that something else interrupts would stay over the next page.
    if (umc) umc->Object()->Destroy();
  }

  Ref<UnitMovieCtrl> umc;
};

DEFINE_COMPONENT(MovieIntroduceNewUnitsPage);

}  // namespace olvane
