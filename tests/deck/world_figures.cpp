#include "tests/support/world_figures.h"

#include "base/sequences.h"
#include "deck/deck_header_ctrl.h"
#include "deck/members/deck_item_ctrl.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_subbreak.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/user/user.h"
#include "server/rewards.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"

namespace olvane {
namespace {

std::optional<std::int64_t> SkillOfTheRow(const SceneObject& touched) {
  const Ref<ListItemSkillCtrl> row = touched.GetInParent<ListItemSkillCtrl>();
  return row && row->Skill() ? std::optional(row->Skill()->Id) : std::nullopt;
}

// A row of breaks on the deck, which its removal names, or one of the player's breaks to choose, which the deck takes.
Ref<ListItemHeartCtrl> BreakRow(const SceneObject& touched, bool isOnTheDeck) {
  using enum ListItemHeartCtrl::BUTTON_TYPE;
  const Ref<ListItemHeartCtrl> row = touched.GetInParent<ListItemHeartCtrl>();
  if (!row) return nullptr;
  const bool matches =
      isOnTheDeck ? row->Buttons() == Deck_Change || row->Buttons() == Deck_ChangeRemove : row->Buttons() == Select;
  return matches ? row : nullptr;
}

// A member of the deck, whose removal names its place in the deck; a skill, which the deck's removal names and the
// picker's change puts in; a break on the deck, whose removal names it; and a break of the player's own to choose,
// which the deck takes in.
// The deck of a deck's header, which its copy, its clearing, its use and its name name by its number.
std::optional<std::int64_t> DeckOfTheHeader(const SceneObject& touched) {
  const Ref<DeckHeaderCtrl> header = touched.GetInParent<DeckHeaderCtrl>();
  return header && header->Deck() ? std::optional<std::int64_t>(header->Deck()->No) : std::nullopt;
}

WORLD_FIGURES {
  const auto sandglasses = [](const Seen& seen) { return std::optional(seen.Holding(server::item::kCostReset)); };
  return {
      // The sandglasses that a reset of the points takes one of: on the page, and on its question, before and after.
      {"ResetItemCount", "StatusAllocatePage", sandglasses},
      {"ResetItemCountBefore", "StatusResetConfirmPopup", sandglasses},
      {"ResetItemCountAfter", "StatusResetConfirmPopup",
       [](const Seen& seen) { return std::optional(seen.Holding(server::item::kCostReset) - 1); }, -1},
  };
}

RECORD_ROWS {
  return {
      {&DeckOfTheHeader, "no"},
      {&DeckOfTheHeader, "from_no"},
      // The deck that a copy goes to, chosen by its name; a name that two decks share tells none.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const std::optional<PickerChoice> choice = PickerChoiceAt(touched);
         if (!choice || choice->title != "コピー先を選択してください" || !User::Me()) return std::nullopt;
         const RecList<UserDeck> named = Seq::Where(User::Me()->UserDecks(), [&](const Rec<UserDeck>& deck) {
           return deck->DisplayName.Typed() == choice->text;
         });
         return named.size() == 1 ? std::optional<std::int64_t>(named.front()->No) : std::nullopt;
       },
       "to_no"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<DeckItemCtrl> row = touched.GetInParent<DeckItemCtrl>();
         return row && row->CardSlot() ? std::optional(row->CardSlot()->Id) : std::nullopt;
       },
       "from_user_deck_card_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<DeckItemCtrl> row = touched.GetInParent<DeckItemCtrl>();
         return row && row->BeastSlot() ? std::optional(row->BeastSlot()->Id) : std::nullopt;
       },
       "from_user_deck_beast_id"},
      {&SkillOfTheRow, "skill_id"},
      {&SkillOfTheRow, "to_skill_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemHeartCtrl> row = BreakRow(touched, true);
         return row && row->ShownHeart() ? std::optional(row->ShownHeart()->HeartId) : std::nullopt;
       },
       "heart_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemHeartCtrl> row = BreakRow(touched, true);
         const Ref<UserDeckSkillCtrl> deck = touched.GetInParent<UserDeckSkillCtrl>();
         if (!row || !row->ShownSubbreak() || !deck || !deck->Deck()) return std::nullopt;
         const Rec<UserDeckSubbreak> slot = Seq::FirstOrNull(
             deck->Deck()->UserDeckSubbreaks(),
             [&](const Rec<UserDeckSubbreak>& set) { return set->SubbreakId == row->ShownSubbreak()->SubbreakId; });
         return slot ? std::optional(slot->Id) : std::nullopt;
       },
       "user_deck_subbreak_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemHeartCtrl> row = BreakRow(touched, false);
         return row && row->ShownHeart() ? std::optional(row->ShownHeart()->UserBeastId) : std::nullopt;
       },
       "user_beast_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemHeartCtrl> row = BreakRow(touched, false);
         return row && row->ShownSubbreak() ? std::optional(row->ShownSubbreak()->Id) : std::nullopt;
       },
       "user_beast_subbreak_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemHeartCtrl> row = BreakRow(touched, false);
         return row && row->ShownSubbreak() ? std::optional(row->ShownSubbreak()->Id) : std::nullopt;
       },
       "to_user_beast_subbreak_id"},
  };
}

}  // namespace
}  // namespace olvane
