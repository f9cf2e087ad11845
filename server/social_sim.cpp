// Other players leave greetings on the ready-made player's profile now and then: his guild mates, and those who follow
// him. They reach him in the talk popup, and the greeting letter turns unread.

#include <array>

#include "server/calendar.h"
#include "server/players.h"
#include "server/population.h"
#include "server/strangers.h"

namespace olvane::server {
namespace {

constexpr Id kReadyMade = 1;
constexpr int kHelloLetter = 3;

constexpr std::array kGuildMateLines{"バトルおつかれさま！", "今日もよろしくね。", "スタンありがとう、助かりました！",
                                     "次の作戦、楽しみにしています。"};
constexpr std::array kFollowerLines{"フォローありがとうございます！", "いつも応援しています。",
                                    "ランキングで見かけました、すごいです！", "あいさつに来ました♪"};

// Each greeting adds a message, but the letter is one row that is found again and given the new
// time: three greetings make three messages and one letter.
void Leave(World& world, Id from, const char* text, Time at) {
  world["user_messages"].Insert(
      {{"user_id", kReadyMade}, {"from_user_id", from}, {"text", WrittenByAnother(world, text)}, {"at", at}});
  world["user_letters"]
      .FindOrInsert({{"user_id", kReadyMade}, {"kind", kHelloLetter}})
      .Set({{"label", "あいさつが届いています。"}, {"page_name", "profile"}, {"lettered_at", at}});
}

}  // namespace

ACTOR("profile greetings", 45 * kMinute) {
  if (!world["users"].Find(kReadyMade)) return;
  // A 0 picks the guild mates, a 1 the followers. Neither side falls back on the other, so a turn
  // that finds no mate, or no follower, leaves no greeting.
  if (Draw(world, "profile greetings", 0, 1) == 0) {
    const Row* member = MembershipOf(world, kReadyMade);
    const Row* mate = member ? PickMember(world, (*member)["guild_id"], "profile greeting mates", kReadyMade) : nullptr;
    if (!mate) return;
    // Both bounds of the draw are included, hence the size less one.
    const auto line = Draw(world, "profile greeting lines", 0, kGuildMateLines.size() - 1);
    return Leave(world, (*mate)["user_id"].Int(), kGuildMateLines.at(line), at);
  }
  const Rows followers = world["user_favs"].Where({{"fav_user_id", kReadyMade}, {"silent", false}});
  // Must precede the draw: with no followers, the unsigned size less one would wrap around to a
  // huge bound.
  if (followers.empty()) return;
  const Row& follower = followers[Draw(world, "profile greeting followers", 0, followers.size() - 1)];
  // A blocked follower ends the turn; no other is drawn instead.
  if (Blocks(world, kReadyMade, follower["user_id"])) return;
  const auto line = Draw(world, "profile greeting lines", 0, kFollowerLines.size() - 1);
  Leave(world, follower["user_id"].Int(), kFollowerLines.at(line), at);
}

}  // namespace olvane::server
