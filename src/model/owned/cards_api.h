#pragma once

#include <optional>
#include <vector>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

// The requests that change the player's orbs. The changed orbs come back as tables.
struct CardsApi {
  using Ids = std::vector<std::int64_t>;

  // The answer of a powerup, of an orb's or a dragon's, by feeds or by an item: a rate above 1 is a big success.
  struct PowerupAnswer : Record<PowerupAnswer> {
    std::optional<double> ChangeRate;
  };
  // The answer of `FeedSelect`.
  struct FeedSelectAnswer : Record<FeedSelectAnswer> {
    Ids SelectedUserCardIds;
  };

  static Request Powerup(std::int64_t powerupUserCardId, const Ids& feedUserCardIds, OnSuccess ok = {},
                         OnError fail = {});
  static Request PowerupByItem(std::int64_t userCardId, std::int64_t itemId, int amount, OnSuccess ok = {},
                               OnError fail = {});
  static Request SkillupByItem(std::int64_t userCardId, std::int64_t itemId, int amount, OnSuccess ok = {},
                               OnError fail = {});
  static Request MaxSkillupByItem(std::int64_t userCardId, std::int64_t itemId, int amount, std::int64_t skillId,
                                  OnSuccess ok = {}, OnError fail = {});
  // The server chooses feeds by the saved filter and answers with a `FeedSelectAnswer`.
  static Request FeedSelect(std::int64_t userCardId, int limit, OnSuccess ok = {}, OnError fail = {});

  static Request Evol(std::int64_t evolUserCardId, std::int64_t feedUserCardId, OnSuccess ok = {}, OnError fail = {});
  static Request EvolByFeeds(std::int64_t evolUserCardId, const Ids& feedUserCardIds, OnSuccess ok = {},
                             OnError fail = {});
  static Request Burst(std::int64_t userCardId, std::int64_t itemId, int amount, OnSuccess ok = {}, OnError fail = {});
  static Request Limitbreak(std::int64_t userCardId, const Ids& feedUserCardIds, OnSuccess ok = {}, OnError fail = {});

  // The "override" orb takes the skill. Only the first of the two uses up the "inherit" orb.
  static Request Inherit(std::int64_t overrideUserCardId, std::int64_t overrideUserCardSkillId,
                         std::int64_t inheritUserCardId, std::int64_t inheritUserCardSkillId, OnSuccess ok = {},
                         OnError fail = {});
  static Request ReInherit(std::int64_t overrideUserCardId, std::int64_t overrideUserCardSkillId,
                           std::int64_t inheritUserCardId, std::int64_t inheritUserCardSkillId, OnSuccess ok = {},
                           OnError fail = {});

  static Request Sell(const Ids& userCardIds, OnSuccess ok = {}, OnError fail = {});
  static Request CardToggleLock(std::int64_t userCardId, OnSuccess ok = {}, OnError fail = {});
  static Request CardTurnOffLock(std::int64_t userCardId, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
