// Follows.

#include <array>

#include "server/players.h"
#include "server/route.h"
#include "server/text.h"

namespace olvane::server {
namespace {

// The "_error_code" of a refused follow; the two limits add up.
constexpr int kFollowLimit = 1;
// Kept at ten so that a sum tells which limits are reached: 1 for open follows, 10 for silent
// ones, 11 for both.
constexpr int kSilentLimit = 10;
constexpr int kBlocked = 100;

constexpr int kFollowersPerPage = 100;
// The request's sort_type is an index into this list, so the order is fixed by what the game
// sends; at() throws on a number outside 0 to 2.
constexpr std::array kFollowerSortColumns{"faved_at", "login_at", "atk_dfn_sum"};

// `shownSide` is the column holding the player to show: "fav_user_id" for those followed,
// "user_id" for those following.
Row DescribeFollow(World& world, const Row& follow, const char* shownSide) {
  return DescribePlayer(world, follow[shownSide])
      .With({{"faved_at", follow["_at"]}, {"silent", follow["silent"]}, {"mutual", follow["mutual"]}});
}

}  // namespace

ROUTE("friends/followings") {
  const Rows follows = world["user_favs"].Where({{"user_id", request.userId}, {"silent", request.Flag("silent")}});
  answer["fav_users"] = follows.Map([&](const Row& follow) { return DescribeFollow(world, follow, "fav_user_id"); });
}

ROUTE("friends/followers") {
  Table followers;
  // Silent follows are left out before the count, so neither the list nor total_count gives them
  // away.
  for (const Row& follow : world["user_favs"].Where({{"fav_user_id", request.userId}, {"silent", false}})) {
    if (request.Flag("without_following") && Follows(world, request.userId, follow["user_id"])) continue;
    followers.Insert(DescribeFollow(world, follow, "user_id"));
  }
  const char* column = kFollowerSortColumns.at(request.Int("sort_type"));
  const Rows all = followers.All();
  const Rows sorted = request.Flag("direction_type") ? all.SortByDescending(column) : all.SortBy(column);
  // The total is taken after the filters but before paging, so it can exceed the rows sent.
  answer.Set({{"total_count", all.size()}, {"fav_users", sorted.Page(request.Int("page"), kFollowersPerPage)}});
}

ROUTE("friends/follow") {
  const Row& target = world["users"].At(request.Int("user_id"));
  const Id me = request.userId;
  Require(target.Id() != me && !Blocks(world, target.Id(), me) && !Blocks(world, me, target.Id()),
          "フォローできませんでした。", kBlocked);

  // With a limit of 50, a count of 49 still passes and a count of 50 is full.
  const auto isFull = [&](bool silent, const char* limit) {
    return world["global_settings"].First()[limit] <= world["user_favs"].Count({{"user_id", me}, {"silent", silent}});
  };
  const bool isSilent = request.Flag("silent");
  const bool openIsFull = isFull(false, "max_follow");
  const bool silentIsFull = isFull(true, "max_silent_follow");
  // Only the kind asked for decides the refusal, but the code reports both kinds.
  Require(!(isSilent ? silentIsFull : openIsFull), "フォロー数が上限に達しています。",
          (openIsFull ? kFollowLimit : 0) + (silentIsFull ? kSilentLimit : 0));

  // Following someone again reuses the row, which switches it between open and silent and renews
  // its time.
  Row& follow = world["user_favs"].FindOrInsert({{"user_id", me}, {"fav_user_id", target.Id()}});
  follow.Set({{"silent", isSilent}, {"_at", world.Now()}});
  UpdateMutual(world, me, target.Id());
  request.Say(fmt::format("{}を{}しました。", MarkupSafe(target["label"].Text()),
                          isSilent ? "サイレントフォロー" : "フォロー"));
}

ROUTE("friends/unfollow") {
  const Row& target = world["users"].At(request.Int("user_id"));
  Unfollow(world, request.userId, target.Id());
  request.Say(fmt::format("{}をフォローからはずしました。", MarkupSafe(target["label"].Text())));
}

}  // namespace olvane::server
