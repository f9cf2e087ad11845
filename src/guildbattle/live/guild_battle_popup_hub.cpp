#include "guildbattle/live/guild_battle_popup_hub.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "framework/async_changer.h"
#include "framework/transform_util.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/screens.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// How long the screen stays free before a window that a presentation took away comes back: presentations that follow
// one another (the hero's strike that fells the king, then its fall) leave a frame or two between them, and a tap that
// the presentation's block kept lands first.
constexpr double BRING_BACK_AFTER_SECONDS = 0.3;
// A screen held longer than any presentation holds it, with none starting or ending meanwhile, has left the battle
// elsewhere. Presentations that follow one another each count afresh: the window comes back after the last of them,
// however long the run.
constexpr double BRING_BACK_LIMIT_SECONDS = 60;
// Longer than the wait between two presentations that follow one another: one said to come that has not come by then
// will not, and the screen is the player's.
constexpr double BETWEEN_PRESENTATIONS_LIMIT_SECONDS = 5;

// A popup's gauge root may wait hidden, with the plate under the gauges, until the gauges come.
void Hang(const Ref<SceneObject>& gauges, const Ref<SceneObject>& root) {
  root->SetActive(true);
  gauges->SetParent(root);
  gauges->SetLocalPosition({0, 0, 0});
}

}  // namespace

DEFINE_COMPONENT(GuildBattlePopupHub);

void GuildBattlePopupHub::Init() {
  gaugesHome = Gauges->Parent();
  gaugesHomePosition = Gauges->LocalPosition();
  gaugesHomeIndex = Gauges->SiblingIndex();
  const Ref<GuildDataManager> state = LiveBattle();
  ApValue->InitInt(0, gaugeDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     shown->Get<SpriteLabel>()->SetText(ApGaugeText(value));
                     const int max = LiveBattle()->MaxActionPoint;
                     ApProgress->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                   }));
  HpValue->InitInt(state->HitPoint, gaugeDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     const int max = LiveBattle()->MaxHitPoint;
                     shown->Get<SpriteLabel>()->SetText(Format("{0:#,0}/{1:#,0}", value, max));
                     HpProgress->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                     shownHp = value;
                     ShowStun();
                   }));
  HpValue->SetValueInt(state->HitPoint);
  prevMaxHitPoint = state->MaxHitPoint;
  FitHp();
  ApValue->SetValueInt(state->ActionPoint);
  ShowStun();
}

void GuildBattlePopupHub::ShowStun() {
  const Ref<GuildDataManager> state = LiveBattle();
  shownTimeToRevive = state->TimeToRevive();
  if (!stunLabel) return;
  // The words come as the strip, counting down, reaches 0: beside a figure still falling they read as a fainted player
  // who has HP.
  stunLabel->Object()->SetActive(state->HitPoint < 1 && shownHp < 1);
  const std::optional<std::string>& revive = shownTimeToRevive;
  stunLabel->SetText(!revive           ? "気絶中"
                     : revive->empty() ? "気絶中　まもなく復活"
                                       : Format("気絶中　あと{0}", *revive));
}

void GuildBattlePopupHub::FitHp() {
  const int width = HpValue->Object()->Get<SpriteLabel>()->Table()->CurrentX();
  const float scale = width > HP_VALUE_SPRITE_MAX_WIDTH ? static_cast<float>(HP_VALUE_SPRITE_MAX_WIDTH) / width : 1;
  TransformExt::SetLocalScaleX(HpValue->Object(), scale);
}

void GuildBattlePopupHub::UpdateGauges() {
  const Ref<GuildDataManager> state = LiveBattle();
  if (state->MaxHitPoint == prevMaxHitPoint) {
    HpValue->SetValueInt(state->HitPoint);
  } else {
    // The new maximum is drawn even when the value stays.
    HpValue->SetValueIntForce(state->HitPoint);
    prevMaxHitPoint = state->MaxHitPoint;
  }
  FitHp();
  ApValue->SetValueInt(state->ActionPoint);
  ShowStun();
}

// A popup stands at the middle of the popup root even when it is made while the page still slides in, as the
// tutorial's battle makes its skill list on arrival.
Ref<SceneObject> GuildBattlePopupHub::MakePopup(const Template& source, Params param) {
  const auto made = std::make_shared<Ref<SceneObject>>();
  const Ref<SceneObject> popup = PopupManager::CreatePopup(source, param, GaugesHomeBefore(made));
  *made = popup;
  SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot, Keep::LocalPose);
  popups.push_back(popup);
  return popup;
}

Ref<SceneObject> GuildBattlePopupHub::MakePopup(std::string_view path, Params param) {
  const auto made = std::make_shared<Ref<SceneObject>>();
  const Ref<SceneObject> popup = PopupManager::CreatePopup(path, param, GaugesHomeBefore(made));
  *made = popup;
  SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot, Keep::LocalPose);
  popups.push_back(popup);
  return popup;
}

// The gauges went down with a popup that all the popups' going took away while the page stayed: the screen's HP/AP
// strip was gone, and each tick of the page followed it.
std::function<void()> GuildBattlePopupHub::GaugesHomeBefore(std::shared_ptr<Ref<SceneObject>> popup) {
  return Bind(this, [this, popup] {
    if (*popup && Gauges && Gauges->IsWithin(**popup)) TakeGaugesHome();
  });
}

void GuildBattlePopupHub::TakeGaugesHome() {
  if (!gaugesHome || !Gauges || Gauges->Parent() == gaugesHome) return;
  Gauges->SetParent(gaugesHome);
  Gauges->SetSiblingIndex(gaugesHomeIndex);
  Gauges->SetLocalPosition(gaugesHomePosition);
}

Ref<MemberListPopup> GuildBattlePopupHub::memberListPopup() {
  if (!_memberListPopup) {
    const auto made = std::make_shared<Ref<SceneObject>>();
    const Ref<SceneObject> popup = PopupManager::CreatePopup(memberListPopupTemplate, {}, GaugesHomeBefore(made));
    *made = popup;
    SceneObjectExtension::SetParentAndLayerRecursively(popup, PopupRoot, Keep::LocalPose);
    // The list has a grey cover of its own, inside the root that is shown and hidden.
    for (const char* block : {"PopupBlock(Clone)", "PopupBlock"}) {
      if (const auto found = popup->Find(block)) found->SetActive(false);
    }
    _memberListPopup = popup->Get<MemberListPopup>();
    const Ref<SceneObject> root = popup->FindDeep("MemberListPopupRoot");
    popups.push_back(root ? root : popup);
    _memberListPopup->InitMemberListPopup(LiveBattle()->GuildBattle, MemberListPopup::MEMBER_LIST_TYPE::GuildBattle,
                                          Gauges, Bind(this, &GuildBattlePopupHub::AllPopupClose));
    PrepareMemberList(_memberListPopup);
    _memberListPopup->GrayOutTapped(Bind(this, &GuildBattlePopupHub::AllPopupClose));
  }
  return _memberListPopup;
}

// Made together, once: none for a deck that selects no dragon break, or no sub break.
Ref<GuildBattleHeartPopup> GuildBattlePopupHub::userHeartPopup() {
  if (!heartPopupsMade) {
    heartPopupsMade = true;
    const Rec<UserDeck> deck = User::Me()->UsedDeck();
    const RecList<UserBeastHeart> hearts = deck ? deck->SelectedUserBeastHearts() : RecList<UserBeastHeart>{};
    if (!hearts.empty()) {
      const GuildBattleHeartPopup::InvokeAction invoke = Bind(this, &GuildBattlePopupHub::InvokeHeartReady);
      const Ref<SceneObject> popup =
          MakePopup(hearts.size() == 1 ? ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SINGLE
                                       : ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_MULTI,
                    ScreenParams<GuildBattleHeartPopup>({.hearts = hearts, .invoke = invoke}));
      popup->SetActive(false);
      _userHeartPopup = popup->Get<GuildBattleHeartPopup>();
    }
    const RecList<UserBeastSubbreak> subbreaks =
        deck ? deck->SelectedUserBeastSubbreaks() : RecList<UserBeastSubbreak>{};
    if (!subbreaks.empty()) {
      const GuildBattleHeartPopup::InvokeAction invoke = Bind(this, &GuildBattlePopupHub::InvokeSubbreakReady);
      const Ref<SceneObject> popup =
          MakePopup(ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SUB_SELECT,
                    ScreenParams<GuildBattleHeartPopup>({.subbreaks = subbreaks, .invoke = invoke}));
      popup->SetActive(false);
      _userSubbreakPopup = popup->Get<GuildBattleHeartPopup>();
    }
  }
  return _userHeartPopup;
}

Ref<GuildBattleHeartPopup> GuildBattlePopupHub::userSubbreakPopup() {
  userHeartPopup();
  return _userSubbreakPopup;
}

Ref<GuildBattleHeartPopup> GuildBattlePopupHub::ActiveHeartPopup() {
  if (!activeHeartPopup)
    activeHeartPopup =
        MakePopup(ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SINGLE, ScreenParams<GuildBattleHeartPopup>({}))
            ->Get<GuildBattleHeartPopup>();
  return activeHeartPopup;
}

// Does nothing for a deck that selects no dragon break, whose popup is never made.
void GuildBattlePopupHub::ShowHeartPopup() {
  const Ref<GuildBattleHeartPopup> popup = userHeartPopup();
  if (!popup) return;
  popup->Object()->SetActive(true);
  Hang(Gauges, popup->GaugeRoot());
  Opened(&GuildBattlePopupHub::ShowHeartPopup);
}

void GuildBattlePopupHub::showAllyActiveHeartPopup() {
  Opened(&GuildBattlePopupHub::showAllyActiveHeartPopup);
  const Ref<GuildDataManager> state = LiveBattle();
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

void GuildBattlePopupHub::ShowAllyMemberListPopup() {
  AllPopupClose();
  Opened(&GuildBattlePopupHub::ShowMemberListAgain);
  memberListPopup()->ShowMemberListPopupWithConnect(false).HostOn(this);
}

void GuildBattlePopupHub::ShowMemberListAgain() {
  Opened(&GuildBattlePopupHub::ShowMemberListAgain);
  memberListPopup()->ShowAgain().HostOn(this);
}

bool GuildBattlePopupHub::IsAnyPopupOpen() const {
  if (std::ranges::any_of(popups, [](const Ref<SceneObject>& popup) { return popup && popup->ActiveSelf(); })) {
    return true;
  }
  // The battle's own windows stay made when they close, so only another one counts here, also one that opened over
  // them beside them.
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  const bool isOwn = front && std::ranges::any_of(popups, [&](const Ref<SceneObject>& own) {
                       return own && (own == front || own->IsWithin(*front));
                     });
  const bool isOtherPopup = front && !isOwn;
  return isOtherPopup || KsDialogManager::IsDialogShowing() || KsDialogManager::IsAlertShowing();
}

void GuildBattlePopupHub::AllPopupClose() {
  putAway = nullptr;
  CloseAll();
}

void GuildBattlePopupHub::PutAwayForPresentation() {
  // A second presentation while the first still holds the window keeps it for when both are over. The tutorial opens
  // its windows itself.
  if (IsOwnPopupOpen() && !TutorialManager::NowTutorial()) putAway = openAgain;
  lastPutAwayAt = Clock::Time();
  CloseAll();
  if (putAway && !isBringingBack) BringBackAfterPresentation();
}

void GuildBattlePopupHub::Update() {
  if (!PresentationAhead() || TutorialManager::NowTutorial()) {
    betweenPresentations.reset();
    betweenTooLong = false;
    return;
  }
  if (betweenTooLong) return;
  const double now = Clock::Time();
  // The time between them counts from the end of the last one that held the displays.
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!betweenPresentations || (state && !state->EnableUIUpdate())) betweenSince = now;
  if (!betweenPresentations) betweenPresentations.emplace(BlockHold::ForEffect{});
  if (now - betweenSince > BETWEEN_PRESENTATIONS_LIMIT_SECONDS) {
    betweenPresentations.reset();
    betweenTooLong = true;
  }
}

bool GuildBattlePopupHub::IsOwnPopupOpen() const {
  return std::ranges::any_of(popups, [](const Ref<SceneObject>& popup) { return popup && popup->ActiveSelf(); });
}

bool GuildBattlePopupHub::IsScreenFree() const {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && state->EnableUIUpdate() && !BlockManager::IsBlock() && !(DisplayBlock && DisplayBlock->ActiveSelf());
}

Routine GuildBattlePopupHub::BringBackAfterPresentation() {
  isBringingBack = true;
  double since = Clock::Time();
  std::optional<bool> wasHeld;
  std::optional<double> freeSince;
  while (putAway) {
    co_await NextFrame();
    const double now = Clock::Time();
    // A presentation that starts or ends shows the battle moving on.
    const Ref<GuildDataManager> state = GuildDataManager::Instance();
    const bool held = !state || !state->EnableUIUpdate();
    if (wasHeld && *wasHeld != held) since = now;
    wasHeld = held;
    since = std::max(since, lastPutAwayAt);
    if (now - since > BRING_BACK_LIMIT_SECONDS) break;
    if (!IsScreenFree()) {
      freeSince.reset();
      continue;
    }
    if (!freeSince) freeSince = now;
    if (now - *freeSince >= BRING_BACK_AFTER_SECONDS) break;
  }
  isBringingBack = false;
  const std::function<void()> again = std::exchange(putAway, nullptr);
  // The player has opened something else meanwhile, or the battle has moved on to words of its own.
  if (again && IsScreenFree() && !IsAnyPopupOpen()) again();
}

void GuildBattlePopupHub::CloseAll() {
  for (const Ref<SceneObject>& popup : popups) {
    if (popup) popup->SetActive(false);
  }
  // The gauges go back to the screen with the last popup that borrowed them.
  TakeGaugesHome();
}

}  // namespace olvane
