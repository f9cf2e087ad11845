/*
 * Supplies the default steps of a page change, which mostly admit the change or wait a frame,
 * along with the shared background building and the pair that moves a page in and out of sight.
 */
#include "shell/pages/base_page.h"

#include "assets/assets_factory.h"
#include "assets/image_download_manager.h"
#include "assets/makeover_assets.h"
#include "engine/content/template.h"
#include "engine/widgets/picture.h"
#include "framework/debug.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(BasePage);

Coroutine<bool> BasePage::BeforeInit(ChangeParams param) { co_return true; }

Routine BasePage::Init(Params param) { co_await NextFrame(); }

Routine BasePage::CreateBG() {
  // A page that already has a child of this name keeps it, so a repeated call adds no second
  // background.
  if (root->Find("CommonBG")) co_return;
  const BG_KIND kind = GetBgKind();
  if (kind == BG_KIND::None) co_return;

  const Ref<Picture> picture = Template::Load("Common/CommonBG").Instantiate<Picture>(root);
  picture->Object()->SetName("CommonBG");
  if (kind == BackGroundUtil::HomeHeaderBgKind() && HomeSkin::MakeoverForBg()) {
    if (const auto skin = co_await AssetsFactory::LoadFromCacheOrDownload(HomeSkin::MakeoverForBg(), false)) {
      picture->SetTexture(HomeSkin::HeaderPicture(*skin));
      skin->Dispose();
    }
  }
  // The texture is still null when the kind is another one, no makeover is set or its load gave
  // nothing; the kind's own picture then fills in.
  if (!picture->GetTexture()) co_await ImageDownloadManager::LoadTexture(kind, picture);
}

Routine BasePage::AfterInit(Params param) { co_await NextFrame(); }

void BasePage::StartBGM() {
  Debug::Log("BASE START BGM " + bgm());
  AudioManager::PlayBGM(bgm());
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
