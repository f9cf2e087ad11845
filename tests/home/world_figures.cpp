#include "tests/support/world_figures.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/date_time_util.h"
#include "home/anniversary/base_anniversary_popup.h"
#include "home/anniversary/login_bonus_anniversary_item_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/login/login_bonus_sheet.h"
#include "home/popups/news_popup.h"
#include "home/presents/accepted_present_ctrl.h"
#include "home/presents/present_item_ctrl.h"
#include "home/presents/present_page.h"
#include "home/slimes/info_item_slime_ctrl.h"
#include "model/preferences/prefs_x.h"
#include "model/preferences/save_store.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_home.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/social/letter.h"
#include "model/user/user.h"
#include "server/guild_world.h"
#include "server/home_slimes.h"
#include "server/raid.h"
#include "server/rewards.h"
#include "tests/support/price_watch.h"

namespace olvane {
namespace {

constexpr server::Time KEPT_UNRECEIVED = 30 * 86400;
// The header reads the player's record once a second.
constexpr double HEADER_LAG = 1.1;
// The home's counters run to a new value in half a second.
constexpr double HOME_COUNTER_LAG = 0.8;

// The presents that wait in the box.
std::int64_t Waiting(const Seen& seen) {
  return std::ssize(seen.world["presents"].Where({{"user_id", seen.me}}).Filter([&](const server::Row& present) {
    return present["deleted_at"].IsNull() && present["created_at"] > seen.world.Now() - KEPT_UNRECEIVED;
  }));
}

std::optional<std::int64_t> AmountOfPresent(server::World& world, std::int64_t id) {
  const server::Row* present = world["presents"].Find(id);
  if (!present) return std::nullopt;
  return (*present)["amount"].IsNull() ? 1 : CountAsHeld((*present)["amount"].Int());
}

std::optional<std::int64_t> Held(const Seen& seen, server::Id item) { return seen.Holding(item); }

// The amount of a login sheet's day, as the sheet's table in the world gives it: none for a day without one (an
// orb's, or an item's of no amount) unless `orOne`, as a festive sheet's rewards read one where the day names none.
std::optional<std::int64_t> AmountOfTheDay(const Seen& seen, std::optional<std::int64_t> day, bool orOne) {
  const server::Row* row = day ? seen.world["login_reward_items"].Find(*day) : nullptr;
  if (!row) return std::nullopt;
  if (!(*row)["amount"].IsNull()) return CountAsHeld((*row)["amount"].Int());
  return orOne ? std::optional<std::int64_t>(1) : std::nullopt;
}

std::optional<std::int64_t> AmountOfFestiveReward(const Seen& seen) {
  const Ref<BaseAnniversaryPopup> popup = seen.Row<BaseAnniversaryPopup>();
  return popup ? AmountOfTheDay(seen, popup->RewardShownBy(seen.label), true) : std::nullopt;
}

// The presents that wait, of units or of the rest, as the present page's tabs list them.
std::int64_t WaitingOfKind(const Seen& seen, bool isUnit) {
  return std::ssize(seen.world["presents"].Where({{"user_id", seen.me}}).Filter([&](const server::Row& present) {
    return present["deleted_at"].IsNull() && present["created_at"] > seen.world.Now() - KEPT_UNRECEIVED &&
           present["item_id"].IsNull() == isUnit;
  }));
}

// The present page's badges show on its tabs of what waits, not on the history's.
std::optional<std::int64_t> OnThePresentTabs(const Seen& seen, std::int64_t count) {
  const Ref<PresentPage> page = seen.Row<PresentPage>();
  return page && !page->IsHistory() ? std::optional(count) : std::nullopt;
}

// The missions of a term (0 daily, 1 weekly) that are cleared and whose rewards wait, of those that still run, as the
// mission list shows them.
std::int64_t WaitingRewardsOfTerm(const Seen& seen, int term) {
  return std::ssize(seen.world["user_general_missions"]
                        .Where({{"user_id", seen.me}, {"term_kind", term}})
                        .Filter([&](const server::Row& mission) {
                          return mission["expired_at"] > seen.world.Now() && !mission["cleared_at"].IsNull() &&
                                 mission["received_at"].IsNull();
                        }));
}

// The season missions that are cleared and not yet paid, of those that still run.
std::int64_t WaitingRewardsOfTheSeason(const Seen& seen) {
  return std::ssize(
      seen.world["user_season_missions"].Where({{"user_id", seen.me}}).Filter([&](const server::Row& row) {
        return row["expired_at"] > seen.world.Now() && !row["cleared_at"].IsNull() && row["deleted_at"].IsNull();
      }));
}

// The footer's count of mission rewards to receive: the day's, the week's and the season's, and the bingo missions'
// rewards that wait. While the tutorial runs the footer shows no badge.
std::optional<std::int64_t> MissionRewardsWaiting(const Seen& seen) {
  if (seen.Me()["tutorial_finished_at"].IsNull()) return std::nullopt;
  constexpr std::int64_t FIRST_BINGO_MISSION = 200'000, LAST_BINGO_MISSION = 299'999;
  const std::int64_t bingo =
      std::ssize(seen.world["user_mission_rewards"].Where({{"user_id", seen.me}}).Filter([](const server::Row& row) {
        return row["deleted_at"].IsNull() && row["mission_id"] >= FIRST_BINGO_MISSION &&
               row["mission_id"] <= LAST_BINGO_MISSION;
      }));
  return WaitingRewardsOfTerm(seen, 0) + WaitingRewardsOfTerm(seen, 1) + WaitingRewardsOfTheSeason(seen) + bingo;
}

// A tab of the mission list, by its place in the tab bar: the day's, the week's, the season's.
std::optional<std::int64_t> WaitingOnTheTab(const Seen& seen) {
  const Ref<SceneObject> badge = seen.label.Parent();
  const Ref<SceneObject> tab = badge ? badge->Parent() : nullptr;
  if (!tab) return std::nullopt;
  switch (tab->SiblingIndex()) {
    case 0: return WaitingRewardsOfTerm(seen, 0);
    case 1: return WaitingRewardsOfTerm(seen, 1);
    case 2: return WaitingRewardsOfTheSeason(seen);
    default: return std::nullopt;
  }
}

// A time that the device keeps, in ticks of its own zone, as the Unix time that the world writes; none where it keeps
// none.
std::optional<std::int64_t> DeviceTime(std::int64_t ticks) {
  if (ticks <= 0) return std::nullopt;
  return DateTimeUtil::UnixTime(DateTime(ticks));
}

// A letter is unread while the device's read mark of it, if any, is older than the letter.
bool IsUnreadOnTheDevice(const char* kind, const server::Row& letter) {
  const std::string key = std::string(kind) + std::to_string(letter.Id());
  const std::optional<std::int64_t> readAt = DeviceTime(SaveStore::LoadOrDefault<std::int64_t>(key, 0, 0));
  return !readAt || *readAt < letter["lettered_at"].Int();
}

// The notices that the home's news button counts: the player's letters that stand unread, those that stand for what
// waits (presents, cost points to allot, guilds' invitations) while it waits and the others until the device has read
// them; the guild's letters of others, but for its talk, and its join requests only to a master while they wait; the
// server's news while its newest is later than the device last opened it; and the result of a raid boss that the
// player summoned and someone else felled, until the player has seen it. No button shows while the tutorial runs.
std::optional<std::int64_t> UnreadNotices(const Seen& seen) {
  const server::Row& me = seen.Me();
  if (me["tutorial_finished_at"].IsNull()) return std::nullopt;
  enum { PRESENT = 1, COST_POINTS, HELLO, NEWS, INVITATION };
  enum { TALK = 1, JOIN_REQUEST };
  std::int64_t count = 0;
  bool hasNews = false;
  for (const server::Row& letter : seen.world["user_letters"].Where({{"user_id", seen.me}})) {
    switch (letter["kind"].Int()) {
      case PRESENT: count += Waiting(seen) > 0 ? 1 : 0; break;
      case COST_POINTS: count += me["up_cost"].Int() > 0 ? 1 : 0; break;
      case INVITATION:
        count += seen.world["guild_user_scouts"].Count({{"scouted_user_id", seen.me}}) > 0 ? 1 : 0;
        break;
      case HELLO: break;
      case NEWS: hasNews = true; break;
      default: count += IsUnreadOnTheDevice("UserLetter", letter) ? 1 : 0;
    }
  }
  // Of the news, the game learns from the home's first answer, and keeps that it has.
  if (hasNews && PrefsX::GetLong(Letter::KEY_NEWS_LETTER_LASETEST_UPDATE_AT, -1) > 0) {
    std::optional<std::int64_t> newest;
    for (const server::Row& news : seen.world["informations"].All()) {
      newest = std::max(newest.value_or(news["publish_from"].Int()), news["publish_from"].Int());
    }
    const std::optional<std::int64_t> readAt = DeviceTime(PrefsX::GetLong(Letter::KEY_NEWS_LETTER_LAST_READ_AT, -1));
    if (newest && (!readAt || *readAt < *newest)) ++count;
  }
  if (const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}})) {
    for (const server::Row& letter : seen.world["guild_letters"].Where({{"guild_id", (*member)["guild_id"]}})) {
      if (letter["kind"].Int() == TALK || letter["deliver_user_id"] == seen.me) continue;
      if (letter["kind"].Int() != JOIN_REQUEST) {
        count += IsUnreadOnTheDevice("GuildLetter", letter) ? 1 : 0;
      } else if (server::HasMasterRole(seen.world, *member)) {
        count += seen.world["guild_user_requests"].Count({{"guild_id", (*member)["guild_id"]}}) > 0 ? 1 : 0;
      }
    }
  }
  if (server::RunningRaidEvent(seen.world)) {
    const std::int64_t seenUpTo = Setting::RaidEvent::ShowResultUserRaidBossBattleId();
    const bool unseen = !seen.world["user_raid_boss_battles"]
                             .Where({{"user_id", seen.me}, {"defeated", true}})
                             .Filter([&](const server::Row& battle) {
                               return battle["last_combo_user_id"] != seen.me && battle.Id() > seenUpTo;
                             })
                             .empty();
    count += unseen ? 1 : 0;
  }
  return count;
}

// A holding that the home counts with the field's gains still to be sent, less the rewards that it keeps back until
// they are handed out.
std::optional<std::int64_t> ShownAtHome(const Seen& seen, server::Id item, Item::Types type) {
  const Ref<HomeQuestPage> home = seen.Row<HomeQuestPage>();
  if (!home) return std::nullopt;
  const int saved = type == Item::Types::Penny ? Setting::Home::SavedPenny() : Setting::Home::SavedGachaP();
  return seen.Holding(item) + saved - home->KeptBack(type);
}

// The free uses of slime powder left today.
std::optional<std::int64_t> FreePowderLeft(const Seen& seen) {
  return std::optional(server::FreePowderUsesLeft(seen.world, seen.Me()));
}

// The powder popup's words on free uses, "1日3回消費なしで使用できます。(あと2回)", whose second and third figures are
// the uses a day and those left; its other words say nothing of them.
bool SaysFreeUses(const Seen& seen) {
  const Ref<Label> label = seen.label.Get<Label>();
  return label && label->PlainText().find("消費なしで使用できます。(あと") != std::string::npos;
}

// The share of the player's level that the world's EXP and the field's EXP still to be sent have reached, in
// hundredths, as a bar reads it.
std::optional<float> LevelShare(const Seen& seen) {
  const server::Row& me = seen.Me();
  const std::int64_t prev = me["prev_level_exp"].Int(), next = me["next_level_exp"].Int();
  if (next <= prev) return std::nullopt;
  // In single precision, as the game works it out, so that a share at a hundredth's edge falls alike.
  return std::clamp(
      static_cast<float>(me["exp"].Int() + Setting::Home::SavedExp() - prev) / static_cast<float>(next - prev), 0.0f,
      1.0f);
}

// A tutorial's field reaches its level before the world has heard of it: the header shows it at once.
bool IsLevelReachedAhead(const Seen& seen) {
  const server::Row& me = seen.Me();
  return me["tutorial_finished_at"].IsNull() &&
         me["exp"].Int() + Setting::Home::SavedExp() >= me["next_level_exp"].Int();
}

std::optional<std::int64_t> BarOfTheLevel(const Seen& seen) {
  const std::optional<float> share = LevelShare(seen);
  return share ? std::optional(std::lround(*share * 100.0f)) : std::nullopt;
}

// The header's bar: a level reached ahead has just begun, and the world holds nothing of its span.
std::optional<std::int64_t> HeaderBarOfTheLevel(const Seen& seen) {
  return IsLevelReachedAhead(seen) ? std::optional<std::int64_t>(0) : BarOfTheLevel(seen);
}

// The field's words, "EXP 45%", floored, as every writing of them is, the answer of a level-up's too. "EXP MAX" holds
// no figure: it is true where the level is full, and disagrees with any share short of it.
std::optional<std::int64_t> WordsOfTheLevel(const Seen& seen) {
  const std::optional<float> share = LevelShare(seen);
  if (!share) return std::nullopt;
  const auto floored = static_cast<std::int64_t>(std::floor(*share * 100));
  const Ref<Label> label = seen.label.Get<Label>();
  const std::string text = label ? label->PlainText() : "";
  if (text == "EXP MAX") return floored >= 100 ? std::nullopt : std::optional(floored);
  return floored;
}

// While a level-up is presented, the field's bar and words stand at the old level's end; they run to the new level's
// share once it is over.
bool IsHeldByALevelUp() {
  const Ref<HomeQuestCtrl> field = World::FindComponent<HomeQuestCtrl>();
  return field && field->IsLevelupAnimating();
}

std::optional<std::int64_t> LevelShown(const Seen& seen) {
  return seen.Me()["level"].Int() + (IsLevelReachedAhead(seen) ? 1 : 0);
}

WORLD_FIGURES {
  return {
      // The free uses of powder left today: the home's badges, a rookie's and another player's, and the popup's words.
      // The stand-in gives a rookie the rookie's uses by the flag alone, where the game counts them only within the
      // rookie period and shows another player's badge outside it: a rookie's count is the rookie badge's.
      {.label = "NumLabel",
       .within = "freePowderBadge",
       .reads = [](const Seen& seen) { return seen.Me()["is_rookie"].Bool() ? std::nullopt : FreePowderLeft(seen); },
       .hidesAtZero = "freePowderBadge"},
      {"rookieFreeCountLabel", "HomeQuestPage", FreePowderLeft},
      {"descriptionLabel", "UseSlimePowderPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         if (!SaysFreeUses(seen)) return std::nullopt;
         return server::FreePowderUsesPerDay(seen.world, seen.Me());
       },
       1},
      {"descriptionLabel", "UseSlimePowderPopup",
       [](const Seen& seen) { return SaysFreeUses(seen) ? FreePowderLeft(seen) : std::nullopt; }, 2},
      {"itemCountLabel", "UseSlimePowderPopup", [](const Seen& seen) { return Held(seen, server::item::kPotion); }},
      // The badges of the presents that wait: the menu's, which shows "+99" past 99, and the header's menu button's.
      {.label = "numLabel",
       .within = "presentBadge",
       .reads = [](const Seen& seen) { return std::optional(std::min<std::int64_t>(Waiting(seen), 99)); },
       .hidesAtZero = "badgeRoot"},
      {.label = "NumLabel",
       .within = "menuBadge",
       .reads = [](const Seen& seen) { return std::optional(Waiting(seen)); },
       .lagsBy = HEADER_LAG,
       .hidesAtZero = "menuBadge"},
      // The present page's badges on its tabs: all that waits, the units, and the rest.
      {.label = "NumLabel",
       .within = "normalPresentBadgeView/all",
       .reads = [](const Seen& seen) { return OnThePresentTabs(seen, Waiting(seen)); },
       .hidesAtZero = "normalPresentBadgeView"},
      {.label = "NumLabel",
       .within = "normalPresentBadgeView/sphere",
       .reads = [](const Seen& seen) { return OnThePresentTabs(seen, WaitingOfKind(seen, true)); },
       .hidesAtZero = "normalPresentBadgeView"},
      {.label = "NumLabel",
       .within = "normalPresentBadgeView/etc",
       .reads = [](const Seen& seen) { return OnThePresentTabs(seen, WaitingOfKind(seen, false)); },
       .hidesAtZero = "normalPresentBadgeView"},
      // The footer's count of mission rewards to receive, which it reads once a second, and each tab's of the mission
      // list.
      {.label = "NumLabel",
       .within = "missionCountBadge",
       .reads = &MissionRewardsWaiting,
       .lagsBy = HEADER_LAG,
       .hidesAtZero = "missionCountBadge"},
      {.label = "NumLabel", .within = "/badges/NumLabel", .reads = &WaitingOnTheTab, .hidesAtZero = "badges"},
      // The home's count of unread notices, which it reads once a second; its button goes with it at 0.
      {.label = "NumLabel",
       .within = "newsBadge",
       .reads = &UnreadNotices,
       .lagsBy = HEADER_LAG,
       .hidesAtZero = "newsButton"},
      {"medalLabel", "HomeMenuPopup", [](const Seen& seen) { return Held(seen, server::item::kMedal); }},
      // A present of the box, and one just received, gives what the server keeps of it.
      {"PresentNum", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<PresentItemCtrl> row = seen.Row<PresentItemCtrl>();
         return row && row->Shown() ? AmountOfPresent(seen.world, row->Shown()->Id) : std::nullopt;
       }},
      {"amountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<AcceptedPresentCtrl> row = seen.Row<AcceptedPresentCtrl>();
         return row && row->Received() ? AmountOfPresent(seen.world, row->Received()->Id) : std::nullopt;
       }},
      // The slime power-up's holdings of fangs and gil.
      {"haveFangLabel", "SlimeLevelupPopup", [](const Seen& seen) { return Held(seen, server::item::kHomePoint); }},
      {"havePennyLabel", "SlimeLevelupPopup", [](const Seen& seen) { return Held(seen, server::item::kPenny); }},
      // The home's holdings: gems and powder as the server keeps them, and gold and gacha points with the field's
      // gains that are still to be sent, which count up in half a second.
      {"jewelLabel", "HomeQuestPage", [](const Seen& seen) { return Held(seen, server::item::kJewel); }},
      {"powderCountLabel", "HomeQuestPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<HomeQuestPage> home = seen.Row<HomeQuestPage>();
         if (!home) return std::nullopt;
         return seen.Holding(server::item::kPotion) - home->KeptBack(Item::Types::Potion);
       }},
      {"pennyLabel", "HomeQuestPage",
       [](const Seen& seen) { return ShownAtHome(seen, server::item::kPenny, Item::Types::Penny); }, 0,
       HOME_COUNTER_LAG},
      {"gachaPLabel", "HomeQuestPage",
       [](const Seen& seen) { return ShownAtHome(seen, server::item::kGachap, Item::Types::Gachap); }, 0,
       HOME_COUNTER_LAG},
      // The day of the login sheet that the player has reached.
      {"receivedCountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<LoginBonusSheet> sheet = seen.Row<LoginBonusSheet>();
         const server::Row* progress =
             sheet && sheet->Shown() ? seen.world["user_login_rewards"].Find(sheet->Shown()->Id) : nullptr;
         return progress ? std::optional((*progress)["counter"].Int()) : std::nullopt;
       }},
      // The rewards of a login sheet, of today, the next day and the next milestone: an item's name and its amount.
      {"itemLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<LoginBonusRewardView> view = seen.Row<LoginBonusRewardView>();
         const server::Row* day =
             view && view->Shown() ? seen.world["login_reward_items"].Find(view->Shown()->Id) : nullptr;
         if (!day || (*day)["item_id"].IsNull()) return std::nullopt;
         return AmountOfTheDay(seen, view->Shown()->Id, false);
       },
       -1},
      // A festive sheet's rewards of today, tomorrow and the milestone, under their names, and each day of its board,
      // whose amount shows from two.
      {"todayLabel", "", [](const Seen& seen) { return AmountOfFestiveReward(seen); }, -1},
      {"nextLabel", "", [](const Seen& seen) { return AmountOfFestiveReward(seen); }, -1},
      {"lastLabel", "", [](const Seen& seen) { return AmountOfFestiveReward(seen); }, -1},
      {"itemNumLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<LoginBonusAnniversaryItemCtrl> slot = seen.Row<LoginBonusAnniversaryItemCtrl>();
         const std::optional<std::int64_t> amount = slot ? AmountOfTheDay(seen, slot->ShownId(), true) : std::nullopt;
         return amount && *amount >= 2 ? amount : std::nullopt;
       }},
      // The header's level and AP. While the tutorial runs nothing is sent, and the level that the field's EXP has
      // reached shows at once; of the levels after it, the record says nothing.
      {"levelLabel", "CommonHeader", &LevelShown, 0, HEADER_LAG},
      // The header's EXP bar, and the field's: its bar, and its words, "EXP 45%", or "EXP MAX" once the level is full.
      {"levelProgressBar", "CommonHeader", &HeaderBarOfTheLevel, 0, HEADER_LAG, "", nullptr, Shows::Fill},
      {"expBar", "HomeQuestPage", &BarOfTheLevel, 0, HOME_COUNTER_LAG, "", &IsHeldByALevelUp, Shows::Fill},
      {"expLabel", "HomeQuestPage", &WordsOfTheLevel, 0, HOME_COUNTER_LAG, "", &IsHeldByALevelUp},
      // Its AP runs to a new value in half a second.
      {"apLabel", "CommonHeader", [](const Seen& seen) { return std::optional(seen.Me()["ap"].Int()); }, 0,
       HEADER_LAG + 0.5},
  };
}

// A present's row, whose receipt names the present; a slime's, whose power-up names the slime; the news of a felled
// boss, whose result names the battle of the boss that the player summoned.
// A slime's level-up, at the fangs and the gil that its card asks.
PRICED_CONTROLS {
  return {{"powerupButton", "", "fangCost", 0, "home/powerup_slime", &HeldItem<server::item::kHomePoint>},
          {"powerupButton", "", "pennyCost", 0, "home/powerup_slime", &HeldItem<server::item::kPenny>}};
}

RECORD_ROWS {
  return {{[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<NewsListItemCtrl> row = touched.GetInParent<NewsListItemCtrl>();
             const Ref<Label> label = row ? row->Object()->GetInChildren<Label>() : nullptr;
             if (!label || label->PlainText() != NewsPopup::FELLED_BOSS) return std::nullopt;
             const Rec<UserRaidBossBattle> battle = User::Me()->UserRaidBossBattle();
             return battle ? std::optional(battle->Id) : std::nullopt;
           },
           "raid_battle_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<PresentItemCtrl> row = touched.GetInParent<PresentItemCtrl>();
             return row && row->Shown() ? std::optional(row->Shown()->Id) : std::nullopt;
           },
           "present_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<InfoItemSlimeCtrl> row = touched.GetInParent<InfoItemSlimeCtrl>();
             return row && row->Slime() ? std::optional(row->Slime()->Id) : std::nullopt;
           },
           "slime_id"}};
}

}  // namespace
}  // namespace olvane
