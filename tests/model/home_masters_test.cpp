/*
 * Checks the rules of the home screen's master data on small rows built in place, with no server
 * involved. Records come either from JSON through JsonData or from tables filled by LoadTable, and
 * the random picks are made predictable by leaving one possible outcome or by drawing many times.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "model/home/hint.h"
#include "model/home/home_banner.h"
#include "model/home/home_setting.h"
#include "model/home/slime.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

TEST(HomeMastersTest, ADelayExcludesItsBucketsUpperEndAndNoWeightsMeanLong) {
  const auto setting = JsonData(R"({"slime_appoint_short_min": 5, "slime_appoint_short_max": 8,
                                    "slime_appoint_long_min": 10, "slime_appoint_long_max": 10})")
                           .As<HomeSetting>();
  // With no weight set the long bucket is used, and its equal bounds of 10 still give 10.
  EXPECT_EQ(setting->MakeSlimeBornTime(), 10);

  const auto onlyShort = setting->With([](HomeSetting& changed) { changed.SlimeAppointShortWeight = 1; });
  std::set<float> delays;
  // The short bucket runs from 5 to 8 with 8 left out, and 200 draws make it very unlikely that 5,
  // 6 or 7 fails to turn up.
  for (int draw = 0; draw < 200; ++draw) delays.insert(onlyShort->MakeSlimeBornTime());
  EXPECT_THAT(delays, testing::ElementsAre(5, 6, 7));
}

TEST(HomeMastersTest, ASlimeWithoutRatesDropsNothing) {
  EXPECT_EQ(Slime::Make()->ChooseItemType(), HOME_ITEM_TYPE::NO_ITEM);
  EXPECT_EQ(JsonData(R"({"penny_rate": 5})").As<Slime>()->ChooseItemType(), HOME_ITEM_TYPE::PENNY);
}

TEST(HomeMastersTest, AHintNamesItsSpeakersPictures) {
  // One row for each of two pages leaves Sample no choice, and a page without a row gives an empty
  // result.
  LoadTable("hints", {{"id", "chara", "face", "page"}, {1, 3, 4, 1}, {2, 1, 3, 2}});
  EXPECT_EQ(Hint::Sample(Hint::PAGE::DeckCard)->MainTexture(), "Story/maou_sorry");
  EXPECT_EQ(Hint::Sample(Hint::PAGE::DeckBeast)->FukidashiTexture(), "Story/hukidashi_Arena");
  EXPECT_FALSE(Hint::Sample(Hint::PAGE::Status));
}

TEST(HomeMastersTest, OnlyMasterBannersHaveToBePublished) {
  KsConst::SetBaseUrlSource([] { return "http://game/"; });
  // Banner 1 ended yesterday, while banner 2 has no end and so stays published.
  LoadTable("banners", {{"id", "kind", "publish_to"}, {1, 10, Cell(Times::Now().AddDays(-1))}, {2, 50, nullptr}});
  EXPECT_FALSE(HomeBanner::SamplePublished(Banner::KIND::HomeRotation));

  // This banner shares the expired one's kind and its own end is long past, yet it is still shown
  // because it is the user's.
  HomeBanner::ReplaceUserBanners(
      JsonData(R"([{"kind": 10, "publish_to": 1, "image_url": "//a.png"}])").AsList<Banner>());
  EXPECT_EQ(HomeBanner::SamplePublished(Banner::KIND::HomeRotation)->ComplementedImageUrl(), "http://game/a.png");
  EXPECT_EQ(HomeBanner::SamplePublished(Banner::KIND::Menu)->Id, 2);
}

}  // namespace
}  // namespace olvane
