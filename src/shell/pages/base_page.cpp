#include "shell/pages/base_page.h"

#include "framework/debug.h"
#include "shell/pages/page_manager.h"

namespace olvane {

DEFINE_COMPONENT(BasePage);

Coroutine<bool> BasePage::BeforeInit(Params param) { co_return true; }

Routine BasePage::Init(Params param) { co_await NextFrame(); }

Routine BasePage::CreateBG() {
  // TODO(assets): add the picture of GetBgKind behind the page's content.
  co_return;
}

Routine BasePage::AfterInit(Params param) { co_await NextFrame(); }

void BasePage::StartBGM() {
  Debug::Log("BASE START BGM " + bgm());
  // TODO(sound): AudioManager::PlayBGM(bgm()).
}

void BasePage::ShowRoot() {
  Object()->SetLocalPosition(Vec3(0));
  root->SetActive(true);
}

void BasePage::HideRoot() {
  Object()->SetLocalPosition(PageManager::OFF_SCREEN);
  root->SetActive(false);
}

}  // namespace olvane
