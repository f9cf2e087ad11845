#include "model/guild/guild_user_sort_order.h"

#include "base/sequences.h"
#include "model/guild/guild_user.h"

namespace olvane {

const std::vector<GuildUserSortOrder::SortOrder>& GuildUserSortOrder::SortOrders() {
  static const std::vector<SortOrder> orders{
      {ORDER::AtkDfnSumDesc, "総戦力高い順"},
      {ORDER::AtkDfnSumAsc, "総戦力低い順"},
      {ORDER::GuildPDesc, "ギルド貢献P高い順"},
      {ORDER::GuildPAsc, "ギルド貢献P低い順"},
      {ORDER::GuildJoinDateDesc, "ギルド加入日新しい順"},
      {ORDER::GuildJoinDateAsc, "ギルド加入日古い順"},
      {ORDER::LastLoginDesc, "最終ログイン新しい順"},
      {ORDER::LastLoginAsc, "最終ログイン古い順"},
      {ORDER::UserLvDesc, "プレイヤーLv高い順"},
      {ORDER::UserLvAsc, "プレイヤーLv低い順"},
  };
  return orders;
}

RecList<GuildUser> GuildUserSortOrder::SortGuildUsers(const RecList<GuildUser>& guildUsers, ORDER order) {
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
  return guildUsers;
}

}  // namespace olvane
