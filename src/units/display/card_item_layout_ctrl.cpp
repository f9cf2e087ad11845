/*
 * Builds the status panel of one orb or dragon, from an owned unit or from a master record alone,
 * by filling the template's parts and growing the background as it goes. Init stores the unit,
 * separates the host's actions from the options, and then lays out stats, skills or break, lock
 * notice and footer from top to bottom. The steps share the background's height and the footer's
 * position and change both by relative amounts, so their order counts. A null unit gets an empty
 * panel, and an owned unit without a master gets an empty panel with a thumbnail. SetFooterBoost
 * and ChangeDeckBoostUI adjust a panel that Init has already filled.
 */
#include "units/display/card_item_layout_ctrl.h"

#include <algorithm>

#include "base/bind.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/component_class.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/decks/user_deck_card.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/display/limit_break_bar.h"
#include "units/display/limit_break_detail_popup.h"
#include "units/display/list_item_boost_ctrl.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/display/unit_display_util.h"
#include "units/growth/powerup_page.h"

namespace olvane {
namespace {

using KsCommon::Grow;
using KsCommon::MoveDown;

constexpr float EMPTY_BEAST_HEIGHT = 435;
constexpr float FIXED_HEART_HEIGHT = 164;
constexpr float FIXED_HEART_EVOLBAR_HEIGHT = 23;
constexpr float FIXED_HEART_LIMITBAR_HEIGHT = 45;
// Added to the height of the host's block in SetFooterBoost.
constexpr float FIXED_BOOST_HEIGHT = 20;

// From the footer's root.
constexpr float FOOTER_Y = -45;
constexpr float BEAST_FOOTER_Y = -49;
// Offset of the lock notice from where the footer stands before the notice pushes it down.
constexpr float LOCK_INFO_Y = -90;

constexpr float LOCK_INFO_HEIGHT = 170;
constexpr float CHANGE_FOOTER_HEIGHT = 52;
constexpr float GROWTH_FOOTER_HEIGHT = 81;

// The list's element type is free, so lists of dragons and lists of orbs can both be searched for
// an IUserUnit. An empty list gives false.
template <class T>
bool IsAmong(const Rec<IUserUnit>& unit, const RecList<T>& units) {
  return std::ranges::any_of(units, [&](const Rec<IUserUnit>& other) { return other == unit; });
}

// A locked orb may give a skill by re-inheritance, which does not use it up.
bool IsReInheriting() {
  // Searches the world for the page instead of asking the host, so the answer is the same for each
  // panel built while that tab is open.
  return std::ranges::any_of(World::FindComponents<PowerupPage>(), [](const Ref<PowerupPage>& page) {
    return page->TabState() == POWERUP_CARD_TAB_STATE::ReInherit;
  });
}

}  // namespace

DEFINE_COMPONENT(CardItemLayoutCtrl, ACTIONS(OnClickDecide, OnClickCancel, OnClickShowDetail,
                                             OnClickShowLimitBreakDetailPopup, OnClickUnlock));

// Only instantiates the template; the caller still has to run one of the Init methods.
Ref<CardItemLayoutCtrl> CardItemLayoutCtrl::Create(const Ref<SceneObject>& parent) {
  return Template::Load(TEMPLATE).Instantiate<CardItemLayoutCtrl>(parent);
}

void CardItemLayoutCtrl::Init(const Rec<IUserUnit>& userUnit, FOOTER_TYPE footerType, Options options) {
  // A null unit cannot tell its kind, so the orb's form of the empty panel is used.
  if (!userUnit) return InitEmpty(false);
  if (!userUnit->Unit()) return InitUnknown(userUnit);
  // Set before the other overload runs, because that one receives only the master, and the later
  // steps read this member to tell an owned unit from a master record.
  this->userUnit = userUnit;
  Init(userUnit->Unit(), footerType, std::move(options));
}

void CardItemLayoutCtrl::Init(const Rec<IUnit>& unit, FOOTER_TYPE footerType, Options options) {
  if (!unit) return InitEmpty(false);
  this->unit = unit;
  // The actions are taken out before the options are moved into the member, so they live only in
  // the Callback fields and the stored options keep no second copy of what they capture.
  onClickDecide = std::exchange(options.onClickDecide, nullptr);
  onClickCancel = std::exchange(options.onClickCancel, nullptr);
  onCloseDetailPopup = std::exchange(options.onCloseDetailPopup, nullptr);
  this->options = std::move(options);

  // Place reads the background's height, so it comes before the steps that grow it; later the
  // offset would depend on how much the unit has to show.
  Place();
  ShowUserUnitLayout();
  if (const Rec<Card> card = unit.As<Card>()) {
    showSkills(card);
    cardBoostMark->SetActive(true);
    cardBoostMark->SetSprite(UnitDisplayUtil::BoostSymbol(card->Mark));
  } else {
    ShowBeastSkills(unit.As<Beast>(), footerType);
  }
  ShowLockInfo();
  setFooter(footerType);
  SetBGHeight();
}

void CardItemLayoutCtrl::InitEmpty(bool isBeast) {
  Place();
  if (isBeast) {
    heartLayout->SetActive(true);
    heartBGSprite->SetHeight(FIXED_HEART_HEIGHT);
    ShowEvolArea(1, 0);
  } else {
    skillLayout->SetActive(true);
    FillSkillRows();
  }
  Unclip();
  // Sets the height outright, which drops the 23 that ShowEvolArea has just added to the
  // background of a dragon's panel.
  bgSprite->SetHeight(isBeast ? EMPTY_BEAST_HEIGHT : FIXED_BG_HEIGHT);
  beastEmpty->SetActive(isBeast);
  cardEmpty->SetActive(!isBeast);
  statusBgSprite->SetSprite("status_text");
  SetEmptyText(Object());
  expSlider->SetValue(0);
}

// An owned unit whose master this client lacks: it was picked, so it shows as an unknown unit, not as no unit.
void CardItemLayoutCtrl::InitUnknown(const Rec<IUserUnit>& userUnit) {
  // InitEmpty blanks the labels below the panel, so the thumbnail is created after it; the other
  // way round, the thumbnail's own text would be blanked too.
  InitEmpty(userUnit->IsBeast());
  cardEmpty->SetActive(false);
  beastEmpty->SetActive(false);
  if (userUnit->IsBeast()) {
    ThumbBeastCtrl::Create(thumbRoot)->Init(userUnit.As<UserBeast>());
  } else {
    ThumbCardCtrl::Create(thumbRoot)->Init(userUnit.As<UserCard>());
  }
}

// Half the height, cut to a whole number: 455 gives 227.5 and so a y of -227.
void CardItemLayoutCtrl::Place() { Object()->SetLocalY(-std::trunc(bgSprite->Height() / 2)); }

void CardItemLayoutCtrl::Extend(float height) {
  Grow(bgSprite, height);
  MoveDown(footerRoot, height);
}

void CardItemLayoutCtrl::SetBGHeight() {
  // Replaces whatever the parts have added, so it has to follow them. Without fixHeight the summed
  // height stands.
  if (options.fixHeight) bgSprite->SetHeight(FIXED_BG_HEIGHT);
}

void CardItemLayoutCtrl::SetEmptyText(const Ref<SceneObject>& transform) {
  // Inactive labels are included, so a part that is switched on later does not show the template's
  // sample text.
  for (const auto& label : transform->GetAllInChildren<Label>(Inactive::Include)) label->SetText("");
}

void CardItemLayoutCtrl::ShowUserUnitLayout() {
  nameLabel->SetText(unit->Label);
  costLabel->SetText(ToText(unit->Cost, "#,0"));
  // The detail popup is opened with userUnit, so a master record gets no button even if the host
  // asks for one.
  detailButton->SetActive(options.showDetail && userUnit);
  if (options.showParamName) statusBgSprite->SetSprite("status_text");
  ShowStats();

  if (userUnit) {
    limitBreakBar->Init(*userUnit, options.showLimitBreakDetailBtn);
  } else {
    limitBreakBar->Init(*unit);
  }
  if (unit->IsBeast()) ShowEvolution();
  Grow(bgSprite, FIXED_HEART_LIMITBAR_HEIGHT);
  footerChangeLayout->SetLocalY(unit->IsBeast() ? BEAST_FOOTER_Y : FOOTER_Y);
  CreateThumbnail();
}

void CardItemLayoutCtrl::ShowStats() {
  // A master record is shown as a fresh unit: level 1, the master's PreMaxLevel as the cap, its
  // base stats and an empty experience bar.
  levelLabel->SetText(
      Format("{0,3}/{1,3}", userUnit ? userUnit->Level : 1, userUnit ? userUnit->MaxLevel() : unit->PreMaxLevel));
  assaultAtkLabel->SetText(Extentions::ToCommaString(userUnit ? userUnit->AssaultAtk : unit->BaseEvolAssaultAtk()));
  assaultDfnLabel->SetText(Extentions::ToCommaString(userUnit ? userUnit->AssaultDfn : unit->BaseEvolAssaultDfn()));
  magicAtkLabel->SetText(Extentions::ToCommaString(userUnit ? userUnit->MagicAtk : unit->BaseEvolMagicAtk()));
  magicDfnLabel->SetText(Extentions::ToCommaString(userUnit ? userUnit->MagicDfn : unit->BaseEvolMagicDfn()));
  expSlider->SetValue(userUnit ? userUnit->ExpSliderValue() : 0);
  // Cut, not rounded: a bar at 0.999 reads 99%, and 100% appears only when the bar is full.
  expLabel->SetText(Concat(Truncate<int>(expSlider->Value() * 100), "%"));
}

void CardItemLayoutCtrl::ShowEvolution() {
  const Rec<UserBeast> userBeast = userUnit.As<UserBeast>();
  const float progress = userBeast ? userBeast->EvolStepExpSliderValue() : 0;
  // At the final step the gauge is full whatever the stored progress says. Below it, a dragon that
  // is not owned shows 0.
  ShowEvolArea(unit->EvolStep, unit->EvolStep == unit->MaxEvolStep ? 1 : progress);
}

// Step 1 leaves both badges dark, step 2 lights the first and step 3 lights both. The limit break
// bar and the scroll panel move down to make room for the gauge; the moves are relative, so a
// second call would shift them again.
void CardItemLayoutCtrl::ShowEvolArea(int evolStep, float gauge) {
  evolBeastLayout->SetActive(true);
  evolSlider->SetValue(gauge);
  evolStep2Sprite->SetSprite(evolStep >= 2 ? "badge_evol" : "badge_evol_off");
  evolStep3Sprite->SetSprite(evolStep >= 3 ? "badge_evol" : "badge_evol_off");
  MoveDown(limitBreakBar->Object(), FIXED_HEART_EVOLBAR_HEIGHT);
  MoveDown(eachCardUiPanel->Object(), FIXED_HEART_EVOLBAR_HEIGHT);
  Extend(FIXED_HEART_EVOLBAR_HEIGHT);
}

CardItemLayoutCtrl::DECK_ICON CardItemLayoutCtrl::DeckIcon() const {
  if (!options.showDeckSprite || !userUnit) return DECK_ICON::None;
  const Rec<User> me = User::Me();
  if (IsAmong(userUnit, me->UserUnitsNotInDeck())) return DECK_ICON::None;
  const bool inMainDeck = IsAmong(userUnit, me->UserBeastsInMainDeck()) || IsAmong(userUnit, me->UserCardsInMainDeck());
  // Sub is what remains once units outside the decks and those in the main deck are ruled out, so
  // a unit in both kinds of deck shows Main.
  return inMainDeck ? DECK_ICON::Main : DECK_ICON::Sub;
}

void CardItemLayoutCtrl::CreateThumbnail() {
  if (unit->IsBeast()) {
    const auto thumb = ThumbBeastCtrl::Create(thumbRoot);
    userUnit ? thumb->Init(userUnit.As<UserBeast>(), DeckIcon()) : thumb->Init(unit.As<Beast>());
    thumbnail = thumb;
  } else {
    const auto thumb = ThumbCardCtrl::Create(thumbRoot);
    userUnit ? thumb->Init(userUnit.As<UserCard>(), ThumbCardCtrl::DISPLAY_TYPE::CardKind, DeckIcon())
             : thumb->Init(unit.As<Card>());
    thumbnail = thumb;
  }
  // Has to follow the branches above, since it writes to the thumbnail they store.
  refreshLockIcon();
}

void CardItemLayoutCtrl::refreshLockIcon() {
  // A unit that has left the tables, or is another player's, stays as it was given.
  const Rec<IUserUnit> current = userUnit ? userUnit->GetReloadedUserUnit() : nullptr;
  if (!current) return;
  // Keeps the reloaded record, so ShowLockInfo and setFooter, which run later in Init, judge the
  // lock by the same state as the icon.
  userUnit = current;
  thumbnail->SetIsMaskedWhenLocked(options.showLockInfo);
  thumbnail->SetLockIcon(userUnit->IsLocked());
}

void CardItemLayoutCtrl::ShowLockInfo() {
  if (!options.showLockInfo || !userUnit || !userUnit->IsLocked() || IsReInheriting()) return;
  lockInfoRoot->SetActive(true);
  // The notice is placed from the footer's present position, and only then is the footer pushed
  // down. With the footer at -500 the notice goes to -590 and the footer ends at -670; after
  // Extend the notice would be 170 too low.
  lockInfoRoot->SetLocalY(footerRoot->LocalPosition().y + LOCK_INFO_Y);
  Extend(LOCK_INFO_HEIGHT);
}

void CardItemLayoutCtrl::setFooter(FOOTER_TYPE footerType) {
  using enum FOOTER_TYPE;
  footerChangeLayout->SetActive(footerType == Change);
  footerChangeRemoveLayout->SetActive(footerType == ChangRemove);
  footerEvolLayout->SetActive(footerType == Evol);
  footerLimitBreakLayout->SetActive(footerType == LimitBreak);

  // A locked unit can be neither evolved nor limit broken from here. A master record counts as
  // unlocked.
  const bool locked = userUnit && userUnit->IsLocked();
  footerEvolButton->Get<Button>()->SetInteractable(!locked);
  footerLimitBreakButton->Get<Button>()->SetInteractable(!locked);
  // The footer's own height lies below its root, so only the background grows; Extend would push
  // the footer down as well. None and BoostOnly add nothing.
  if (footerType == Change || footerType == ChangRemove) Grow(bgSprite, CHANGE_FOOTER_HEIGHT);
  if (footerType == Evol || footerType == LimitBreak) Grow(bgSprite, GROWTH_FOOTER_HEIGHT);
}

void CardItemLayoutCtrl::ChangeDeckBoostUI(const Rec<UserDeckCard>& udc) {
  const auto text = [](int stat, int boost) {
    // The white code is written even without a boost, so a label that was pink turns white again
    // when the next slot has none.
    return Concat(boost >= 1 ? "[FFABAB]" : "[FFFFFF]", Extentions::ToCommaString(stat));
  };
  assaultAtkLabel->SetText(text(udc->AssaultAtk(), udc->BoostAssaultAtk));
  assaultDfnLabel->SetText(text(udc->AssaultDfn(), udc->BoostAssaultDfn));
  magicAtkLabel->SetText(text(udc->MagicAtk(), udc->BoostMagicAtk));
  magicDfnLabel->SetText(text(udc->MagicDfn(), udc->BoostMagicDfn));
}

void CardItemLayoutCtrl::SetFooterBoost(int boostInfoHeight, FOOTER_TYPE footerType,
                                        const Ref<SceneObject>& boostInfoRoot) {
  // The positions below use the background's height after this growth. For a block of 100 on a
  // background of 455, room is 120 and the background becomes 575. Without a change footer the
  // block goes to 100 - 575 = -475. With one, the footer goes to -45 - 120 = -165 and the block to
  // 120 + 45 - 575 = -410.
  const float room = static_cast<float>(boostInfoHeight) + FIXED_BOOST_HEIGHT;
  Grow(bgSprite, room);
  if (footerType != FOOTER_TYPE::Change && footerType != FOOTER_TYPE::ChangRemove) {
    return boostInfoRoot->SetLocalY(static_cast<float>(boostInfoHeight) - bgSprite->Height());
  }
  const Ref<SceneObject> footer = footerType == FOOTER_TYPE::Change ? footerChangeLayout : footerChangeRemoveLayout;
  footer->SetActive(true);
  footer->SetLocalY(FOOTER_Y - room);
  boostInfoRoot->SetLocalY(room - FOOTER_Y - bgSprite->Height());
}

void CardItemLayoutCtrl::OnClickShowDetail() {
  if (options.showDetail) UnitDetailPopup::Open(userUnit, Bind(this, &CardItemLayoutCtrl::OnDetailPopupClosed));
}

void CardItemLayoutCtrl::OnDetailPopupClosed() {
  // The unit is reloaded before the host's action runs, so the host finds the current record in
  // UserUnit(). Empty and unknown panels never store a thumbnail and skip this. The lock notice
  // and footer stay as Init left them.
  if (thumbnail) refreshLockIcon();
  onCloseDetailPopup();
}

void CardItemLayoutCtrl::OnClickShowLimitBreakDetailPopup() {
  PopupManager::CreatePopup<LimitBreakDetailPopup>({.userUnit = userUnit});
}

// Takes the unit by value, so the coroutine holds its own reference while it waits, even if
// refreshLockIcon replaces the member meanwhile.
Routine CardItemLayoutCtrl::turnOffLock(Rec<IUserUnit> lockedUnit) {
  // The request holds the touch blocker.
  const Data answer = co_await (lockedUnit->IsBeast() ? BeastsApi::BeastTurnOffLock(lockedUnit->Id)
                                                      : CardsApi::CardTurnOffLock(lockedUnit->Id));
  // On an error the routine ends here and the host's action does not run. On success only the
  // first message is shown, and the host's action waits until that dialog's routine is done.
  if (ApiCommon::HasError(answer)) co_return;
  const std::vector<std::string> messages = ApiCommon::Messages(answer);
  if (!messages.empty()) co_await KsDialogManager::ShowDialog(messages.front());
  onCloseDetailPopup();
}

}  // namespace olvane
