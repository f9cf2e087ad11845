#pragma once

#include <functional>
#include <optional>

#include "base/date_time.h"
#include "base/player_text.h"
#include "model/livebattle/guild_member_list_item.h"
#include "net/data.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class GuildBattleApHealPopup;
class GuildBattleHeartPopup;
class GuildBattleJoinNotificationPopup;
class GuildBattlePage;
class MemberHeartsPopup;
class MemberListPopup;
class MemberRankPopup;
class GuildBattlePopupHub;
class GuildBattleSkillSelectPopup;
class PopupCtrl;
struct Card;
struct UserBeastHeart;
struct UserBeastSubbreak;
struct GuildBattleSchedule;
struct GuildBattleSpecialRuleSchedule;

// The popups that a battle's hub keeps made from its templates are given the hub itself: they move its gauges into
// their own head, and host their routines on it.
template <>
struct ScreenOf<GuildBattleApHealPopup> {
  struct Args {
    Ref<GuildBattlePopupHub> hub;
  };
};
template <>
struct ScreenOf<GuildBattleSkillSelectPopup> {
  struct Args {
    Ref<PopupCtrl> hub;
  };
};

template <>
struct ScreenOf<GuildBattleHeartPopup> {
  static constexpr char HEART_POPUP_MULTI[] = "Prefab/GuildBattle/UI/HeartPopup_Multi";
  static constexpr char HEART_POPUP_SINGLE[] = "Prefab/GuildBattle/UI/HeartPopup_Single";
  static constexpr char HEART_POPUP_SUB_SELECT[] = "Prefab/GuildBattle/UI/Popup/HeartPopup_SubSlect";
  struct Args {
    // The deck's dragon breaks, or its sub breaks, to be readied by id; none for the popup of the break that acts.
    RecList<UserBeastHeart> hearts;
    RecList<UserBeastSubbreak> subbreaks;
    std::function<void(std::int64_t id)> invoke;
  };
};

template <>
struct ScreenOf<GuildBattleJoinNotificationPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattle/UI/GuildBattleJoinNotificationPopup";
  struct Args {
    // Told whether the notice went out.
    std::function<void(bool notified)> onNotified;
  };
};
template <>
struct ScreenOf<GuildBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattlePage";
  static constexpr char SCENE[] = "GuildBattle";
  struct Args {
    // Where a battle that cannot be read leads: to the title, rather than staying on the page before.
    bool goToTitleOnError = false;
  };
};
template <>
struct ScreenOf<MemberHeartsPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattle/UI/MemberHeartsPopup";
  struct Args {
    PlayerText name;
    // The member whose breaks they are.
    std::int64_t userId = 0;
    Rec<Card> leader;
    bool joined = false;
    bool front = true;
    // Opened from the member ranks, which show no joining.
    bool fromRanks = false;
    // The rule of the battle's day, if one holds.
    Rec<GuildBattleSpecialRuleSchedule> rule;
    // The member's dragon breaks, or else their sub breaks, and whether one was used.
    std::optional<RecList<GuildMemberListItem::HeartInfo>> hearts;
    std::optional<RecList<GuildMemberListItem::SubbreakInfo>> subbreaks;
    bool used = false;
  };
};
SCREEN_PATH(MemberListPopup, "Prefab/GuildBattle/UI/MemberListPopup");
template <>
struct ScreenOf<MemberRankPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattlePrepare/MemberRankPopup";
  struct Args {
    // The server's ranks of the members for that battle.
    Data answer;
    Rec<GuildBattleSchedule> schedule;
    // The battle's day, and how many days from today.
    DateTime dateTime;
    int days = 0;
  };
};

}  // namespace olvane
