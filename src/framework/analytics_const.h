#pragma once

#include "base/enum.h"

// The tokens and keys of the operator's accounts with the two analytics services are settings: the constants that
// stand for them are LocalSetting keys.
namespace olvane::KsConst {

namespace Attribution {

inline constexpr auto APP_TOKEN = "AttributionAppToken";

// Event tokens.
inline constexpr auto TEST = "AttributionTest";
inline constexpr auto LAUNCH = "AttributionLaunch";
inline constexpr auto FINISH_TUTORIAL = "AttributionFinishTutorial";
inline constexpr auto JOIN_BATTLE = "AttributionJoinBattle";
inline constexpr auto REACH_GEM_SHOP = "AttributionReachGemShop";
inline constexpr auto PURCHASE_GEM = "AttributionPurchaseGem";
inline constexpr auto GUILD_TALK = "AttributionGuildTalk";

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
