/*
 * Runs the scout event's part of the home screen: the panel with SP and the gate count, the bonus
 * gauges, the move to the scout scene and the preview of the next reward. SetAssetBundle hands
 * over the assets, Init takes the templates out of them, and SetInfoRootUi and SetBonusTimer then
 * subscribe their views to the delegates. From there AlwaysUpdate reads the user's scout record
 * and the state stored in the settings, and pushes fresh values through those delegates. It also
 * notices when the gate closes, a battle begins or the event ends, and puts the screen back
 * accordingly.
 */
#include "events/scout/scout_event_component.h"

#include <cmath>
#include <optional>

#include "assets/assets_factory.h"
#include "assets/image_download_manager.h"
#include "assets/makeover_assets.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/scout/scout_data_bridge.h"
#include "events/scout/scout_footers.h"
#include "events/scout/scout_page.h"
#include "events/scout/scout_reward_info_ctrl.h"
#include "framework/debug.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "home/field/field_block.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "model/guild/position.h"
#include "model/items/item.h"
#include "model/items/reward_loop.h"
#include "model/preferences/setting_scout.h"
#include "model/resources/bundle_asset.h"
#include "model/scout/scout_appearance_stamp.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_reward.h"
#include "model/scout/scout_slime.h"
#include "model/scout/user_scout.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

using Chain = Setting::ScoutEvent;

constexpr char SLIME_TEMPLATE[] = "EnSlime95";
constexpr char INFO_ROOT_TEMPLATE[] = "ScoutInfoRoot";
constexpr char WIPE_TEMPLATE[] = "SlimeWipeHome";
constexpr char BONUS_TIMER_TEMPLATE[] = "ScoutBonusTimer";
constexpr char FEVER_TICKET_TEMPLATE[] = "ScoutHomeFeverTicket";
constexpr char BLACKOUT_PANEL[] = "40_BlackoutPanel";
constexpr float PREVIEW_SECONDS = 3;
constexpr float PREVIEW_EXIT_SECONDS = 0.5f;
constexpr float FEVER_EFFECT_LINGER = 2;
constexpr Vec3 BONUS_TIMER_POSITION{-280, 297, 0};

const DateTime ZERO_DATE = DateTime::MinValue();
// Stands for a fever or power-up that is not running. It is the smallest time span, so it can't be
// confused with a time left that has just reached zero.
const TimeSpan NOTHING_RUNS = TimeSpan(std::numeric_limits<std::int64_t>::min());

Rec<UserScout> MyScout() { return User::Me() ? User::Me()->UserScout() : nullptr; }
bool InBattle() { return User::Me() && User::Me()->InBattle(); }

// The repeating reward's ladder: one at every step past the event's last fixed reward.
RewardLoop LoopOf(const ScoutReward& loop) {
  const Rec<ScoutEvent> event = loop.ScoutEvent();
  const Rec<ScoutReward> last = event ? event->LastReward() : nullptr;
  // The step is the repeating reward's own Point. With a last fixed reward at 1000 and a step of
  // 300, the repetitions fall at 1300, 1600 and so on; without a fixed reward the ladder starts
  // from 0.
  return {last ? last->Point : 0, loop.Point};
}

// Points still needed for the reward ahead; for a repeating one, to its next repetition. Counted past what a point
// holds, as a goal near the most that one holds ends beyond it.
std::int64_t NextRewardPoint(const UserScout& us, const ScoutReward& next) {
  // Widened before subtracting. With a goal of 500 and 380 points the answer is 120; a reward that
  // is neither of the two user kinds gives 0.
  if (next.IsUser()) return std::int64_t{next.Point} - us.Point;
  return next.IsUserLoop() ? LoopOf(next).UntilNext(us.Point) : 0;
}

// The bar covers just the stretch between the previous reward and the next, not the whole way from
// zero. With rewards at 100 and 300 and 150 points, it shows 50 of 200, or 0.25.
float NextRewardProgress(const UserScout& us, const ScoutReward& next) {
  if (next.IsUser()) {
    const Rec<ScoutReward> prev = us.PrevReward(next.ScoutEvent());
    const std::int64_t from = prev ? prev->Point : 0;
    const std::int64_t span = next.Point - from;
    // Two rewards at the same point leave no stretch to divide by, so the bar counts as full.
    return span > 0 ? static_cast<float>(static_cast<double>(us.Point - from) / static_cast<double>(span)) : 1.0f;
  }
  // A step of zero or less must stop here, as it is the divisor below.
  if (!next.IsUserLoop() || next.Point <= 0) return 0;
  return static_cast<float>(static_cast<double>(LoopOf(next).SinceLast(us.Point)) / next.Point);
}

}  // namespace

DEFINE_COMPONENT(ScoutInfoRootUI, ACTIONS(OnClickToGateButton, OnClickEventInfoButton));
DEFINE_COMPONENT(ScoutEventComponent);

// --- the panel

void ScoutInfoRootUI::GateP_delegate(int gateP) {
  // Each push also makes the count and its frame visible again. GoEventScene therefore has to
  // unsubscribe this handler before it hides them, or the next update would bring them back.
  m_SlimeCount->SetText(std::to_string(gateP));
  m_SlimeCount->Object()->SetActive(true);
  m_SlimeCountFrame->SetActive(true);
}

void ScoutInfoRootUI::ScoutP_Delegate(int sp, int spFull) {
  m_ScoutP->SetText(Format("{0}/{1}", sp, spFull));
  // One balloon or the other shows, and the border is a single SP: at 0 the countdown to the next
  // point, from 1 upward the other balloon.
  m_ScoutPCountBalloon->SetActive(sp < 1);
  m_ScoutPMaxBalloon->SetActive(sp >= 1);
}

// The argument is a date whose time of day is the time left, so 4 minutes and 5 seconds print as
// 04:05.
void ScoutInfoRootUI::ScoutPCountTime_Delegate(DateTime left) { m_ScoutPCountTime->SetText(left.ToString("mm:ss")); }

// The counterpart of ShowToGateButton: the slime info and the gate button exclude each other, so
// each method switches both.
void ScoutInfoRootUI::ShowSlimeInfo() {
  m_SlimeInfo->SetActive(true);
  m_ToGateButton->SetActive(false);
}

void ScoutInfoRootUI::ShowToGateButton() {
  m_SlimeInfo->SetActive(false);
  m_ToGateButton->SetActive(true);
}

void ScoutInfoRootUI::HideGateInfo() {
  m_ToGateButton->SetActive(false);
  m_SlimeCount->Object()->SetActive(false);
  m_SlimeCountFrame->SetActive(false);
}

void ScoutInfoRootUI::ShowEventTimeLimit() {
  const Rec<ScoutEvent> event = ScoutEvent::CurrentEvent();
  if (event) m_ScoutTimeLimitLabel->SetText(KsCommon::RemainTimeFormatD(event->TermTo - Times::Now()));
}

void ScoutInfoRootUI::OnClickToGateButton() {
  // The panel merely forwards its clicks; before Init has set the component they are ignored.
  if (m_component) m_component->OnToGateButton();
}

void ScoutInfoRootUI::OnClickEventInfoButton() {
  if (m_component) m_component->GoEventInfoPage();
}

// --- the component

Coroutine<std::shared_ptr<IAssets>> ScoutEventComponent::LoadAssetBundle() {
  Debug::Log(" ================= Event Scout AssetBundle Load Start ================= ");
  const Rec<BundleAsset> row = BundleAsset::FindBundleAssetByString(BundleAsset::EVENT_SCOUT_PATH);
  const std::shared_ptr<SimpleAssets> assets = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row, true);
  // A failed load is logged and still returned as null; Init checks for that.
  if (!assets) Log::Warning(" ================= Event Scout AssetBundle Load Error ================= ");
  co_return assets;
}

bool ScoutEventComponent::VerifyAppearedAt() { return ScoutAppearanceStamp::VerifyAppearedAt(); }
void ScoutEventComponent::UpdateLastAppearedAt() { ScoutAppearanceStamp::UpdateLastAppearedAt(); }
bool ScoutEventComponent::IsEncounted() { return ScoutSlime::IsEncounted(); }

// Has to come before Init, which uses up the assets given here.
void ScoutEventComponent::SetAssetBundle(std::vector<std::shared_ptr<MakeoverAssets>> skins,
                                         std::shared_ptr<IAssets> assets) {
  m_skins = std::move(skins);
  m_assets = std::move(assets);
}

void ScoutEventComponent::LowerItemFrame(bool lower) {
  // The home page is looked up in Init, and a scene without one, or without its frame, is left as
  // it is.
  if (!homePage || !homePage->ExpFrame()) return;
  if (lower) {
    homePage->ExpFrame()->LowerItemFrame(SCOUT_EVENT_POSITION_Y);
  } else {
    homePage->ExpFrame()->ReturnItemFrame();
  }
}

void ScoutEventComponent::Init() {
  homePage = World::FindComponent<HomeQuestPage>();
  LowerItemFrame(true);
  // Each delegate starts with an empty handler, so AlwaysUpdate can push values before a panel or
  // gauge has been attached. The views add their handlers afterwards, hence Init before
  // SetInfoRootUi and SetBonusTimer.
  ScoutP_delegate.Set([](int, int) {});
  ScoutPCountTime_delegate.Set([](DateTime) {});
  GateP_delegate.Set([](int) {});
  FeverTime_delegate.Set([](TimeSpan, TimeSpan) {});
  ScoutPowerupTime_delegate.Set([](TimeSpan, TimeSpan, PlayerText) {});
  blackoutPanel = World::Find(BLACKOUT_PANEL);
  // Without assets the templates stay empty, and the stored gate count and escape time are not
  // taken over either.
  if (!m_assets) return Log::Error("ScoutEventComponent.Init m_AssetsLoader is null.");
  const auto load = [&](const char* name) {
    return MakeoverAssets::LoadSceneObjectMakeoverOrDefault(name, m_skins, m_assets);
  };
  slimeTemplate = load(SLIME_TEMPLATE);
  uiTemplate = load(INFO_ROOT_TEMPLATE);
  wipeTemplate = load(WIPE_TEMPLATE);
  bonusTimerTemplate = load(BONUS_TIMER_TEMPLATE);
  feverTicketTemplate = load(FEVER_TICKET_TEMPLATE);
  // The assets are let go once all five templates are loaded. Another Init needs a new
  // SetAssetBundle first.
  m_assets->Dispose();
  m_assets = nullptr;
  // The shown gate count catches up with the stored one, so the panel starts from the current
  // number.
  Chain::SetViewGateP(Chain::DataGateP());
  m_escapeAt = Chain::EscapeAt();
}

void ScoutEventComponent::SetInfoRootUi(const Ref<SceneObject>& panel) {
  infoRoot = panel ? panel->GetInChildren<ScoutInfoRootUI>(Inactive::Include) : nullptr;
  if (!infoRoot) return;
  infoRoot->Init(this);
  const Ref<ScoutInfoRootUI> info = infoRoot;
  // This handler's token is the one kept, since GoEventScene removes the gate count's handler
  // alone; SP and its countdown go on updating.
  gateHandler = GateP_delegate.Add(info, [info](int gateP) { info->GateP_delegate(gateP); });
  ScoutP_delegate.Add(info, [info](int sp, int full) { info->ScoutP_Delegate(sp, full); });
  ScoutPCountTime_delegate.Add(info, [info](DateTime left) { info->ScoutPCountTime_Delegate(left); });
  // The panel can be built while an encounter is already open, so its first look follows the
  // stored state.
  if (Chain::BetweenEncountAndScout() || Chain::IsEncouted()) {
    info->ShowToGateButton();
  } else {
    info->ShowSlimeInfo();
  }
}

void ScoutEventComponent::SetBonusTimer(const Ref<SceneObject>& panel) {
  bonusTimer = panel ? panel->GetInChildren<ScoutVariousGaugeHeader>(Inactive::Include) : nullptr;
  if (!bonusTimer) return;
  bonusTimer->Init();
  const Ref<ScoutVariousGaugeHeader> gauges = bonusTimer;
  FeverTime_delegate.Add(gauges, [gauges](TimeSpan left, TimeSpan full) { gauges->OnUpdateFeverGauge(left, full); });
  ScoutPowerupTime_delegate.Add(gauges, [gauges](TimeSpan left, TimeSpan full, PlayerText name) {
    gauges->OnUpdateScoutPowGauge(left, full, name);
  });
  panel->SetLocalPosition(BONUS_TIMER_POSITION);
}

// Undoes a move to the scout scene that will not take place. The input block is lowered once for
// each level recorded, so 2 levels mean two calls, and the record is then cleared so that a second
// call lowers nothing more.
void ScoutEventComponent::ReleaseDueMove() {
  for (int level = ScoutSlime::RaisedBlockerLevels(); level > 0; --level) FieldBlock::Lower();
  ScoutSlime::ForgetRaisedBlockerLevels();
  Chain::SetJustEncounted(false);
}

void ScoutEventComponent::AlwaysUpdate() {
  const Rec<ScoutEvent> event = ScoutEvent::CurrentEvent();
  // A move through the gate that a guild battle or the event's end has overtaken gives the screen back.
  if (Chain::JustEncounted() && (!event || InBattle())) ReleaseDueMove();
  if (!event) {
    // With the event over, the item frame goes back to its place and the panel, the gauges and
    // this object are hidden. Nothing below may run, as it all assumes a current event.
    LowerItemFrame(false);
    if (infoRoot) infoRoot->Object()->SetActive(false);
    if (bonusTimer) bonusTimer->Object()->SetActive(false);
    Object()->SetActive(false);
    return;
  }
  if (Chain::BetweenEncountAndScout()) {
    // Read afresh before CalcCloseGateTime, which works from this member.
    m_escapeAt = Chain::EscapeAt();
    const DateTime left = CalcCloseGateTime();
    if (infoRoot) infoRoot->ToGateCloseTime()->SetText(left.ToString("m:ss"));
    // The gate has closed: the stored encounter is cleared and the panel returns to the slime
    // info. On the next update the enclosing condition is read again from the stored state.
    if (left.Ticks() < 1) {
      Chain::Reset();
      if (infoRoot) infoRoot->ShowSlimeInfo();
    }
  }
  if (infoRoot) infoRoot->ShowInfoButton()->SetActive(!InBattle());
  const Rec<UserScout> scout = MyScout();
  if (scout) ScoutP_delegate(scout->SpNow(), scout->MaxSp);
  // The gate count and the SP countdown are pushed even without a scout record; the fever and
  // power-up values below need one.
  GateP_delegate(CalcGateP());
  ScoutPCountTime_delegate(CalcScoutPCountTime());
  if (!scout) return;

  // Read once, so the fever and the power-up are measured against the same instant.
  const DateTime now = Times::Now();
  const TimeSpan feverFull = TimeSpan::FromSeconds(scout->FeverSecs);
  const std::optional<DateTime> feverEnd = scout->FeverEndAt();
  FeverTime_delegate(scout->IsFever() && feverEnd ? *feverEnd - now : NOTHING_RUNS, feverFull);

  const bool ticket = scout->IsTicketFever();
  // Acts only when the ticket fever starts or stops. The music is restarted both times, while the
  // effect is created at the start and dismissed at the end.
  if (ticket != m_isFevering) {
    if (homePage) homePage->StartBGM();
    if (ticket && feverTicketTemplate && homePage && homePage->Field()) {
      feverTicketEffect = feverTicketTemplate.Instantiate(homePage->Field()->Object());
    } else if (!ticket && feverTicketEffect) {
      if (const auto animator = feverTicketEffect->GetInChildren<Animator>()) animator->SetTrigger("ToEnd");
      // The effect gets 2 seconds to play its ending. The reference is dropped at once, so a new
      // ticket fever can make its own effect while the old one fades.
      feverTicketEffect->Destroy(FEVER_EFFECT_LINGER);
      feverTicketEffect = nullptr;
    }
  }
  m_isFevering = ticket;

  const bool special = scout->IsSpecial();
  // The name is filled in only when someone else's power-up is running; one's own, or none, gives
  // an empty name.
  const PlayerText usedName =
      special && !scout->SpecialUserMyself() ? scout->SpecialUserName().value_or(PlayerText()) : PlayerText();
  const std::optional<DateTime> specialEnd = scout->SpecialEndAt();
  ScoutPowerupTime_delegate(special && specialEnd ? *specialEnd - now : NOTHING_RUNS,
                            TimeSpan::FromSeconds(scout->SpecialSecs), usedName);
  if (infoRoot) infoRoot->ShowEventTimeLimit();
}

DateTime ScoutEventComponent::CalcCloseGateTime() const {
  const DateTime now = Times::Now();
  // With 90 seconds left this is the zero date plus 00:01:30, which the panel prints as 1:30. Once
  // the moment has passed it is the zero date itself, whose zero ticks tell AlwaysUpdate to close
  // the gate.
  return m_escapeAt > now ? ZERO_DATE + (m_escapeAt - now) : ZERO_DATE;
}

int ScoutEventComponent::CalcGateP() const {
  // Slimes still to be beaten: with 10 needed and 7 shown as beaten, 3 remain. Going past the need
  // gives 0, not a negative count.
  return std::max(ScoutEvent::GoGateNeedScoutSlimeDestroyCount() - Chain::ViewGateP(), 0);
}

DateTime ScoutEventComponent::CalcScoutPCountTime() const {
  const Rec<UserScout> scout = MyScout();
  // The countdown serves the first point alone: from 1 SP upward, or with no recorded update time,
  // there is nothing to count.
  if (!scout || scout->SpNow() >= 1 || !scout->SpUpdatedAt) return ZERO_DATE;
  // With an update at 12:00:00 and an interval of 600 seconds, the point comes at 12:10:00; at
  // 12:04:00 this gives 6 minutes.
  return ScoutDataBridge::LeftUntil(*scout->SpUpdatedAt + TimeSpan::FromSeconds(scout->SpRecoverInterval));
}

void ScoutEventComponent::OnToGateButton() {
  if (InBattle()) {
    KsDialogManager::ShowDialog("召喚バトル中のためスカウトできません。");
    return;
  }
  GoEventScene();
}

Routine ScoutEventComponent::GoEventSceneForSlime() {
  if (InBattle()) {
    ReleaseDueMove();
    co_return;
  }
  co_await Seconds(1);
  // Asked again because a battle may have begun during the second's wait. Either way out must
  // release the block raised for the move, or the screen would stay blocked.
  if (InBattle()) {
    ReleaseDueMove();
    co_return;
  }
  co_await GoEventScene();
}

Routine ScoutEventComponent::GoEventScene() {
  std::optional<BlockHold> block(std::in_place);
  if (gateHandler) GateP_delegate.Remove(*gateHandler);
  gateHandler.reset();
  if (infoRoot) infoRoot->HideGateInfo();
  Ref<SceneObject> wipe;
  // The wipe is only decoration: without its template or the blackout panel, the move goes ahead
  // after the same wait.
  if (wipeTemplate && blackoutPanel) {
    wipe = wipeTemplate.Instantiate(blackoutPanel);
    if (const auto animator = wipe->GetInChildren<Animator>(Inactive::Include)) {
      animator->SetEnabled(true);
      animator->Play(ANIME_SLIME_FADEIN, 0);
    }
  }
  co_await Seconds(WIPE_SECONDS);
  // The hold covers the wipe and is given up just before the scene changes.
  block.reset();
  // The scene change lowers every level that the field raised for the move.
  ScoutSlime::ForgetRaisedBlockerLevels();
  PageManager::GoScene<ScoutPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
  FieldBlock::LowerAll();
  // The wipe is left in place across the scene change and removed a little later, so it covers the
  // switch.
  co_await Seconds(AFTER_MOVE_SECONDS);
  if (wipe) wipe->Destroy();
}

void ScoutEventComponent::GoEventInfoPage() {
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_SCOUT_INDEX()},
                                    {.refreshType = REFRESH_TYPE::ForcePage});
}

void ScoutEventComponent::ShowScoutNextReward() { NextRewardPreview(); }

Routine ScoutEventComponent::NextRewardPreview() {
  // Past the last fixed reward of an event with none that repeats, there is nothing to preview.
  if (!RewardInfoEnter()) co_return;
  // No null check is needed here: RewardInfoEnter returns true only after finding both the panel
  // root and the reward panel.
  const Ref<ScoutRewardInfoCtrl> panel = infoRoot->RewardInfo();
  panel->Object()->SetActive(true);
  panel->m_Animator->Play(ScoutRewardInfoCtrl::ANIM_ENTER, 0);
  co_await Seconds(PREVIEW_SECONDS);
  panel->m_Animator->Play(ScoutRewardInfoCtrl::ANIM_EXIT, 0);
  // The panel stays active for this half second so that its exit animation can be seen before it
  // is hidden.
  co_await Seconds(PREVIEW_EXIT_SECONDS);
  panel->Object()->SetActive(false);
}

// Fills the preview panel and says whether there is anything to show. Without a user, a next
// reward or a panel it returns false and changes nothing.
bool ScoutEventComponent::RewardInfoEnter() {
  const Rec<UserScout> us = MyScout();
  const Rec<ScoutReward> next = us ? us->NextReward() : nullptr;
  if (!next || !infoRoot || !infoRoot->RewardInfo()) return false;
  ScoutRewardInfoCtrl& panel = *infoRoot->RewardInfo();
  panel.m_ProgressBar->SetValue(NextRewardProgress(*us, *next));
  panel.m_NextNumLabel->SetText(Format("{0:#,0}人", NextRewardPoint(*us, *next)));
  const Ref<SceneObject> icon = panel.m_NextRewardIcon->Object();
  const Ref<SceneObject> amount = panel.m_NextRewardAmount->Object();
  const Ref<SceneObject> thumbs = panel.m_NextRewardThumRoot;
  // Cards and beasts are shown as thumbnails, items and positions as a flat icon with an amount.
  // The panel is reused between previews, so each case sets all three objects, including those it
  // hides.
  switch (next->IconKind()) {
    case IScoutRewardItem::ICON_KIND::Card: {
      const Rec<Card> card = next->Card();
      panel.m_NextRewardLabel->SetText(card ? card->Label : "");
      icon->SetActive(false);
      amount->SetActive(false);
      thumbs->SetActive(true);
      if (card) ThumbCardCtrl::Create(thumbs)->Init(card, ThumbCardCtrl::DISPLAY_TYPE::None);
      break;
    }
    case IScoutRewardItem::ICON_KIND::Beast: {
      const Rec<Beast> beast = next->Beast();
      panel.m_NextRewardLabel->SetText(beast ? beast->Label : "");
      icon->SetActive(false);
      amount->SetActive(false);
      thumbs->SetActive(true);
      if (beast) ThumbBeastCtrl::Create(thumbs)->Init(beast);
      break;
    }
    case IScoutRewardItem::ICON_KIND::Item: {
      const Rec<Item> item = next->Item();
      panel.m_NextRewardLabel->SetText(item ? item->Label : "");
      icon->SetActive(true);
      // The load is not awaited, so the panel may appear before its picture does.
      if (item) ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, panel.m_NextRewardIcon);
      amount->SetActive(true);
      if (next->Amount) panel.m_NextRewardAmount->SetText(Format("×{0:#,0}", *next->Amount));
      thumbs->SetActive(false);
      break;
    }
    case IScoutRewardItem::ICON_KIND::Position: {
      const Rec<Position> position = next->Position();
      panel.m_NextRewardLabel->SetText(next->Label());
      icon->SetActive(true);
      if (position) ImageDownloadManager::LoadTexture(position, ICON_PING_TYPE::Small, panel.m_NextRewardIcon);
      amount->SetActive(true);
      // A position has no quantity, so the text is blanked to clear what an earlier item left
      // there.
      panel.m_NextRewardAmount->SetText("");
      thumbs->SetActive(false);
      break;
    }
  }
  return true;
}

}  // namespace olvane
