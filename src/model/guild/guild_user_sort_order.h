#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/rec.h"

namespace olvane {

struct GuildUser;

// The orders in which the lists of members can be shown.
class GuildUserSortOrder {
 public:
  NESTED_ENUM(ORDER, AtkDfnSumDesc, AtkDfnSumAsc, GuildPDesc, GuildPAsc, GuildJoinDateDesc, GuildJoinDateAsc,
              LastLoginDesc, LastLoginAsc, UserLvDesc, UserLvAsc);

  struct SortOrder {
    ORDER order;
    std::string label;
  };

  // For the picker: an entry's position is the value of its order.
  static const std::vector<SortOrder>& SortOrders();
  // Ties go by the power without the rookie bonus, and then keep their order.
  static RecList<GuildUser> SortGuildUsers(const RecList<GuildUser>& guildUsers, ORDER order);
};

}  // namespace olvane
