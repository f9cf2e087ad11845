/*
 * Shows one deck skill as a button and tells a tap from a long press. InitSkill fills the widgets
 * and keeps the UserDeckSkill that the select action later receives. OnPress notes the time,
 * Update compares it with the threshold, and the isLongPressed flag set by OnLongTap then decides
 * whether OnRelease runs the pointer-up action and whether a click still counts as a selection.
 */
#include "deck/skills/deck_skill_position_change_button.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/scene/clock.h"

namespace olvane {
namespace {

constexpr char SPRITE_NAME_FRONT[] = "Skill_Btn_Skill_Info_front";
constexpr char SPRITE_NAME_BACK[] = "Skill_Btn_Skill_Info_back";
// In seconds.
constexpr double longTapThreshold = 0.6;
constexpr float BADGE_GAP = 4;

}  // namespace

DEFINE_COMPONENT(DeckSkillPositionChangeButton, ACTIONS(OnPress, OnRelease, OnClickButtonSkillSelect));

void DeckSkillPositionChangeButton::Init(const Rec<UserDeckSkill>& deckSkill, SelectAction onSelect,
                                         LongTapAction onLongTap, std::function<void()> onPointerUp, bool swappable) {
  buttonSelectAction = std::move(onSelect);
  longTapAction = std::move(onLongTap);
  pointerUpAction = std::move(onPointerUp);
  canSwap = swappable;
  InitSkill(deckSkill);
}

void DeckSkillPositionChangeButton::InitSkill(const Rec<UserDeckSkill>& deckSkill) {
  selectedUI->SetActive(false);
  viewUserDeckSkill = deckSkill;
  const Rec<Skill> skill = deckSkill->Skill();
  skillName->SetText(skill->Label);
  skillAPLabel->SetText(ToText(skill->Ap));
  skillUseCount->SetText(ToText(skill->UsesOf(Seq::Count(deckSkill->SkillHolders())), "#,0"));
  // A default skill stops here with its texts set, so this call gives it no badge, icon or
  // front/back sprite.
  if (skill->IsDefault()) return;

  ShowResonance(*skill);
  ImageDownloadManager::LoadTexture(skill, ICON_PING_TYPE::Small, skillIcon);
  skillButton->SetSprite(skill->IsFront() ? SPRITE_NAME_FRONT : SPRITE_NAME_BACK);
}

// The name and its badge are centred together.
void DeckSkillPositionChangeButton::ShowResonance(const Skill& skill) {
  const bool resonates = skill.ResonanceKindEnum() != Skill::RESONANCE_KIND::None;
  skillResonanceBadge->SetSprite(Skill::SkillResonanceIconSpriteName(skill.ResonanceKindEnum()));
  // The name moves left by half the badge's width to make room. With a badge 20 wide and a name
  // printed 100 wide, the name goes to x = -10 and the badge to 50 + 4 = 54.
  skillName->Object()->SetLocalX(resonates ? -skillResonanceBadge->Width() / 2 : 0);
  skillResonanceBadge->Object()->SetLocalPosition(skillName->PrintedSize().x / 2 + BADGE_GAP, 1);
}

void DeckSkillPositionChangeButton::OnPress() {
  isLongPressed = false;
  isPressing = true;
  pressStartTime = Clock::RealTime();
}

void DeckSkillPositionChangeButton::Update() {
  // The test on isLongPressed limits the long tap to one per press, however long the finger stays
  // down.
  if (isPressing && !isLongPressed && Clock::RealTime() - pressStartTime > longTapThreshold) OnLongTap();
}

void DeckSkillPositionChangeButton::OnLongTap() {
  longTapAction(this);
  isLongPressed = true;
}

void DeckSkillPositionChangeButton::OnRelease() {
  isPressing = false;
  // The flag is left set here so that a click from the same press is ignored; the next OnPress
  // clears it.
  if (isLongPressed) pointerUpAction();
}

void DeckSkillPositionChangeButton::OnClickButtonSkillSelect() {
  if (isLongPressed || !canSwap) return;
  // The mark flips before the action runs, so an action that calls InitSkill on this button leaves
  // it unmarked.
  selectedUI->SetActive(!selectedUI->ActiveSelf());
  buttonSelectAction(viewUserDeckSkill);
}

}  // namespace olvane
