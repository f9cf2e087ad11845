/*
 * Turns each change to the player's orbs into one POST under `cards/`. A method packs its
 * arguments into a form, passes it to `Post` together with the two callbacks and returns the
 * request that comes back. Nothing here checks an id or an amount or edits a table, so values go
 * out just as the caller gave them. Only `FeedSelect` sends more than its arguments: it adds the
 * saved feed filter.
 */
#include "model/owned/cards_api.h"

#include "model/core/table.h"
#include "model/preferences/setting_growth.h"

namespace olvane {

// `ChangeRate` is optional, so a reader has to allow for an answer that leaves it empty.
RECORD(CardsApi::PowerupAnswer, COLUMNS(ChangeRate));
RECORD(CardsApi::FeedSelectAnswer, COLUMNS(SelectedUserCardIds));

namespace {

// The skill that a card takes over, and the card and skill that it takes it from.
Form InheritForm(std::int64_t overrideUserCardId, std::int64_t overrideUserCardSkillId, std::int64_t inheritUserCardId,
                 std::int64_t inheritUserCardSkillId) {
  // `Inherit` and `ReInherit` share this form, so a field changed here changes both requests. All
  // four ids have the same type, so the compiler does not notice two of them swapped; keep the
  // order of card, skill, card, skill in the callers.
  return {{"override_user_card_id", overrideUserCardId},
          {"override_user_card_skill_id", overrideUserCardSkillId},
          {"inherit_user_card_id", inheritUserCardId},
          {"inherit_user_card_skill_id", inheritUserCardSkillId}};
}

}  // namespace

// The target goes under `powerup_user_card_id`, while the item requests and `Limitbreak` name
// theirs `user_card_id`. The keys are not interchangeable between forms.
Request CardsApi::Powerup(std::int64_t powerupUserCardId, const Ids& feedUserCardIds, OnSuccess ok, OnError fail) {
  return Post("cards/powerup", {{"powerup_user_card_id", powerupUserCardId}, {"feed_user_card_ids", feedUserCardIds}},
              ok, fail);
}

Request CardsApi::PowerupByItem(std::int64_t userCardId, std::int64_t itemId, int amount, OnSuccess ok, OnError fail) {
  return Post("cards/powerup_by_item", {{"user_card_id", userCardId}, {"item_id", itemId}, {"amount", amount}}, ok,
              fail);
}

Request CardsApi::SkillupByItem(std::int64_t userCardId, std::int64_t itemId, int amount, OnSuccess ok, OnError fail) {
  return Post("cards/skillup_by_item", {{"user_card_id", userCardId}, {"item_id", itemId}, {"amount", amount}}, ok,
              fail);
}

// Unlike `SkillupByItem` it also names one skill. `skillId` follows `amount`, and integers convert
// silently between the two types, so a wrong order of arguments may still compile.
Request CardsApi::MaxSkillupByItem(std::int64_t userCardId, std::int64_t itemId, int amount, std::int64_t skillId,
                                   OnSuccess ok, OnError fail) {
  return Post("cards/max_skillup_by_item",
              {{"user_card_id", userCardId}, {"item_id", itemId}, {"amount", amount}, {"skill_id", skillId}}, ok, fail);
}

// The filter is read from the settings at the moment of the call. A change that the player makes
// afterwards reaches the server only with the next call.
Request CardsApi::FeedSelect(std::int64_t userCardId, int limit, OnSuccess ok, OnError fail) {
  using Filter = Setting::PowerupFeedAuto;
  // A saved cost of 0 means that this end has no bound, so it becomes an empty optional instead of
  // the number 0. With `CostMin` 0 and `CostMax` 12 the form gets an empty `min_cost` and a
  // `max_cost` of 12; a literal 0 as the maximum would read as a real limit.
  const auto bound = [](int cost) { return cost != 0 ? std::optional(cost) : std::nullopt; };
  const Form form{{"user_card_id", userCardId},
                  {"has_front_skill", Filter::SkillFront()},
                  {"has_back_skill", Filter::SkillBack()},
                  {"has_reactive_skill", Filter::SkillReactive()},
                  {"level1_only", Filter::CheckLv1()},
                  {"include_evolved", Filter::CheckEvoled()},
                  {"include_none_skill", Filter::CheckNoSkill()},
                  {"min_cost", bound(Filter::CostMin())},
                  {"max_cost", bound(Filter::CostMax())},
                  {"rarity_n", Filter::RareN()},
                  {"rarity_r", Filter::RareR()},
                  {"rarity_sr", Filter::RareSR()},
                  {"rarity_ur", Filter::RareUR()},
                  {"rarity_lg", Filter::RareLG()},
                  {"limit", limit}};
  return Post("cards/feed_select2", form, ok, fail);
}

// Takes exactly one feed, under the singular key `feed_user_card_id`. `EvolByFeeds` has its own
// path and sends a list under the plural key, even when the list holds a single id.
Request CardsApi::Evol(std::int64_t evolUserCardId, std::int64_t feedUserCardId, OnSuccess ok, OnError fail) {
  return Post("cards/evol", {{"evol_user_card_id", evolUserCardId}, {"feed_user_card_id", feedUserCardId}}, ok, fail);
}

Request CardsApi::EvolByFeeds(std::int64_t evolUserCardId, const Ids& feedUserCardIds, OnSuccess ok, OnError fail) {
  return Post("cards/evol_by_feeds", {{"evol_user_card_id", evolUserCardId}, {"feed_user_card_ids", feedUserCardIds}},
              ok, fail);
}

Request CardsApi::Burst(std::int64_t userCardId, std::int64_t itemId, int amount, OnSuccess ok, OnError fail) {
  return Post("cards/burst", {{"user_card_id", userCardId}, {"item_id", itemId}, {"amount", amount}}, ok, fail);
}

Request CardsApi::Limitbreak(std::int64_t userCardId, const Ids& feedUserCardIds, OnSuccess ok, OnError fail) {
  return Post("cards/limitbreak", {{"user_card_id", userCardId}, {"feed_user_card_ids", feedUserCardIds}}, ok, fail);
}

Request CardsApi::Inherit(std::int64_t overrideUserCardId, std::int64_t overrideUserCardSkillId,
                          std::int64_t inheritUserCardId, std::int64_t inheritUserCardSkillId, OnSuccess ok,
                          OnError fail) {
  return Post("cards/inherit",
              InheritForm(overrideUserCardId, overrideUserCardSkillId, inheritUserCardId, inheritUserCardSkillId), ok,
              fail);
}

Request CardsApi::ReInherit(std::int64_t overrideUserCardId, std::int64_t overrideUserCardSkillId,
                            std::int64_t inheritUserCardId, std::int64_t inheritUserCardSkillId, OnSuccess ok,
                            OnError fail) {
  return Post("cards/re_inherit",
              InheritForm(overrideUserCardId, overrideUserCardSkillId, inheritUserCardId, inheritUserCardSkillId), ok,
              fail);
}

Request CardsApi::Sell(const Ids& userCardIds, OnSuccess ok, OnError fail) {
  return Post("cards/sell", {{"user_card_ids", userCardIds}}, ok, fail);
}

// The form carries no wanted state, only the orb. A caller that needs the orb unlocked whatever
// its present state uses `CardTurnOffLock`.
Request CardsApi::CardToggleLock(std::int64_t userCardId, OnSuccess ok, OnError fail) {
  return Post("cards/toggle_lock", {{"user_card_id", userCardId}}, ok, fail);
}

Request CardsApi::CardTurnOffLock(std::int64_t userCardId, OnSuccess ok, OnError fail) {
  // This posts to the same path as `CardToggleLock`. The `lock` field of 0 is all that tells the
  // two requests apart, so without it this would be a plain toggle.
  return Post("cards/toggle_lock", {{"user_card_id", userCardId}, {"lock", 0}}, ok, fail);
}

}  // namespace olvane
