/*
 * Runs the small animated parts of the duel screen: enemy HP bars, damage marks, unit thumbnails,
 * the added points, flying souls and the paged help popup. An enemy's bars are first set to its
 * HP; a hit then lowers the red bar at once, while the white bar and the number follow after a
 * delay. The help popup lays its pages out in one row and turns them by sliding the row's root, so
 * the arrows do nothing until the pages have been set.
 */
#include "gacha/duel/duel_gacha_parts.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "framework/text_operations.h"

namespace olvane {

DEFINE_COMPONENT(DuelGachaUIEnemy, FIELDS(m_RedGaugeDuration, m_WhiteGaugeDuration, m_WhiteGaugeDelay));

// Both bars get the same fill, so no white remainder shows before the first hit: 1500 of 6000 HP
// gives 0.25. A maximum of 0 or less gives empty bars instead of a division by zero.
void DuelGachaUIEnemy::InitializeDamageGuage2(int currentHP, int maxHP) {
  HPLabel->SetText(Extentions::ToCommaString(currentHP));
  const float share = maxHP > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0;
  RedGauge->SetFillAmount(share);
  WhiteGauge->SetFillAmount(share);
  m_CurrentHp = static_cast<float>(currentHP);
}

Routine DuelGachaUIEnemy::DamageGaugeMove2(int fromHp, int toHp, int maxHp, bool complete) {
  // The end of a complete run leaves the white bar fully transparent, so its colour has to be
  // restored before it can trail again.
  WhiteGauge->SetColor(Color::White());
  const Color faded = Color::White().WithAlpha(0);
  m_CurrentHp = static_cast<float>(fromHp);
  const float end = maxHp > 0 ? static_cast<float>(toHp) / static_cast<float>(maxHp) : 0;
  const Ref<Sprite> red = RedGauge;
  const Ref<Sprite> white = WhiteGauge;
  const Ref<Label> label = HPLabel;
  // Not awaited: the red bar shrinks during the delay below. It starts from the fill on display,
  // not from fromHp, which only feeds the label's countdown.
  Tween::Value(this, red->FillAmount(), end, {.duration = m_RedGaugeDuration, .ease = Ease::Linear},
               [red](float fill) { red->SetFillAmount(fill); });
  co_await Seconds(m_WhiteGaugeDelay);
  // Without complete, only the red bar moves; the white bar and the HP label keep their old state.
  if (!complete) co_return;
  // With the default durations the fill takes 0.8 s, but the fade and the countdown take 0.6 s.
  // The routine therefore ends, with the bar already invisible, before this tween does.
  Tween::Value(this, white->FillAmount(), end, {.duration = m_WhiteGaugeDuration + 0.2f, .ease = Ease::Linear},
               [white](float fill) { white->SetFillAmount(fill); });
  Tween::Value(this, Color::White(), faded, {.duration = m_WhiteGaugeDuration, .ease = Ease::Linear},
               [white](Color color) { white->SetColor(color); });
  co_await Tween::Value(this, m_CurrentHp, static_cast<float>(toHp),
                        {.duration = m_WhiteGaugeDuration, .ease = Ease::Linear}, [this, label](float hp) {
                          m_CurrentHp = hp;
                          label->SetText(Extentions::ToCommaString(FloorToInt(hp)));
                        });
  // The countdown runs in float, which cannot hold every int above 16,777,216; the last text is
  // therefore written from the integer itself.
  label->SetText(Extentions::ToCommaString(toHp));
}

void DuelGachaUIEnemy::ShowDamageEffect() {
  const Ref<Animator> animator = Root->Get<Animator>();
  if (!animator) return;
  if (animator->Enabled()) animator->SetEnabled(false);
  animator->SetEnabled(true);
  animator->Play("DuelCharaDamage_clip", 0);
}

void DuelGachaUIEnemy::HideDamage() {
  for (const Ref<SceneObject>& mark :
       {Ref<SceneObject>(DamageNormal), Ref<SceneObject>(DamageBreak), Ref<SceneObject>(DamageChase)}) {
    mark->SetActive(false);
  }
  // The labels are switched off apart from their marks, so showing a damage number again means
  // activating both.
  for (const Ref<Label>& label :
       {Ref<Label>(DamageNormalLabel), Ref<Label>(DamageBreakLabel), Ref<Label>(DamageChaseLabel)}) {
    label->Object()->SetActive(false);
  }
}

DEFINE_COMPONENT(DuelGachaUIPlayerThumb);

void DuelGachaUIPlayerThumb::ChangeRarity(int rarity) {
  if (rarity < 2 || rarity > 4) return;
  RaritySpriteUR->SetActive(rarity == 4);
  RaritySpriteSR->SetActive(rarity == 3);
  RaritySpriteR->SetActive(rarity == 2);
}

DEFINE_COMPONENT(DuelGachaAddPoint);

void DuelGachaAddPoint::ShowAddPoint(const std::string& pointString) {
  m_PointLabel->SetText(pointString);
  // Switching off first makes the activation count even when the object is still showing from an
  // earlier call.
  Object()->SetActive(false);
  Object()->SetActive(true);
}

DEFINE_COMPONENT(DuelGachaSoulEffect);

Routine DuelGachaSoulEffect::MoveSoul(float duration, Ref<SceneObject> target) {
  // The soul and its target lie under different parents.
  co_await Tween::MoveToWorld(Object(), target->Position(), {.duration = duration, .ease = Ease::InCirc});
  Object()->SetActive(false);
}

DEFINE_COMPONENT(DuelGachaURCutIn);

DEFINE_COMPONENT(DuelGachaHelpPager);

void DuelGachaHelpPager::ChangeActive(bool active) {
  m_On->SetActive(active);
  m_Off->SetActive(!active);
}

DEFINE_COMPONENT(DuelGachaHelpPopUp, ACTIONS(OnClickLeftArrow, OnClickRightArrow));

// Call this once per popup: pages and pagers are appended to the lists, not replaced. Page i sits
// at 674 * i, so the third page lies at x = 1348.
void DuelGachaHelpPopUp::SetTexture(const std::vector<std::shared_ptr<Texture>>& pictures, const Template& page,
                                    const Template& pager) {
  for (int i = 0; i < std::ssize(pictures); ++i) {
    const Ref<SceneObject> pageObject = page.Instantiate(m_HelpTextureRoot);
    pageObject->SetLocalPosition({PAGE_WIDTH * i, 0, 0});
    pageObject->SetLocalScale(1);
    pageObject->SetName(std::to_string(i));
    if (const Ref<Picture> picture = pageObject->GetInChildren<Picture>(Inactive::Include)) {
      picture->SetTexture(pictures[i]);
    }
    m_TextureObjPosList.push_back(pageObject);
    const Ref<SceneObject> pagerObject = pager.Instantiate(m_HelpPagerRoot);
    // Centres the dots around 0, 40 apart: three pictures give -40, 0 and 40, and a single one
    // gives 0.
    pagerObject->SetLocalPosition({40.0f * i - 20.0f * (std::ssize(pictures) - 1), 0, 0});
    pagerObject->SetLocalScale(1);
    pagerObject->SetName("Pageer:" + std::to_string(i));
    // Each picture adds one entry to both lists; PageCount() counts the pages, but ShowPage() uses
    // the result to index the pagers.
    m_PagerList.push_back(pagerObject->Get<DuelGachaHelpPager>());
  }
  m_currentPage = 0;
  for (const Ref<DuelGachaHelpPager>& each : m_PagerList) each->ChangeActive(false);
  // With no pictures there is no dot to light, and both arrows stay hidden.
  if (!m_PagerList.empty()) m_PagerList.front()->ChangeActive(true);
  m_LeftArrowSprite->SetActive(false);
  m_RightArrowSprite->SetActive(m_PagerList.size() > 1);
}

void DuelGachaHelpPopUp::SetBtnEvent(std::function<void()> onClose) {
  // Clearing first leaves a single close handler, so a later call replaces the earlier one.
  m_CloseBtn->onClick.Clear();
  m_CloseBtn->onClick.Add(std::move(onClose));
}

// The index must lie between 0 and PageCount() - 1, which the arrow handlers check; at() throws
// beyond that. Each end hides its own arrow: of three pages, index 2 shows only the left one.
void DuelGachaHelpPopUp::ShowPage(int index) {
  m_LeftArrowSprite->SetActive(index >= 1);
  m_RightArrowSprite->SetActive(index < PageCount() - 1);
  for (const Ref<DuelGachaHelpPager>& each : m_PagerList) each->ChangeActive(false);
  m_PagerList.at(index)->ChangeActive(true);
  m_currentPage = index;
}

// Moves the root the opposite way to bring a page to the middle: index 2 slides it to x = -1348.
// Dots, arrows and the current page change before the slide, and m_IsMoveCenter makes the arrows
// ignore clicks until it is over.
Routine DuelGachaHelpPopUp::MoveTo(int index) {
  m_IsMoveCenter = true;
  ShowPage(index);
  co_await Tween::MoveTo(m_HelpTextureRoot, {-PAGE_WIDTH * index, 0, 0}, {.duration = 0.25f, .ease = Ease::OutCubic});
  m_IsMoveCenter = false;
}

void DuelGachaHelpPopUp::OnClickLeftArrow() {
  if (!m_IsMoveCenter && m_currentPage > 0) MoveTo(m_currentPage - 1);
}

void DuelGachaHelpPopUp::OnClickRightArrow() {
  if (!m_IsMoveCenter && m_currentPage + 1 < PageCount()) MoveTo(m_currentPage + 1);
}

// These four have no methods, only wired references that other code reads, so their definition is
// all they need here.
DEFINE_COMPONENT(DuelGachaReferenceLayer12UI);
DEFINE_COMPONENT(DuelGachaReferenceLayer13UI);
DEFINE_COMPONENT(DuelGachaReferenceSkillEffect);
DEFINE_COMPONENT(DuelGachaCameraReference);

}  // namespace olvane
