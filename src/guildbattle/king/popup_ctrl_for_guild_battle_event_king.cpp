#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"

#include <cmath>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/transform_util.h"
#include "guildbattle/king/guild_battle_ap_heal_popup_for_event_king.h"
#include "guildbattle/king/guild_battle_event_king_hero_popup.h"
#include "guildbattle/king/guild_battle_skill_select_popup_for_event_king.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/popup_ctrl.h"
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
namespace {

constexpr char HEART_SINGLE[] = "GuildBattle/UI/HeartPopup_Single";
constexpr char HEART_MULTI[] = "GuildBattle/UI/HeartPopup_Multi";
constexpr char SUBBREAK_SELECT[] = "GuildBattle/UI/Popup/HeartPopup_SubSlect";

Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

void Hang(const Ref<SceneObject>& gauges, const Ref<SceneObject>& root) {
  gauges->SetParent(root);
  gauges->SetLocalPosition({0, 0, 0});
}

}  // namespace

DEFINE_COMPONENT(PopupCtrlForGuildBattleEventKing,
                 FIELDS(gaugeDuration, heroPopupTemplate, memberListPopupTemplate, skillSelectPopupTemplate,
                        skillDetailPopupTemplate, apHealPopupTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, ShowHeartPopup, showAllyActiveHeartPopup,
                         ShowHeroPopup, ShowApHealPopup, ShowAllyMemberListPopup, AllPopupClose, Skip3DEffect));

int PopupCtrlForGuildBattleEventKing::ActualApCost(const Rec<Skill>& skill) {
  int cost = skill->Ap;
  const Rec<User> me = User::Me();
  if (!me->IsTutorialFinished()) return cost;
  const Ref<GuildDataManager> state = State();
  const GuildBattleStatus& status = *state->GuildBattle->Status;
  const Rec<GuildUser> myMember = me->GuildUser();
  if (GuildBattleEvent::InTerm() && status.HP(myMember) == 0 && skill->IsHeal() && skill->IsDefault()) return 0;
  // The hero's gift.
  if (status.FreeSkillCount(myMember) > 0) return 0;
  // Among the second king's meteors the default attacks are free.
  const Rec<GuildBattleKing> king = state->GuildBattleKing;
  if (king && king->IsAtlas() && king->IsMeteor() && (skill->IsAssault() || skill->IsMagic()) && skill->IsDefault()) {
    return 0;
  }
  if (skill->IsMagic()) cost -= MAGIC_SUBTRACT_VALUE;
  if (!state->AllyHeartForReactive()) return cost;
  // The product is rounded to single precision before it is rounded down.
  const float product = static_cast<float>(cost) * status.ApReduceRate;
  return cost - static_cast<int>(std::floor(product));
}

int PopupCtrlForGuildBattleEventKing::SkillUsableNum(const Rec<UserDeckSkill>& deckSkill) {
  return PopupCtrl::SkillUsableNum(deckSkill);
}

std::string PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(int usableNum) {
  return PopupCtrl::SkillUsableDisplayNum(usableNum);
}

RecList<UserDeckSkill> PopupCtrlForGuildBattleEventKing::ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills) {
  return PopupCtrl::ToPopupViewSkills(deckSkills);
}

int PopupCtrlForGuildBattleEventKing::BackdropHeight(float localY, float worldY) {
  if (localY + BG_DEFAULT_HEIGHT > BG_MAX_HEIGHT) return BG_MAX_HEIGHT;
  if (worldY < 0) return BG_DEFAULT_HEIGHT;
  return BG_DEFAULT_HEIGHT + static_cast<int>(std::trunc(localY));
}

void PopupCtrlForGuildBattleEventKing::Init() {
  gaugesHome = Gauges->Parent();
  gaugesHomePosition = Gauges->LocalPosition();
  const Ref<GuildDataManager> state = State();
  ApValue->InitInt(0, gaugeDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     shown->Get<SpriteLabel>()->SetText(Format("{0}/{1}", value, GuildDataManager::MaxAp()));
                     const int max = State()->MaxActionPoint;
                     ApProgress->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                   }));
  HpValue->InitInt(state->HitPoint, gaugeDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     const int max = State()->MaxHitPoint;
                     shown->Get<SpriteLabel>()->SetText(Format("{0}/{1}", value, max));
                     HpProgress->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                   }));
  HpValue->SetValueInt(state->HitPoint);
  prevMaxHitPoint = state->MaxHitPoint;
  FitHp();
  ApValue->SetValueInt(state->ActionPoint);
  StretchBackdrop();
}

void PopupCtrlForGuildBattleEventKing::FitHp() {
  const int width = HpValue->Object()->Get<SpriteLabel>()->Table()->CurrentX();
  const float scale = width > HP_VALUE_SPRITE_MAX_WIDTH ? static_cast<float>(HP_VALUE_SPRITE_MAX_WIDTH) / width : 1;
  TransformExt::SetLocalScaleX(HpValue->Object(), scale);
}

void PopupCtrlForGuildBattleEventKing::AlwaysUpdate() {
  const Ref<GuildDataManager> state = State();
  if (state->MaxHitPoint == prevMaxHitPoint) {
    HpValue->SetValueInt(state->HitPoint);
  } else {
    // The new maximum is drawn even when the value stays.
    HpValue->SetValueIntForce(state->HitPoint);
    prevMaxHitPoint = state->MaxHitPoint;
  }
  FitHp();
  ApValue->SetValueInt(state->ActionPoint);
  if (_skillSelectPopup && _skillSelectPopup->Object()->ActiveSelf()) _skillSelectPopup->AlwaysUpdate();
  if (_userSubbreakPopup && _userSubbreakPopup->Object()->ActiveSelf()) _userSubbreakPopup->AlwaysUpdate();
}

Routine PopupCtrlForGuildBattleEventKing::StretchBackdrop() {
  const Ref<::olvane::ScrollView> view = ScrollView->Get<::olvane::ScrollView>();
  while (true) {
    // The view's content moves up as the player scrolls down; past the top it bounces below zero.
    const float scrolled = view ? view->Position().y : 0;
    BgBlack->SetHeight(static_cast<float>(BackdropHeight(scrolled, scrolled)));
    co_await NextFrame();
  }
}

Ref<SceneObject> PopupCtrlForGuildBattleEventKing::MakePopup(const Template& source, Params param) {
  const Ref<SceneObject> popup = PopupManager::CreatePopup(source, param);
  SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot);
  popups.push_back(popup);
  return popup;
}

Ref<GuildBattleEventKingHeroPopup> PopupCtrlForGuildBattleEventKing::HeroPopup() {
  if (!_heroPopup) {
    _heroPopup =
        MakePopup(heroPopupTemplate,
                  {{GuildBattleEventKingHeroPopup::PARAM_POPUP_CTRL, Ref<PopupCtrlForGuildBattleEventKing>(this)}})
            ->Get<GuildBattleEventKingHeroPopup>();
  }
  return _heroPopup;
}

Ref<GuildBattleSkillSelectPopupForEventKing> PopupCtrlForGuildBattleEventKing::SkillSelectPopup() {
  if (!_skillSelectPopup) {
    _skillSelectPopup = MakePopup(skillSelectPopupTemplate, {{GuildBattleSkillSelectPopupForEventKing::PARAM_POPUP_CTRL,
                                                              Ref<PopupCtrlForGuildBattleEventKing>(this)}})
                            ->Get<GuildBattleSkillSelectPopupForEventKing>();
  }
  return _skillSelectPopup;
}

Ref<GuildBattleSkillDetailPopup> PopupCtrlForGuildBattleEventKing::SkillDetailPopup() {
  if (!_skillDetailPopup)
    _skillDetailPopup = MakePopup(skillDetailPopupTemplate, {})->Get<GuildBattleSkillDetailPopup>();
  return _skillDetailPopup;
}

Ref<GuildBattleApHealPopupForEventKing> PopupCtrlForGuildBattleEventKing::ApHealPopup() {
  if (!_apHealPopup) {
    _apHealPopup =
        MakePopup(apHealPopupTemplate,
                  {{GuildBattleApHealPopupForEventKing::PARAM_POPUP_CTRL, Ref<PopupCtrlForGuildBattleEventKing>(this)}})
            ->Get<GuildBattleApHealPopupForEventKing>();
  }
  return _apHealPopup;
}

Ref<MemberListPopup> PopupCtrlForGuildBattleEventKing::memberListPopup() {
  if (!_memberListPopup) {
    const Ref<SceneObject> popup = PopupManager::CreatePopup(memberListPopupTemplate);
    SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot);
    // The list has a grey cover of its own, inside the root that is shown and hidden.
    for (const char* block : {"PopupBlock(Clone)", "PopupBlock"}) {
      if (const auto found = popup->Find(block)) found->SetActive(false);
    }
    _memberListPopup = popup->Get<MemberListPopup>();
    const Ref<SceneObject> root = popup->FindDeep("MemberListPopupRoot");
    popups.push_back(root ? root : popup);
    _memberListPopup->InitMemberListPopup(State()->GuildBattle, MemberListPopup::MEMBER_LIST_TYPE::GuildBattle, Gauges,
                                          Bind(this, &PopupCtrlForGuildBattleEventKing::AllPopupClose));
    _memberListPopup->CenterGuildName();
    _memberListPopup->GrayOutTapped(Bind(this, &PopupCtrlForGuildBattleEventKing::AllPopupClose));
  }
  return _memberListPopup;
}

// Made together, once: none for a deck that selects no dragon break, or no sub break.
Ref<GuildBattleHeartPopup> PopupCtrlForGuildBattleEventKing::userHeartPopup() {
  if (!heartPopupsMade) {
    heartPopupsMade = true;
    const Rec<UserDeck> deck = User::Me()->UsedDeck();
    const RecList<UserBeastHeart> hearts = deck ? deck->SelectedUserBeastHearts() : RecList<UserBeastHeart>{};
    if (!hearts.empty()) {
      const GuildBattleHeartPopup::InvokeAction invoke =
          Bind(this, &PopupCtrlForGuildBattleEventKing::InvokeHeartReady);
      const Ref<SceneObject> popup = MakePopup(Template::Load(hearts.size() == 1 ? HEART_SINGLE : HEART_MULTI),
                                               {{GuildBattleHeartPopup::PARAM_USER_BEAST_HEART, hearts},
                                                {GuildBattleHeartPopup::PARAM_INVOKE_HEART_READY, invoke}});
      popup->SetActive(false);
      _userHeartPopup = popup->Get<GuildBattleHeartPopup>();
    }
    const RecList<UserBeastSubbreak> subbreaks =
        deck ? deck->SelectedUserBeastSubbreaks() : RecList<UserBeastSubbreak>{};
    if (!subbreaks.empty()) {
      const GuildBattleHeartPopup::InvokeAction invoke =
          Bind(this, &PopupCtrlForGuildBattleEventKing::InvokeSubbreakReady);
      const Ref<SceneObject> popup =
          MakePopup(Template::Load(SUBBREAK_SELECT), {{GuildBattleHeartPopup::PARAM_USER_BEAST_SUBBREAK, subbreaks},
                                                      {GuildBattleHeartPopup::PARAM_INVOKE_HEART_READY, invoke}});
      popup->SetActive(false);
      _userSubbreakPopup = popup->Get<GuildBattleHeartPopup>();
    }
  }
  return _userHeartPopup;
}

Ref<GuildBattleHeartPopup> PopupCtrlForGuildBattleEventKing::userSubbreakPopup() {
  userHeartPopup();
  return _userSubbreakPopup;
}

Ref<GuildBattleHeartPopup> PopupCtrlForGuildBattleEventKing::ActiveHeartPopup() {
  if (!activeHeartPopup) activeHeartPopup = MakePopup(Template::Load(HEART_SINGLE), {})->Get<GuildBattleHeartPopup>();
  return activeHeartPopup;
}

void PopupCtrlForGuildBattleEventKing::ShowAssaultPopup() {
  SkillSelectPopup()->Object()->SetActive(true);
  _skillSelectPopup->ShowAssaultPopup();
}

void PopupCtrlForGuildBattleEventKing::ShowMagicPopup() {
  SkillSelectPopup()->Object()->SetActive(true);
  _skillSelectPopup->ShowMagicPopup();
}

void PopupCtrlForGuildBattleEventKing::ShowHealPopup() {
  SkillSelectPopup()->Object()->SetActive(true);
  _skillSelectPopup->ShowHealPopup();
}

// Does nothing for a deck that selects no dragon break, whose popup is never made.
void PopupCtrlForGuildBattleEventKing::ShowHeartPopup() {
  const Ref<GuildBattleHeartPopup> popup = userHeartPopup();
  if (!popup) return;
  popup->Object()->SetActive(true);
  Hang(Gauges, popup->GaugeRoot());
}

void PopupCtrlForGuildBattleEventKing::showAllyActiveHeartPopup() {
  const Ref<GuildDataManager> state = State();
  const Rec<GuildBattleStatus> status = state->GuildBattle->Status;
  const Rec<GuildUser> booter = GuildUser::Find(status->HeartBootGuildUserId);
  const Ref<GuildBattleHeartPopup> subbreaks = userSubbreakPopup();
  if (status->CanSubbreakStart() && subbreaks) {
    subbreaks->Object()->SetActive(true);
    Hang(Gauges, subbreaks->GaugeRoot());
    subbreaks->UpdateActiveHeartInfo(status, booter, nullptr, false);
    return;
  }
  Rec<GuildUser> second;
  if (state->AllySubbreakForReactive() || state->AllySubbreakForLatency()) {
    second = GuildUser::Find(status->SubbreakBootGuildUserId);
  }
  const Ref<GuildBattleHeartPopup> popup = ActiveHeartPopup();
  popup->Object()->SetActive(true);
  popup->UpdateActiveHeartInfo(status, booter, second, false);
}

void PopupCtrlForGuildBattleEventKing::ShowHeroPopup() {
  HeroPopup()->Object()->SetActive(true);
  _heroPopup->ShowInit();
}

void PopupCtrlForGuildBattleEventKing::ShowApHealPopup() {
  AllPopupClose();
  ApHealPopup()->Object()->SetActive(true);
  _apHealPopup->ShowInit();
}

void PopupCtrlForGuildBattleEventKing::ShowAllyMemberListPopup() {
  AllPopupClose();
  memberListPopup()->ShowMemberListPopupWithConnect(false).HostOn(this);
}

void PopupCtrlForGuildBattleEventKing::AllPopupClose() {
  for (const Ref<SceneObject>& popup : popups) {
    if (popup) popup->SetActive(false);
  }
  // The gauges go back to the screen with the last popup that borrowed them.
  if (gaugesHome && Gauges && Gauges->Parent() != gaugesHome) {
    Gauges->SetParent(gaugesHome);
    Gauges->SetLocalPosition(gaugesHomePosition);
  }
}

void PopupCtrlForGuildBattleEventKing::InvokeSpecial(bool self, int damage, Rec<Special> sp) {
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
  if (_userHeartPopup) _userHeartPopup->Object()->SetActive(false);
  KingBattleLink::InvokeHeartReady(this, heartId, false);
}

void PopupCtrlForGuildBattleEventKing::InvokeSubbreakReady(std::int64_t subbreakId) {
  if (_userSubbreakPopup) _userSubbreakPopup->Object()->SetActive(false);
  KingBattleLink::InvokeHeartReady(this, subbreakId, true);
}

}  // namespace olvane
