/*
 * Carries out the greeting, blocking and follow actions that screens share. Single greetings,
 * blocks and follows are first checked on the device, and a refusal ends in a dialog without any
 * request. Greetings in the server's answer go through Remember into one map, which GreetedToday
 * reads, and then into the popup that ShowHelloPopup picks. After a follow or an unfollow, the
 * open popups are destroyed before the caller's callback gets its turn.
 */
#include "social/fav_actions.h"

#include <map>

#include "base/format.h"
#include "base/per_run.h"
#include "engine/text/markup.h"
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/guild/guild_user.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_social.h"
#include "model/social/proxy_user.h"
#include "model/social/user_block.h"
#include "model/social/user_fav.h"
#include "model/social/user_hello.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/fav_action_popup.h"
#include "social/screens.h"

namespace olvane {
namespace {

constexpr auto CANNOT_HELLO_SELF = "自分自身に、あいさつすることはできません。";
constexpr auto CANNOT_HELLO = "あいさつできませんでした。";
constexpr auto CANNOT_BLOCK_SELF = "自分自身はブロックできません。";
constexpr auto ALREADY_BLOCKED = "すでにブロック済みです。";
constexpr auto BLOCKS_LIMIT = "ブロック数が上限に達しているため\nブロックできませんでした。";
constexpr auto BLOCKS_LIMIT_TODAY = "ブロックは一日に５人までしかできません。";
constexpr auto NOT_BLOCKED = "ブロックしていません。";
constexpr auto CANNOT_FOLLOW_SELF = "自分自身はフォローできません。";
constexpr auto CANNOT_FOLLOW_BLOCKING = "ブロック中のため\nフォロー設定できませんでした。";
constexpr auto CANNOT_FOLLOW = "フォローできませんでした。";
// Format puts the target's label at {0}. The bracketed tags around it are text markup and must
// stay in a pair.
constexpr auto CONFIRM_UNFOLLOW = "[FFA290]{0}[-]をフォローからはずしますか？";

bool IsMe(const Rec<User>& user) { return user->Id == User::Me()->Id; }

// The hour at which the day turns comes from GlobalSetting, so a game day need not begin at
// midnight.
bool IsToday(DateTime at) { return !Extentions::IsForwardDay(Times::Now(), at, GlobalSetting::AppChangeDayHour()); }

// Whom the player greeted, and when: kept on the device, so that a greeting of the game day still counts after a
// restart, as the server counts it.
PerRun<std::optional<std::map<std::int64_t, DateTime>>> greeted;

// Reads the saved list on the first call of a run and hands out the same map afterwards. An empty
// optional means not read yet, while an empty map means read and nobody greeted, so an empty list
// is not read twice.
std::map<std::int64_t, DateTime>& Greeted() {
  if (!*greeted) {
    std::map<std::int64_t, DateTime>& read = greeted->emplace();
    const std::vector<std::int64_t> kept = Setting::Fav::GreetedToday();
    // The list is flat: id, ticks, id, ticks. With four numbers `at` takes 0 and 2. With five, the
    // last one has no partner and is left out, because 4 + 1 is not below 5. Writing the test as
    // `at + 1 < size` also keeps an empty list from wrapping an unsigned subtraction.
    for (std::size_t at = 0; at + 1 < kept.size(); at += 2) read[kept[at]] = DateTime(kept[at + 1]);
  }
  return **greeted;
}

void Remember(const Rec<UserHello>& hello) {
  if (!hello) return;
  std::map<std::int64_t, DateTime>& all = Greeted();
  // The time is that of handling the answer, and a second greeting of the same user overwrites the
  // first.
  all[hello->UserId] = Times::Now();
  // The greetings of a day gone by count no more, and leave the device.
  std::erase_if(all, [](const auto& each) { return !IsToday(each.second); });
  std::vector<std::int64_t> kept;
  // The order must match what Greeted reads back: the id first, then its ticks.
  for (const auto& [userId, at] : all) kept.insert(kept.end(), {userId, at.Ticks()});
  Setting::Fav::SetGreetedToday(kept);
}

void Say(const std::string& message) { KsDialogManager::ShowDialog(message); }

}  // namespace

void FavActions::Hello(std::int64_t userId, const PlayerText& name, AnswerCallback callback, Action commentedCallback) {
  // Only an id and a name are known here, so a ProxyUser carries them through the same path as a
  // full user.
  Hello(ProxyUser::Of(userId, name).As<User>(), std::move(callback), std::move(commentedCallback));
}

void FavActions::Hello(const Rec<User>& user, AnswerCallback callback, Action commentedCallback) {
  // Both refusals return before the request, and neither callback runs.
  if (IsMe(user)) return Say(CANNOT_HELLO_SELF);
  if (User::Me()->IsBlockedTarget(user)) return Say(CANNOT_HELLO);
  // The answer comes after this method has returned, so the lambda holds its own copies of the
  // user and the callbacks.
  UsersApi::Hello(user->Id, [user, callback, commentedCallback](const Data& answer) {
    const Rec<UsersApi::HelloAnswer> read = AnswerOf<UsersApi::HelloAnswer>(answer);
    const Rec<UserHello> hello = read->Hello;
    Remember(hello);
    // An answer without a greeting opens no popup and remembers nothing, but `callback` below
    // still runs.
    if (hello) ShowHelloPopup({user}, {hello}, read->CommentGachap, read->NotYetComments, commentedCallback, false);
    if (callback) callback();
  });
}

void FavActions::Hellos(const RecList<GuildUser>& members, AnswerCallback callback, Action commentedCallback,
                        bool isSelect) {
  RecList<User> users;
  for (const Rec<GuildUser>& member : members) users.push_back(ProxyUser::Of(member->UserId, member->Label).As<User>());
  Hellos(users, std::move(callback), std::move(commentedCallback), isSelect);
}

void FavActions::Hellos(const RecList<User>& users, AnswerCallback callback, Action commentedCallback, bool isSelect) {
  std::vector<std::int64_t> ids;
  for (const Rec<User>& user : users) ids.push_back(user->Id);
  UsersApi::HelloAll(ids, [users, callback, commentedCallback, isSelect](const Data& answer) {
    const Rec<UsersApi::HelloAllAnswer> read = AnswerOf<UsersApi::HelloAllAnswer>(answer);
    // Only greetings found in the answer are remembered; a user who was asked for but is missing
    // from it is not marked as greeted.
    for (const Rec<UserHello>& hello : read->Hellos) Remember(hello);
    if (!read->Hellos.empty()) {
      ShowHelloPopup(users, read->Hellos, read->CommentGachap, read->NotYetComments, commentedCallback, isSelect);
    }
    if (callback) callback();
  });
}

bool FavActions::GreetedToday(std::int64_t userId) {
  const std::map<std::int64_t, DateTime>& all = Greeted();
  const auto at = all.find(userId);
  // Old entries are dropped only when a new greeting is remembered. After the day turns,
  // yesterday's may still be in the map, so the day is tested here too.
  return at != all.end() && IsToday(at->second);
}

void FavActions::ShowHelloPopup(const RecList<User>& users, const RecList<UserHello>& hellos, int commentGachap,
                                int notYetComments, Action commentedCallback, bool isSelect) {
  // A greeting without a point value counts as 0, and one greeting above 0 is enough.
  const bool earned =
      std::ranges::any_of(hellos, [](const Rec<UserHello>& hello) { return hello->FromUserGachap.value_or(0) > 0; });
  ScreenOf<HelloPopup>::Args args{.users = users,
                                  .hellos = hellos,
                                  .commentGachap = commentGachap,
                                  .notYetComments = notYetComments,
                                  .isSelect = isSelect,
                                  .onCommented = commentedCallback};
  // `earned` matters only while comments are left. With 3 left, the first path is taken if points
  // were earned and the second if not; with 0 left it is the third either way.
  const char* path = earned && notYetComments > 0 ? ScreenOf<HelloPopup>::HELLO_ALL_POINT_POPUP
                     : notYetComments > 0         ? ScreenOf<HelloPopup>::HELLO_COMMENT_POINT_POPUP
                                                  : ScreenOf<HelloPopup>::HELLO_NO_POINT_POPUP;
  PopupManager::CreatePopup(path, ScreenParams<HelloPopup>(std::move(args)));
}

void FavActions::ShowAddBlockPopup(const Rec<User>& target, UserCallback refreshAction) {
  const Rec<User> me = User::Me();
  // The first check that fails gives the only message, so a target already blocked is reported as
  // such even when the block list is full.
  if (IsMe(target)) return Say(CANNOT_BLOCK_SELF);
  if (target->IsBlockedByMe()) return Say(ALREADY_BLOCKED);
  if (me->IsBlocksLimit()) return Say(BLOCKS_LIMIT);
  if (me->IsBlocksLimitToday()) return Say(BLOCKS_LIMIT_TODAY);
  PopupManager::CreatePopup<AddBlockPopup>({.user = target, .onDone = refreshAction});
}

void FavActions::ShowRemoveBlockPopup(const Rec<User>& target, UserCallback refreshAction) {
  if (!target->IsBlockedByMe()) return Say(NOT_BLOCKED);
  PopupManager::CreatePopup<RemoveBlockPopup>({.user = target, .onDone = refreshAction});
}

void FavActions::ShowFavRegisterPopup(const Rec<User>& target, UserCallback successAction, Action blockAction) {
  const Rec<User> me = User::Me();
  if (IsMe(target)) return Say(CANNOT_FOLLOW_SELF);
  if (target->IsBlockedByMe()) return Say(CANNOT_FOLLOW_BLOCKING);
  if (target->IsBlockedTarget(me)) return Say(CANNOT_FOLLOW);
  // The popups go first; otherwise a popup opened by `successAction` would be destroyed along with
  // them.
  const UserCallback onFollowed = [successAction](const Rec<User>& user) {
    PopupManager::DestroyAllPopup();
    if (successAction) successAction(user);
  };
  // The counts are taken as the popup opens, and FavActionPopup compares them with the limits
  // itself.
  PopupManager::CreatePopup<FavActionPopup>({.user = target,
                                             .onFollowed = onFollowed,
                                             .onBlock = blockAction,
                                             .followCount = static_cast<int>(me->UserFavFollows().size()),
                                             .silentCount = static_cast<int>(me->UserFavSilents().size())});
}

void FavActions::ShowRemoveFavPopup(const Rec<User>& target, Action callback) {
  // Runs only once the player confirms; the other action given to the dialog does nothing.
  const auto unfollow = [target, callback] {
    UsersApi::RemoveFollow(target->Id, [callback](const Data& answer) {
      PopupManager::DestroyAllPopup();
      // The caller's callback travels with the message dialog, so an answer without a message ends
      // here and does not call it. An empty callback is replaced by an action that does nothing,
      // which gives the dialog something it can call.
      if (!ApiCommon::HasMessage(answer)) return;
      KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front(), callback ? callback : Action([] {}));
    });
  };
  KsDialogManager::ShowAlertDialog(Format(CONFIRM_UNFOLLOW, target->Label), unfollow, [] {});
}

}  // namespace olvane
