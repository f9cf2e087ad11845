/*
 * Works out which letters are unread from three sources. Some kinds follow a counter of the player
 * or guild, the news compares two times in the preferences, and the rest compare their own time
 * with a stored time of reading. `UnRead` gathers the result, and `IsUnChecked` sets its newest
 * time against the last look at the list, which `Checked` records.
 */
#include "model/social/letter.h"

#include "base/format.h"
#include "base/per_run.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "model/guild/guild.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_user.h"
#include "model/preferences/prefs_x.h"
#include "model/preferences/save_store.h"
#include "model/social/user_letter.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr DateTime NEVER;

// Filled from the device on first need and replaced by `Checked`, so later calls need no load.
PerRun<std::optional<DateTime>> lastChecked;

DateTime LoadTime(std::string_view key, DateTime ifUnreadable) {
  return DateTime(SaveStore::LoadOrDefault(key, ifUnreadable.Ticks(), NEVER.Ticks()));
}

// The number that stands in for the read state of some kinds of letter.
std::optional<int> CounterOf(const Rec<ILetter>& letter) {
  // A value here overrules the times: with 3 presents waiting the letter is unread, and `Read`
  // cannot change that.
  if (const auto toUser = letter.As<UserLetter>()) {
    if (toUser->IsPresent()) return User::Me()->PresentsCount;
    if (toUser->IsStatus()) return User::Me()->UpCost;
    if (toUser->IsScouted()) return User::Me()->GuildUserScoutsCount;
  } else if (const auto toGuild = letter.As<GuildLetter>(); toGuild && toGuild->IsRequest()) {
    const Rec<Guild> guild = User::Me()->JoinedGuild();
    return guild ? guild->RequestsCount : 0;
  }
  return std::nullopt;
}

// Accepts null, which `IsUnRead` passes for letters that are not guild letters.
bool IsMyDoing(const Rec<GuildLetter>& letter) { return letter && letter->DeliverUserId == User::Me()->Id; }

bool IsListed(const Rec<GuildLetter>& letter) {
  if (letter->IsTalk() || IsMyDoing(letter)) return false;
  const Rec<GuildUser> member = User::Me()->GuildUser();
  // Requests to join are listed just for a member with the guild master role.
  return !letter->IsRequest() || (member && member->HasGuildMasterRole());
}

}  // namespace

RecList<ILetter> Letter::UnRead() {
  // The helpers below dereference the player, so this test must come first.
  if (!User::Me()) return {};
  const auto toUser = UserLetter::Where([](const auto& letter) { return !letter->IsNews() && !letter->IsHello(); });
  const auto candidates = Seq::Concat(ListOf<ILetter>(toUser), GuildLetter::Where(IsListed));
  RecList<ILetter> letters = Seq::OrderByDescending(Seq::Where(candidates, IsUnRead), &ILetter::LetteredAt);
  const Rec<UserLetter> news = UserLetter::First(&UserLetter::IsNews);
  // The filter above drops the news, so it is added here, in front whatever its time.
  if (news && IsUnReadNewsLetter()) letters.insert(letters.begin(), news);
  return letters;
}

bool Letter::IsUnRead(const Rec<ILetter>& letter) {
  if (!letter) return false;
  if (const std::optional<int> counter = CounterOf(letter)) return *counter > 0;
  if (IsMyDoing(letter.As<GuildLetter>())) return false;
  if (!letter->ReadAt) letter->ReadAt = LoadTime(SaveKey(letter), NEVER);
  // A letter dated exactly at the time of reading counts as read.
  return *letter->ReadAt == NEVER || *letter->ReadAt < letter->LetteredAt;
}

void Letter::Read(const Rec<ILetter>& letter) {
  if (!letter || CounterOf(letter)) return;
  const DateTime now = Times::Now();
  letter->ReadAt = now;
  if (const auto toUser = letter.As<UserLetter>(); toUser && toUser->IsNews()) {
    PrefsX::SetLong(KEY_NEWS_LETTER_LAST_READ_AT, now.Ticks());
  } else {
    SaveStore::Save(now.Ticks(), SaveKey(letter));
  }
}

bool Letter::IsUnChecked() {
  // The first letter may be the news, which need not be the newest, so the maximum is taken.
  const std::optional<DateTime> newest = Seq::Max(UnRead(), &ILetter::LetteredAt);
  if (!newest) return false;
  if (!*lastChecked) *lastChecked = LoadTime(checkedKey, Times::Now());
  return *lastChecked == NEVER || *lastChecked < newest;
}

void Letter::Checked() {
  const DateTime now = Times::Now();
  *lastChecked = now;
  SaveStore::Save(now.Ticks(), checkedKey);
}

bool Letter::IsUnReadNewsLetter() {
  // With no time stored, -1 fails the test and nothing is unread; a stored time with no reading
  // yet is unread.
  const std::int64_t latest = PrefsX::GetLong(KEY_NEWS_LETTER_LASETEST_UPDATE_AT, -1);
  return latest > 0 && PrefsX::GetLong(KEY_NEWS_LETTER_LAST_READ_AT, -1) < latest;
}

void Letter::StoreLastestUpdateNews(std::optional<DateTime> publishFrom) {
  PrefsX::SetLong(KEY_NEWS_LETTER_LASETEST_UPDATE_AT, publishFrom.value_or(Times::Now()).Ticks());
}

std::string Letter::SaveKey(const Rec<ILetter>& letter) {
  // The prefix keeps the two kinds apart when ids coincide: "UserLetter7" and "GuildLetter7".
  return Concat(letter.As<GuildLetter>() ? "GuildLetter" : "UserLetter", letter->Id);
}

}  // namespace olvane
