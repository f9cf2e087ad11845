#include "engine/input/touches.h"
#include "engine/render/screen.h"
#include "framework/scene_operations.h"
#include "framework/singleton_ui_root.h"
#include "net/local_setting.h"
#include "shell/movies/unit_movie_ctrl.h"
#include "shell/pages/base_page.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

// Shows the movie "data" with its template "asset".
class MovieIntroduceNewUnitsPage : public BasePage {
  COMPONENT(MovieIntroduceNewUnitsPage, BasePage);

  static constexpr float SKIP_AREA_BOTTOM = Screen::HEIGHT / 1.25f;

  Routine AfterInit(Params param) override {
    const Ref<SceneObject> panel = SingletonUIRoot::Instance()->Object()->Find("UISub2DCamera/20_PopupPanel");
    umc = KsCommon::AddChild(panel, param.Get<Template>("asset"))->Get<UnitMovieCtrl>();
    if (LocalSetting::GetCanForceStartTutorial()) SkipOnTouchAtTop();
    PopupManager::ShowPopupLetterBox();
    co_await umc->StartUnitMovie(param.Get<Rec<Movie>>("data"));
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
