#include "tests/support/world_figures.h"

#include <algorithm>

#include "model/account/user_summary.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_social.h"
#include "model/social/user_message.h"
#include "server/players.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "social/decoration/select_decoration_page.h"
#include "social/fav/fav_list_page.h"
#include "social/fav_action_popup.h"
#include "social/lists/base_user_list.h"
#include "social/messages/message_list_item_ctrl.h"
#include "social/profile/profile_page.h"
#include "social/profile/user_battle_record_popup.h"
#include "social/talk/home_talk_popup.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// A figure of the player whom the profile shows, as the world holds him.
template <const char* COLUMN>
std::optional<std::int64_t> OfTheProfile(const Seen& seen) {
  const Ref<ProfilePage> profile = seen.Row<ProfilePage>();
  const server::Row* shown =
      profile && profile->ShowUser() ? seen.world["users"].Find(profile->ShowUser()->Id) : nullptr;
  return shown ? std::optional((*shown)[COLUMN].Int()) : std::nullopt;
}

// The power of the player whom the profile shows with a rookie's bonus: doubled up to the bonus's limit, for a rookie
// whose own power has not passed it.
std::optional<std::int64_t> BonusPowerOfTheProfile(const Seen& seen) {
  const Ref<ProfilePage> profile = seen.Row<ProfilePage>();
  const server::Row* shown =
      profile && profile->ShowUser() ? seen.world["users"].Find(profile->ShowUser()->Id) : nullptr;
  if (!shown) return std::nullopt;
  const std::int64_t power = (*shown)["atk_dfn_sum"].Int();
  const std::int64_t limit = GlobalSetting::RookieAtkDfnUpLimitIn1stUpdate();
  if (!(*shown)["is_rookie"].Bool() || !GlobalSetting::IsRookieSupportStart() || power > limit) return power;
  return std::min(2 * power, limit);
}

// A figure of the battle record that the popup shows, as the world keeps it: noughts for one who never fought.
template <const char* COLUMN>
std::optional<std::int64_t> OfTheRecord(const Seen& seen) {
  const Ref<UserBattleRecordPopup> popup = seen.Row<UserBattleRecordPopup>();
  if (!popup || !popup->Summary() || !popup->Summary()->UserId) return std::nullopt;
  const server::Row* summary = seen.world["user_summaries"].FindBy({{"user_id", *popup->Summary()->UserId}});
  return summary ? (*summary)[COLUMN].Int() : 0;
}

// The membership of the player whom the profile shows, and his guild, as the world holds them.
const server::Row* ProfiledMember(const Seen& seen) {
  const Ref<ProfilePage> profile = seen.Row<ProfilePage>();
  return profile && profile->ShowUser() ? seen.world["guild_users"].FindBy({{"user_id", profile->ShowUser()->Id}})
                                        : nullptr;
}

// The share of his guild's latest battles that the profiled player fought: none for one of no guild.
std::optional<std::int64_t> ProfiledAttendRate(const Seen& seen) {
  const Ref<ProfilePage> profile = seen.Row<ProfilePage>();
  if (!profile || !profile->ShowUser()) return std::nullopt;
  return AttendRateOf(ProfiledMember(seen)).value_or(0);
}

// How many players the player follows, silently or openly.
std::int64_t FollowsOfMe(const Seen& seen, bool silent) {
  return static_cast<std::int64_t>(seen.world["user_favs"].Count({{"user_id", seen.me}, {"silent", silent}}));
}

// How many players the player follows openly, while the follow tab's list can know them: a page brought back from
// the history shows the list it asked for when it opened, so a follow or an unfollow made since on a profile or the
// ID search that it led to counts once the tab is asked for again.
std::optional<std::int64_t> OpenFollowsAsAsked(const Seen& seen) {
  if (!seen.server) return std::nullopt;
  const std::optional<std::int64_t> asked = seen.server->LastReceivedAt("friends/followings");
  if (!asked) return std::nullopt;
  for (const char* elsewhere : {"users/show", "users/find"}) {
    if (const auto at = seen.server->LastReceivedAt(elsewhere); at && *at >= *asked) return std::nullopt;
  }
  return FollowsOfMe(seen, false);
}

// On the favourites' tab of the open follows or of the silent ones, once its list shows: the most that the tab takes,
// or how many players the player follows on that tab. An unfollow or a switch made from a row reaches the list as the
// player closes the dialog that tells of it.
std::optional<std::int64_t> OfTheFollowTab(const Seen& seen, bool cap) {
  const Ref<FavListPage> page = seen.Row<FavListPage>();
  if (!page || page->CurrentTab() == FavListPage::TabType::FollowerList) return std::nullopt;
  const bool silent = page->CurrentTab() == FavListPage::TabType::SilentList;
  if (const Ref<SceneObject> shown = page->Object()->FindById(silent ? "silentView" : "followView");
      !shown || !shown->ActiveInHierarchy()) {
    return std::nullopt;
  }
  if (!cap) {
    if (KsDialogManager::IsDialogShowing()) return std::nullopt;
    return silent ? std::optional(FollowsOfMe(seen, true)) : OpenFollowsAsAsked(seen);
  }
  const server::Row* limits = seen.world["global_settings"].FindBy({});
  return limits ? std::optional((*limits)[silent ? "max_silent_follow" : "max_follow"].Int()) : std::nullopt;
}

// A profile's level and power, the rookie's too, and the battle record's counts and best blows.
constexpr char LEVEL[] = "level", POWER[] = "atk_dfn_sum";
constexpr char ATTENDED[] = "attend_count", STUNNED[] = "stun_count", HEALED[] = "heart_count",
               ASSAULT[] = "max_assault_damage", MAGIC[] = "max_magic_damage", CRITICALS[] = "max_critical_count",
               BACKUP[] = "max_backup_damage", YELL[] = "max_yell";

// The guild talk that the home talk popup counts on its talk button while its messages are up: of the talk that it
// last fetched, the unread lines of others. While the talk itself is up it is being read, and its button counts none.
std::optional<std::int64_t> UnreadTalkBehindTheMessages(const Seen& seen) {
  const Ref<HomeTalkPopup> popup = seen.Row<HomeTalkPopup>();
  const Ref<SceneObject> talk = popup ? popup->Object()->FindDeep("talkUI") : nullptr;
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (!talk || talk->ActiveSelf() || !member) return std::nullopt;
  return UnreadGuildTalk(seen, (*member)["guild_id"], {"my_guilds/guild_messages", "my_guilds/message"});
}

WORLD_FIGURES {
  return {
      {.label = "talkBadgeLabel",
       .within = "HomeTalkPopup",
       .reads = &UnreadTalkBehindTheMessages,
       .hidesAtZero = "talkBadge"},
      {"UserLevelLabel", "ProfilePage", OfTheProfile<LEVEL>},
      // Whether the player blocks the one whom the profile shows, as its block button says.
      {.label = "BlockButtonLabel",
       .within = "ProfilePage",
       .reads = [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<ProfilePage> profile = seen.Row<ProfilePage>();
         if (!profile || !profile->ShowUser() || profile->ShowUser()->Id == seen.me) return std::nullopt;
         return seen.world["user_blocks"].Count({{"user_id", seen.me}, {"target_user_id", profile->ShowUser()->Id}}) >
                0;
       },
       .shows = Shows::Words,
       .words = "ブロック|ブロック中"},
      // His guild's rating, and the share of his guild's latest battles that he fought.
      {"rtLabel", "ProfilePage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* member = ProfiledMember(seen);
         const server::Row* guild = member ? seen.world["guilds"].Find((*member)["guild_id"]) : nullptr;
         if (!guild || (*guild)["apply_dummy_rating"].Bool()) return std::nullopt;
         return (*guild)["rating"].Int();
       }},
      {"BattlesRateLabel", "ProfilePage", &ProfiledAttendRate},
      {"RookieBattlesRateLabel", "ProfilePage", &ProfiledAttendRate},
      {"UserStatusLabel", "ProfilePage", OfTheProfile<POWER>},
      {"RookieStatusLabel", "ProfilePage", OfTheProfile<POWER>},
      {"RookieBonusStatusLabel", "ProfilePage", &BonusPowerOfTheProfile},
      {"BattleCountLabel", "UserBattleRecordPopup", OfTheRecord<ATTENDED>},
      {"StunCountLabel", "UserBattleRecordPopup", OfTheRecord<STUNNED>},
      {"HeartCountLabel", "UserBattleRecordPopup", OfTheRecord<HEALED>},
      {"FrontMaxAssaultDamageLabel", "UserBattleRecordPopup", OfTheRecord<ASSAULT>},
      {"FrontMaxMagicDamageLabel", "UserBattleRecordPopup", OfTheRecord<MAGIC>},
      {"BackCriticalCountLabel", "UserBattleRecordPopup", OfTheRecord<CRITICALS>},
      {"BackMaxAssaultDamageLabel", "UserBattleRecordPopup", OfTheRecord<BACKUP>},
      {"BackMaxMagicDamageLabel", "UserBattleRecordPopup", OfTheRecord<YELL>},
      // The players whom the player follows, openly and silently, as the window that follows one more counts them:
      // the open ones stand second from the end of its question, after the name, which may hold figures of its own,
      // while they are not full (a full count asks in words only).
      {"mainLabel", "FavActionPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<FavActionPopup> popup = seen.Row<FavActionPopup>();
         if (!popup || !popup->CountsFollows()) return std::nullopt;
         return std::optional(FollowsOfMe(seen, false));
       },
       -2},
      {"silentCountLabel", "FavActionPopup", [](const Seen& seen) { return std::optional(FollowsOfMe(seen, true)); }},
      {"silentFrameCountLabel", "FavActionPopup",
       [](const Seen& seen) { return std::optional(FollowsOfMe(seen, true)); }},
      {"countLabel", "FavListPage", [](const Seen& seen) { return OfTheFollowTab(seen, false); }},
      {"countLabel", "FavListPage", [](const Seen& seen) { return OfTheFollowTab(seen, true); }, 1},
      // The followers, as the follower list asked for them: those who follow the player openly, less those whom he
      // follows where the list leaves them out. It counts them once the follower tab shows: while its list is on its
      // way, and after a refusal, the tab before it shows with its own count.
      {"countLabel", "FavListPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<FavListPage> page = seen.Row<FavListPage>();
         if (!page || page->CurrentTab() != FavListPage::TabType::FollowerList) return std::nullopt;
         if (const Ref<SceneObject> shown = page->Object()->FindById("followerView");
             !shown || !shown->ActiveInHierarchy()) {
           return std::nullopt;
         }
         std::int64_t count = 0;
         for (const server::Row& follow :
              seen.world["user_favs"].Where({{"fav_user_id", seen.me}, {"silent", false}})) {
           if (!page->IsIgnoreFollowed() || !server::Follows(seen.world, seen.me, follow["user_id"])) ++count;
         }
         return count;
       }},
      // The medals that the player holds, which the page of his own medals counts.
      {"countLabel", "SelectDecorationPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<SelectDecorationPage> page = seen.Row<SelectDecorationPage>();
         if (!page || page->Type() != ListItemDecorationCtrl::DECORATION_TYPE::UserTitle) return std::nullopt;
         return std::optional(static_cast<std::int64_t>(seen.world["user_titles"].Count({{"user_id", seen.me}})));
       }},
  };
}

std::optional<std::int64_t> PlayerOfTheRow(const SceneObject& touched) {
  const Ref<BaseUserListItemCtrl> row = touched.GetInParent<BaseUserListItemCtrl>();
  return row && row->Shown() ? std::optional(row->Shown()->Id) : std::nullopt;
}

// A row of a list of players (those followed, the followers, those blocked, a search's) names its player, whether it
// follows, greets or unblocks them or opens their profile; a message names itself, and its sender's profile and
// greeting the sender.
RECORD_ROWS {
  return {
      {PlayerOfTheRow, "user_id"},
      {PlayerOfTheRow, "target_user_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MessageListItemCtrl> row = touched.GetInParent<MessageListItemCtrl>();
         return row && row->Message() ? std::optional(row->Message()->Id) : std::nullopt;
       },
       "user_message_id"},
      // Its deletion names the box's owner, and the messages in a list, the row's among them.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MessageListItemCtrl> row = touched.GetInParent<MessageListItemCtrl>();
         return row && row->Message() ? std::optional(row->Message()->Id) : std::nullopt;
       },
       "message_ids"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MessageListItemCtrl> row = touched.GetInParent<MessageListItemCtrl>();
         if (!row || !row->Message() || touched.Path().find("deleteButton") != std::string::npos) return std::nullopt;
         return row->Message()->FromUserId;
       },
       "user_id"},
      // A medal of the player's own, or of his guild's, which its row puts on show.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemDecorationCtrl> row = touched.GetInParent<ListItemDecorationCtrl>();
         return row && row->ShownTitle() ? std::optional(row->ShownTitle()->Id) : std::nullopt;
       },
       "user_title_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemDecorationCtrl> row = touched.GetInParent<ListItemDecorationCtrl>();
         return row && row->ShownTrophy() ? std::optional(row->ShownTrophy()->Id) : std::nullopt;
       },
       "guild_trophy_id"},
  };
}

}  // namespace
}  // namespace olvane
