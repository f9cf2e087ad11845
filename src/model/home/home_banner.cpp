/*
 * Keeps a list of banners for the run, replaced as a whole, and draws one banner of a kind by
 * weight from that list joined with the published ones.
 */
#include "model/home/home_banner.h"

#include "base/per_run.h"
#include "framework/sampling.h"

namespace olvane {
namespace {

PerRun<RecList<Banner>> userBanners;

}  // namespace

RecList<Banner> HomeBanner::UserBanners() { return *userBanners; }
void HomeBanner::ReplaceUserBanners(RecList<Banner> banners) { *userBanners = std::move(banners); }

Rec<Banner> HomeBanner::SamplePublished(Banner::KIND kind) {
  const auto own = Seq::Where(*userBanners, [&](const auto& banner) { return banner->KindEnum() == kind; });
  return Extentions::WeightedSample(Seq::Concat(own, Banner::FindByKind(kind)));
}

}  // namespace olvane
