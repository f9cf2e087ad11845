#pragma once

#include <string_view>

#include "base/enum.h"

// The tokens and keys of the operator's accounts with the two analytics services are settings: the constants that
// stand for them are LocalSetting keys.
namespace olvane::KsConst {

namespace Attribution {

inline constexpr auto APP_TOKEN = "AttributionAppToken";

// An event of the attribution service, named by the setting that holds its token: only these can be sent, so that no
// caller sends a name the settings do not know (which would go out as an event with no token).
struct Event {
  std::string_view settingKey;
};

inline constexpr Event TEST{"AttributionTest"};
inline constexpr Event LAUNCH{"AttributionLaunch"};
inline constexpr Event FINISH_TUTORIAL{"AttributionFinishTutorial"};
inline constexpr Event JOIN_BATTLE{"AttributionJoinBattle"};
inline constexpr Event REACH_GEM_SHOP{"AttributionReachGemShop"};
inline constexpr Event PURCHASE_GEM{"AttributionPurchaseGem"};
inline constexpr Event GUILD_TALK{"AttributionGuildTalk"};
inline constexpr Event EVENTS[] = {TEST,           LAUNCH,       FINISH_TUTORIAL, JOIN_BATTLE,
                                   REACH_GEM_SHOP, PURCHASE_GEM, GUILD_TALK};

// These two are sent as they stand.
inline constexpr auto USER_ID = "user_id";
inline constexpr auto CURRENCY_UNIT = "JPY";

}  // namespace Attribution

namespace UsageStats {

inline constexpr auto API_KEY_IOS = "UsageStatsApiKeyIos";
inline constexpr auto API_KEY_ANDROID = "UsageStatsApiKeyAndroid";

NAMED_ENUM(TutorialStatus, BeforeDlStart, TutorialStart, GuildSelectAlone, GuildSelectRecommend,
           GuildSelectRecommendJoin, AfterDlAlreadyFinished, AfterDlStart, AfterDlFinished, TutorialFinish);
NAMED_ENUM(ClickType, Click, OK, Cancel);

}  // namespace UsageStats

}  // namespace olvane::KsConst
