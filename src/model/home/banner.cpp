/*
 * Selects the banners of one kind that are published for the current player, by weighted chance or
 * as the first in table order, and completes their picture addresses.
 */
#include "model/home/banner.h"

#include <algorithm>

#include "framework/sampling.h"
#include "framework/web_page_urls.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Banner, "banners", COLUMNS(PageName, PosX, PosY, FontSize, Id, Kind, ImageUrl, LinkUrl, Weight),
      MOMENTS(PublishFrom, PublishTo), COLUMNS(Comment), MOMENTS(UserCreatedFrom, UserCreatedTo),
      COLUMNS(EndAt, BeforeEnd));

RecList<Banner> Banner::FindByKind(KIND kind) {
  return Where(
      [&](const Banner& banner) { return banner.KindEnum() == kind && PublishTerm::InPublishToCurentUser(banner); });
}

Rec<Banner> Banner::SamplePublished(KIND kind) { return Extentions::WeightedSample(FindByKind(kind)); }
Rec<Banner> Banner::DragonBattle() { return Seq::FirstOrNull(FindByKind(KIND::DragonBattleTop)); }
Rec<Banner> Banner::DragonBattleNew() { return Seq::FirstOrNull(FindByKind(KIND::DragonBattleNewTop)); }
Rec<Banner> Banner::DragonBattleCampaignNew() { return Seq::FirstOrNull(FindByKind(KIND::DragonBattleCpDetail)); }

std::string Banner::ComplementedImageUrl() const {
  // Leading slashes go before the base address is put in front. For an empty or all-slash value
  // the search finds no position, and the cap at size() makes substr return an empty string
  // instead of throwing.
  const std::string url = ImageUrl.substr(std::min(ImageUrl.find_first_not_of('/'), ImageUrl.size()));
  return url.starts_with("http") ? url : KsConst::BaseUrl() + url;
}

}  // namespace olvane
