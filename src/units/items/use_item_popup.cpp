/*
 * Builds the confirmation from its arguments and hands the decision back to the caller. Init
 * stores the unit, item and amount, adds the unit's panel, makes room for a heading if the item
 * has one, and works out the price. OnClickDecide relies on that price and compares the total with
 * the player's gold before running the callback.
 */
#include "units/items/use_item_popup.h"

#include "framework/ks_strings.h"
#include "model/items/item.h"
#include "model/units/iunit.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/items/popup_user_item_ctrl.h"

namespace olvane {

namespace {

constexpr float HEADING_Y = 35;
constexpr float PANEL_Y_BELOW_HEADING = -65;
constexpr float HEADING_ROOM = 45;

bool GivesExp(const Item& item) { return item.IsPowerup() || item.IsBeastup(); }

}  // namespace

DEFINE_COMPONENT(UseItemPopup, FIELDS(cardItemLayoutCtrlTemplate, popupItemCtrlTemplate),
                 ACTIONS(OnClickDecide, OnClickCancel));

Ref<SceneObject> UseItemPopup::Open(const Rec<IUserUnit>& unit, const Rec<UserItem>& item, int amount,
                                    OnDecide onDecide, const RecList<UserCardSkill>& limitSkills) {
  return PopupManager::CreatePopup<UseItemPopup>(
      {.use = {.unit = unit, .item = item, .amount = amount, .onDecide = std::move(onDecide)},
       .limitSkills = limitSkills});
}

// The kinds are tried in order, and an item of none of them costs 0. A cap item is priced by
// formula: rarity 5, cost 20 and level 70 give 25 + 200 + 2800 = 3025 gold each.
int UseItemPopup::PennyPerUse(const IUserUnit& unit, const Item& item) {
  if (GivesExp(item) || item.IsSkillup() || item.IsBoostup()) return unit.PowerupPenny;
  if (item.IsEvolup()) return unit.EvolPenny;
  if (item.IsLimitSkillUpItem()) return unit.Rarity * unit.Rarity + 10 * unit.Unit()->Cost + 40 * unit.Level;
  return 0;
}

void UseItemPopup::Init(Params param) {
  auto args = ArgsOf<UseItemPopup>(param);
  amount = args.use.amount;
  userItem = args.use.item;
  userUnit = args.use.unit;
  onClickDecide = std::move(args.use.onDecide);
  limitSkillList = args.limitSkills;
  // With several skills, or none, the id stays 0, so the callback is told of no single skill.
  if (limitSkillList.size() == 1) limitSkillId = limitSkillList.front()->Skill()->Id;

  const Rec<Item> item = userItem->Item();
  const Ref<SceneObject> panel = AddUnitPanel(*item);
  // Only an item with a heading moves the panel down and makes the frame taller; otherwise both
  // keep the template's layout.
  if (const Ref<SceneObject> heading = ShowHeading(*item)) {
    heading->SetLocalY(HEADING_Y);
    panel->SetLocalY(PANEL_Y_BELOW_HEADING);
    popupFrame->SetHeight(popupFrame->Size().y + HEADING_ROOM);
  }
  usePenny = PennyPerUse(*userUnit, *item);
  popupItemCtrlTemplate.Instantiate<PopupUserItemCtrl>(itemFrame)->Init(userItem, usePenny, amount);
}

// Sets every label on or off, so nothing depends on how the template left them. Boost and cap
// items share the skill heading.
Ref<SceneObject> UseItemPopup::ShowHeading(const Item& item) {
  LabelPowerup->SetActive(GivesExp(item));
  attentionPowerup->SetActive(GivesExp(item));
  LabelSkillup->SetActive(item.IsSkillup() || item.IsLimitSkillUpItem() || item.IsBoostup());
  LabelEvolup->SetActive(item.IsEvolup());
  attentionEvolup->SetActive(item.IsEvolup());
  // Returns the first one switched on, so if an item fitted two kinds, only the earlier heading
  // would be moved into place.
  for (const Ref<SceneObject>& heading : std::array<Ref<SceneObject>, 3>{LabelPowerup, LabelSkillup, LabelEvolup}) {
    if (heading->ActiveSelf()) return heading;
  }
  return nullptr;
}

Ref<SceneObject> UseItemPopup::AddUnitPanel(const Item& item) {
  using FOOTER_TYPE = CardItemLayoutCtrl::FOOTER_TYPE;
  const bool isBeast = userUnit->Unit()->IsBeast();
  // A boost item on a dragon shows the boost footer alone and hides the skill bar; any other
  // pairing has no footer and keeps the bar.
  const bool showsBoost = isBeast && item.IsBoostup();
  CardItemLayoutOptions options{.fixHeight = true, .showSkillBar = !showsBoost};
  if (!isBeast) options.limitSkillList = limitSkillList;

  const auto panel = cardItemLayoutCtrlTemplate.Instantiate<CardItemLayoutCtrl>(cardFrame);
  panel->Init(userUnit, showsBoost ? FOOTER_TYPE::BoostOnly : FOOTER_TYPE::None, options);
  return panel->Object();
}

void UseItemPopup::OnClickDecide() {
  // The gold is read at the click, not when the popup opened. Having exactly the price is enough,
  // and the product is widened so that a large amount cannot overflow. When short, the popup stays
  // open after the alert.
  if (User::Me()->Amount(Item::Types::Penny) < std::int64_t{usePenny} * amount) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MONEY);
    return;
  }
  onClickDecide(userItem, amount, limitSkillId);
}

void UseItemPopup::OnClickCancel() { PopupManager::DestroyPopup(Object()); }

}  // namespace olvane
