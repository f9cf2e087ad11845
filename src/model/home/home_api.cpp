/*
 * Sends the home screen's requests to the server, along with those for bingo missions and banner
 * tracking. Each method packs its arguments into a form, or uses none, and returns the Request
 * that Post or PostWithoutForm gives it. Callers handle the answers in their own callbacks, except
 * for Init, whose handler here stores banners and the news date. The RECORD lines list the columns
 * of the answer types.
 */
#include "model/home/home_api.h"

#include "base/sequences.h"
#include "model/campaigns/user_season_mission.h"
#include "model/capture/lottery_slime.h"
#include "model/core/table.h"
#include "model/guild/guild_message.h"
#include "model/guildbattle/user_guild_battle_stamp.h"
#include "model/home/home_banner.h"
#include "model/home/information_object.h"
#include "model/home/reward_slime.h"
#include "model/items/item_amount.h"
#include "model/items/present.h"
#include "model/login/user_login_reward.h"
#include "model/missions/user_general_mission.h"
#include "model/social/letter.h"
#include "model/social/user_message.h"

namespace olvane {

RECORD(HomeApi::InitAnswer, COLUMNS(UserLoginRewards, GuildBattleRewards, GuildBattleWinKind, UserGuildBattleStamp,
                                    NativeLandingPages, NativeBanners, MonthlyPackIds, LatestGuildMessage));
RECORD(HomeApi::GetItemsAnswer, COLUMNS(LevelupReward, RewardSlimeReward, LotterySlimeReward, LatestGuildMessage));
RECORD(HomeApi::BannerTrackerAnswer, COLUMNS(RedirectUrl));
RECORD(HomeApi::ValidSeasonMissionsAnswer, COLUMNS(ValidSeasonMissions));
RECORD(HomeApi::BingoBoardUpdate, COLUMNS(BingoMissionBoardId, Panel, Bingo, Complete));
RECORD(HomeApi::UpdateBingoMissionAnswer, COLUMNS(Boards, Banners));
RECORD(HomeApi::LatestMessagesAnswer,
       COLUMNS(UserMessagesFromGuildMember, UserMessagesFromFriend, UserMessagesFromOthers));
namespace {

// Shared by the calls that run without a loading indicator and need no other option.
const RequestOptions NO_INDICATOR{.loading = LoadingType::None};

void KeepBannersAndNews(const Data& answer) {
  // An answer without banners leaves the present ones in place, while an empty list replaces them.
  if (answer["banners"].HasValue()) HomeBanner::ReplaceUserBanners(answer["banners"].AsList<Banner>());
  // Only the latest publishing time matters. Without any news MaxBy yields null, and the stored
  // time stays untouched.
  const auto newest = Seq::MaxBy(answer["informations"].AsList<InformationObject>(), &InformationObject::PublishFrom);
  if (newest) Letter::StoreLastestUpdateNews(newest->PublishFrom);
}

// Without a term, those of the season missions.
Request AcceptMissionRewards(std::optional<UserGeneralMission::TERM_KIND> term, OnSuccess ok, OnError fail) {
  constexpr auto PATH = "home/accept_mission_rewards";
  // Season missions are told apart by the missing form: no term_kind is sent for them at all,
  // rather than a special value.
  if (!term) return PostWithoutForm(PATH, ok, fail, LoadingType::None);
  return Post(PATH, {{"term_kind", static_cast<int>(*term)}}, ok, fail, NO_INDICATOR);
}

}  // namespace

// Takes no callbacks, as the success handler's place is already filled by KeepBannersAndNews.
Request HomeApi::Init() { return PostWithoutForm("home/init", &KeepBannersAndNews); }

Request HomeApi::GetItems(const Gains& gains, OnSuccess ok, OnError fail, std::function<void(const Data&)> onTaken) {
  // All twelve entries are sent on every call, whatever their values. The keys are the names the
  // server reads and differ from the fields in places: raidRedP travels as red_orb, for instance.
  const Form form = {
      {"exp", gains.exp},
      {"gachap", gains.gachap},
      {"penny", gains.penny},
      {"slime_p", gains.slimeP},
      {"capture_p", gains.captureP},
      {"capture_token", gains.captureToken},
      {"reward_slime_token", gains.rewardSlimeToken},
      {"red_orb", gains.raidRedP},
      {"yellow_orb", gains.raidYellowP},
      {"green_orb", gains.raidGreenP},
      {"blue_orb", gains.raidBlueP},
      {"lottery_slime_token", gains.lotterySlimeToken},
  };
  // Alerts are let through only when both slime tokens are there; if either is missing,
  // ignoreAlert is set.
  const bool hasBothTokens = gains.rewardSlimeToken && gains.lotterySlimeToken;
  // `onTaken` travels in the options, apart from `ok` and `fail`, and is moved because it is not
  // used again here.
  return Post("home/get_items", form, ok, fail,
              {.loading = LoadingType::None, .ignoreAlert = !hasBothTokens, .onTaken = std::move(onTaken)});
}

Request HomeApi::UsePowder(std::int64_t itemId, int amount, OnSuccess ok) {
  return Post("home/use_powder", {{"item_id", itemId}, {"amount", amount}}, ok);
}

Request HomeApi::UseFreePowder(OnSuccess ok) { return Post("home/use_free_powder", {}, ok); }

Request HomeApi::RecoverAp(int ap, OnSuccess ok, OnError fail) {
  // Runs without the loading indicator, unlike the powder calls above, which keep the default
  // options.
  return Post("home/recover_ap", {{"ap", ap}}, ok, fail, NO_INDICATOR);
}

Request HomeApi::PowerupSlime(std::int64_t slimeId, OnSuccess ok, OnError fail) {
  return Post("home/powerup_slime", {{"slime_id", slimeId}}, ok, fail);
}

Request HomeApi::PurchaseBoss(std::int64_t bossId, OnSuccess ok, OnError fail) {
  return Post("home/purchase_boss", {{"boss_id", bossId}}, ok, fail);
}

// The server's path says seek where the method says search, so look for both words when tracing
// this call.
Request HomeApi::SearchBoss(OnSuccess ok, OnError fail) { return PostWithoutForm("home/seek_boss", ok, fail); }
Request HomeApi::ChaseBoss(OnSuccess ok, OnError fail) { return PostWithoutForm("home/chase_boss", ok, fail); }
Request HomeApi::CancelChase(OnSuccess ok, OnError fail) { return PostWithoutForm("home/cancel_chase", ok, fail); }

Request HomeApi::CompletedMissions(OnSuccess ok, OnError fail) {
  return PostWithoutForm("home/completed_missions", ok, fail);
}

Request HomeApi::ValidSeasonMissions(OnSuccess ok, OnError fail) {
  // The loading type is passed directly here because PostWithoutForm takes it in place of the
  // options that Post takes.
  return PostWithoutForm("home/valid_season_missions", ok, fail, LoadingType::None);
}

Request HomeApi::AcceptAllMissionReward(OnSuccess ok, OnError fail) {
  // Has a path of its own and keeps the default loading display, whereas the daily, weekly and
  // season calls below share one path and show none.
  return PostWithoutForm("home/accept_all_mission_rewards", ok, fail);
}

Request HomeApi::AcceptDailyMissionReward(OnSuccess ok, OnError fail) {
  return AcceptMissionRewards(UserGeneralMission::TERM_KIND::Daily, ok, fail);
}

Request HomeApi::AcceptWeeklyMissionReward(OnSuccess ok, OnError fail) {
  return AcceptMissionRewards(UserGeneralMission::TERM_KIND::Weekly, ok, fail);
}

Request HomeApi::AcceptSeasonMissionReward(OnSuccess ok, OnError fail) {
  // The empty term is what selects the season missions in AcceptMissionRewards.
  return AcceptMissionRewards(std::nullopt, ok, fail);
}

Request HomeApi::UpdateBingoMission(OnSuccess ok, OnError fail) {
  return PostWithoutForm("bingo_missions/update", ok, fail);
}

Request HomeApi::ClearQuizMission(std::int64_t missionId, OnSuccess ok, OnError fail) {
  return Post("bingo_missions/done", {{"mission_id", missionId}}, ok, fail);
}

Request HomeApi::BannerTracker(const std::vector<std::string>& keyValueArray, OnSuccess ok, OnError fail) {
  Form form;
  // The list alternates keys and values, so each step takes two: {"a", "1", "b", "2"} becomes a=1
  // and b=2. Testing key + 1 keeps the second read in range, skips a last key that has no value,
  // and also holds for an empty list, where size() - 1 would wrap around.
  for (std::size_t key = 0; key + 1 < keyValueArray.size(); key += 2) {
    form.push_back({keyValueArray[key], keyValueArray[key + 1]});
  }
  return Post("campaign/banner_tracker", form, ok, fail);
}

Request HomeApi::AllLatestMessages(int count, OnSuccess ok) {
  // There is no failure callback to pass, so only a success reaches the caller's code through this
  // method.
  return Post("home/get_latest_messages", {{"count", count}}, ok);
}

}  // namespace olvane
