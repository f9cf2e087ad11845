#include "events/raid/battle/raid_event_battle_ctrl.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/bind.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/input/touches.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/raid_battle_displays.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "events/raid/battle/screens.h"
#include "events/raid/raid_battle_moves.h"
#include "events/raid/raid_event_guard.h"
#include "events/raid/raid_event_home_fever_item.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "home/screens.h"
#include "model/account/apply_bot_rule.h"
#include "model/account/bot_util.h"
#include "model/core/answer.h"
#include "model/core/model_loader.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "model/raid/battle_channel.h"
#include "model/raid/data_name.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "net/data.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

// How long a press made during an attack waits, after the attack's end, for the clip to be back at rest.
constexpr double PRESS_WAITS_FOR_REST_SECONDS = 1;
constexpr char LOAD_FAILED_LOG[] = "画像の読み込みに失敗しました。ホームに戻ります。";
constexpr char LOAD_FAILED[] = "通信エラーが発生しました。\nホームに戻ります。";
constexpr char RESULT_FAILED[] = "通信エラーが発生しました。\nホームに戻ります。\n報酬は正常に獲得できております。";
constexpr char GUILD_BATTLE_CLOSED[] = "召喚バトル中のため\nゲートが閉ざされています。";
constexpr char ALREADY_DEFEATED[] = "既に倒されています";
constexpr double NO_CUTIN_WAIT = 0.4;
constexpr double RESULT_SHOW_WAIT = 2;

std::int64_t MyId() { return User::Me()->Id; }

std::vector<Rec<Raid::MemberData>> MembersOf(const RaidApi::BattleAnswer& data) {
  return data.Members.value_or(RecList<Raid::MemberData>{});
}

// Those who take part only join, and their damage only grows: a push published before the one shown, which brings an
// older list, takes no one away and lowers no one's damage.
std::vector<Rec<Raid::MemberData>> Newest(const std::vector<Rec<Raid::MemberData>>& shown,
                                          std::vector<Rec<Raid::MemberData>> pushed) {
  for (Rec<Raid::MemberData>& member : pushed) {
    const auto was = std::ranges::find_if(shown, [&](const auto& one) { return one->UserId == member->UserId; });
    if (was != shown.end() && (*was)->GivenDamage > member->GivenDamage) member = *was;
  }
  for (const Rec<Raid::MemberData>& one : shown) {
    if (std::ranges::none_of(pushed, [&](const auto& member) { return member->UserId == one->UserId; })) {
      pushed.push_back(one);
    }
  }
  return pushed;
}

std::vector<Rec<Raid::BattleLogData>> LogsOf(const RaidApi::BattleAnswer& data) {
  return data.Logs.value_or(RecList<Raid::BattleLogData>{});
}

// None for a missing or empty list.
std::optional<std::int64_t> HighestLogId(const std::vector<Rec<Raid::BattleLogData>>& logs) {
  if (logs.empty()) return std::nullopt;
  return std::ranges::max(logs, {}, [](const auto& log) { return log->Id; })->Id;
}

void GoHomeScene() {
  PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

}  // namespace

DEFINE_COMPONENT(RaidEventBattleCtrl,
                 ACTIONS(AnimationEventFirstStartTasks, AnimationEventShowResult, AnimationEventAttackHit,
                         AnimationAttackEffectEnd, OnClickAttack, OnClickAttackFullPower, OnClickOpenSupport,
                         OnClickOpenSupportList, OnClickUseItem, OnClickGoHome));

// Loading and the start.

Routine RaidEventBattleCtrl::InitLoad(ScreenArgs<RaidEventBattlePage> args, Ref<SceneObject> result) {
  const Rec<Raid::BattleData> shown = AnswerOf<RaidApi::BattleAnswer>(args.battle)->Battle;
  const Rec<RaidBoss> boss = shown ? RaidBoss::Find(shown->RaidBossId) : nullptr;
  isRareBoss = shown && shown->IsRareBattle();
  std::vector<Coroutine<bool>> loads;
  if (boss) {
    loads.push_back(
        ImageDownloadManager::LoadTextureWithExist(CreateImageInfo(boss, RAID_BOSS_PING_TYPE::Stand), bossImg));
    loads.push_back(
        ImageDownloadManager::LoadTextureWithExist(CreateImageInfo(boss, RAID_BOSS_PING_TYPE::Cutin), bossCutInImg));
    const RAID_BOSS_PING_TYPE dead = isRareBoss ? RAID_BOSS_PING_TYPE::CutinDeated : RAID_BOSS_PING_TYPE::Cutin;
    loads.push_back(ImageDownloadManager::LoadTextureWithExist(CreateImageInfo(boss, dead), bossCutInDeadImg));
    cutinRareDaed->SetActive(isRareBoss);
    cutinRare->SetActive(isRareBoss);
    bossRareBG->SetActive(isRareBoss);
    cutin->SetActive(!isRareBoss);
    cutinDaed->SetActive(!isRareBoss);
    bossBG->SetActive(!isRareBoss);
    (isRareBoss ? cutinRareText : cutinText)->SetText(boss->AppearedFlavorReplace());
    (isRareBoss ? cutinRareDaedText : cutinDaedText)->SetText(boss->DefeatedFlavorReplace());
  }
  // Every battle loads the rare boss, which its chance shows.
  if (const Rec<RaidBoss> rare = RaidBoss::GetRareBoss()) {
    loads.push_back(ImageDownloadManager::LoadTextureWithExist(CreateImageInfo(rare, RAID_BOSS_PING_TYPE::Cutin),
                                                               bossCutInRareChanceImg));
  }
  // The screen stays unseen while the pictures load; its own object keeps this routine running.
  std::vector<Ref<SceneObject>> shownParts;
  for (const Ref<SceneObject>& part : Object()->Children()) {
    if (part->ActiveSelf()) shownParts.push_back(part);
    part->SetActive(false);
  }
  bool isLoaded = boss != nullptr;
  for (const Coroutine<bool>& load : loads) isLoaded = (co_await load) && isLoaded;
  if (!isLoaded) {
    Debug::LogError(LOAD_FAILED_LOG);
    // On the page manager, which outlives this screen: the way home is tried again while the battle page stays.
    KsDialogManager::ShowDialog(LOAD_FAILED,
                                [block = blockBG.Get()] { GoHomeFromRaidBattle(PageManager::Instance(), block); });
    co_return;
  }
  for (const Ref<SceneObject>& part : shownParts) part->SetActive(true);
  topRootUI->SetActive(false);
  sideRootUI->SetActive(false);
  co_await NextFrame();
  topRootUI->SetActive(true);
  sideRootUI->SetActive(true);
  init(args, result);
}

void RaidEventBattleCtrl::init(const ScreenArgs<RaidEventBattlePage>& args, const Ref<SceneObject>& result) {
  resultTemplate = result;
  const Rec<RaidApi::BattleAnswer> read = AnswerOf<RaidApi::BattleAnswer>(args.battle);
  battle = read->Battle;
  myData = read->MyData;
  members = MembersOf(*read);
  battleLogs = LogsOf(*read);
  baseDamage = read->BaseDamage;
  curentRaidEvent = RaidEvent::CurrentEvent();
  isOtherBattle = !battle->UserId || *battle->UserId != MyId();
  mvpCtrl = Object()->Get<RaidEventBattleMvpCtrl>();
  supportAttackCtrl = Object()->Get<RaidBattleSupportAttackCtrl>();
  if (mvpCtrl) mvpCtrl->Init(members, myData);
  const Rec<Raid::RescueData>& rescue = args.rescue;
  isGuildMemberRescue = rescue && rescue->HasGuildUser;
  // A full attack made first answered the guild's call already.
  isGuildMemberBonusAttack = isGuildMemberRescue && myData && myData->DefaultAttackCount == 0 && myData->IsFullAttack();
  updateFirstUI();
  updateFeverUI();
  updateUI();
  // The horns that an answer brings, as a fallen boss's reward, show at once.
  ModelLoader::Reloaded().Add(this, [this](const std::vector<std::string>&) { UpdateFeverItemButtons(); });
  if (!battle->Defeated) {
    animationEnter(args.summon);
  } else {
    isDefeatStarted = isResultComing = true;
    playAnimator(ANIMATOR_CLIP_NAME::ENTER_RESULT);
    goResultImpl(args.battle);
  }
}

void RaidEventBattleCtrl::animationEnter(bool isSummon) {
  playAnimator(isSummon ? ANIMATOR_CLIP_NAME::ENTER_CUTIN : ANIMATOR_CLIP_NAME::ENTER);
  // The page's doors open once it is built: the entry and its banner wait at their first frame until they have gone,
  // and are not played in the band between them.
  battleAnimator->SetSpeed(0);
  enterTask = EnterOnceInSight();
}

Routine RaidEventBattleCtrl::EnterOnceInSight() {
  co_await While([] {
    const Ref<TransitionEffect> doors = World::FindComponent<TransitionEffect>();
    return PageManager::IsLoading() || (doors && doors->IsShowing());
  });
  battleAnimator->SetSpeed(1);
  // The battle goes on while its entry plays: who joins, strikes or regains RP meanwhile shows from the frame that the
  // screen comes in sight, not once the entry has played. The screen it took the place of has gone with its channel.
  AnimationEventFirstStartTasks();
}

void RaidEventBattleCtrl::playAnimator(ANIMATOR_CLIP_NAME clip) {
  battleAnimator->Play(animatorClipNames[static_cast<std::size_t>(clip)], 0);
}

bool RaidEventBattleCtrl::isSupportNotAttack() const {
  if (!myData) {
    Debug::LogError("MemberDataがありません。");
    return false;
  }
  return isOtherBattle && myData->GivenDamage == 0;
}

// Once a screen: a defeat stops the channel for good, and the refresh runs on beside it.
void RaidEventBattleCtrl::AnimationEventFirstStartTasks() {
  if (std::exchange(isTasksStarted, true)) return;
  subTask = Subscribe();
  timerUpdateUIImpl();
}

void RaidEventBattleCtrl::AnimationEventShowResult() {
  subTask.Stop();
  goResultImpl();
}

// The defeat and the result.

void RaidEventBattleCtrl::battleDefeatedAttack(const Rec<Raid::BattleData>& battleData) {
  isAttackEffectPlay = false;
  battle = battleData;
  updateUI();
  StartDefeatOnce();
}

// A screen shows one defeat, whichever of the attack, its effect and the pushes finds the boss fallen first.
void RaidEventBattleCtrl::StartDefeatOnce() {
  if (std::exchange(isDefeatStarted, true)) return;
  battleDefeatedImpl();
}

Routine RaidEventBattleCtrl::battleDefeatedImpl() {
  co_await While(KsDialogManager::IsDialogShowing);
  co_await While(KsDialogManager::IsAlertShowing);
  PopupManager::DestroyAllPopup();
  subTask.Stop();
  if (!isSupportNotAttack()) {
    isResultComing = true;
    playAnimator(ANIMATOR_CLIP_NAME::ENEMY_TIME_DEAD);
    co_return;
  }
  playAnimator(ANIMATOR_CLIP_NAME::ENEMY_TIME_DEAD_NO_CUTIN);
  co_await Seconds(NO_CUTIN_WAIT);
  PopupManager::CreatePopup<RaidEventBattleDefeatedPopup>(
      {.onSupportList = Bind(this, [this] { openSupportListPopup(); })});
}

Routine RaidEventBattleCtrl::goResultImpl() {
  const double longest = curentRaidEvent ? curentRaidEvent->ToResultWaitSecond : 0;
  const double wait = Random::Range(0.f, static_cast<float>(longest));
  co_await Seconds(wait);
  const Coroutine<Data> request = AnswerOrFailure(this, RaidApi::BattleResult(battle->Id, LoadingType::None));
  co_await Seconds(longest + 1 - wait);
  std::optional<LoadingHold> loading(std::in_place, LoadingType::Loading);
  const Data answer = co_await request;
  loading.reset();
  const Rec<RaidApi::BattleAnswer> read = AnswerOf<RaidApi::BattleAnswer>(answer);
  if (ApiCommon::HasError(answer) || !read->MyData) {
    KsDialogManager::ShowDialog(RESULT_FAILED, Bind(this, [this] { goHomeImpl(); }));
    co_return;
  }
  if (const Rec<Raid::BattleData> fallen = read->Battle) battle = fallen;
  // The ranking stays in sight under the result: it ends as the fall left it, whatever push was lost before it.
  if (read->Members) {
    members = Newest(members, MembersOf(*read));
    if (mvpCtrl) mvpCtrl->UpdateRank(members, read->MyData);
  }
  goResultImpl(answer);
}

Routine RaidEventBattleCtrl::goResultImpl(Data data) {
  const bool isMvp = battle->MvpUserId && *battle->MvpUserId == MyId();
  resultAnimator->SetBool(ANIMATOR_PARAMETER_IS_MVP, isMvp);
  // The fall's cut-in, which stood while the result was asked for, gives way to the result's own words.
  deadCutins->SetActive(false);
  resultAnimator->SetEnabled(true);
  co_await Seconds(RESULT_SHOW_WAIT);
  if (resultTemplate) {
    resultTemplate->SetActive(true);
    if (const auto result = resultTemplate->Get<RaidEventBattleResultCtrl>()) result->Init(data, resultAnimator);
  }
  if (battle->UserId && *battle->UserId == MyId()) Setting::RaidEvent::SetShowResultUserRaidBossBattleId(battle->Id);
}

Routine RaidEventBattleCtrl::goHomeImpl() { return GoHomeFromRaidBattle(this, blockBG); }

void RaidEventBattleCtrl::OnClickGoHome() { GoHomeScene(); }

// The buttons of help and the horn.

void RaidEventBattleCtrl::OnClickOpenSupport() {
  if (isResultComing) return;
  PopupManager::CreatePopup<RaidEventBattleSupportPopup>(
      {.battle = battle, .onSent = Bind(this, [this] { UpdateSupportButtonUI(Times::Now()); })});
}

void RaidEventBattleCtrl::OnClickOpenSupportList() {
  if (isResultComing) return;
  if (User::Me()->InBattle()) {
    KsDialogManager::ShowDialog(GUILD_BATTLE_CLOSED);
    return;
  }
  openSupportListPopup();
}

Routine RaidEventBattleCtrl::openSupportListPopup() {
  const Data answer = co_await RaidApi::GetRescueList();
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  ScreenOf<RaidEventBattleSupportListPopup>::Args args{.battle = battle,
                                                       .requests = AnswerOf<Raid::RescueListAnswer>(answer)};
  if (isSupportNotAttack() && battle->Defeated) args.onGoHome = Bind(this, [this] { OnClickGoHome(); });
  PopupManager::CreatePopup<RaidEventBattleSupportListPopup>(std::move(args));
}

void RaidEventBattleCtrl::OnClickUseItem() {
  if (isResultComing) return;
  PopupManager::CreatePopup<RaidEventBattleItemUsePopup>({}, Bind(this, [this] { useItemFerver(); }));
}

void RaidEventBattleCtrl::useItemFerver() {
  feverItemAmountLabel->SetText("×" + Extentions::ToCommaString(User::Me()->Amount(Item::Types::RaidItemFerver)));
  updateFeverUI();
  updateAttackUI();
}

// Attacks.

int RaidEventBattleCtrl::attackNeedRp(bool isFullAttack) const {
  if (!curentRaidEvent || !myData) return 0;
  const bool isSupport = isOtherBattle && myData->IsSupportAttack();
  return curentRaidEvent->AssaultRpTimeFeverAndBonus(myData->DefaultAttackCount, isFullAttack, isSupport,
                                                     isGuildMemberBonusAttack);
}

bool RaidEventBattleCtrl::IsIdle() const { return battleAnimator->IsState(animatorClipNames[0]); }

bool RaidEventBattleCtrl::IsEntering() const {
  return battleAnimator->IsState(animatorClipNames[static_cast<std::size_t>(ANIMATOR_CLIP_NAME::ENTER)]) ||
         battleAnimator->IsState(animatorClipNames[static_cast<std::size_t>(ANIMATOR_CLIP_NAME::ENTER_CUTIN)]);
}

bool RaidEventBattleCtrl::IsAttacking() const {
  return battleAnimator->StateName().starts_with(
             animatorClipNames[static_cast<std::size_t>(ANIMATOR_CLIP_NAME::ATTACK)]) ||
         battleAnimator->StateName().starts_with(
             animatorClipNames[static_cast<std::size_t>(ANIMATOR_CLIP_NAME::ATTACK_FULL)]);
}

// A press while the player's attack plays its clip after the hit, when the blocker has gone, or while the boss enters
// the screen, waits for the clip's end and then acts, where it did nothing: the blow that the player tapped as the
// last one landed never came, and a tap on the attack as the battle came in opened nothing. So does one in the clip's
// last moment, after it has raised its end. Only the last press waits, also one made while an earlier waits for the
// rest, and none outside an attack or the entry.
Routine RaidEventBattleCtrl::PressOnceIdle(void (RaidEventBattleCtrl::*press)()) {
  co_await Until([this] { return IsIdle() || (!isAttackEffectPlay && !IsEntering()); });
  // The clip raises its end a moment before it is back at rest.
  const double giveUpAt = Clock::Time() + PRESS_WAITS_FOR_REST_SECONDS;
  co_await Until([this, giveUpAt] { return IsIdle() || Clock::Time() > giveUpAt; });
  if (IsIdle()) (this->*press)();
}

bool RaidEventBattleCtrl::KeepPressForIdle(void (RaidEventBattleCtrl::*press)()) {
  if (IsIdle()) return false;
  if (isAttackEffectPlay || IsAttacking() || IsEntering() || pressAfterAttack.IsRunning()) {
    pressAfterAttack.Stop();
    pressAfterAttack = PressOnceIdle(press);
  }
  return true;
}

void RaidEventBattleCtrl::OnClickAttack() {
  if (KeepPressForIdle(&RaidEventBattleCtrl::OnClickAttack)) return;
  using KIND = ApplyBotRule::KIND;
  if (ApplyBotRule::GetBotCheckCountDictionary().contains(KIND::RaidAttackButton)) {
    const auto ruleIds = ApplyBotRule::GetBotRuleIdDictionary();
    const auto rule = ruleIds.find(KIND::RaidAttackButton);
    BotUtil::SaveTouchPos(Touches::Pointer(), KIND::RaidAttackButton, rule == ruleIds.end() ? 0 : rule->second);
  }
  const Rec<UserRaid> raid = User::Me()->UserRaid();
  if (!raid || raid->GetRPWithRegain() < attackNeedRp(false)) return showPowderPopup();
  attackApiImpl(RAID_ATTACK_KIND::NORMAL, 0);
}

void RaidEventBattleCtrl::OnClickAttackFullPower() {
  if (KeepPressForIdle(&RaidEventBattleCtrl::OnClickAttackFullPower)) return;
  const Rec<UserRaid> raid = User::Me()->UserRaid();
  if (!raid || raid->GetRPWithRegain() < attackNeedRp(true)) return showPowderPopup();
  attackApiImpl(RAID_ATTACK_KIND::FULL, 0);
}

void RaidEventBattleCtrl::Attack(RAID_ATTACK_KIND kind, int powder) { attackApiImpl(kind, powder); }

void RaidEventBattleCtrl::showPowderPopup() {
  const std::function<void(int)> attack = Bind(this, [this](int powder) { Attack(RAID_ATTACK_KIND::NORMAL, powder); });
  const std::function<void(int)> full = Bind(this, [this](int powder) { Attack(RAID_ATTACK_KIND::FULL, powder); });
  PopupManager::CreatePopup<RaidEventBattlePowderPopup>({.attack = attack,
                                                         .attackFull = full,
                                                         .myData = myData,
                                                         .isOtherBattle = isOtherBattle,
                                                         .guildMemberBattle = isGuildMemberBonusAttack});
}

Routine RaidEventBattleCtrl::attackApiImpl(RAID_ATTACK_KIND kind, int powder) {
  isAttackEffectPlay = true;
  isAttackAsked = true;
  const Data answer = co_await AnswerOrFailure(
      this, RaidApi::Attack(battle->Id, static_cast<::olvane::RAID_ATTACK_KIND>(kind), powder));
  isAttackAsked = false;
  // Whatever the answer says, the RP it brought shows at once, as the refresh held it while the blow was on its way.
  updateRpUI();
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    // No attack plays: what the channel brought meanwhile is shown now.
    EndAttackEffect();
    co_return;
  }
  // An answer that cannot be read plays no attack, as a failure does: the channel tells what the blow did. Its log
  // orders it against the pushes, so it is taken whole or not at all, as a push is: a figure that its field cannot
  // hold leaves the rest in doubt, and a log id past any that the channel brings would keep every later push, and
  // every later blow, from showing the boss.
  Rec<RaidApi::BattleAnswer> read;
  try {
    const StrictFigures strict;
    read = AnswerOf<RaidApi::BattleAnswer>(answer);
  } catch (const DataError&) {
    read = nullptr;
  }
  if (!read) {
    EndAttackEffect();
    co_return;
  }
  const Rec<Raid::BattleData> answered = read->Battle;
  const Rec<Raid::BattleLogData> log = read->AttackLog;
  if (!log) {
    if (answered && answered->Defeated) {
      if (isSupportNotAttack()) {
        battleDefeatedAttack(answered);
      } else {
        KsDialogManager::ShowDialog(ALREADY_DEFEATED, Bind(this, [this, answered] { battleDefeatedAttack(answered); }));
      }
    } else {
      EndAttackEffect();
    }
    co_return;
  }
  if (answered && lastBattleLogsId < log->Id && answered->Hp < battle->Hp) battle = answered;
  ShowAttendCount();
  lastBattleLogsId = std::max(lastBattleLogsId, log->Id);
  updateAttackAfterData(*log);
  if (const Rec<Raid::MemberData> mine = read->MyData) myData = mine;
  // The answer's ranking is as new as the attack: what a push lost on its way brought stands in it too.
  if (read->Members) members = Newest(members, MembersOf(*read));
  attackHolds.Raise();
  battleAnimator->SetBool(ANIMATOR_PARAMETER_IS_FULLATTACK, kind == RAID_ATTACK_KIND::FULL);
  playAnimator(kind == RAID_ATTACK_KIND::FULL ? ANIMATOR_CLIP_NAME::ATTACK_FULL : ANIMATOR_CLIP_NAME::ATTACK);
  co_await NextFrame();
}

void RaidEventBattleCtrl::AnimationEventAttackHit() {
  attackHolds.Lower();
  if (mvpCtrl) mvpCtrl->UpdateRank(members, myData);
  updateUI();
}

void RaidEventBattleCtrl::AnimationAttackEffectEnd() { EndAttackEffect(); }

// The held push is shown now; a fallen boss leads to its result even when no push came to say so.
void RaidEventBattleCtrl::EndAttackEffect() {
  isAttackEffectPlay = false;
  subUIUpate(newSubData);
  if (BossDefeated()) StartDefeatOnce();
}

// The channel.

// The channel is followed from the pushes it brought before the screen listened, a poll of an earlier screen of this
// battle among them: a blow struck between the answer that opened the page and its first poll still shows. Of those,
// one no newer than that answer tells nothing.
Routine RaidEventBattleCtrl::Subscribe() {
  const std::string secret = battle->BattleSecret;
  const std::uint64_t keptUpTo = RaidPushesSoFar(secret);
  const std::int64_t answered = std::max(lastBattleLogsId, HighestLogId(battleLogs).value_or(0));
  std::uint64_t after = 0;
  while (true) {
    const RaidPush next = co_await NextRaidPush(this, secret, after);
    after = next.number;
    if (!next.push.HasValue()) continue;
    const bool isKept = next.number <= keptUpTo;
    TakePush(next.push, [this, isKept, answered](const Data& push) {
      const std::optional<std::int64_t> highest = HighestLogId(LogsOf(*AnswerOf<RaidApi::BattleAnswer>(push)));
      if (isKept && highest && *highest <= answered) return Debug::Log("a push older than the battle's answer");
      TakeChannelPush(push);
    });
  }
}

void RaidEventBattleCtrl::TakeChannelPush(const Data& push) {
  const Rec<RaidApi::BattleAnswer> answer = AnswerOf<RaidApi::BattleAnswer>(push);
  // The channel is this battle's own: a push that names another battle tells nothing of this one, and its log ids,
  // taken as this battle's, would leave the pushes that follow looking old.
  if (answer->Battle && answer->Battle->Id != battle->Id) return Debug::Log("a push of another battle");
  const std::optional<std::int64_t> highest = HighestLogId(LogsOf(*answer));
  if (const Rec<Raid::BattleData> pushed = answer->Battle) {
    toldAttendCount = std::max(toldAttendCount, pushed->AttendCount);
  }
  ShowAttendCount();
  if (answer->Logs && highest) {
    if (*highest <= lastReceivedPublishId) return Debug::Log("received old publish data");
    lastReceivedPublishId = *highest;
  } else if (isAttackEffectPlay && newSubData && HighestLogId(LogsOf(*newSubData))) {
    // One who joined while the player's attack plays: the attacks held for its end stay, and bring the count.
    return;
  }
  newSubData = answer;
  subUIUpate(newSubData);
}

// Those who take part only ever join: the count is the most that any push or answer has told, also one that brings no
// attack, and it shows at once, while the player's attack plays too, which says nothing of them.
void RaidEventBattleCtrl::ShowAttendCount() {
  toldAttendCount = std::max(toldAttendCount, battle->AttendCount);
  if (toldAttendCount > battle->AttendCount) {
    battle = battle->With([this](Raid::BattleData& shown) { shown.AttendCount = toldAttendCount; });
  }
  memberCountLabel->SetText(std::to_string(battle->AttendCount));
}

void RaidEventBattleCtrl::subUIUpate(const Rec<RaidApi::BattleAnswer>& push) {
  if (!push || isAttackEffectPlay) return;
  const RaidApi::BattleAnswer& data = *push;
  const Rec<Raid::BattleData> pushed = data.Battle;
  const std::vector<Rec<Raid::BattleLogData>> logs = LogsOf(data);
  // A push without logs is no newer than what is shown: the battle stays, the rest of it applies.
  if (const std::optional<std::int64_t> highest = HighestLogId(logs)) {
    if (pushed && lastBattleLogsId < *highest && pushed->Hp <= battle->Hp) battle = pushed;
    lastBattleLogsId = std::max(lastBattleLogsId, *highest);
    battleLogs = logs;
  }
  ShowAttendCount();
  if (data.Members) {
    members = Newest(members, MembersOf(data));
    TakeMyOwnShare();
    if (mvpCtrl) mvpCtrl->UpdateRank(members, myData);
  }
  if (supportAttackCtrl) supportAttackCtrl->CreateBalloon(logs);
  updateUI();
  if (battle->Defeated) StartDefeatOnce();
}

// The player's own share as the newest list of fighters tells it, where it has gone further than the one shown: an
// attack whose answer was lost on its way was still made, and spent the guild's free call and a bonus attack, which the
// buttons and their prices follow from then on.
void RaidEventBattleCtrl::TakeMyOwnShare() {
  const auto mine = std::ranges::find_if(members, [](const auto& member) { return member->UserId == MyId(); });
  if (mine == members.end() || !myData) return;
  const Raid::MemberData& told = **mine;
  if (told.DefaultAttackCount > myData->DefaultAttackCount || told.FullAttackAt > myData->FullAttackAt ||
      told.UseRp > myData->UseRp) {
    myData = *mine;
  }
  if (myData->DefaultAttackCount > 0 || !myData->IsFullAttack()) isGuildMemberBonusAttack = false;
}

Routine RaidEventBattleCtrl::timerUpdateUIImpl() {
  while (true) {
    RaidEventGuard::GoHomeWhenNotOpenedShowDialog();
    if (!RaidEvent::CurrentEvent()) co_return;
    // The RP of a blow on its way is that of the tap until the answer tells what it spent: a point that the record
    // regains meanwhile has been spent already, or would be shown and then taken back.
    if (!isAttackAsked) updateRpUI();
    updateFeverUI();
    UpdateSupportButtonUI();
    updateAttackUI();
    co_await Times::UntilNextSecond();
  }
}

}  // namespace olvane
