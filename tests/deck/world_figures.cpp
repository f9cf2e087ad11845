#include "tests/support/world_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "base/sequences.h"
#include "deck/deck_header_ctrl.h"
#include "deck/deck_page.h"
#include "deck/deck_status_ctrl.h"
#include "deck/members/deck_item_ctrl.h"
#include "deck/open/open_deck_page.h"
#include "deck/select/deck_select_popup.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "engine/scene/world.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_subbreak.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/user/user.h"
#include "server/rewards.h"
#include "server/units.h"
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

// The deck select popup's use button stands for the deck that its gallery shows: the header standing nearest the
// popup's middle, as the player sees it.
std::optional<std::int64_t> DeckShownInTheSelectPopup(const SceneObject& touched) {
  if (touched.Name() != "useButton") return std::nullopt;
  const Ref<DeckSelectPopup> popup = touched.GetInParent<DeckSelectPopup>();
  if (!popup) return std::nullopt;
  const float middle = popup->Object()->Position().x;
  Ref<DeckHeaderCtrl> shown;
  for (const Ref<DeckHeaderCtrl>& header : World::FindComponents<DeckHeaderCtrl>()) {
    if (header->Object()->GetInParent<DeckSelectPopup>() != popup || !header->Deck()) continue;
    if (!shown ||
        std::abs(header->Object()->Position().x - middle) < std::abs(shown->Object()->Position().x - middle)) {
      shown = header;
    }
  }
  return shown ? std::optional<std::int64_t>(shown->Deck()->No) : std::nullopt;
}

// The four stats, in the order of the deck's stat labels.
constexpr std::array<const char*, 4> STATS{"assault_atk", "assault_dfn", "magic_atk", "magic_dfn"};
constexpr int ALL_STATS = -1;

// A stat of a unit in a slot of the deck, as the world's rows give it: the unit's own, and, in an orb's slot, what its
// boost dragons add; a leader's own stat is raised by the leader's rate, in single precision and cut to a whole number.
std::int64_t InDeck(server::World& world, const server::Row& slot, const server::Row& unit, int stat) {
  if (stat == ALL_STATS) {
    std::int64_t sum = 0;
    for (int each = 0; each < std::ssize(STATS); ++each) sum += InDeck(world, slot, unit, each);
    return sum;
  }
  const std::int64_t own = unit[STATS[stat]].Int();
  // A dragon's slot has no boost.
  const std::int64_t boost = slot[std::string("boost_") + STATS[stat]].Int();
  if (!slot["leader"].Bool()) return own + boost;
  const auto rate = static_cast<float>(world["global_settings"].First()["leader_increase_rate"].Real());
  return static_cast<std::int64_t>(std::trunc(static_cast<float>(own) * rate + static_cast<float>(boost)));
}

// A stat summed over the deck's orbs and its main and sub dragons, as the world holds them.
std::int64_t DeckSum(server::World& world, server::Id deckId, int stat) {
  std::int64_t sum = 0;
  for (const auto& [slots, units, column] :
       {std::array<const char*, 3>{"user_deck_cards", "user_cards", "user_card_id"},
        std::array<const char*, 3>{"user_deck_beasts", "user_beasts", "user_beast_id"}}) {
    for (const server::Row& slot : world[slots].Where({{"user_deck_id", deckId}})) {
      if (const server::Row* unit = world[units].Find(slot[column])) sum += InDeck(world, slot, *unit, stat);
    }
  }
  return sum;
}

// The deck page stands behind its deck choice as it was, until the choice closes: the close rebuilds the page for a
// deck that the choice cleared or copied over, and shows every other change of its header.
bool IsBehindTheDeckChoice(const Seen& seen) {
  if (!seen.label.GetInParent<DeckPage>()) return false;
  return Seq::Any(World::FindComponents<DeckSelectPopup>(),
                  [](const Ref<DeckSelectPopup>& popup) { return popup->IsShown(); });
}

// A sum of the deck that the status shows, wherever it stands: on the deck's page, its choice, another's deck.
template <int STAT>
std::optional<std::int64_t> SumOfTheDeck(const Seen& seen) {
  const Ref<DeckStatusCtrl> status = seen.Row<DeckStatusCtrl>();
  if (!status || !status->Deck() || !seen.world["user_decks"].Find(status->Deck()->Id) || IsBehindTheDeckChoice(seen)) {
    return std::nullopt;
  }
  return DeckSum(seen.world, status->Deck()->Id, STAT);
}

// A stat of a member's card on the deck's page, as its slot in the world gives it.
template <int STAT>
std::optional<std::int64_t> StatOfTheMember(const Seen& seen) {
  const Ref<DeckItemCtrl> row = seen.Row<DeckItemCtrl>();
  if (!row || IsBehindTheDeckChoice(seen)) return std::nullopt;
  const auto inSlot = [&](const char* slots, const char* units, const char* column,
                          std::int64_t slotId) -> std::optional<std::int64_t> {
    const server::Row* slot = seen.world[slots].Find(slotId);
    const server::Row* unit = slot ? seen.world[units].Find((*slot)[column]) : nullptr;
    return unit ? std::optional(InDeck(seen.world, *slot, *unit, STAT)) : std::nullopt;
  };
  if (row->CardSlot()) return inSlot("user_deck_cards", "user_cards", "user_card_id", row->CardSlot()->Id);
  if (row->BeastSlot()) return inSlot("user_deck_beasts", "user_beasts", "user_beast_id", row->BeastSlot()->Id);
  return std::nullopt;
}

// One of the deck page's lists of members, by the name of its table: the deck's slots, the owner's column of their
// most, and that of the most cost that they may take.
struct MemberList {
  const char* table;
  const char* slots;
  const char* units;
  const char* unitColumn;
  int kind;
  const char* maxCount;
  const char* maxCost;
};
constexpr MemberList MEMBER_LISTS[] = {
    {"cardTable", "user_deck_cards", "user_cards", "user_card_id", 0, "max_deck_card_count", "max_deck_cost"},
    {"beastTable", "user_deck_beasts", "user_beasts", "user_beast_id", 1, "max_deck_beast_count",
     "max_deck_cost_beast"},
    {"subBeastTable", "user_deck_beasts", "user_beasts", "user_beast_id", 2, "max_deck_sub_beast_count",
     "max_deck_cost_sub_beast"},
};

// A figure of the limits above a list of the deck page's members, as the world holds the deck that the page shows:
// how many members the deck holds of the list's kind, and their cost; or the owner's most of either.
enum class Limit { Count, MaxCount, Cost, MaxCost };
template <Limit LIMIT>
std::optional<std::int64_t> LimitOfTheList(const Seen& seen) {
  const Ref<DeckPage> page = seen.label.GetInParent<DeckPage>();
  const Ref<DeckHeaderCtrl> header = page ? page->Object()->GetInChildren<DeckHeaderCtrl>() : nullptr;
  if (!header || !header->Deck() || IsBehindTheDeckChoice(seen)) return std::nullopt;
  const std::string path = seen.label.Path();
  const MemberList* list = nullptr;
  for (const MemberList& each : MEMBER_LISTS) {
    if (path.find(std::string("/") + each.table + "/") != std::string::npos) list = &each;
  }
  if (!list) return std::nullopt;
  server::Row& owner = seen.world["users"].At(seen.me);
  if (LIMIT == Limit::MaxCount) return owner[list->maxCount].Int();
  if (LIMIT == Limit::MaxCost) return owner[list->maxCost].Int();
  server::Row pattern{{"user_deck_id", header->Deck()->Id}};
  if (list->kind != 0) pattern["kind"] = list->kind;
  // The count is of the deck's slots, a slot whose unit is gone among them; the cost is of the units.
  const server::Rows slots = seen.world[list->slots].Where(pattern);
  if (LIMIT == Limit::Count) return std::ssize(slots);
  std::int64_t cost = 0;
  for (const server::Row& slot : slots) {
    if (const server::Row* unit = seen.world[list->units].Find(slot[list->unitColumn])) {
      cost += server::MasterOf(seen.world, *unit)["cost"].Int();
    }
  }
  return cost;
}

// A count above a list of another player's deck, by its panel: how many of the deck's slots are of the panel's kind,
// or, as its second figure, the owner's most of them.
template <bool IS_MOST>
std::optional<std::int64_t> CountOfTheOpenDeck(const Seen& seen) {
  const Ref<OpenDeckPage> page = seen.Row<OpenDeckPage>();
  const Ref<DeckStatusCtrl> status = page ? page->Object()->GetInChildren<DeckStatusCtrl>() : nullptr;
  const server::Row* deck = status && status->Deck() ? seen.world["user_decks"].Find(status->Deck()->Id) : nullptr;
  if (!deck) return std::nullopt;
  const std::string path = seen.label.Path();
  const char* panel = path.find("/SphereListPanel/") != std::string::npos     ? "cardTable"
                      : path.find("/SubBeastListPanel/") != std::string::npos ? "subBeastTable"
                      : path.find("/BeastListPanel/") != std::string::npos    ? "beastTable"
                                                                              : nullptr;
  const MemberList* list =
      panel ? &*std::ranges::find(MEMBER_LISTS, std::string_view(panel), &MemberList::table) : nullptr;
  if (!list) return std::nullopt;
  if (IS_MOST) return seen.world["users"].At((*deck)["user_id"])[list->maxCount].Int();
  server::Row pattern{{"user_deck_id", deck->Id()}};
  if (list->kind != 0) pattern["kind"] = list->kind;
  return std::ssize(seen.world[list->slots].Where(pattern));
}

// The cost that the skills of the line that the deck's panel shows take, as the world holds the deck's rows: a skill
// that two rows of the line name, one for each orb that carries it, is paid for once.
std::optional<std::int64_t> CostOfTheLine(const Seen& seen) {
  const Ref<UserDeckSkillCtrl> panel = seen.Row<UserDeckSkillCtrl>();
  if (!panel || !panel->Deck() || !seen.world["user_decks"].Find(panel->Deck()->Id) || IsBehindTheDeckChoice(seen)) {
    return std::nullopt;
  }
  const Ref<SceneObject> frontTabs = panel->Object()->FindById("skillFrontTabsUI");
  const int line = frontTabs && frontTabs->ActiveSelf() ? 1 : 2;
  std::set<server::Id> paid;
  std::int64_t cost = 0;
  for (const server::Row& set :
       seen.world["user_deck_skills"].Where({{"user_deck_id", panel->Deck()->Id}, {"line", line}})) {
    const server::Row* skill = seen.world["skills"].Find(set["skill_id"]);
    if (skill && paid.insert(skill->Id()).second) cost += (*skill)["cost"].Int();
  }
  return cost;
}

WORLD_FIGURES {
  const auto sandglasses = [](const Seen& seen) { return std::optional(seen.Holding(server::item::kCostReset)); };
  return {
      // The sandglasses that a reset of the points takes one of: on the page, and on its question, before and after.
      {"ResetItemCount", "StatusAllocatePage", sandglasses},
      {"ResetItemCountBefore", "StatusResetConfirmPopup", sandglasses},
      {"ResetItemCountAfter", "StatusResetConfirmPopup",
       [](const Seen& seen) { return std::optional(seen.Holding(server::item::kCostReset) - 1); }, -1},
      // A deck's sums, and the stats of each of its members in its slot.
      {"StatusLabel", "deckStatusCtrl", &SumOfTheDeck<ALL_STATS>},
      {"AssaultAtkLabel", "deckStatusCtrl", &SumOfTheDeck<0>},
      {"AssaultDfnLabel", "deckStatusCtrl", &SumOfTheDeck<1>},
      {"MagicAtkLabel", "deckStatusCtrl", &SumOfTheDeck<2>},
      {"MagicDfnLabel", "deckStatusCtrl", &SumOfTheDeck<3>},
      // Above each list of members, how many it holds and their cost, beside the most of each.
      {"countLabel", "userDeckCardCtrl", &LimitOfTheList<Limit::Count>},
      {"limitLabel", "userDeckCardCtrl", &LimitOfTheList<Limit::MaxCount>},
      {"costSumLabel", "userDeckCardCtrl", &LimitOfTheList<Limit::Cost>},
      {"maxCostLabel", "userDeckCardCtrl", &LimitOfTheList<Limit::MaxCost>},
      // The cost that the line's skills take, of the most that a line may.
      {"lineCostLabel", "", &CostOfTheLine},
      {"lineCostLabel", "", [](const Seen& seen) { return std::optional(seen.Me()["max_skill_cost"].Int()); }, 1},
      // Above each list of another player's deck, how many it holds of how many it may.
      {"SphereNumLabel", "OpenDeckPage", &CountOfTheOpenDeck<false>},
      {"SphereNumLabel", "OpenDeckPage", &CountOfTheOpenDeck<true>, 1},
      {"BeastsNumLabel", "OpenDeckPage", &CountOfTheOpenDeck<false>},
      {"BeastsNumLabel", "OpenDeckPage", &CountOfTheOpenDeck<true>, 1},
      {"assaultAtkLabel", "", &StatOfTheMember<0>},
      {"assaultDfnLabel", "", &StatOfTheMember<1>},
      {"magicAtkLabel", "", &StatOfTheMember<2>},
      {"magicDfnLabel", "", &StatOfTheMember<3>},
  };
}

RECORD_ROWS {
  return {
      {&DeckOfTheHeader, "no"},
      {&DeckOfTheHeader, "from_no"},
      {&DeckShownInTheSelectPopup, "no"},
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
