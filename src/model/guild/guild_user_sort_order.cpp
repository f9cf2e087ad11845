/*
 * Lists the orders for a picker and sorts members by the chosen one. Sorting takes two passes,
 * first by the power without the rookie bonus and then by the chosen key, so that ties in the
 * second pass keep the order of the first.
 */
#include "model/guild/guild_user_sort_order.h"

#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "model/guild/guild_user.h"

namespace olvane {

const std::vector<GuildUserSortOrder::SortOrder>& GuildUserSortOrder::SortOrders() {
  // Built on the first call and then kept, so the returned reference stays valid. A new order must
  // take the same position here as in ORDER.
  static const std::vector<SortOrder> orders{
      {ORDER::AtkDfnSumDesc, KsStrings::GUILD_MEMBER_SORT_ATK_DFN_SUM_DESC},
      {ORDER::AtkDfnSumAsc, KsStrings::GUILD_MEMBER_SORT_ATK_DFN_SUM_ASC},
      {ORDER::GuildPDesc, KsStrings::GUILD_MEMBER_SORT_GUILD_P_DESC},
      {ORDER::GuildPAsc, KsStrings::GUILD_MEMBER_SORT_GUILD_P_ASC},
      {ORDER::GuildJoinDateDesc, KsStrings::GUILD_MEMBER_SORT_JOIN_DATE_DESC},
      {ORDER::GuildJoinDateAsc, KsStrings::GUILD_MEMBER_SORT_JOIN_DATE_ASC},
      {ORDER::LastLoginDesc, KsStrings::GUILD_MEMBER_SORT_LAST_LOGIN_DESC},
      {ORDER::LastLoginAsc, KsStrings::GUILD_MEMBER_SORT_LAST_LOGIN_ASC},
      {ORDER::UserLvDesc, KsStrings::GUILD_MEMBER_SORT_USER_LV_DESC},
      {ORDER::UserLvAsc, KsStrings::GUILD_MEMBER_SORT_USER_LV_ASC},
  };
  return orders;
}

RecList<GuildUser> GuildUserSortOrder::SortGuildUsers(const RecList<GuildUser>& guildUsers, ORDER order) {
  // Ascending for AtkDfnSumAsc alone. Of two members at level 10 with powers 500 and 700, the one
  // with 700 comes first under both UserLvDesc and UserLvAsc.
  const auto byRawPower = Seq::OrderBy(guildUsers, &GuildUser::AtkDfnSum, order == ORDER::AtkDfnSumAsc);
  switch (order) {
    case ORDER::AtkDfnSumDesc:
    case ORDER::AtkDfnSumAsc: return Seq::OrderBy(byRawPower, &GuildUser::AtkDfnSumAdd, order == ORDER::AtkDfnSumAsc);
    case ORDER::GuildPDesc:
    case ORDER::GuildPAsc: return Seq::OrderBy(byRawPower, &GuildUser::ServeP, order == ORDER::GuildPAsc);
    case ORDER::GuildJoinDateDesc:
    case ORDER::GuildJoinDateAsc:
      return Seq::OrderBy(byRawPower, &GuildUser::Joinday, order == ORDER::GuildJoinDateAsc);
    case ORDER::LastLoginDesc:
    case ORDER::LastLoginAsc: return Seq::OrderBy(byRawPower, &GuildUser::LoginAt, order == ORDER::LastLoginAsc);
    case ORDER::UserLvDesc:
    case ORDER::UserLvAsc: return Seq::OrderBy(byRawPower, &GuildUser::Level, order == ORDER::UserLvAsc);
  }
  // Reached only by a value outside the enumeration; the members then come back in the order
  // given.
  return guildUsers;
}

}  // namespace olvane
