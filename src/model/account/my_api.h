#pragma once

#include <optional>

#include "model/core/pager.h"
#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

struct AcceptedPresent;
struct FavUser;
struct Present;
struct RecruitConditions;

// The server's paths about the player's own account.
struct MyApi {
  // The answer of `Follows` and of `Followers`; only the followers come with their count.
  struct FavUsersAnswer : Record<FavUsersAnswer> {
    RecList<FavUser> FavUsers;
    int TotalCount = 0;
  };

  NESTED_ENUM(PresentKind, Unit, Item);
  NESTED_ENUM(SortOrder, Asc, Desc);

  // The answer of the listings and of accepting: a page of presents, how many wait of each kind, and what was just
  // accepted. A listing of accepted presents counts none.
  struct PresentsAnswer : Record<PresentsAnswer> {
    std::optional<Pager<Present>> Presents;
    int SphereNum = 0;
    int EtcNum = 0;
    RecList<AcceptedPresent> Accepted;
  };
  static Request Presents(int page, std::optional<PresentKind> kind, SortOrder sortOrder, OnSuccess ok = {});
  static Request PresentLogs(int page, std::optional<PresentKind> kind, OnSuccess ok = {});
  // The kind, page and order choose the listing that comes back.
  static Request AcceptPresent(std::int64_t presentId, std::optional<PresentKind> kind, std::optional<int> currentPage,
                               SortOrder sortOrder, OnSuccess ok = {}, OnError fail = {});
  static Request AcceptPresents(std::optional<PresentKind> kind, std::optional<int> currentPage, SortOrder sortOrder,
                                OnSuccess ok = {}, OnError fail = {});
  static Request AcceptTreasureBox(OnSuccess ok = {}, OnError fail = {});
  static Request RemakeMissions(OnSuccess ok = {});

  static Request CostUp(int cardDeckCost, int beastDeckCost, int subBeastDeckCost, int skillDeckCost,
                        OnSuccess ok = {});
  static Request CostReset(OnSuccess ok = {});
  static Request RecommendedCostUp(OnSuccess ok = {});

  static Request RegisterSearch(const RecruitConditions& conditions, const std::string& text, OnSuccess ok = {});
  static Request DeleteRegistMySelf();
  static Request Requests(OnSuccess ok = {});
  static Request DestroyRequest(int guildId, OnSuccess ok = {});

  static Request Follows(bool isSilent, OnSuccess ok = {}, OnError fail = {});
  static Request Followers(int page, int sortType, bool isDesc, bool isIgnoreFollowed, OnSuccess ok = {},
                           OnError fail = {});

  static Request UpdateCaption(const std::string& caption, OnSuccess ok = {});
  static Request UpdateUserTitle(std::int64_t userTitleId, OnSuccess ok = {}, OnError fail = {});
  static Request UpdateDeckOpenType(int type, OnSuccess ok = {}, OnError fail = {});
  static Request ChangeLeaderCard(std::int64_t cardId, OnSuccess ok = {}, OnError fail = {});
  static Request RevertLeaderCard(OnSuccess ok = {}, OnError fail = {});

  static Request UpdatePushInfo(const std::optional<std::string>& deviceToken, const std::string& registrationId,
                                int deviceType, OnSuccess ok = {});
  static Request SetAdult(OnSuccess ok = {}, OnError fail = {});
  static Request RecoverStamina(OnSuccess ok = {}, OnError fail = {});
  static Request ChangeAutoSettings(int r1, int r2, std::optional<std::int64_t> baseUserCardId, bool rejectHasSkill,
                                    OnSuccess ok = {});
  static Request BotJudged(std::int64_t ruleId, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
