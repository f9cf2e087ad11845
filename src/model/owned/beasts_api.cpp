/*
 * Posts the requests that strengthen, sell, select and lock the player's beasts. Each method fills
 * a form and hands it to `Post` with the caller's two callbacks; none of them alters a record
 * itself. `FeedSelect` is the one that also draws on stored preferences, which it turns into
 * search conditions for the server.
 */
#include "model/owned/beasts_api.h"

#include "model/core/table.h"
#include "model/preferences/setting_growth.h"

namespace olvane {

// The field read from a selection's answer: the ids of the chosen beasts.
RECORD(BeastsApi::FeedSelectAnswer, COLUMNS(SelectedUserBeastIds));

// The beast to be strengthened goes under `powerup_user_beast_id` here, while the other calls on a
// single beast use `user_beast_id`.
Request BeastsApi::Powerup(std::int64_t powerupUserBeastId, const Ids& feedUserBeastIds, OnSuccess ok, OnError fail) {
  return Post("beasts/powerup",
              {{"powerup_user_beast_id", powerupUserBeastId}, {"feed_user_beast_ids", feedUserBeastIds}}, ok, fail);
}

// The calls that spend an item share this form of beast, item and amount, and differ only in their
// path; a change to its keys concerns them all.
Request BeastsApi::PowerupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok,
                                 OnError fail) {
  return Post("beasts/powerup_by_item", {{"user_beast_id", userBeastId}, {"item_id", itemId}, {"amount", amount}}, ok,
              fail);
}

Request BeastsApi::SkillupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok,
                                 OnError fail) {
  return Post("beasts/skillup_by_item", {{"user_beast_id", userBeastId}, {"item_id", itemId}, {"amount", amount}}, ok,
              fail);
}

Request BeastsApi::EvolupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok, OnError fail) {
  return Post("beasts/evolup_by_item", {{"user_beast_id", userBeastId}, {"item_id", itemId}, {"amount", amount}}, ok,
              fail);
}

// Takes the same form as the `ByItem` calls, though neither its name nor its path says so.
Request BeastsApi::Burst(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok, OnError fail) {
  return Post("beasts/burst", {{"user_beast_id", userBeastId}, {"item_id", itemId}, {"amount", amount}}, ok, fail);
}

Request BeastsApi::BoostupByItem(std::int64_t userBeastId, std::int64_t itemId, int amount, OnSuccess ok,
                                 OnError fail) {
  return Post("beasts/boostup_by_item", {{"user_beast_id", userBeastId}, {"item_id", itemId}, {"amount", amount}}, ok,
              fail);
}

// Uses up other beasts instead of an item, like `Powerup`, but names its target `user_beast_id`.
Request BeastsApi::Limitbreak(std::int64_t userBeastId, const Ids& feedUserBeastIds, OnSuccess ok, OnError fail) {
  return Post("beasts/limitbreak", {{"user_beast_id", userBeastId}, {"feed_user_beast_ids", feedUserBeastIds}}, ok,
              fail);
}

// Asks the server to choose the feed for one beast. Apart from the beast and the limit, the
// conditions come from the saved filter, so the same arguments can give another choice after the
// player changes those settings.
Request BeastsApi::FeedSelect(std::int64_t userBeastId, int limit, OnSuccess ok, OnError fail) {
  using Filter = Setting::PowerupFeedAutoBeast;
  // A stored cost of 0 means no bound and is passed on as an empty value; a cost of 12 is passed
  // on as 12. Sent as it stands, a maximum of 0 would read as a real limit.
  const auto bound = [](int cost) { return cost != 0 ? std::optional(cost) : std::nullopt; };
  // Keys and settings do not always share a name: `has_heart` comes from `KindMain` and
  // `has_subbreak` from `KindSub`, so match them by pair when adding a filter.
  const Form form{{"user_beast_id", userBeastId},
                  {"has_heart", Filter::KindMain()},
                  {"has_subbreak", Filter::KindSub()},
                  {"all_resonance", Filter::ResonanceAll()},
                  {"angel_resonance", Filter::ResonanceAngel()},
                  {"ground_resonance", Filter::ResonanceGround()},
                  {"darkness_resonance", Filter::ResonanceDarkness()},
                  {"none_resonance", Filter::ResonanceNo()},
                  {"level1_only", Filter::CheckLv1()},
                  {"include_evolved", Filter::CheckEvoled()},
                  {"include_same", Filter::CheckSame()},
                  {"min_cost", bound(Filter::CostMin())},
                  {"max_cost", bound(Filter::CostMax())},
                  {"rarity_r", Filter::RareR()},
                  {"rarity_sr", Filter::RareSR()},
                  {"rarity_ur", Filter::RareUR()},
                  {"rarity_lg", Filter::RareLG()},
                  {"limit", limit}};
  return Post("beasts/feed_select2", form, ok, fail);
}

Request BeastsApi::Sell(const Ids& userBeastIds, OnSuccess ok, OnError fail) {
  return Post("beasts/sell", {{"user_beast_ids", userBeastIds}}, ok, fail);
}

// Sends no wanted state, only the beast to toggle; use `BeastTurnOffLock` where the outcome must
// be unlocked.
Request BeastsApi::BeastToggleLock(std::int64_t userBeastId, OnSuccess ok, OnError fail) {
  return Post("beasts/toggle_lock", {{"user_beast_id", userBeastId}}, ok, fail);
}

Request BeastsApi::BeastTurnOffLock(std::int64_t userBeastId, OnSuccess ok, OnError fail) {
  // Same path as the toggle, but `lock` is sent as 0 to state the wanted result.
  return Post("beasts/toggle_lock", {{"user_beast_id", userBeastId}, {"lock", 0}}, ok, fail);
}

}  // namespace olvane
