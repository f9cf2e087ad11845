#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr Id kFirstBox = 1;

// Sets the row to a new box of that master, with one of its reward groups, to be opened after its wait.
void Fill(World& world, Row& row, const Row& box) {
  const Rows groups = world["treasure_box_reward_groups"].Where({{"treasure_box_id", box.Id()}});
  row["treasure_box_id"] = box.Id();
  row["treasure_box_reward_group_id"] =
      groups.empty() ? Value(nullptr) : Value(world.PickWeighted(groups, "_weight").Id());
  row["acceptable_at"] = world.Now() + box["waiting_hour"].Int() * kHour;
}

}  // namespace

ON_NEW_PLAYER {
  if (const Row* box = world["treasure_boxes"].Find(kFirstBox)) {
    Row& row = world["user_treasure_boxes"].Insert({{"user_id", user.Id()}, {"accepted_count", 0}, {"limit", 0}});
    Fill(world, row, *box);
  }
}

// The player's box, once its wait is over: its group's items, and the next box in its place.
ROUTE("my/accept_treasure_box") {
  Row& row = request.MyRow("user_treasure_boxes");
  Require(!row["treasure_box_id"].IsNull(), "ラッキーボックスはありません。");
  Require(!(world.Now() < row["acceptable_at"].Int()), "まだ開けられません。");
  for (const Row& reward :
       world["treasure_box_rewards"].Where({{"treasure_box_reward_group_id", row["treasure_box_reward_group_id"]}})) {
    GrantItem(world, request.userId, reward["item_id"].Int(), reward["amount"].Int());
  }
  row["accepted_count"] = row["accepted_count"].Int() + 1;
  Fill(world, row, world.PickWeighted(world["treasure_boxes"].All(), "_weight"));
}

}  // namespace olvane::server
