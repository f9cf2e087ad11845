/*
 * Turns the kind of list into what the picker shows: the title, the groups of labels, the buttons
 * and the height of the label background. All of it is worked out from sortType, with the page
 * consulted for deck lists. A sort rule is handled apart from this: LookOf maps it to sprites,
 * UpdateSortLabel applies them and then tells the listeners.
 */
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_select_ctrl.h"

namespace olvane {
namespace {

constexpr float DECK_LABELS_EXTRA_HEIGHT = 42;
constexpr float SALE_LABELS_EXTRA_HEIGHT = 22;

// The defaults suit most rules, so a case names only what differs from them.
struct RuleLook {
  const char* caption;
  const char* totalBackground = "bg_total_power";
  bool isLong = false;
};

RuleLook LookOf(SORT_RULE rule) {
  switch (rule) {
    case SORT_RULE::Cost: return {"sort_cost"};
    case SORT_RULE::Rarity: return {"sort_rare"};
    case SORT_RULE::Lv: return {"sort_lv."};
    case SORT_RULE::TotalPower: return {"sort_total_power"};
    case SORT_RULE::AssaultAtk: return {"sort_atk", "bg_total_atk_power"};
    case SORT_RULE::AssaultDfn: return {"sort_def", "bg_total_dfn_power"};
    case SORT_RULE::MagicAtk: return {"sort_magic_atk", "bg_total_magicAtk_power"};
    case SORT_RULE::MagicDfn: return {"sort_magic_def", "bg_total_magicDfn_power"};
    // Named initialisers let the case skip totalBackground, which keeps its default, and still set
    // isLong.
    case SORT_RULE::BoostLv: return {.caption = "sort_boost_lv", .isLong = true};
    case SORT_RULE::BoostPower: return {.caption = "sort_boost_effect", .isLong = true};
    // A rule without a case of its own gets this caption instead of failing.
    default: return {"sort_new"};
  }
}

}  // namespace

void GridSelectCtrl::ShowTitle() {
  using enum SORT_TYPE;
  switch (sortType) {
    case PowerupCardFeed:
    case PowerupBeastFeed:
    case InheritFeed:
    case ReInheritFeed:
    case LimitBreakFeed: return titleSelectFeed->SetActive(true);
    case DeckCard:
    case DeckBeast:
    case DeckSubBeast: return (_page->LeaderSelectDeck() ? titleSelectLeader : titleSelectDeck)->SetActive(true);
    case SellCard:
    case SellBeast: return titleSelectSold->SetActive(true);
    case BoostCardBase: return titleSelectBoostCard->SetActive(true);
    case BoostBeastBase: return titleSelectBoostBeast->SetActive(true);
    default: return titleSelectBase->SetActive(true);
  }
}

void GridSelectCtrl::SetLayoutActive() {
  using enum SORT_TYPE;
  const bool isDeck = sortType == DeckCard || sortType == DeckBeast || sortType == DeckSubBeast;
  // Narrower than the feed title in ShowTitle: inheritance and limit break feeds get that title,
  // but neither the penny labels nor the short buttons.
  const bool isFeed = sortType == PowerupCardFeed || sortType == PowerupBeastFeed;
  const bool isSale = sortType == SellCard || sortType == SellBeast;
  const bool hasShortButtons = isDeck || isFeed || sortType == BoostBeastBase;

  ShowTitle();
  deckCardLayout->SetActive(sortType == DeckCard);
  deckBeastLayout->SetActive(isDeck && sortType != DeckCard);
  deckAtkDfnSumBG->SetActive(isDeck);
  deckBoostBeastLayout->SetActive(sortType == BoostBeastBase);
  pennyLayout->SetActive(isFeed);
  SoldLayout->SetActive(isSale);
  HasUnitViewObject->SetActive(isSale);
  guideLayout->SetActive(!hasShortButtons && !isSale);
  // With a default height of 100, a deck list gives 142, a sale 122 and any other list 100.
  LabelBG->SetHeight(LabelBGHightDefault + (isDeck ? DECK_LABELS_EXTRA_HEIGHT : isSale ? SALE_LABELS_EXTRA_HEIGHT : 0));

  shortButtonsLayout->SetActive(hasShortButtons);
  longButtonsLayout->SetActive(!hasShortButtons && !isSale);
  longDecideButtonLayout->SetActive(isSale);
  // Other kinds leave the button's sprite as it is.
  if (sortType == BoostCardBase) longDecideBtn->SetSprite("btn_boost_long");
}

void GridSelectCtrl::UpdateSortLabel(SORT_RULE sortRule) {
  const RuleLook look = LookOf(sortRule);
  sortButton->SetActive(!look.isLong);
  sortLongButton->SetActive(look.isLong);
  // Both captions are set, the hidden button's too, so either is right whenever it is shown.
  sortButtonLabel->SetSprite(look.caption);
  sortLongButtonLabel->SetSprite(look.caption);
  deckAtkDfnSumBG->SetSprite(look.totalBackground);
  // Comes last so that listeners find the buttons and sprites already changed.
  PageSortUpdate();
}

}  // namespace olvane
