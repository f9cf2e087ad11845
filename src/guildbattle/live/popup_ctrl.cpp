#include "guildbattle/live/popup_ctrl.h"

#include "base/format.h"
#include "engine/controls/bar.h"
#include "framework/async_changer.h"
#include "framework/times.h"
#include "framework/transform_util.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/guild_battle_ap_heal_popup.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/guild_battle_info_popup.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/guild_battle_skill_select_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"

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

DEFINE_COMPONENT(PopupCtrl,
                 FIELDS(gaugeDuration, skillSelectPopupTemplate, skillDetailPopupTemplate, battleInfoPopupTemplate,
                        apHealPopupTemplate, memberListPopupTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, ShowBackupPopup, ShowShootPopup,
                         ShowYellPopup, ShowAllyMemberListPopup, ShowEnemyMemberListPopup, ShowBattleInfoPopup,
                         ShowApHealPopup, ShowHeartPopup, showAllyActiveHeartPopup, showEnemyActiveHeartPopup,
                         AllPopupClose, Skip3DEffect, TestUsersApi));

void PopupCtrl::Init() {
  gaugesHome = Gauges->Parent();
  gaugesHomePosition = Gauges->LocalPosition();
  const Ref<GuildDataManager> state = State();
  ApValue->InitInt(gaugeDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     shown->Get<SpriteLabel>()->SetText(Format("{0}/100", value));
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
}

void PopupCtrl::FitHp() {
  const int width = HpValue->Object()->Get<SpriteLabel>()->Table()->CurrentX();
  const float scale = width > HP_VALUE_SPRITE_MAX_WIDTH ? static_cast<float>(HP_VALUE_SPRITE_MAX_WIDTH) / width : 1;
  TransformExt::SetLocalScaleX(HpValue->Object(), scale);
}

void PopupCtrl::AlwaysUpdate() {
  // The gauges that a popup has borrowed go with it when the page is left while the popup is open.
  if (!HpValue || !ApValue) return;
  const Ref<GuildDataManager> state = State();
  if (gaugesHome && !Gauges->Parent()->ActiveInHierarchy()) AllPopupClose();
  if (state->MaxHitPoint == prevMaxHitPoint) {
    HpValue->SetValueInt(state->HitPoint);
  } else {
    HpValue->SetValueIntForce(state->HitPoint);
    prevMaxHitPoint = state->MaxHitPoint;
  }
  FitHp();
  ApValue->SetValueInt(state->ActionPoint);

  TimesRoot->SetActive(false);
  if (_skillSelectPopup && _skillSelectPopup->Object()->ActiveSelf()) {
    _skillSelectPopup->AlwaysUpdate();
    ShowRemainingTime();
  }
  if (_battleInfoPopup && _battleInfoPopup->Object()->ActiveSelf()) _battleInfoPopup->ShowAlwaysUpdate();
  if (_userHeartPopup && _userHeartPopup->Object()->ActiveSelf()) ShowRemainingTime();
  if (_userSubbreakPopup && _userSubbreakPopup->Object()->ActiveSelf()) _userSubbreakPopup->AlwaysUpdate();
}

void PopupCtrl::ShowRemainingTime() {
  if (TutorialManager::NowTutorial()) return;
  TimesRoot->SetActive(true);
  const DateTime end = State()->GuildBattle->EndAt;
  const DateTime now = Times::Now();
  const bool lossTime = now > end;
  TimeHeadline->SetActive(!lossTime);
  TimeMinutes->Object()->SetActive(!lossTime);
  TimeSeconds->Object()->SetActive(!lossTime);
  TimeLossTime->SetActive(lossTime);
  if (lossTime) return;
  const TimeSpan left = end - now;
  TimeMinutes->SetText(Format("{0:00}:", std::abs(left.Minutes())));
  TimeSeconds->SetText(Format("{0:00}", std::abs(left.Seconds())));
}

Ref<SceneObject> PopupCtrl::MakePopup(const Template& source, Params param) {
  const Ref<SceneObject> popup = PopupManager::CreatePopup(source, param);
  SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot);
  popups.push_back(popup);
  return popup;
}

Ref<SceneObject> PopupCtrl::MakePopup(std::string_view path, Params param) {
  const Ref<SceneObject> popup = PopupManager::CreatePopup(path, param);
  SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot);
  popups.push_back(popup);
  return popup;
}

Ref<GuildBattleSkillSelectPopup> PopupCtrl::skillSelectPopup() {
  if (!_skillSelectPopup) {
    _skillSelectPopup =
        MakePopup(skillSelectPopupTemplate, {{GuildBattleSkillSelectPopup::PARAM_POPUP_CTRL, Ref<PopupCtrl>(this)}})
            ->Get<GuildBattleSkillSelectPopup>();
  }
  ShowRemainingTime();
  return _skillSelectPopup;
}

Ref<GuildBattleSkillDetailPopup> PopupCtrl::SkillDetailPopup() {
  if (!_skillDetailPopup)
    _skillDetailPopup = MakePopup(skillDetailPopupTemplate, {})->Get<GuildBattleSkillDetailPopup>();
  return _skillDetailPopup;
}

Ref<GuildBattleInfoPopup> PopupCtrl::BattleInfoPopup() {
  if (!_battleInfoPopup) _battleInfoPopup = MakePopup(battleInfoPopupTemplate, {})->Get<GuildBattleInfoPopup>();
  return _battleInfoPopup;
}

Ref<GuildBattleApHealPopup> PopupCtrl::ApHealPopup() {
  if (!_apHealPopup) {
    _apHealPopup = MakePopup(apHealPopupTemplate, {{GuildBattleApHealPopup::PARAM_POPUP_CTRL, Ref<PopupCtrl>(this)}})
                       ->Get<GuildBattleApHealPopup>();
  }
  return _apHealPopup;
}

Ref<MemberListPopup> PopupCtrl::memberListPopup() {
  if (!_memberListPopup) {
    const Ref<SceneObject> popup = PopupManager::CreatePopup(memberListPopupTemplate);
    SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot);
    // The list has a grey cover of its own, inside the root that is shown and hidden.
    for (const char* block : {"PopupBlock(Clone)", "PopupBlock"}) {
      if (const auto found = popup->Find(block)) found->SetActive(false);
    }
    _memberListPopup = popup->Get<MemberListPopup>();
    memberListPopupRoot = popup->FindDeep("MemberListPopupRoot");
    popups.push_back(memberListPopupRoot ? memberListPopupRoot : popup);
    _memberListPopup->InitMemberListPopup(State()->GuildBattle, MemberListPopup::MEMBER_LIST_TYPE::GuildBattle, Gauges,
                                          Bind(this, &PopupCtrl::HideMemberListPopup));
    _memberListPopup->GrayOutTapped(Bind(this, &PopupCtrl::AllPopupClose));
  }
  return _memberListPopup;
}

// Made together, once: none for a deck that selects no dragon break, or no sub break.
Ref<GuildBattleHeartPopup> PopupCtrl::userHeartPopup() {
  if (!heartPopupsMade) {
    heartPopupsMade = true;
    const Rec<UserDeck> deck = User::Me()->UsedDeck();
    const RecList<UserBeastHeart> hearts = deck ? deck->SelectedUserBeastHearts() : RecList<UserBeastHeart>{};
    if (!hearts.empty()) {
      const GuildBattleHeartPopup::InvokeAction invoke = Bind(this, &PopupCtrl::InvokeHeartReady);
      const Ref<SceneObject> popup = MakePopup(hearts.size() == 1 ? HEART_SINGLE : HEART_MULTI,
                                               {{GuildBattleHeartPopup::PARAM_USER_BEAST_HEART, hearts},
                                                {GuildBattleHeartPopup::PARAM_INVOKE_HEART_READY, invoke}});
      popup->SetActive(false);
      _userHeartPopup = popup->Get<GuildBattleHeartPopup>();
    }
    const RecList<UserBeastSubbreak> subbreaks =
        deck ? deck->SelectedUserBeastSubbreaks() : RecList<UserBeastSubbreak>{};
    if (!subbreaks.empty()) {
      const GuildBattleHeartPopup::InvokeAction invoke = Bind(this, &PopupCtrl::InvokeSubbreakReady);
      const Ref<SceneObject> popup =
          MakePopup(SUBBREAK_SELECT, {{GuildBattleHeartPopup::PARAM_USER_BEAST_SUBBREAK, subbreaks},
                                      {GuildBattleHeartPopup::PARAM_INVOKE_HEART_READY, invoke}});
      popup->SetActive(false);
      _userSubbreakPopup = popup->Get<GuildBattleHeartPopup>();
    }
  }
  if (_userHeartPopup) ShowRemainingTime();
  return _userHeartPopup;
}

Ref<GuildBattleHeartPopup> PopupCtrl::userSubbreakPopup() {
  userHeartPopup();
  return _userSubbreakPopup;
}

Ref<GuildBattleHeartPopup> PopupCtrl::ActiveHeartPopup() {
  if (!activeHeartPopup) activeHeartPopup = MakePopup(HEART_SINGLE, {})->Get<GuildBattleHeartPopup>();
  return activeHeartPopup;
}

void PopupCtrl::ShowAssaultPopup() {
  skillSelectPopup()->Object()->SetActive(true), _skillSelectPopup->ShowAssaultPopup();
}
void PopupCtrl::ShowMagicPopup() { skillSelectPopup()->Object()->SetActive(true), _skillSelectPopup->ShowMagicPopup(); }
void PopupCtrl::ShowHealPopup() { skillSelectPopup()->Object()->SetActive(true), _skillSelectPopup->ShowHealPopup(); }
void PopupCtrl::ShowBackupPopup() {
  skillSelectPopup()->Object()->SetActive(true), _skillSelectPopup->ShowBackupPopup();
}
void PopupCtrl::ShowShootPopup() { skillSelectPopup()->Object()->SetActive(true), _skillSelectPopup->ShowShootPopup(); }
void PopupCtrl::ShowYellPopup() { skillSelectPopup()->Object()->SetActive(true), _skillSelectPopup->ShowYellPopup(); }

void PopupCtrl::ShowAllyMemberListPopup() {
  AllPopupClose();
  memberListPopup()->ShowMemberListPopupWithConnect(false).HostOn(this);
}

void PopupCtrl::ShowEnemyMemberListPopup() {
  AllPopupClose();
  memberListPopup()->ShowMemberListPopupWithConnect(true).HostOn(this);
}

void PopupCtrl::ShowBattleInfoPopup() {
  AllPopupClose();
  BattleInfoPopup()->Object()->SetActive(true);
  _battleInfoPopup->ShowInit();
}

void PopupCtrl::ShowApHealPopup() {
  AllPopupClose();
  ApHealPopup()->Object()->SetActive(true);
  _apHealPopup->ShowInit();
}

// Does nothing for a deck that selects no dragon break, whose popup is never made.
void PopupCtrl::ShowHeartPopup() {
  const Ref<GuildBattleHeartPopup> popup = userHeartPopup();
  if (!popup) return;
  popup->Object()->SetActive(true);
  Hang(Gauges, popup->GaugeRoot());
}

void PopupCtrl::showAllyActiveHeartPopup() {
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

void PopupCtrl::showEnemyActiveHeartPopup() {
  const Ref<GuildDataManager> state = State();
  const Rec<GuildBattleStatus> status = state->GuildBattle->EnemyStatus;
  Rec<GuildUser> second;
  if (state->EnemySubbreakForReactive() || state->EnemySubbreakForLatency()) {
    second = EnemyGuildUser::FindOnEitherSide(status->SubbreakBootGuildUserId);
  }
  const Ref<GuildBattleHeartPopup> popup = ActiveHeartPopup();
  popup->Object()->SetActive(true);
  popup->UpdateActiveHeartInfo(status, EnemyGuildUser::FindOnEitherSide(status->HeartBootGuildUserId), second, true);
}

void PopupCtrl::UpdateSkillSelectPopupHeart(bool isEnemy, bool emptyMain, bool emptySub, bool isActive,
                                            bool isEffective, std::optional<TimeSpan> time) {
  if (_skillSelectPopup && _skillSelectPopup->Object()->ActiveSelf()) {
    _skillSelectPopup->UpdateHeartInfo(isEnemy, emptyMain, emptySub, isActive, isEffective, time);
  }
}

void PopupCtrl::InvokeHeartReady(std::int64_t heartId) {
  if (_userHeartPopup) _userHeartPopup->Object()->SetActive(false);
  BattleEffectLink::InvokeHeartReady(this, heartId, false, nullptr);
}

void PopupCtrl::InvokeSubbreakReady(std::int64_t subbreakId) {
  if (_userSubbreakPopup) _userSubbreakPopup->Object()->SetActive(false);
  BattleEffectLink::InvokeHeartReady(this, subbreakId, true, nullptr);
}

void PopupCtrl::AllPopupClose() {
  for (const Ref<SceneObject>& popup : popups) {
    if (popup) popup->SetActive(false);
  }
  // The gauges go back to the screen with the last popup that borrowed them.
  if (gaugesHome && Gauges->Parent() != gaugesHome) {
    Gauges->SetParent(gaugesHome);
    Gauges->SetLocalPosition(gaugesHomePosition);
  }
}

void PopupCtrl::Skip3DEffect() { BattleEffectLink::Skip3DEffect(); }

void PopupCtrl::ManualUpdateForTutorial(int ap, int usableNum) {
  ApValue->SetValueInt(ap);
  skillSelectPopup()->ManualUpdateForTutorial(usableNum);
}

void PopupCtrl::TestUsersApi() { GuildBattlesApi::Users(); }

}  // namespace olvane
