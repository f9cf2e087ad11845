/*
 * Fills the powerup and skill item lists of the growth tab, and carries the use of an item from
 * the tap on its row to the result. Both lists go through AddItemRows, which gives a row either
 * its use buttons or a caution. A tap reaches OnClickUseItem, which picks a popup by the kind of
 * item; the popup's decision comes back through `onDecide` to OnClickDecideUserItem, which sends
 * the request and shows the result once it is done. The state they share is `baseUserUnit`: it
 * decides which powerup items are listed, which cautions appear and whether a tap goes any
 * further.
 */
#include "base/sequences.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "model/items/user_item.h"
#include "model/masters/global_setting.h"
#include "model/owned/cards_api.h"
#include "model/owned/growth_item_cautions.h"
#include "model/user/user.h"
#include "shell/links/page_link_util.h"
#include "shell/popups/popup_manager.h"
#include "units/display/screens.h"
#include "units/growth/powerup_tab_ctrl.h"
#include "units/growth/screens.h"
#include "units/items/use_item_ctrl.h"
#include "units/items/use_item_popup.h"

namespace olvane {
namespace {

// Items that raise a skill's cap count as well as those that raise its level, because both kinds
// share one list.
bool IsOrbSkillItem(const Item& item) {
  return item.IsSkillupFront() || item.IsSkillupBack() || item.IsSkillupReactive() || item.IsSkillupAll() ||
         item.IsLimitSkillUpFrontItem() || item.IsLimitSkillUpBackItem() || item.IsLimitSkillUpReactiveItem() ||
         item.IsLimitAllSkillUpItem();
}

// The first kind that matches decides. An item that raises no cap gives an empty list, which
// OnClickUseItem takes as nothing to choose from.
RecList<UserCardSkill> SkillsWhoseCapRises(const Rec<UserCard>& orb, const Item& item) {
  if (item.IsLimitSkillUpFrontItem()) return orb->FrontSkillListUsableLimitLevelItem();
  if (item.IsLimitSkillUpBackItem()) return orb->BackSkillListUsableLimitLevelItem();
  if (item.IsLimitSkillUpReactiveItem()) return orb->ReactiveSkillListUsableLimitLevelItem();
  if (item.IsLimitAllSkillUpItem()) return orb->AllSkillListUsableLimitLevelItem();
  return {};
}

// Both ways to use the item disappear with the caution, so a row that shows one cannot start a
// use.
void SetCoutionBg(const UseItemCtrl& row, const std::string& caution) {
  row.Button->Object()->SetActive(false);
  row.SelectAmountButton->Object()->SetActive(false);
  row.CoutionBG->Object()->SetActive(true);
  row.CoutionLabel->Show(caution);
}

}  // namespace

// The null check has to come first, because the filter takes its item by reference. A record
// without a master item is left out, so the sort in AddItemRows can read the priority of what is
// returned here.
RecList<UserItem> PowerupTabCtrl::OwnedItems(const std::function<bool(const Item&)>& isWanted) {
  return Seq::Where(User::Me()->UserItems(),
                    [&](const auto& owned) { return owned->Item() && isWanted(*owned->Item()); });
}

RecList<UserItem> PowerupTabCtrl::PowerupItems() const {
  // With a base chosen, the orb supplies its own list. Without one, the owned powerup items are
  // all candidates and CautionFor marks their rows.
  return baseUserUnit ? BaseUserCard()->powerupItems() : OwnedItems(&Item::IsPowerup);
}

void PowerupTabCtrl::InitPowerupItem() {
  const RecList<UserItem> items = PowerupItems();
  AddItemRows(powerupItemTable, "powerup_item_", items);
  noPowerupItemLabel->SetActive(items.empty());
}

void PowerupTabCtrl::InitSkillupItem() {
  const RecList<UserItem> items = OwnedItems(IsOrbSkillItem);
  AddItemRows(skillupItemTable, "skillup_item_", items);
  noSkillupItemLabel->SetActive(items.empty());
  skillLimitHelpButton->SetActive(GlobalSetting::IsGainSkillLevelStart());
}

// The list is taken by value, so sorting it leaves the caller's own list as it was.
void PowerupTabCtrl::AddItemRows(const Ref<Table>& list, std::string_view prefix, RecList<UserItem> items) {
  // Lower priority numbers come first and the item id breaks ties: (1, 9) goes before (2, 3),
  // which goes before (2, 5).
  std::ranges::stable_sort(items, {},
                           [](const auto& owned) { return std::pair(owned->Item()->Priority, owned->ItemId); });
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Rec<UserItem>& owned = items[i];
    // A used-up item gets no row but still spends its index: amounts of 3, 0 and 2 give rows
    // ending in 000 and 002.
    if (owned->Amount <= 0) continue;
    const auto row = Template::Load(UseItemCtrl::TEMPLATE).Instantiate<UseItemCtrl>(list->Object());
    row->Object()->SetName(fmt::format("{}{:03}", prefix, i));
    row->InitParams(owned, Bind(this, &PowerupTabCtrl::OnClickUseItem, owned), MaxUse(*owned));
    if (const auto caution = CautionFor(*owned->Item())) SetCoutionBg(*row, *caution);
  }
}

// An empty result means that the row keeps its buttons. The base is tested before its kind, since
// IsBeast is read through it.
std::optional<std::string> PowerupTabCtrl::CautionFor(const Item& item) const {
  if (!baseUserUnit) return GetSubject().noBaseInItemRowText;
  return baseUserUnit->IsBeast() ? ItemCaution(*BaseUserBeast(), item) : ItemCaution(*BaseUserCard(), item);
}

void PowerupTabCtrl::OnClickUseItem(Rec<UserItem> userItem, int amount) {
  // Everything below reads the base, so the tap ends here when none is chosen.
  if (!RequireBase(GetSubject().noBaseForItemText)) return;
  const Rec<Item> item = userItem->Item();
  const Skills skills = SkillsWhoseCapRises(BaseUserCard(), *item);
  const ItemUse use{.unit = baseUserUnit,
                    .item = userItem,
                    .amount = amount,
                    .onDecide = Bind(this, &PowerupTabCtrl::OnClickDecideUserItem)};

  // The player picks a skill only if the item raises one cap out of several. A front item with two
  // raisable front skills opens the choice; with one it goes straight to UseItemPopup. An item for
  // all skills leaves nothing to pick, however many there are.
  if (item->IsBurstCard() || item->IsBurstBeast()) {
    PopupManager::CreatePopup<BurstConfirmPopup>({.use = use});
  } else if (skills.size() > 1 && !item->IsLimitAllSkillUpItem()) {
    PopupManager::CreatePopup<SelectSkillLimitPopup>({.use = use, .skills = skills});
  } else {
    PopupManager::CreatePopup<UseItemPopup>({.use = use, .limitSkills = skills});
  }
}

void PowerupTabCtrl::OnClickDecideUserItem(Rec<UserItem> userItem, int amount, std::int64_t skillId) {
  const Rec<Item> item = userItem->Item();
  // This list is fetched before the request and carried into the callbacks, while CreateBaseParam
  // runs only after the answer.
  const Skills skills = BaseUserCard()->UserCardSkills();
  const std::int64_t id = baseUserUnit->Id;

  // The first matching kind decides the request. `skillId` matters to the last branch alone; the
  // other two ignore it.
  if (item->IsPowerup()) {
    const auto onDone = [this, item](const Data& answer) {
      ShowResult(CreatePowerupByItemEffectParam(item, IsBigSuccess(answer)), CreateBaseParam());
    };
    CardsApi::PowerupByItem(id, item->Id, amount, Bind(this, onDone));
  } else if (item->IsSkillup()) {
    const auto onDone = [this, item, skills] { ShowResult(CreateSkillupEffectParam(skills, item), CreateBaseParam()); };
    CardsApi::SkillupByItem(id, item->Id, amount, Bind(this, onDone));
  } else if (item->IsLimitSkillUpItem()) {
    const auto onDone = [this, item, skills] {
      // Closing the item's popup would lead back to the choice of the skill.
      if (const auto popup = PopupManager::FindFrontPopupObj()) PopupManager::RemoveOnCloseCallback(popup);
      ShowResult(CreateSkillLimitupEffectParam(skills, item), CreateBaseParam());
    };
    CardsApi::MaxSkillupByItem(id, item->Id, amount, skillId, Bind(this, onDone));
  }
}

void PowerupTabCtrl::OnClickShowSkillLimitHelp() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_SKILLLIMIT()); }

}  // namespace olvane
