/*
 * Readies the popup's background before its content: the makeover's header picture if one applies,
 * else the home header, and then the callback and the letter box.
 */
#include "common/makeover_popup.h"

#include "assets/assets_factory.h"
#include "assets/image_download_manager.h"
#include "assets/makeover_assets.h"
#include "engine/widgets/picture.h"
#include "framework/debug.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(MakeoverPopup);

void MakeoverPopup::LoadBg(std::function<void()> onLoaded) { LoadBgImpl(std::move(onLoaded)); }

Routine MakeoverPopup::LoadBgImpl(std::function<void()> onLoaded) {
  const Ref<Picture> background = Background();
  if (const Rec<Makeover> makeover = HomeSkin::MakeoverForBg()) {
    const MakeoverAssets::Ptr set = co_await AssetsFactory::LoadFromCacheOrDownload(makeover, false);
    if (!set) {
      Debug::Log(" ============= AssetBundle For MakeOver  error   =========== ");
      // The popup closes here without calling onLoaded, so callers must not count on that
      // callback.
      Close();
      co_return;
    }
    background->SetTexture(HomeSkin::HeaderPicture(*set));
    set->Dispose();
  }
  // Also reached when a makeover's set yields no header picture. A texture that the template
  // already carries skips the download.
  if (!background->GetTexture()) {
    co_await ImageDownloadManager::LoadTexture(BackGroundUtil::HomeHeaderBgKind(), background);
  }
  if (onLoaded) onLoaded();
  PopupManager::ShowPopupLetterBox();
}

Ref<Picture> MakeoverPopup::Background() {
  if (const Ref<SceneObject> own = Object()->Find("BG")) return own->Get<Picture>();
  const Ref<SceneObject> added = Template::Load("Prefab/Common/MakeoverPopupBG").Instantiate(Object());
  // The name lets a later call find this child instead of adding another.
  added->SetName("BG");
  return added->Get<Picture>();
}

}  // namespace olvane
