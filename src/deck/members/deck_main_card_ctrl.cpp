/*
 * Turns a member's card into the leader's card, for an orb or a dragon. ShowUnit fills it as for
 * any member, and ShowAsLeader then replaces the stats and restyles the card. Some of those
 * changes shift or grow what is already there, so Init should run once per card.
 */
#include "deck/members/deck_main_card_ctrl.h"

#include "base/format.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/decks/user_deck.h"
#include "model/masters/global_setting.h"
#include "shell/labels/custom_label.h"
#include "units/display/unit_display_util.h"

namespace olvane {

namespace {

constexpr float LEADER_BAND_HEIGHT = 39;
constexpr Color FIRST_STAT_COLOR{1, 0.2f, 0.9f, 1};
constexpr Color STAT_COLOR{1, 0.5f, 0.7f, 1};

}  // namespace

DEFINE_COMPONENT(DeckMainCardCtrl);

void DeckMainCardCtrl::Init(const Rec<UserDeckCard>& slot, Action onChange, FOOTER_TYPE footerType) {
  // The empty action stands for removal: a leader's card is given only a change action.
  ShowUnit(slot->UserCard(), std::move(onChange), {}, footerType);
  ShowAsLeader(*slot);
}

void DeckMainCardCtrl::Init(const Rec<UserDeckBeast>& slot, Action onChange, FOOTER_TYPE footerType) {
  ShowUnit(slot->UserBeast(), std::move(onChange), {}, footerType);
  ShowAsLeader(*slot);
}

template <class Slot>
void DeckMainCardCtrl::ShowAsLeader(const Slot& slot) {
  // The figures come from the deck's slot instead of the unit, so they must be written after
  // ShowUnit has filled the card.
  layoutCtrl->assaultAtkLabel->SetText(Extentions::ToCommaString(slot.AssaultAtk()));
  layoutCtrl->assaultDfnLabel->SetText(Extentions::ToCommaString(slot.AssaultDfn()));
  layoutCtrl->magicAtkLabel->SetText(Extentions::ToCommaString(slot.MagicAtk()));
  layoutCtrl->magicDfnLabel->SetText(Extentions::ToCommaString(slot.MagicDfn()));
  GradientLeaderLabel();
  ChangeLeaderSprite();
  UpdateMainParams();
}

std::array<Ref<Label>, 4> DeckMainCardCtrl::StatLabels() const {
  return {layoutCtrl->assaultAtkLabel, layoutCtrl->assaultDfnLabel, layoutCtrl->magicAtkLabel,
          layoutCtrl->magicDfnLabel};
}

void DeckMainCardCtrl::GradientLeaderLabel() {
  const auto style = CustomLabelManager::getSettingInstance(SETTING_TYPE::LeaderCharStatus);
  // Without a style the labels keep the gradient they have.
  if (!style) return;
  for (const Ref<Label>& label : StatLabels()) label->SetGradient(style->gradientTop, style->gradientBottom);
}

void DeckMainCardCtrl::ChangeLeaderSprite() {
  // A negative distance moves the background up. If it hangs from its top edge, lifting it by 39
  // and growing it by 39 leaves the bottom edge where it was and adds the band on top.
  KsCommon::MoveDown(layoutCtrl->bgSprite->Object(), -LEADER_BAND_HEIGHT);
  KsCommon::Grow(layoutCtrl->bgSprite, LEADER_BAND_HEIGHT);
  layoutCtrl->footerChangeButtonSprite->SetSprite(LEADER_CHANGE_SPRITE);
  leaderRateLabel->SetText(ToText(GlobalSetting::instance()->LeaderIncreaseRate));
  // The unit is pushed right by the width of the number, so the number has to be set first.
  leaderRateUnit->SetLocalX(leaderRateUnit->LocalPosition().x + leaderRateLabel->Width());
}

void DeckMainCardCtrl::UpdateMainParams() {
  for (const Ref<Label>& label : StatLabels()) label->SetColor(STAT_COLOR);
  // Comes after the loop, which would otherwise paint over the first stat's own colour.
  layoutCtrl->assaultAtkLabel->SetColor(FIRST_STAT_COLOR);
}

}  // namespace olvane
