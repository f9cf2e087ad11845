/*
 * Fills the popup's slots from the banner list, routes its clicks, and builds units of a given
 * rarity for trials. The popup reads the banners once, in Init, and its click handlers close it
 * before they go anywhere else.
 */
#include "gacha/presentation/gacha_small_pieces.h"

#include "assets/image_download_manager.h"
#include "common/banners/banner_link.h"
#include "engine/animation/animator.h"
#include "engine/widgets/picture.h"
#include "model/home/banner.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "shell/pages/page_manager.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr int CHECK_CARD_IMAGE = 11;
constexpr int CHECK_BEAST_IMAGE = 10001;

}  // namespace

DEFINE_COMPONENT(TreasureGachaReference);
DEFINE_COMPONENT(PlaySEForStampGacha);
DEFINE_COMPONENT(DevilRecommendGachaPopup, ACTIONS(OnClickBanner0, OnClickBanner1, OnClickBanner2, OnClickPowerup));

void DevilRecommendGachaPopup::Init(Params param) {
  banners = Banner::FindByKind(Banner::KIND::DragonBattleLesson);
  // Stops at the shorter list: with two banners and three pictures, slots 0 and 1 are filled.
  for (int i = 0; i < std::ssize(banners) && i < std::ssize(bannerTextures); ++i) {
    ImageDownloadManager::LoadTexture(banners[i], bannerTextures[i]);
  }
  // A slot without a banner would be an empty plate.
  for (int i = std::ssize(banners); i < std::ssize(bannerButtons); ++i) bannerButtons[i]->SetActive(false);
}

void DevilRecommendGachaPopup::OnClickBanner(int index) {
  // An index past the last banner gives null, and the click then only closes the popup. The banner
  // is taken before the close.
  const Rec<Banner> banner = index < std::ssize(banners) ? banners[index] : nullptr;
  OnClickClose();
  if (banner) OpenBanner(banner);
}

// The qualified name reaches the free function; the bare one would find this method.
void DevilRecommendGachaPopup::OpenBanner(const Rec<Banner>& banner) { olvane::OpenBanner(banner, BannerClick::Click); }

void DevilRecommendGachaPopup::OnClickPowerup() {
  OnClickClose();
  PageManager::GoScene<PowerupTopPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

namespace Check {

// The rarity is stored as given, without a range check, and the image number is the same for every
// rarity.
Rec<Card> MakeCardData(int rarlity) {
  auto card = std::make_shared<Card>();
  card->ImageNumber = CHECK_CARD_IMAGE;
  card->Rarity = rarlity;
  card->ImageEvolStep = 1;
  card->VersionNumber = 1;
  return Rec<Card>(std::shared_ptr<Card>(card));
}

Rec<Beast> MakeBeastData(int rarlity) {
  auto beast = std::make_shared<Beast>();
  beast->ImageNumber = CHECK_BEAST_IMAGE;
  beast->ImageEvolStep = 1;
  beast->VersionNumber = 1;
  beast->EvolStep = 1;
  beast->Rarity = rarlity;
  return Rec<Beast>(std::shared_ptr<Beast>(beast));
}

}  // namespace Check
}  // namespace olvane
