/*
 * Serves the king battle's popup hub: it works out what a skill costs, opens the popups and keeps
 * the black backdrop behind the scroll view in step with the page. Popups are made on first use,
 * kept in fields and switched on and off afterwards, so a field stays null until its popup is
 * first asked for. The openers activate the popup, fill it, then report themselves through Opened.
 * Choices made in a popup leave through KingBattleLink, after the popup that offered them is
 * hidden. Init starts an endless per-frame loop for the backdrop, while AlwaysUpdate passes
 * updates on to the active popups.
 */
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"

#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/placement.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/transform_util.h"
#include "guildbattle/king/guild_battle_ap_heal_popup_for_event_king.h"
#include "guildbattle/king/guild_battle_event_king_hero_popup.h"
#include "guildbattle/king/guild_battle_skill_select_popup_for_event_king.h"
#include "guildbattle/king/hero_ctrl.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/screens.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
// gaugeDuration and memberListPopupTemplate are listed here although this class inherits them
// rather than declaring them.
DEFINE_COMPONENT(PopupCtrlForGuildBattleEventKing,
                 FIELDS(gaugeDuration, heroPopupTemplate, memberListPopupTemplate, skillSelectPopupTemplate,
                        skillDetailPopupTemplate, apHealPopupTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, ShowHeartPopup, showAllyActiveHeartPopup,
                         ShowHeroPopup, ShowApHealPopup, ShowAllyMemberListPopup, AllPopupClose, Skip3DEffect));

// The free cases come first and return at once; only then are the magic discount and the heart's
// reduction applied, in that order. With a rate of 0.25, a magic skill of 40 AP drops to 30, then
// loses floor(7.5) = 7 and costs 23. Reducing before subtracting would give 20 instead.
int PopupCtrlForGuildBattleEventKing::ActualApCost(const Rec<Skill>& skill) {
  int cost = skill->Ap;
  const Rec<User> me = User::Me();
  // Until the tutorial is finished the plain cost stands, and neither the battle's status nor the
  // player's membership is read.
  if (!me->IsTutorialFinished()) return cost;
  const Ref<GuildDataManager> state = LiveBattle();
  const GuildBattleStatus& status = *state->GuildBattle->Status;
  const Rec<GuildUser> myMember = me->GuildUser();
  // At 0 HP during the event's term the default heal is free, so a fallen player can use it with
  // no AP left. Other heals keep their price.
  if (GuildBattleEvent::InTerm() && status.HP(myMember) == 0 && skill->IsHeal() && skill->IsDefault()) return 0;
  // The hero's gift.
  if (status.FreeSkillCount(myMember) > 0) return 0;
  // Among the second king's meteors the default attacks are free.
  const Rec<GuildBattleKing> king = state->GuildBattleKing;
  // The king may be null, in which case this rule is passed over. Heals and skills that are not
  // default still cost AP among the meteors.
  if (king && king->IsAtlas() && king->IsMeteor() && (skill->IsAssault() || skill->IsMagic()) && skill->IsDefault()) {
    return 0;
  }
  // Taken off before the rate below is applied, so the reduction is a share of the already lowered
  // cost.
  if (skill->IsMagic()) cost -= MAGIC_SUBTRACT_VALUE;
  // Without the allies' heart the rate is ignored, whatever value the status holds.
  if (!state->AllyHeartForReactive()) return cost;
  // The product is rounded to single precision before it is rounded down.
  const float product = static_cast<float>(cost) * status.ApReduceRate;
  // The amount taken off is rounded down, so a fraction counts against the player: 7.5 takes off
  // 7, not 8.
  return cost - FloorToInt(product);
}

// This and the next two forward to PopupCtrl, so the king's popups count, print and order skills
// by the same rules as that hub.
int PopupCtrlForGuildBattleEventKing::SkillUsableNum(const Rec<UserDeckSkill>& deckSkill) {
  return PopupCtrl::SkillUsableNum(deckSkill);
}

std::string PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(int usableNum) {
  return PopupCtrl::SkillUsableDisplayNum(usableNum);
}

RecList<UserDeckSkill> PopupCtrlForGuildBattleEventKing::ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills) {
  return PopupCtrl::ToPopupViewSkills(deckSkills);
}

// The height grows with the scroll between 588 and 1280. A scroll of 100.7 gives 588 + 100 = 688,
// anything above 692 is held at 1280, and a bounce to -30 stays at 588 because the negative height
// is caught before the sum.
int PopupCtrlForGuildBattleEventKing::BackdropHeight(float localY, float worldY) {
  if (localY + BG_DEFAULT_HEIGHT > BG_MAX_HEIGHT) return BG_MAX_HEIGHT;
  if (worldY < 0) return BG_DEFAULT_HEIGHT;
  return BG_DEFAULT_HEIGHT + static_cast<int>(std::trunc(localY));
}

// Set in the constructor because the field is inherited and cannot take an initializer in this
// class.
PopupCtrlForGuildBattleEventKing::PopupCtrlForGuildBattleEventKing() { gaugeDuration = 0.6f; }

void PopupCtrlForGuildBattleEventKing::Init() {
  GuildBattlePopupHub::Init();
  // Not awaited, because the routine loops without end and Init would never get past it.
  StretchBackdrop();
}

std::string PopupCtrlForGuildBattleEventKing::ApGaugeText(int value) const {
  return Format("{0}/{1}", value, GuildDataManager::MaxAp());
}

bool PopupCtrlForGuildBattleEventKing::PresentationAhead() const {
  return KingBattleLink::IsPresentationAhead(Object());
}

// Unlike HeroPopup, this does not make the window: one that was never opened gives null, just as a
// hidden one does.
Ref<GuildBattleEventKingHeroPopup> PopupCtrlForGuildBattleEventKing::OpenHeroWindow() const {
  return heroPopup && heroPopup->Object()->ActiveSelf() ? heroPopup : nullptr;
}

// Inactive popups are skipped, and the null checks cover those not made yet. The detail and AP
// heal popups get no update from here.
void PopupCtrlForGuildBattleEventKing::AlwaysUpdate() {
  UpdateGauges();
  if (_skillSelectPopup && _skillSelectPopup->Object()->ActiveSelf()) _skillSelectPopup->AlwaysUpdate();
  if (_userSubbreakPopup && _userSubbreakPopup->Object()->ActiveSelf()) _userSubbreakPopup->AlwaysUpdate();
  if (_userHeartPopup && _userHeartPopup->Object()->ActiveSelf()) _userHeartPopup->AlwaysUpdate();
  // The hero's wait is the page balloon's, which tells the open window at each of its looks at the clock.
  if (heroPopup && heroPopup->Object()->ActiveSelf() && !Object()->Get<HeroCtrl>()) heroPopup->ShowWait();
}

Routine PopupCtrlForGuildBattleEventKing::StretchBackdrop() {
  const Ref<::olvane::ScrollView> view = ScrollView->Get<::olvane::ScrollView>();
  // Read once before the loop, because the loop overwrites the alpha. Reading it each frame would
  // multiply the fade into itself until the backdrop stayed dark no longer.
  const float darkest = BgBlack->Alpha();
  while (true) {
    // The view's content moves up as the player scrolls down; past the top it bounces below zero.
    const float scrolled = view ? view->Position().y : 0;
    // The same value serves as local and world height, and without a scroll view it is 0, which
    // keeps the default 588.
    BgBlack->SetHeight(static_cast<float>(BackdropHeight(scrolled, scrolled)));
    // The backdrop is there for the panels: while they make way for a presentation (an action's skill, the hero, the
    // king's strike), it gives way with them, and the king's world fills the screen instead of a black half.
    BgBlack->SetAlpha(darkest * (FooterRoot ? Placement(*FooterRoot).Alpha() : 1));
    co_await NextFrame();
  }
}

// The popup is given this hub when it is made, and later calls return the same one, so state it
// holds carries over between openings.
Ref<GuildBattleEventKingHeroPopup> PopupCtrlForGuildBattleEventKing::HeroPopup() {
  if (!heroPopup) {
    heroPopup =
        MakePopup(heroPopupTemplate,
                  ScreenParams<GuildBattleEventKingHeroPopup>({.hub = Ref<PopupCtrlForGuildBattleEventKing>(this)}))
            ->Get<GuildBattleEventKingHeroPopup>();
  }
  return heroPopup;
}

// One popup serves assault, magic and heal; the Show methods choose which list it displays.
Ref<GuildBattleSkillSelectPopupForEventKing> PopupCtrlForGuildBattleEventKing::SkillSelectPopup() {
  if (!_skillSelectPopup) {
    _skillSelectPopup = MakePopup(skillSelectPopupTemplate, ScreenParams<GuildBattleSkillSelectPopupForEventKing>(
                                                                {.hub = Ref<PopupCtrlForGuildBattleEventKing>(this)}))
                            ->Get<GuildBattleSkillSelectPopupForEventKing>();
  }
  return _skillSelectPopup;
}

Ref<GuildBattleSkillDetailPopup> PopupCtrlForGuildBattleEventKing::SkillDetailPopup() {
  // Made without a hub in its parameters, unlike the other popups here.
  if (!_skillDetailPopup)
    _skillDetailPopup = MakePopup(skillDetailPopupTemplate, {})->Get<GuildBattleSkillDetailPopup>();
  return _skillDetailPopup;
}

Ref<GuildBattleApHealPopupForEventKing> PopupCtrlForGuildBattleEventKing::ApHealPopup() {
  if (!_apHealPopup) {
    // The king's variant reads its `Args` as the guild battle's.
    _apHealPopup =
        MakePopup(apHealPopupTemplate, ScreenParams<GuildBattleApHealPopup>({.hub = Ref<GuildBattlePopupHub>(this)}))
            ->Get<GuildBattleApHealPopupForEventKing>();
  }
  return _apHealPopup;
}

void PopupCtrlForGuildBattleEventKing::PrepareMemberList(const Ref<MemberListPopup>& popup) {
  popup->CenterGuildName();
}

void PopupCtrlForGuildBattleEventKing::ShowAssaultPopup() {
  // The getter has to run first: it fills _skillSelectPopup, which the next line uses without a
  // check.
  SkillSelectPopup()->Object()->SetActive(true);
  _skillSelectPopup->ShowAssaultPopup();
  // Opened receives the opener itself, so each Show method must pass its own address; a copied
  // line would report the wrong popup.
  Opened(&PopupCtrlForGuildBattleEventKing::ShowAssaultPopup);
}

void PopupCtrlForGuildBattleEventKing::ShowMagicPopup() {
  SkillSelectPopup()->Object()->SetActive(true);
  _skillSelectPopup->ShowMagicPopup();
  Opened(&PopupCtrlForGuildBattleEventKing::ShowMagicPopup);
}

void PopupCtrlForGuildBattleEventKing::ShowHealPopup() {
  SkillSelectPopup()->Object()->SetActive(true);
  _skillSelectPopup->ShowHealPopup();
  Opened(&PopupCtrlForGuildBattleEventKing::ShowHealPopup);
}

void PopupCtrlForGuildBattleEventKing::ShowHeroPopup() {
  HeroPopup()->Object()->SetActive(true);
  heroPopup->ShowInit();
  Opened(&PopupCtrlForGuildBattleEventKing::ShowHeroPopup);
}

void PopupCtrlForGuildBattleEventKing::ShowApHealPopup() {
  // The other popups are closed before this one is activated; closing afterwards could take it
  // down as well.
  AllPopupClose();
  ApHealPopup()->Object()->SetActive(true);
  _apHealPopup->ShowInit();
  Opened(&PopupCtrlForGuildBattleEventKing::ShowApHealPopup);
}

void PopupCtrlForGuildBattleEventKing::InvokeSpecial(bool self, int damage, Rec<Special> sp) {
  // HeroPopup never leaves its field null, so the window can be hidden without a check, though a
  // first call here makes it only to hide it.
  HeroPopup()->Object()->SetActive(false);
  KingBattleLink::InvokeSpecial(DisplayBlock, self, damage, sp);
}

void PopupCtrlForGuildBattleEventKing::Skip3DEffect() { KingBattleLink::Skip3DEffect(DisplayBlock); }

void PopupCtrlForGuildBattleEventKing::PlayUIBlockForAttackOfDragon() {
  PopupRootAnimator->Play("UIBlockForAttackOfDragon");
}

void PopupCtrlForGuildBattleEventKing::PlayUIRedisplayForAttackOfDragon() {
  PopupRootAnimator->Play("UIRedisplayForAttackOfDragon");
}

void PopupCtrlForGuildBattleEventKing::InvokeHeartReady(std::int64_t heartId) {
  // The popup is hidden only if it exists, since a heart can be readied without it having been
  // opened.
  if (_userHeartPopup) _userHeartPopup->Object()->SetActive(false);
  KingBattleLink::InvokeHeartReady(this, heartId, false);
}

void PopupCtrlForGuildBattleEventKing::InvokeSubbreakReady(std::int64_t subbreakId) {
  if (_userSubbreakPopup) _userSubbreakPopup->Object()->SetActive(false);
  // Hearts and dragon breaks share one call, and the last argument tells it which kind of id it
  // receives: true here, false for a heart.
  KingBattleLink::InvokeHeartReady(this, subbreakId, true);
}

}  // namespace olvane
