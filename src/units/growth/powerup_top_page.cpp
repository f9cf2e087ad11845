/*
 * Shows the player's power and sends each button on to its page. Init fills the labels through
 * UpdateUserInfo, and AfterInit fills them again on later runs, so the figures can follow what has
 * changed since. The click handlers leave through Open, those for selling only after they have
 * found something to sell.
 */
#include "units/growth/powerup_top_page.h"

#include "deck/cost/screens.h"
#include "deck/screens.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "model/guild/guild_user.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "units/books/screens.h"
#include "units/grid/screens.h"
#include "units/growth/powerup_page.h"

namespace olvane {
namespace {

using Book = ScreenOf<DictionaryCardPage>::DICTIONARY_TYPE;

// Each move asks for a forced refresh of the page it opens. The default argument lets a caller
// without arguments leave the braces out, as OnClickAllocate does.
template <class Page>
void Open(ScreenArgs<Page> args = {}) {
  PageManager::Go<Page>(std::move(args), {.refreshType = REFRESH_TYPE::Force});
}

// A missing number gives empty text, so its label shows no misleading 0.
std::string TextOf(std::optional<int> number) { return number ? Extentions::ToCommaString(*number) : ""; }

}  // namespace

// All the click handlers that the class declares are listed here by name, so one that is added or
// renamed has to change in both places.
DEFINE_COMPONENT(PowerupTopPage, ACTIONS(OnClickPowerupCard, OnClickPowerupBeast, OnClickSellCard, OnClickSellBeast,
                                         OnClickDictionaryCard, OnClickDictionaryBeast, OnClickDictionarySkill,
                                         OnClickDeck, OnClickAllocate));

Routine PowerupTopPage::Init(Params param) {
  UpdateUserInfo();
  co_await NextFrame();
}

Routine PowerupTopPage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  // The exchange sets the flag and returns its old value. The first run gets false and skips the
  // work that Init has done; later runs get true and refresh.
  if (std::exchange(initialized, true)) UpdateUserInfo();
}

void PowerupTopPage::UpdateUserInfo() {
  const Rec<User> me = User::Me();
  const bool isRookie = me->IsRookiePowerBonus();
  defaultGroup->SetActive(!isRookie);
  rookieGroup->SetActive(isRookie);
  // Only the group on show has its labels filled; those of the hidden group keep their old text.
  if (isRookie) {
    rookieSumLabel->SetText(TextOf(me->AtkDfnSum));
    rookieBonusLabel->SetText(TextOf(me->AtkDfnSumAdd()));
    rookieLimitLabel->SetText(fmt::format("(上限{0})", GlobalSetting::RookieAtkDfnUpLimitStringIn1stUpdate()));
  } else {
    // A player without a guild has no such record, so rank and change are blank while the power
    // total still shows.
    const Rec<GuildUser> member = me->GuildUser();
    sumLabel->SetText(TextOf(me->AtkDfnSum));
    rankLabel->SetText(member ? TextOf(member->AtkDfnRank()) + "位" : "");
    rankUpLabel->SetText(member ? TextOf(member->AtkDfnDelta()) : "");
    rankUpFrame->SetActive(!member || member->AtkDfnRank() != 1);
  }
  // The bracketed parts are colour markup around the number.
  allocateLabel->SetText("[fffaae]" + Extentions::ToCommaString(me->UpCost) + "[-]");
  // The two conditions are exact opposites, so one of the objects is always shown: at 0 points it
  // is `allocateOff`.
  allocateOn->SetActive(me->UpCost > 0);
  allocateOff->SetActive(me->UpCost <= 0);
}

void PowerupTopPage::OnClickPowerupCard() { Open<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::Powerup}); }

void PowerupTopPage::OnClickPowerupBeast() { Open<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::BeastPowerup}); }

void PowerupTopPage::OnClickSellCard() {
  // The sale page takes the type common to orbs and dragons, hence the conversion. An empty list
  // ends in a dialog, so the page never opens from here with nothing to select.
  const auto orbs = ListOf<IUserUnit>(UserCard::SellableUserCards());
  if (orbs.empty()) {
    KsDialogManager::ShowDialog(KsStrings::CARD_SELL_CARD_NOT_FOUND);
    return;
  }
  Open<GridSellPage>({.selectable = orbs});
}

void PowerupTopPage::OnClickSellBeast() {
  const auto dragons = ListOf<IUserUnit>(UserBeast::SellableUserBeasts());
  if (dragons.empty()) {
    KsDialogManager::ShowDialog(KsStrings::CARD_SELL_BEAST_NOT_FOUND);
    return;
  }
  Open<GridSellPage>({.selectable = dragons, .isBeastView = true});
}

void PowerupTopPage::OnClickDictionaryCard() { Open<DictionaryCardPage>({.dictionaryType = Book::Card}); }

void PowerupTopPage::OnClickDictionaryBeast() { Open<DictionaryCardPage>({.dictionaryType = Book::Beast}); }

void PowerupTopPage::OnClickDictionarySkill() { Open<DictionarySkillPage>({}); }

void PowerupTopPage::OnClickDeck() { Open<DeckPage>({}); }

void PowerupTopPage::OnClickAllocate() { Open<StatusAllocatePage>(); }

}  // namespace olvane
