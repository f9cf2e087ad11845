#pragma once

#include <vector>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

// The requests that change the player's dragons. The changed dragons come back as tables.
struct BeastsApi {
  using Ids = std::vector<std::int64_t>;

  // The answer of `FeedSelect`; a powerup's is a `CardsApi::PowerupAnswer`.
  struct FeedSelectAnswer : Record<FeedSelectAnswer> {
    Ids SelectedUserBeastIds;
  };

  static Request Powerup(std::int64_t powerupUserBeastId, const Ids& feedUserBeastIds, OnSuccess ok = {},
                         OnError fail = {});
  static Request PowerupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok = {},
                               OnError fail = {});
  static Request SkillupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok = {},
                               OnError fail = {});
  static Request EvolupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok = {},
                              OnError fail = {});
  static Request Burst(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok = {}, OnError fail = {});
  static Request BoostupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok = {},
                               OnError fail = {});
  static Request Limitbreak(std::int64_t userBeastId, const Ids& feedUserBeastIds, OnSuccess ok = {},
                            OnError fail = {});
  // The server chooses feeds by the saved filter and answers with a `FeedSelectAnswer`.
  static Request FeedSelect(std::int64_t userBeastId, int limit, OnSuccess ok = {}, OnError fail = {});

  static Request Sell(const Ids& userBeastIds, OnSuccess ok = {}, OnError fail = {});
  static Request BeastToggleLock(std::int64_t userBeastId, OnSuccess ok = {}, OnError fail = {});
  static Request BeastTurnOffLock(std::int64_t userBeastId, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
