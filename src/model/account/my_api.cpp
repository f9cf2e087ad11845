/*
 * Turns each action on the player's own account into a `Post` with a path, a form and the caller's
 * callbacks. Nothing is kept between calls and no argument is checked here, so ranges and ids are
 * passed on as they come. Results reach the caller through `ok`, to be read with the answer
 * records registered at the top. The paths mostly start with `my/`, but the follow lists live
 * under `friends/` and the bot check under `bot/`.
 */
#include "model/account/my_api.h"

#include "model/core/table.h"
#include "model/items/present.h"
#include "model/search/recruit_conditions.h"
#include "model/social/fav_user.h"

namespace olvane {

// A field added to the struct must be listed here too, to be among the columns.
RECORD(MyApi::FavUsersAnswer, COLUMNS(FavUsers, TotalCount));

RECORD(MyApi::PresentsAnswer, COLUMNS(Presents, SphereNum, EtcNum, Accepted));

// An unset `kind` goes into the form as an empty optional; no default is put in its place.
Request MyApi::Presents(int page, std::optional<PresentKind> kind, SortOrder sortOrder, OnSuccess ok) {
  return Post("my/presents", {{"page", page}, {"kind", kind}, {"sort_order", sortOrder}}, ok);
}

// Unlike `Presents`, this takes no sort order.
Request MyApi::PresentLogs(int page, std::optional<PresentKind> kind, OnSuccess ok) {
  return Post("my/present_logs", {{"page", page}, {"kind", kind}}, ok);
}

// `presentId` picks the present, while the other three values only describe the listing to send
// back. `currentPage` may be unset, whereas `Presents` must be given a page.
Request MyApi::AcceptPresent(std::int64_t presentId, std::optional<PresentKind> kind, std::optional<int> currentPage,
                             SortOrder sortOrder, OnSuccess ok, OnError fail) {
  return Post("my/accept_present",
              {{"present_id", presentId}, {"kind", kind}, {"current_page", currentPage}, {"sort_order", sortOrder}}, ok,
              fail);
}

// Has no present id, so the form can narrow the choice only by `kind`.
Request MyApi::AcceptPresents(std::optional<PresentKind> kind, std::optional<int> currentPage, SortOrder sortOrder,
                              OnSuccess ok, OnError fail) {
  return Post("my/accept_presents", {{"kind", kind}, {"current_page", currentPage}, {"sort_order", sortOrder}}, ok,
              fail);
}

Request MyApi::AcceptTreasureBox(OnSuccess ok, OnError fail) { return Post("my/accept_treasure_box", {}, ok, fail); }

// Runs without the loading indicator, so the screen gives no sign of it. The empty braces before
// the options stand for `fail`.
Request MyApi::RemakeMissions(OnSuccess ok) {
  return Post("my/remake_missions", {}, ok, {}, {.loading = LoadingType::None});
}

// All four costs are plain ints, so swapped arguments still compile. Mind that the parameters put
// the sub beast before the skill while the form lists them the other way round: `CostUp(1, 2, 3,
// 4)` posts `sub_beast_deck_cost` 3 and `skill_deck_cost` 4.
Request MyApi::CostUp(int cardDeckCost, int beastDeckCost, int subBeastDeckCost, int skillDeckCost, OnSuccess ok) {
  return Post("my/cost_up",
              {{"card_deck_cost", cardDeckCost},
               {"beast_deck_cost", beastDeckCost},
               {"skill_deck_cost", skillDeckCost},
               {"sub_beast_deck_cost", subBeastDeckCost}},
              ok);
}

Request MyApi::CostReset(OnSuccess ok) { return Post("my/cost_reset", {}, ok); }

Request MyApi::RecommendedCostUp(OnSuccess ok) { return Post("my/recommended_cost_up", {}, ok); }

// Writes out each condition under its own key, so a new condition in `RecruitConditions` is not
// posted until it gets a line here. `text` comes separately and is not part of the conditions.
Request MyApi::RegisterSearch(const RecruitConditions& conditions, const std::string& text, OnSuccess ok) {
  const RecruitConditions& c = conditions;
  return Post("my/register_search",
              {{"first_mood_id", c.firstMoodId},
               {"second_mood_id", c.secondMoodId},
               {"first_appeal_id", c.firstAppealId},
               {"second_appeal_id", c.secondAppealId},
               {"text", text},
               {"needed_atk_dfn_sum_id", c.neededAtkDfnSumId},
               {"needed_battle_position_id", c.neededBattlePositionId},
               {"stay_term_id", c.stayTermId},
               {"needed_users_count_id", c.neededUsersCountId},
               {"high_attend1", c.highAttend1},
               {"high_attend2", c.highAttend2},
               {"high_attend3", c.highAttend3}},
              ok);
}

// The path says `hide_search`, not delete. It takes no callback, so callers have only the returned
// `Request` to work with.
Request MyApi::DeleteRegistMySelf() { return Post("my/hide_search"); }

Request MyApi::Requests(OnSuccess ok) { return Post("my/requests", {}, ok); }

// The request to withdraw is named by its guild, not by an id of its own.
Request MyApi::DestroyRequest(int guildId, OnSuccess ok) {
  return Post("my/destroy_request", {{"guild_id", guildId}}, ok);
}

// Has no page or sorting, unlike `Followers`.
Request MyApi::Follows(bool isSilent, OnSuccess ok, OnError fail) {
  return Post("friends/followings", {{"silent", isSilent}}, ok, fail);
}

// Two keys are named differently from their parameters: `direction_type` carries a bool that is
// true for descending, and `without_following` carries `isIgnoreFollowed`.
Request MyApi::Followers(int page, int sortType, bool isDesc, bool isIgnoreFollowed, OnSuccess ok, OnError fail) {
  return Post(
      "friends/followers",
      {{"page", page}, {"sort_type", sortType}, {"direction_type", isDesc}, {"without_following", isIgnoreFollowed}},
      ok, fail);
}

Request MyApi::UpdateCaption(const std::string& caption, OnSuccess ok) {
  return Post("my/update_caption", {{"caption", caption}}, ok);
}

Request MyApi::UpdateUserTitle(std::int64_t userTitleId, OnSuccess ok, OnError fail) {
  return Post("my/update_user_title", {{"user_title_id", userTitleId}}, ok, fail);
}

Request MyApi::UpdateDeckOpenType(int type, OnSuccess ok, OnError fail) {
  return Post("my/update_deck_open_type", {{"type", type}}, ok, fail);
}

// Takes the id of a card; `RevertLeaderCard` undoes the choice and needs no id.
Request MyApi::ChangeLeaderCard(std::int64_t cardId, OnSuccess ok, OnError fail) {
  return Post("my/change_leader_card", {{"card_id", cardId}}, ok, fail);
}

Request MyApi::RevertLeaderCard(OnSuccess ok, OnError fail) { return Post("my/revert_leader_card", {}, ok, fail); }

// Only the device token may be unset; the registration id is always put in the form, even when it
// is an empty string.
Request MyApi::UpdatePushInfo(const std::optional<std::string>& deviceToken, const std::string& registrationId,
                              int deviceType, OnSuccess ok) {
  return Post("my/update_push_info",
              {{"device_token", deviceToken}, {"registration_id", registrationId}, {"device_type", deviceType}}, ok);
}

// Like `RemakeMissions`, it shows no loading indicator, but it does let the caller handle a
// failure.
Request MyApi::SetAdult(OnSuccess ok, OnError fail) {
  return Post("my/set_adult", {}, ok, fail, {.loading = LoadingType::None});
}

Request MyApi::RecoverStamina(OnSuccess ok, OnError fail) { return Post("my/recover_stamina", {}, ok, fail); }

// The four values travel together, so a caller that wants to change one still has to supply the
// rest. Only the base card can be left unset.
Request MyApi::ChangeAutoSettings(int r1, int r2, std::optional<std::int64_t> baseUserCardId, bool rejectHasSkill,
                                  OnSuccess ok) {
  return Post("my/change_auto_settings",
              {{"r1", r1}, {"r2", r2}, {"base_user_card_id", baseUserCardId}, {"reject_has_skill", rejectHasSkill}},
              ok);
}

Request MyApi::BotJudged(std::int64_t ruleId, OnSuccess ok, OnError fail) {
  return Post("bot/judged", {{"rule_id", ruleId}}, ok, fail);
}

}  // namespace olvane
