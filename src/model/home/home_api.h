#pragma once

#include <optional>
#include <vector>

#include "model/core/record.h"
#include "model/livebattle/guild_battle_match.h"
#include "net/api.h"

namespace olvane {

struct Banner;
struct GuildMessage;
struct ItemAmount;
struct UserGuildBattleStamp;
struct UserLoginReward;
struct UserMessage;
struct ParamLotterySlimeReward;
struct Present;
struct ParamRewardSlimeReward;
struct UserSeasonMission;

// The server's paths of the home page and its missions.
struct HomeApi {
  // The answer of `AllLatestMessages`: the newest messages of each kind.
  struct LatestMessagesAnswer : Record<LatestMessagesAnswer> {
    RecList<UserMessage> UserMessagesFromGuildMember;
    RecList<UserMessage> UserMessagesFromFriend;
    RecList<UserMessage> UserMessagesFromOthers;
  };

  // The answer of `Init`: what greets the player on the way in. An entry brings either the login rewards or a
  // finished guild battle's.
  struct InitAnswer : Record<InitAnswer> {
    RecList<UserLoginReward> UserLoginRewards;
    RecList<ItemAmount> GuildBattleRewards;
    std::optional<GuildBattleMatch::WIN_KIND> GuildBattleWinKind;
    // The box that the guild battle's stamp card reached, if any.
    Rec<olvane::UserGuildBattleStamp> UserGuildBattleStamp;
    // Our own pages to show once the home is up, and those that the recommendations button offers.
    RecList<Banner> NativeLandingPages;
    RecList<Banner> NativeBanners;
    // The monthly packs that paid out today's items.
    std::vector<std::int64_t> MonthlyPackIds;
    RecList<GuildMessage> LatestGuildMessage;
  };

  // The answer of `GetItems`: what a reward slime's box or a lottery slime held, the present of a level reached, and
  // the guild's newest talk.
  struct GetItemsAnswer : Record<GetItemsAnswer> {
    Rec<Present> LevelupReward;
    Rec<ParamRewardSlimeReward> RewardSlimeReward;
    Rec<ParamLotterySlimeReward> LotterySlimeReward;
    RecList<GuildMessage> LatestGuildMessage;
  };

  // What the field has gained since the last sending. A token is there when its slime has been defeated.
  struct Gains {
    int exp = 0;
    int gachap = 0;
    int penny = 0;
    int slimeP = 0;               // slimes hunted
    std::optional<int> captureP;  // event slimes hunted
    std::optional<int> captureToken;
    std::optional<int> rewardSlimeToken;
    int raidRedP = 0;
    int raidYellowP = 0;
    int raidGreenP = 0;
    int raidBlueP = 0;
    std::optional<int> lotterySlimeToken;
  };

  // Also keeps the answer's banners and the time of its newest notice.
  static Request Init();
  // `onTaken` sees the answer in the frame that the player's record takes it in.
  static Request GetItems(const Gains& gains, OnSuccess ok = {}, OnError fail = {},
                          std::function<void(const Data&)> onTaken = {});
  static Request UsePowder(std::int64_t itemId, int amount, OnSuccess ok = {});
  static Request UseFreePowder(OnSuccess ok = {});
  static Request RecoverAp(int ap, OnSuccess ok = {}, OnError fail = {});
  static Request PowerupSlime(std::int64_t slimeId, OnSuccess ok = {}, OnError fail = {});

  static Request PurchaseBoss(std::int64_t bossId, OnSuccess ok = {}, OnError fail = {});
  static Request SearchBoss(OnSuccess ok = {}, OnError fail = {});
  static Request ChaseBoss(OnSuccess ok = {}, OnError fail = {});
  static Request CancelChase(OnSuccess ok = {}, OnError fail = {});

  static Request CompletedMissions(OnSuccess ok = {}, OnError fail = {});
  // The answer of `ValidSeasonMissions`: the player's missions of the season that count now.
  struct ValidSeasonMissionsAnswer : Record<ValidSeasonMissionsAnswer> {
    RecList<UserSeasonMission> ValidSeasonMissions;
  };
  static Request ValidSeasonMissions(OnSuccess ok = {}, OnError fail = {});
  static Request AcceptAllMissionReward(OnSuccess ok = {}, OnError fail = {});
  static Request AcceptDailyMissionReward(OnSuccess ok = {}, OnError fail = {});
  static Request AcceptWeeklyMissionReward(OnSuccess ok = {}, OnError fail = {});
  static Request AcceptSeasonMissionReward(OnSuccess ok = {}, OnError fail = {});
  // A board of the answer of `UpdateBingoMission`: the places of the panels and the lines that this update cleared,
  // counted from 1, and whether it completed the board.
  struct BingoBoardUpdate : Record<BingoBoardUpdate> {
    std::int64_t BingoMissionBoardId = 0;
    std::vector<std::int64_t> Panel;
    std::vector<std::int64_t> Bingo;
    bool Complete = false;
  };
  // The answer of `UpdateBingoMission`: the player's boards, the one in play first, and the banners beside them.
  struct UpdateBingoMissionAnswer : Record<UpdateBingoMissionAnswer> {
    RecList<BingoBoardUpdate> Boards;
    RecList<Banner> Banners;
  };
  static Request UpdateBingoMission(OnSuccess ok = {}, OnError fail = {});
  static Request ClearQuizMission(std::int64_t missionId, OnSuccess ok = {}, OnError fail = {});

  // The answer of `BannerTracker`: where the banner leads, if the server says.
  struct BannerTrackerAnswer : Record<BannerTrackerAnswer> {
    std::optional<std::string> RedirectUrl;
  };
  // Keys and values alternate.
  static Request BannerTracker(const std::vector<std::string>& keyValueArray, OnSuccess ok = {}, OnError fail = {});
  static Request AllLatestMessages(int count, OnSuccess ok = {});
};

}  // namespace olvane
