#include "events/raid/raid_event_home_component.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/input/touches.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/raid/battle/screens.h"
#include "events/raid/raid_battle_moves.h"
#include "events/raid/raid_event_home_fever_item.h"
#include "events/raid/screens.h"
#include "framework/async_changer.h"
#include "framework/singleton_ui_root.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "home/field/field_block.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "model/account/apply_bot_rule.h"
#include "model/account/bot_util.h"
#include "model/events/event_mission.h"
#include "model/events/user_event_mission.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_events.h"
#include "model/raid/data_name.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_event_fever_bonus.h"
#include "model/raid/user_raid.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/application/application_manager.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "shell/web/screens.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr int MOST_SHOWN_ORBS = 999;
constexpr float PRESS_FADE_SECONDS = 0.1f;
constexpr float HP_CHANGE_SECONDS = 2;
constexpr float COMBO_FADE_SECONDS = 0.2f;
constexpr double HELP_BALLOON_SECONDS = 1;
constexpr double RP_REFRESH_SECONDS = 1;
constexpr double SCENE_MOVE_3D_SECONDS = 2;
constexpr double SCENE_MOVE_STEP_SECONDS = 0.5;
constexpr float FEVER_EFFECT_LINGER = 2;
constexpr float FEVER_SLOT_RIGHT_X = 140;
constexpr Vec3 HELP_BALLOON_POSITION{-14, 0, 0};
constexpr Vec3 CARD_THUMB_POSITION{0, 0, 0};
constexpr Vec3 BEAST_THUMB_POSITION{0, 0, 0};
constexpr float CARD_THUMB_SCALE = 0.44f;
constexpr float BEAST_THUMB_SCALE = 0.42f;
constexpr char GUILD_BATTLE_CLOSED[] = "召喚バトル中のため\nゲートが閉ざされています。";
constexpr char SEND_FAILED[] = "通信中にエラーが発生しました。\n時間をおいてから再度お試しください。";
constexpr char SCENE_MOVE_3D[] = "EventRaid/Home/EventRaidSceneMove";
constexpr char SCENE_MOVE_UI[] = "EventRaid/Home/EventRaidUISceneMove";
constexpr char SUPPORT_MOVE[] = "RaidEventSupportMove";
constexpr char SUPPORT_IDLE[] = "RaidEventSupportIdle";
// The keys of the support list popup's parameters, and the kind of list it opens on.
constexpr char SUPPORT_LIST_TYPE[] = "0";
constexpr char SUPPORT_LIST_DATA[] = "1";
constexpr int SUPPORT_LIST_REQUEST = 0;

Rec<UserRaid> MyRaid() { return User::Me()->UserRaid(); }

RecList<EventMission> TodayMissions() {
  return EventMission::TodayMissionListForRaid().value_or(RecList<EventMission>());
}

int ColorOf(HOME_ITEM_TYPE type) {
  return std::clamp(static_cast<int>(type) - static_cast<int>(HOME_ITEM_TYPE::RAID_RED_P), 0,
                    RaidEventHomeComponent::COLORS - 1);
}

// The float's own short text: 1.5 stays 1.5, 2.0 becomes 2.
std::string Factor(float value) { return Format("{0}", value); }

PageOptions BattlePageOptions() { return {.refreshType = REFRESH_TYPE::ForcePage}; }

}  // namespace

DEFINE_COMPONENT(RaidEventHomeComponent,
                 FIELDS(summonRaidBossHelpBalloonTemplate, getOrbCountEffect, thumbCardCtrlTemplate,
                        thumbBeastCtrlTemplate, timeFeverEffect3DTemplate, timeFeverEffect2DTemplate,
                        rareBossFeverEffect3DTemplate, rareBossFeverEffect2DTemplate),
                 ACTIONS(OnPress, OnClickEventInfoButton, OnClickDailyMissionButton, OnClickSummon, OnClickGoBattle,
                         OnClickSupportList));

float RaidEventHomeComponent::ComboPositionX(int combo) {
  const std::size_t digits = std::to_string(combo).size();
  if (digits == 2) return -15;
  if (digits == 1) return -30;
  return 0;
}

int RaidEventHomeComponent::OrbLimitCount(int need, int held) { return std::clamp(need - held, 0, MOST_SHOWN_ORBS); }

Rec<UserRaidBossBattle> RaidEventHomeComponent::myUserRaidBossBattle() const {
  return User::Me()->UserRaidBossBattle();
}

bool RaidEventHomeComponent::isBossRaiding() const {
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  return battle && !battle->Defeated;
}

bool RaidEventHomeComponent::isCanSummon() const {
  return std::ranges::none_of(orbLimitCounts, [](int count) { return count > 0; });
}

std::vector<Ref<SceneObject>> RaidEventHomeComponent::OrbSprites() const {
  const WiredList<SceneObject>& sprites = isBossRaiding() ? summonRaidBossOrbSprites : orbSprites;
  return {sprites.begin(), sprites.end()};
}

void RaidEventHomeComponent::Init() {
  homeQuestPage = World::FindComponent<HomeQuestPage>();
  homeQuestCtrl = World::FindComponent<HomeQuestCtrl>();
  if (homeQuestPage && homeQuestPage->ExpFrame()) {
    homeQuestPage->ExpFrame()->LowerItemFrame(ITEM_FRAME_POSITION_Y);
  }
  homeCtrl = World::Find("HomeCtrl2");

  const Rec<RaidEvent> event = RaidEvent::CurrentEvent();
  if (event && event->Id != Setting::RaidEvent::EventId()) {
    Setting::RaidEvent::SetEventId(static_cast<int>(event->Id));
    Setting::RaidEvent::ResetShowId();
    BotUtil::ClearBotFlag();
  }
  if (event) {
    summonNeedOrbCounts = {event->UseRaidOrbRed, event->UseRaidOrbYellow, event->UseRaidOrbGreen,
                           event->UseRaidOrbBlue};
  }
  notSummonRaidUIRoot->SetActive(!isBossRaiding());
  summonRaidUIRoot->SetActive(isBossRaiding());
  TweenAlpha::Begin(possessionOrbCountUIRoot, 0, 0);
  refreshOrb();
  setNextRewardIconForDefeatedCount();
  applyPanelSwitch();
  if (isBossRaiding()) summonRaidBossDisplayInit();
  RpImpl();
  feverCheck();
  eventInfoButton->SetActive(!User::Me()->InBattle());
  showEventTimeLimit();
}

Routine RaidEventHomeComponent::AfterInit(Data data) {
  postClearEventMission();
  co_await NextFrame();
}

void RaidEventHomeComponent::PostSync(const Data& data) {
  isSummonBlockRaised = false;
  if ((homeQuestCtrl && homeQuestCtrl->IsHeroAttacking()) || !isGetOrb) {
    FieldBlock::Lower();
    return;
  }
  isGetOrb = false;
  refreshOrb();
  if (!summon()) postClearEventMission();
}

void RaidEventHomeComponent::GainsNotSent() {
  // No answer will come to lower what the field raised for the summon; the next sending still tries it.
  if (!std::exchange(isSummonBlockRaised, false)) return;
  FieldBlock::Lower();
}

void RaidEventHomeComponent::AlwaysUpdate() {
  if (isSummonEffect) return;
  if (!RaidEvent::CurrentEvent()) return leaveEvent();
  if (isBossRaiding()) {
    summonRaidBossDisplayUpdate();
  } else {
    notSummonRaidUIRoot->SetActive(true);
    summonRaidUIRoot->SetActive(false);
  }
  applyPanelSwitch();
  feverCheck();
  eventInfoButton->SetActive(!User::Me()->InBattle());
  showEventTimeLimit();
}

void RaidEventHomeComponent::leaveEvent() {
  hideRareBossFeverEffect();
  hideTimeFeverEffect();
  if (homeQuestPage && homeQuestPage->ExpFrame()) {
    homeQuestPage->ExpFrame()->ReturnItemFrame();
  }
  Object()->SetActive(false);
}

void RaidEventHomeComponent::applyPanelSwitch() {
  const bool raiding = isBossRaiding();
  const bool canSummon = isCanSummon();
  rpRoot->SetActive(raiding || canSummon);
  summonRaidButton->SetActive(canSummon && !raiding);
  if (raiding || canSummon) {
    dailyMissionRoot->SetActive(false);
    eventMissionRoot->SetActive(true);
    nextRewardRoot->SetActive(false);
  } else {
    displayEventMissionOrDailyMission();
  }
}

void RaidEventHomeComponent::refreshOrb() {
  if (const Rec<UserRaid> raid = MyRaid()) {
    possessionOrbCounts = {raid->RaidOrbRed, raid->RaidOrbYellow, raid->RaidOrbGreen, raid->RaidOrbBlue};
  } else {
    possessionOrbCounts = {};
  }
  orbCountDisplayUpdate();
}

void RaidEventHomeComponent::orbCountDisplayUpdate() {
  for (int color = 0; color < COLORS; ++color) {
    const int need = summonNeedOrbCounts[color];
    const int held = possessionOrbCounts[color];
    orbLimitCounts[color] = OrbLimitCount(need, held);
    const bool isMet = need - held < 1;
    orbLimitCountRoots[color]->SetActive(!isMet);
    orbOkRoots[color]->SetActive(isMet);
    if (isMet) {
      summonRaidBossOrbEffects[color]->SetActive(true);
    } else {
      orbLimitCountLabels[color]->SetText(std::to_string(orbLimitCounts[color]));
    }
    possessionOrbCountOrbCountLabels[color]->SetText(
        Format(TEXT_POSSESSION_ORB_COUNT, held < 1 ? "FF0000" : "FFFF00", std::clamp(held, 0, MOST_SHOWN_ORBS), need));
  }
}

bool RaidEventHomeComponent::IsGetOrbCanSummon(HOME_ITEM_TYPE type, int count) {
  int& limit = orbLimitCounts[ColorOf(type)];
  limit -= count;
  if (std::ranges::any_of(orbLimitCounts, [](int left) { return left > 0; })) return false;
  const bool isSummoning = !isBossRaiding() && notSummonRaidUIRoot->ActiveInHierarchy() && !User::Me()->InBattle();
  if (isSummoning) isSummonBlockRaised = true;
  return isSummoning;
}

void RaidEventHomeComponent::GetOrb(HOME_ITEM_TYPE type, int count) {
  isGetOrb = true;
  const int color = ColorOf(type);
  possessionOrbCounts[color] += count;
  if (summonNeedOrbCounts[color] - possessionOrbCounts[color] < 1 || isBossRaiding()) {
    const Ref<SceneObject> effect = getOrbCountEffect.Instantiate(OrbSprites().at(color));
    if (const Ref<Label> label = effect->GetInChildren<Label>()) label->SetText("+" + std::to_string(count));
  }
  refreshOrb();
}

void RaidEventHomeComponent::OnPress(bool pressed) {
  TweenAlpha::Begin(possessionOrbCountUIRoot, PRESS_FADE_SECONDS, pressed ? 1.f : 0.f);
}

void RaidEventHomeComponent::summonRaidBossDisplayInit() {
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  if (!battle) return;
  if (const Rec<RaidBoss> boss = RaidBoss::Find(battle->RaidBossId)) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(boss, RAID_BOSS_PING_TYPE::Face), summonRaidBossTexture);
  }
  summonRaidBossLevelLabel->SetText("Lv." + std::to_string(battle->Level));
  summonRaidBossHpAsyncChanger->InitLong(
      0, HP_CHANGE_SECONDS, Bind(this, [this](Ref<SceneObject>, std::int64_t hp) {
        const Rec<UserRaidBossBattle> shown = myUserRaidBossBattle();
        if (!shown || shown->MaxHp <= 0) return;
        summonRaidBossHpSubColorProgressBar->SetValue(static_cast<float>(static_cast<double>(hp) / shown->MaxHp));
      }));
  summonRaidBossCombo->SetActive(battle->Combo > 0);
  summonRaidBossComboNumLabel->SetText(std::to_string(battle->Combo));
  setComboPositionX();
  summonRaidBossDisplayUpdate();
}

void RaidEventHomeComponent::summonRaidBossDisplayUpdate() {
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  if (!battle) return;
  notSummonRaidUIRoot->SetActive(false);
  summonRaidUIRoot->SetActive(true);
  if (battle->Hp < summonRaidBossHpAsyncChanger->ValueLong()) helpBalloonImpl();
  summonRaidBossHpAsyncChanger->SetValueLong(battle->Hp);
  if (battle->MaxHp > 0) {
    summonRaidBossHpMainColorProgressBar->SetValue(static_cast<float>(static_cast<double>(battle->Hp) / battle->MaxHp));
  }
  const bool isMyCombo = battle->LastComboUserId && *battle->LastComboUserId == User::Me()->Id;
  summonRaidBossComboChanceBalloon->SetActive(!isMyCombo && battle->Combo > 0);
}

void RaidEventHomeComponent::setComboPositionX() {
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  summonRaidBossCombo->SetLocalX(ComboPositionX(battle ? battle->Combo : 0));
}

Routine RaidEventHomeComponent::helpBalloonImpl() {
  if (summonRaidBossCombo->ActiveSelf()) {
    TweenAlpha::Begin(summonRaidBossCombo, COMBO_FADE_SECONDS, 0);
    co_await Seconds(COMBO_FADE_SECONDS);
  } else {
    TweenAlpha::Begin(summonRaidBossCombo, 0, 0);
    summonRaidBossCombo->SetActive(true);
  }
  const Ref<SceneObject> balloon = summonRaidBossHelpBalloonTemplate.Instantiate(summonRaidBossComboRoot);
  balloon->SetLocalPosition(HELP_BALLOON_POSITION);
  co_await Seconds(HELP_BALLOON_SECONDS);
  if (const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle()) {
    summonRaidBossComboNumLabel->SetText(std::to_string(battle->Combo));
  }
  setComboPositionX();
  TweenAlpha::Begin(summonRaidBossCombo, COMBO_FADE_SECONDS, 1);
}

Routine RaidEventHomeComponent::RpImpl() {
  while (true) {
    if (const Rec<UserRaid> raid = MyRaid()) {
      const int rp = raid->GetRPWithRegain();
      rpNumLabel->SetText("RP " + std::to_string(rp));
      rpProgressBar->SetValue(raid->MaxRp > 0 ? static_cast<float>(rp) / static_cast<float>(raid->MaxRp) : 0.f);
    }
    co_await Seconds(RP_REFRESH_SECONDS);
  }
}

void RaidEventHomeComponent::showEventTimeLimit() {
  if (const Rec<RaidEvent> event = RaidEvent::CurrentEvent()) {
    eventTimeLimitLabel->SetText(KsCommon::RemainTimeFormatD(event->TermTo - Times::Now()));
  }
}

void RaidEventHomeComponent::OnClickEventInfoButton() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  PageManager::GoScene<WebViewPage>({{"UrlString", KsConst::WEB_PAGE_URL_RAID_INDEX()}},
                                    {.refreshType = REFRESH_TYPE::ForcePage});
}

void RaidEventHomeComponent::OnClickDailyMissionButton() {
  dailyMissionRewardEffect->SetActive(false);
  PopupManager::CreatePopup<RaidEventDailyMissionListPopup>();
}

// The summon, the battle and the calls for help.

bool RaidEventHomeComponent::RefuseInGuildBattle() {
  if (!User::Me()->InBattle()) return false;
  KsDialogManager::ShowDialog(GUILD_BATTLE_CLOSED);
  return true;
}

bool RaidEventHomeComponent::summon() {
  if (isBossRaiding() || !isCanSummon() || !notSummonRaidUIRoot->ActiveInHierarchy() || User::Me()->InBattle()) {
    FieldBlock::Lower();
    return false;
  }
  summonApiImpl();
  return true;
}

void RaidEventHomeComponent::OnClickSummon() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  if (RefuseInGuildBattle()) return;
  // The blocker that `summon` lowers when it refuses.
  FieldBlock::Raise();
  if (!Setting::RaidEvent::HasSavedRaidP()) {
    summon();
    return;
  }
  ApplicationManager::GetItems(
      false, Bind(this, [this](const Data&) { summon(); }),
      Bind(this,
           [](const Data&) {
             FieldBlock::Lower();
             KsDialogManager::ShowAlertDialog(SEND_FAILED);
           }),
      // Nothing went out, perhaps because another sending is on its way: no answer will lower the blocker.
      [] { FieldBlock::Lower(); });
}

Routine RaidEventHomeComponent::summonApiImpl() {
  if (isSummonEffect || PageManager::IsLoading()) {
    FieldBlock::Lower();
    co_return;
  }
  isSummonEffect = true;
  const Data answer = co_await RaidApi::Summon(IdealRaidParty());
  if (ApiCommon::HasError(answer)) {
    isSummonEffect = false;
    FieldBlock::Lower();
    co_return;
  }
  const BlockHold move;
  const Ref<SceneObject> effect3D =
      homeQuestCtrl ? Template::Load(SCENE_MOVE_3D).Instantiate(homeQuestCtrl->Root3D()) : nullptr;
  Ref<SceneObject> effectUI;
  if (const Ref<SceneObject> panel = SingletonUIRoot::Instance()->Object()->Find("UISub2DCamera/40_BlackoutPanel")) {
    effectUI = Template::Load(SCENE_MOVE_UI).Instantiate(panel);
  }
  co_await Seconds(SCENE_MOVE_3D_SECONDS);
  if (effect3D) effect3D->Destroy();
  co_await Seconds(SCENE_MOVE_STEP_SECONDS);
  PageManager::GoScene<RaidEventBattlePage>({{Raid::DataName::BATTLE_DATA, answer}, {Raid::DataName::SUMMON, true}},
                                            BattlePageOptions());
  // The scene change holds the touches from here on; the field that raised them for the summon is going.
  FieldBlock::LowerAll();
  co_await Seconds(SCENE_MOVE_STEP_SECONDS);
  if (effectUI) effectUI->Destroy();
}

void RaidEventHomeComponent::OnClickGoBattle() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  if (RefuseInGuildBattle()) return;
  entryApiImpl();
}

Routine RaidEventHomeComponent::entryApiImpl() {
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  if (!battle) co_return;
  const Data answer = co_await RaidApi::Entry(battle->Id, IdealRaidParty());
  if (ApiCommon::HasError(answer)) co_return;
  PageManager::GoScene<RaidEventBattlePage>({{Raid::DataName::BATTLE_DATA, answer}}, BattlePageOptions());
}

void RaidEventHomeComponent::OnClickSupportList() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  if (RefuseInGuildBattle()) return;
  getRescueListApiImpl();
}

Routine RaidEventHomeComponent::getRescueListApiImpl() {
  using KIND = ApplyBotRule::KIND;
  if (ApplyBotRule::GetBotCheckCountDictionary().contains(KIND::RaidRescueListButton)) {
    const auto ruleIds = ApplyBotRule::GetBotRuleIdDictionary();
    const auto rule = ruleIds.find(KIND::RaidRescueListButton);
    BotUtil::SaveTouchPos(Touches::Pointer(), KIND::RaidRescueListButton, rule == ruleIds.end() ? 0 : rule->second);
  }
  const Data answer = co_await RaidApi::GetRescueList();
  if (ApiCommon::HasError(answer)) co_return;
  PopupManager::CreatePopup<RaidEventSupportListPopup>(
      {{SUPPORT_LIST_TYPE, SUPPORT_LIST_REQUEST}, {SUPPORT_LIST_DATA, answer}}, {}, PopupManager::Backdrop::Block);
}

// The next reward and today's missions.

void RaidEventHomeComponent::setNextRewardIconForDefeatedCount() {
  nextRewardTexture->SetTexture(nullptr);
  nextRewardTexture->Object()->DestroyChildren();
  nextRewardAmount->Object()->SetActive(false);
  const Rec<UserRaid> raid = MyRaid();
  const Rec<RaidEventReward> reward = raid ? raid->NextReward(RaidEventReward::KIND::User) : nullptr;
  if (!reward) {
    // Nothing is left to reach: no icon and no count.
    nextRewardLimitCountLabel->SetText("");
    return;
  }
  if (const Rec<Item> item = reward->Item()) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, nextRewardTexture);
    const bool isMany = reward->Amount && *reward->Amount >= 2;
    nextRewardAmount->Object()->SetActive(isMany);
    if (isMany) nextRewardAmount->SetText("×" + std::to_string(*reward->Amount));
  } else if (const Rec<Card> card = reward->Card()) {
    const auto thumb = thumbCardCtrlTemplate.Instantiate<ThumbCardCtrl>(nextRewardTexture->Object());
    thumb->Init(card, ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCardCtrl::DECK_ICON::None);
    thumb->Object()->SetLocalPosition(CARD_THUMB_POSITION);
    thumb->Object()->SetLocalScale({CARD_THUMB_SCALE, CARD_THUMB_SCALE, 0});
  } else if (const Rec<Beast> beast = reward->Beast()) {
    const auto thumb = thumbBeastCtrlTemplate.Instantiate<ThumbBeastCtrl>(nextRewardTexture->Object());
    thumb->Init(beast, ThumbBeastCtrl::DECK_ICON::None, ThumbBeastCtrl::DISPLAY_TYPE::None);
    thumb->Object()->SetLocalPosition(BEAST_THUMB_POSITION);
    thumb->Object()->SetLocalScale({BEAST_THUMB_SCALE, BEAST_THUMB_SCALE, 0});
  }
  nextRewardLimitCountLabel->SetText(Format("あと{0}貢献Pで", raid->NextRewardNeedPoint(reward)));
}

void RaidEventHomeComponent::displayEventMissionOrDailyMission() {
  const RecList<EventMission> today = TodayMissions();
  const Rec<UserEventMission> row = UserEventMission::NowUserEventMission();
  const Rec<EventMission> current = row ? row->EventMission() : nullptr;

  Rec<EventMission> shown;
  bool isDaily = true;
  if (current && !today.empty() && current->Day == today.front()->Day) {
    shown = current;
    isDaily = !(current->Id == today.back()->Id && row->Amount == current->Goal);
  } else {
    shown = today.empty() ? nullptr : today.front();
    // No mission today: the panel of the next reward takes its place.
    isDaily = shown != nullptr;
  }
  if (!isDaily) {
    dailyMissionRoot->SetActive(false);
    eventMissionRoot->SetActive(true);
    nextRewardRoot->SetActive(true);
    return;
  }
  dailyMissionRoot->SetActive(true);
  eventMissionRoot->SetActive(false);
  dailyMissionRewardEffect->SetActive(Setting::RaidEvent::ShowPopupEventMissionDay() < today.front()->Day + 1);
  if (const Rec<Item> item = shown->ItemId ? Item::Find(*shown->ItemId) : nullptr) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, dailyMissionRewardTexture);
  }
  dailyMissionRewardAmount->Object()->SetActive(shown->ItemAmount > 1);
  dailyMissionRewardAmount->SetText("×" + std::to_string(shown->ItemAmount));
}

void RaidEventHomeComponent::postClearEventMission() {
  const RecList<EventMission> today = TodayMissions();
  if (today.empty()) return;
  for (const Rec<UserEventMission>& row : Seq::OrderBy(User::Me()->UserEventMissions(), &UserEventMission::Id)) {
    const Rec<EventMission> mission = row->EventMission();
    if (!mission || row->Amount < mission->Goal) continue;
    if (mission->Day == today.front()->Day) postDozuzu(static_cast<int>(mission->Id));
  }
}

void RaidEventHomeComponent::postDozuzu(int missionId) {
  if (Setting::RaidEvent::ClearEventMissionId() >= missionId) return;
  Setting::RaidEvent::SetClearEventMissionId(missionId);
  const Rec<EventMission> mission = EventMission::Find(missionId);
  const Ref<HomeDozuzuCtrl> guide = World::FindComponent<HomeDozuzuCtrl>();
  if (!mission || !guide) return;
  guide->PublishMessage(Format("{0}\n達成おめでとう〜♪\n報酬はプレゼントから受け取れるよ♪", mission->ShortLabel), 0,
                        false);
  const Rec<EventMission> todayLast = EventMission::TodayLastMission(EventMission::EVENT_NAME_RAID);
  const Rec<EventMission> eventLast = EventMission::LastMission(EventMission::EVENT_NAME_RAID);
  if (!todayLast || !eventLast || todayLast->Id != mission->Id) return;
  guide->PublishMessage(
      todayLast->Id == eventLast->Id ? "ミッションコンプリート!!" : "ミッションコンプリート!!\n明日も頑張ってね♪", 0,
      false);
}

// The fevers.

void RaidEventHomeComponent::feverCheck() {
  const Rec<RaidEventFeverBonus> timeFever = RaidEventFeverBonus::GetTimeFever();
  const Rec<GuildRaid> guildRaid = GuildRaid::GetGuildRaid();
  if (guildRaid) {
    isItemFever = guildRaid->IsItemFever();
    const bool isFever = guildRaid->IsRareBossFever();
    const bool isEncount = guildRaid->AppearingRareRaid;
    const Rec<UserRaidBossBattle> mine = myUserRaidBossBattle();
    const Rec<RaidBoss> myBoss = isBossRaiding() ? RaidBoss::Find(mine->RaidBossId) : nullptr;
    const bool isMyRare = myBoss && myBoss->IsRare();
    if (isEncount && !isMyRare) {
      supportAnimator->Play(SUPPORT_MOVE, 0);
      supportGuildMemberIcon->SetActive(false);
    } else {
      supportAnimator->Play(SUPPORT_IDLE, 0);
      supportGuildMemberIcon->SetActive(guildRaid->IsGuildMemberRescue(false));
    }
    if (isFever || isEncount) {
      if (!(isRareBossFever && isRareBossEncount)) showRareBossFeverEffect(guildRaid, isFever, isEncount);
      isRareBossFever = isFever;
      isRareBossEncount = isEncount;
    } else {
      isRareBossFever = false;
      isRareBossEncount = false;
      hideRareBossFeverEffect();
      showTimeFeverEffect(timeFever);
    }
  } else {
    isItemFever = false;
    isRareBossFever = false;
    isRareBossEncount = false;
    hideRareBossFeverEffect();
  }
  if (timeFever) {
    if (!isTimeFever) showTimeFeverEffect(timeFever);
    isTimeFever = true;
  } else {
    isTimeFever = false;
    hideTimeFeverEffect();
  }

  if (isTimeFever && isItemFever && isRareBossFever) {
    itemBoostForRaidEventHomeFeverItem->Object()->SetLocalX(0);
    timeFeverAndRareBossForRaidEventHomeFeverItem->Object()->SetLocalX(FEVER_SLOT_RIGHT_X);
    timeFeverUpdate(nullptr);
    rareBossFeverUpdate(nullptr);
    itemFeverUpdate(guildRaid);
    timeFeverAndRareBossFeverUpdate(timeFever, guildRaid);
    return;
  }
  if (isTimeFever) timeFeverForRaidEventHomeFeverItem->Object()->SetLocalX(0);
  itemBoostForRaidEventHomeFeverItem->Object()->SetLocalX(isTimeFever && isItemFever ? FEVER_SLOT_RIGHT_X : 0);
  rareBossForRaidEventHomeFeverItem->Object()->SetLocalX(
      isRareBossFever && (isItemFever || isTimeFever) ? FEVER_SLOT_RIGHT_X : 0);
  timeFeverUpdate(isTimeFever ? timeFever : nullptr);
  itemFeverUpdate(isItemFever ? guildRaid : nullptr);
  rareBossFeverUpdate(isRareBossFever ? guildRaid : nullptr);
  timeFeverAndRareBossFeverUpdate(nullptr, nullptr);
}

void RaidEventHomeComponent::showTimeFeverEffect(const Rec<RaidEventFeverBonus>& timeFever) {
  if (!timeFever) return hideTimeFeverEffect();
  if (rareBossFeverEffect3D || timeFeverEffect3D) return;
  if (homeCtrl) timeFeverEffect3D = timeFeverEffect3DTemplate.Instantiate(homeCtrl);
  AudioManager::PlayBGM(BgmNames::RaidEventHomeTimeFever);
  const std::optional<DateTime> start = timeFever->StartAt();
  const std::string key = start ? start->ToString() : "";
  if (key == Setting::RaidEvent::TimeFeverStartAt()) return;
  Setting::RaidEvent::SetTimeFeverStartAt(key);
  timeFeverEffect2DTemplate.Instantiate(Object()->Parent());
}

void RaidEventHomeComponent::showRareBossFeverEffect(const Rec<GuildRaid>& guildRaid, bool isFever, bool isEncount) {
  if (!isFever && !isEncount) return hideRareBossFeverEffect();
  if (const Ref<SceneObject> time = std::exchange(timeFeverEffect3D, nullptr)) time->Destroy();
  if (rareBossFeverEffect3D) return;
  if (homeCtrl) rareBossFeverEffect3D = rareBossFeverEffect3DTemplate.Instantiate(homeCtrl);
  AudioManager::PlayBGM(BgmNames::RaidEventHomeRareBoss);
  if (!isFever) return;
  const std::string key = guildRaid->RareRateUpStartAt ? guildRaid->RareRateUpStartAt->ToString() : "";
  if (key == Setting::RaidEvent::RareBossFeverStartAt()) return;
  Setting::RaidEvent::SetRareBossFeverStartAt(key);
  rareBossFeverEffect2DTemplate.Instantiate(Object()->Parent());
}

void RaidEventHomeComponent::hideTimeFeverEffect() { hideEffect(timeFeverEffect3D); }

void RaidEventHomeComponent::hideRareBossFeverEffect() { hideEffect(rareBossFeverEffect3D); }

void RaidEventHomeComponent::hideEffect(Ref<SceneObject>& effect) {
  if (!effect) return;
  if (homeQuestPage) homeQuestPage->StartBGM();
  if (const Ref<Animator> animator = effect->Get<Animator>()) animator->SetTrigger("ToEnd");
  effect->Destroy(FEVER_EFFECT_LINGER);
  effect = nullptr;
}

void RaidEventHomeComponent::timeFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever) {
  const Ref<RaidEventHomeFeverItem> slot = timeFeverForRaidEventHomeFeverItem;
  const std::optional<DateTime> start = timeFever ? timeFever->StartAt() : std::nullopt;
  const std::optional<DateTime> end = timeFever ? timeFever->EndAt() : std::nullopt;
  slot->Object()->SetActive(start && end);
  if (!start || !end) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *start);
  slot->SetInfo(Format("・獲得貢献P[FFFF00]{0}倍[-]\n・RP消費量[FFFF00]半減[-]\n・サモンスライム出現率[FFFF00]{1}倍[-]",
                       Factor(timeFever->PointRate()), Factor(timeFever->RaidSlimeWeightRate())));
}

void RaidEventHomeComponent::itemFeverUpdate(const Rec<GuildRaid>& guildRaid) {
  const Ref<RaidEventHomeFeverItem> slot = itemBoostForRaidEventHomeFeverItem;
  const std::optional<DateTime> end = guildRaid ? guildRaid->ItemFeverEndAt() : std::nullopt;
  slot->Object()->SetActive(end && guildRaid->FeverUsedAt);
  if (!end || !guildRaid->FeverUsedAt) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *guildRaid->FeverUsedAt);
  std::string userLine;
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (guild && guildRaid->FeverUsedUserId) {
    const Rec<GuildUser> user = Seq::FirstOrNull(guild->GuildUsers(), [&](const Rec<GuildUser>& member) {
      return member->UserId == *guildRaid->FeverUsedUserId;
    });
    if (user) userLine = Format("[FF8000]{0}が使用！[-]\n", user->Label);
  }
  // The rates come from the item fever's row; without one the fever adds nothing.
  const Rec<RaidEventFeverBonus> rates = RaidEventFeverBonus::GetItemFever();
  slot->SetInfo(Format("{0}・ダメージ[FFFF00]{1}倍[-]\n・クリティカル率[FFFF00]{2}倍[-]", userLine,
                       Factor(rates ? rates->DamageRate() : 1.f), Factor(rates ? rates->CriticalRate() : 1.f)));
}

void RaidEventHomeComponent::rareBossFeverUpdate(const Rec<GuildRaid>& guildRaid) {
  const Ref<RaidEventHomeFeverItem> slot = rareBossForRaidEventHomeFeverItem;
  const std::optional<DateTime> end = guildRaid ? guildRaid->RareBossFeverEndAt() : std::nullopt;
  slot->Object()->SetActive(end && guildRaid->RareRateUpStartAt);
  if (!end || !guildRaid->RareRateUpStartAt) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *guildRaid->RareRateUpStartAt);
  slot->SetInfo("神官遭遇率[FFFF00]大幅UP[-]");
}

void RaidEventHomeComponent::timeFeverAndRareBossFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever,
                                                             const Rec<GuildRaid>& guildRaid) {
  const Ref<RaidEventHomeFeverItem> slot = timeFeverAndRareBossForRaidEventHomeFeverItem;
  const std::optional<DateTime> end = guildRaid ? guildRaid->RareBossFeverEndAt() : std::nullopt;
  const std::optional<DateTime> timeEnd = timeFever ? timeFever->EndAt() : std::nullopt;
  const bool isShown = end && guildRaid->RareRateUpStartAt && timeEnd;
  slot->Object()->SetActive(isShown);
  if (!isShown) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *guildRaid->RareRateUpStartAt);
  slot->SetInfo(Format("神官遭遇率[FFFF00]大幅UP[-]\n(フィーバー効果残り {0})",
                       KsCommon::RemainTimeFormatMSorZero(*timeEnd - Times::Now())));
}

}  // namespace olvane
