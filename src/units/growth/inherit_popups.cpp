/*
 * Builds the popups between picking a skill and passing it on. The slot popup lists what may be
 * overridden, and a tapped row opens the confirmation, which hands the slot to the tab's callback.
 * Kind() supplies the price, row style and next popup, so inheriting and re-inheriting share this
 * code.
 */
#include "units/growth/inherit_popups.h"

#include "engine/controls/button.h"
#include "model/masters/global_setting.h"
#include "shell/popups/popup_manager.h"
#include "units/display/elm_skill_ctrl.h"
#include "units/items/popup_user_item_ctrl.h"

namespace olvane {
namespace {

Ref<ListItemSkillCtrl> AddSkillRow(const Ref<SceneObject>& parent) {
  return Template::Load(ListItemSkillCtrl::TEMPLATE).Instantiate<ListItemSkillCtrl>(parent);
}

}  // namespace

DEFINE_COMPONENT(InheritOverrideSkillSelectPopup);
DEFINE_COMPONENT(ReInheritOverrideSkillSelectPopup);
DEFINE_COMPONENT(BaseInheritConfirmPopup, ACTIONS(OnClickDecide));
DEFINE_COMPONENT(InheritConfirmPopup, ACTIONS(OnClickCheck));
DEFINE_COMPONENT(ReInheritConfirmPopup);

void InheritOverrideSkillSelectPopup::Show(InheritChoice given) {
  // Kept as a member because the rows are tapped long after this call returns.
  choice = std::move(given);
  const Rec<UserCard> base = choice.base;
  const Rec<UserCardSkill> passed = choice.skill;
  for (const Rec<UserCardSkill>& slot : base->OverridableUserCardSkills(passed->Skill()->DisplayKind())) {
    // The row's callback ignores the skill it is given and uses its own captured slot, as the
    // confirmation needs the slot record and not just the skill.
    AddSkillRow(table->Object())
        ->Init(slot->Skill(), {slot}, ListItemSkillCtrl::BUTTON_TYPE::SelectDecide,
               Bind(this, [this, slot](Rec<Skill>) { openInheritConfirmPopup(slot); }));
  }
  table->Reposition();
}

void InheritOverrideSkillSelectPopup::openInheritConfirmPopup(const Rec<UserCardSkill>& slot) {
  // Holds the frame rather than this popup, and tests it, because the popup may be gone by the
  // time the confirmation closes.
  const auto showAgain = [frame = Ref<SceneObject>(popUpFrame)] {
    if (frame) frame->SetActive(true);
  };
  // The choice is passed as a copy, so the player can come back and tap another slot.
  Kind().openConfirm(choice, slot, showAgain);
  popUpFrame->SetActive(false);
}

void BaseInheritConfirmPopup::Show(InheritChoice choice, Rec<UserCardSkill> over) {
  const InheritKind& kind = Kind();
  const Rec<UserCard> base = choice.base;
  const Rec<UserCardSkill> passed = choice.skill;
  slot = std::move(over);
  OnDecide = std::move(choice.onDecide);

  // A slot that holds no inherited skill counts as free: the plain message shows and
  // overriddenSkill is left unfilled.
  const bool overrides = slot && slot->Inherited;
  overrideMessageBox->SetActive(overrides);
  inheritMessageBox->SetActive(!overrides);
  if (overrides) overriddenSkill->Init(slot);
  AddSkillRow(skillFrame)->Init(passed->Skill(), {passed}, kind.confirmRow);
  const auto itemBlock = Template::Load(PopupUserItemCtrl::TEMPLATE).Instantiate<PopupUserItemCtrl>(itemFrame);
  // The price is read from the base through the kind's member pointer: InheritPenny for INHERIT,
  // ReInheritPenny for RE_INHERIT.
  itemBlock->Init(choice.item, (*base).*kind.penny, 1);
  FitFrame();
}

// The frame hangs from its top, and the table from that.
void BaseInheritConfirmPopup::FitFrame() {
  // With the footer at y = -400 the frame is 85 + 400 = 485 high and sits at 485 / 2 = 242, as the
  // integer division drops the half. The table is laid out first because the footer's position is
  // read after it.
  constexpr int FRAME_ADD_HEIHT = 85;
  constexpr float TABLE_BASE_POSITION_Y = -20;
  table->Reposition();
  const int height = FRAME_ADD_HEIHT + static_cast<int>(std::abs(footer->LocalPosition().y));
  popupFrame->SetHeight(height);
  popupFrame->SetLocalY(height / 2);
  table->Object()->SetLocalY(TABLE_BASE_POSITION_Y);
}

void InheritConfirmPopup::Init(Params param) {
  const bool keepsSkillCap = GlobalSetting::IsGainSkillLevelStart();
  alertLabel->SetActive(keepsSkillCap);
  alertMessage->SetActive(!keepsSkillCap);
  auto args = ArgsOf<InheritConfirmPopup>(param);
  Show(std::move(args.choice), std::move(args.slot));
  uiUpdate();
}

void InheritConfirmPopup::OnClickCheck() {
  isInherited = !isInherited;
  uiUpdate();
}

void InheritConfirmPopup::uiUpdate() {
  constexpr char SPRITE_INHERIT[] = "popup_button_inherit";
  constexpr char SPRITE_INHERIT_DESABLE[] = "popup_button_inherit_desable";
  check->SetActive(isInherited);
  // Sprite and button state change together; as isInherited starts false, the popup opens with the
  // button off until the player ticks.
  inheritButton->SetSprite(isInherited ? SPRITE_INHERIT : SPRITE_INHERIT_DESABLE);
  inheritButton->Object()->Get<Button>()->SetEnabled(isInherited);
}

}  // namespace olvane
