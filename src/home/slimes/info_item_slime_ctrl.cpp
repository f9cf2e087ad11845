/*
 * Runs one slime's card, from showing its model and numbers to buying its next level. Init places
 * the model and calls UpdateLabels, which looks up the player's record that the price check and
 * the purchase then read. A tap opens a confirmation popup, its decision sends the request, and
 * the reply closes that popup and has the parent popup play the effect. The parent refreshes the
 * labels afterwards, so the card does not do it itself.
 */
#include "home/slimes/info_item_slime_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "home/field/anim_monster_event.h"
#include "home/slimes/screens.h"
#include "home/slimes/slime_levelup_popup.h"
#include "home/slimes/view_adjust_for_slime_levelup_popup.h"
#include "model/home/home_api.h"
#include "model/user/user.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using Row = ConfirmUseHomePointListItemCtrl::Param;
using enum ConfirmUseHomePointListItemCtrl::TO_NUM_COLOR;

// From field units to those of the interface.
constexpr float MODEL_SCALE = 300;

// What a defeat gives beside EXP.
struct Gain {
  const char* sprite;
  const char* title;
  int now;
  int next;
};

// The first matching group wins. The level-up popup makes cards for the same three groups, so a
// new kind of slime has to be added both here and in its DevilComment.
std::optional<Gain> GainOf(const Slime& master, const UserSlime& own) {
  if (master.IsIn(Slime::Group::Gachap))
    return Gain{"elm_gachap", KsStrings::HOME_QUEST_SLIME_GACHAP_TITLE, own.Gachap, own.NextGachap};
  if (master.IsIn(Slime::Group::Penny))
    return Gain{"elm_gill", KsStrings::HOME_QUEST_SLIME_PENNY_TITLE, own.Penny, own.NextPenny};
  if (master.IsIn(Slime::Group::Ap)) return Gain{"elm_ap", KsStrings::HOME_QUEST_SLIME_AP_TITLE, own.Ap(), own.NextAp};
  return std::nullopt;
}

// Blank, not 0, when the record has no EXP value.
std::string ExpText(const UserSlime& own) { return own.Exp() ? Extentions::ToCommaString(*own.Exp()) : ""; }
int OwnedFangs() { return User::Me()->Amount(Item::Types::HomePoint); }
int OwnedPenny() { return User::Me()->Amount(Item::Types::Penny); }

// With 120 owned and a cost of 50 the row reads 120 and 70. The result cannot go below zero,
// because OnClickPowerup opens the confirmation only when both amounts cover their costs.
Row PriceRow(std::string title, int owned, int cost) {
  return {std::move(title), Extentions::ToCommaString(owned), Extentions::ToCommaString(owned - cost), Down};
}

}  // namespace

DEFINE_COMPONENT(InfoItemSlimeCtrl, ACTIONS(OnClickPowerup));

void InfoItemSlimeCtrl::Init(const Rec<olvane::Slime>& master, const Template& model) {
  slime = master;
  slimeObject = KsCommon::AddChild(slimeRoot, model);
  if (slimeObject) {
    // The model is the one used on the field, so its field event handler is turned off here and
    // the adjustment meant for the card is turned on.
    if (const auto events = slimeObject->GetInChildren<AnimMonsterEvent>()) events->SetEnabled(false);
    if (const auto adjust = slimeObject->GetInChildren<ViewAdjustForSlimeLevelupPopup>()) adjust->SetEnabled(true);
    slimeObject->SetLocalScale(MODEL_SCALE);
    KsCommon::SetLayerRecursively(slimeObject, Object()->Layer());
  }
  UpdateLabels();
}

void InfoItemSlimeCtrl::UpdateLabels() {
  flaverTextLabel->SetText(slime->FlavorText);
  // Looked up anew on each call, so that the numbers after a purchase come from the current
  // record.
  userSlime = UserSlime::FindBySlime(slime);
  // Without a record for this slime only the flavor text is set, and openContents is not switched
  // on.
  if (!userSlime) return;

  nameLabel->SetText(slime->Label);
  levelLabel->SetText(std::to_string(userSlime->Level));
  levelMaxLabel->SetText(std::to_string(slime->MaxLevel));
  openContents->SetActive(true);
  if (const std::optional<Gain> gain = GainOf(*slime, *userSlime)) {
    expLabel->SetText(ExpText(*userSlime));
    itemFrame->SetSprite(gain->sprite);
    itemLabel->SetText(Extentions::ToCommaString(gain->now));
  }

  // At the top level there is no next price, so the cost labels and buttons are left untouched and
  // maxRoot is shown instead.
  const bool isMax = userSlime->Level == slime->MaxLevel;
  maxRoot->SetActive(isMax);
  notMaxRoot->SetActive(!isMax);
  if (!isMax) UpdatePrice();
}

void InfoItemSlimeCtrl::UpdatePrice() {
  fangCost->SetText(Extentions::ToCommaString(userSlime->PointCost));
  pennyCost->SetText(Extentions::ToCommaString(userSlime->PennyCost));
  // At most one alert shows. With 5 fangs against a cost of 10 and enough gil, only alertNotFang
  // and disableButton are on. An amount equal to the cost is enough.
  const bool lacksFangs = OwnedFangs() < userSlime->PointCost;
  const bool lacksPenny = OwnedPenny() < userSlime->PennyCost;
  alertNotPennyAndFang->SetActive(lacksFangs && lacksPenny);
  alertNotFang->SetActive(lacksFangs && !lacksPenny);
  alertNotPenny->SetActive(!lacksFangs && lacksPenny);
  powerupButton->SetActive(!lacksFangs && !lacksPenny);
  disableButton->SetActive(lacksFangs || lacksPenny);
}

void InfoItemSlimeCtrl::SetBodyShown(bool shown) {
  // Switches only the body node, leaving the rest of the model as it is. Does nothing when there
  // is no model or it has no such node.
  if (const Ref<SceneObject> body = slimeObject ? slimeObject->FindDeep("SlimeBody") : nullptr) body->SetActive(shown);
}

void InfoItemSlimeCtrl::OnClickPowerup() {
  // Checks the amounts again at the tap, as they may have changed since UpdatePrice last set the
  // buttons.
  if (forceClosePopupFlag || OwnedFangs() < userSlime->PointCost || OwnedPenny() < userSlime->PennyCost) return;
  // The body stays hidden while the confirmation is up; ShowSlime goes along as a callback to
  // bring it back.
  HideSlime();
  confirmPopup =
      PopupManager::CreatePopup<ConfirmUseHomePointPopup>(Confirmation(), Bind(this, &InfoItemSlimeCtrl::ShowSlime));
}

// Builds five rows for a slime with a gain: level, EXP, the gain, fangs and gil. Without one there
// are three. A slime at level 3 starts with the row 3 to 4.
ConfirmUseHomePointPopup::Param InfoItemSlimeCtrl::Confirmation() {
  std::vector<Row> rows = {{"Lv", std::to_string(userSlime->Level), std::to_string(userSlime->Level + 1), Up}};
  if (const std::optional<Gain> gain = GainOf(*slime, *userSlime)) {
    rows.push_back({KsStrings::HOME_QUEST_SLIME_EXP_TITLE, ExpText(*userSlime),
                    Extentions::ToCommaString(userSlime->NextExp), Up});
    rows.push_back({gain->title, Extentions::ToCommaString(gain->now), Extentions::ToCommaString(gain->next), Up});
  }
  rows.push_back(PriceRow(KsStrings::HOME_QUEST_CONFIRM_FANG_LABEL, OwnedFangs(), userSlime->PointCost));
  rows.push_back(PriceRow(KsStrings::HOME_QUEST_CONFIRM_PENNY_LABEL, OwnedPenny(), userSlime->PennyCost));
  return {.title = KsStrings::HOME_QUEST_CONFIRM_SLIME_POWERUP_TITLE,
          .name = slime->Label,
          .buttonName = "btn_confirm_slime_powerup",
          .listParams = rows,
          .onUseHomePoint = Bind(this, &InfoItemSlimeCtrl::SendPowerup)};
}

void InfoItemSlimeCtrl::SendPowerup() { HomeApi::PowerupSlime(slime->Id, Bind(this, &InfoItemSlimeCtrl::OnPoweredUp)); }

void InfoItemSlimeCtrl::OnPoweredUp() {
  // The reply may come after the card is gone, so this has to precede every use of a member.
  if (!Alive()) return;
  PopupManager::DestroyPopup(confirmPopup);
  // Starts the effect at the level number and goes on without waiting. The old level stays on the
  // card until the effect is over and the popup updates all cards.
  Object()->GetInParent<SlimeLevelupPopup>()->UseHomePointEffect(levelLabel->Object()->Position());
  ShowSlime();
  if (slimeObject) slimeObject->GetInChildren<Animator>()->SetTrigger("devil_powerup");
}

}  // namespace olvane
