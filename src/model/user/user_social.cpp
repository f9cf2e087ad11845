/*
 * Answers questions about blocks, follows, titles and letters by scanning loaded lists. Some
 * methods search this player's own lists, while others look for this player in the lists of the
 * one who plays, so the direction matters.
 */
#include "base/sequences.h"
#include "framework/times.h"
#include "model/masters/global_setting.h"
#include "model/social/letter.h"
#include "model/social/user_block.h"
#include "model/social/user_fav.h"
#include "model/social/user_title.h"
#include "model/user/user.h"

namespace olvane {

bool User::IsBlockedByMe() const { return Me() && Me()->IsBlockedTarget(Id); }

bool User::IsBlockedTarget(std::int64_t userId) const {
  return Seq::Any(UserBlocks(), [&](const auto& block) { return block->TargetUserId == userId; });
}

bool User::IsBlocksLimit() const { return Seq::Count(UserBlocks()) >= UserBlock::Limit(); }

bool User::IsBlocksLimitToday() const {
  // Today means the calendar date, which turns at midnight; the game's own day-change hour is not
  // applied.
  const DateTime today = Times::Now().Date();
  return Seq::Count(UserBlocks(), [&](const auto& block) { return block->At.Date() == today; }) >=
         UserBlock::DailyLimit();
}

// Silent follows count towards the limit too, since the whole list is counted.
bool User::IsFavsLimit() const { return Seq::Count(UserFavs()) >= GlobalSetting::instance()->MaxFav; }

Rec<UserFav> User::UserFav() const {
  if (!Me()) return nullptr;
  return Seq::FirstOrNull(Me()->UserFavs(), [&](const auto& follow) { return follow->FavUserId == Id; });
}

RecList<UserFav> User::UserFavFollows() const {
  return Seq::Where(UserFavs(), [](const auto& follow) { return !follow->Silent; });
}

// The namespace is spelled out because inside the class the plain name means the method UserFav,
// not the record type.
RecList<UserFav> User::UserFavSilents() const { return Seq::Where(UserFavs(), &olvane::UserFav::Silent); }

Rec<UserTitle> User::RepresentUserTitle() const { return Seq::FirstOrNull(UserTitles(), &UserTitle::Represent); }

RecList<ILetter> User::MyLetters() { return Letter::UnRead(); }

}  // namespace olvane
