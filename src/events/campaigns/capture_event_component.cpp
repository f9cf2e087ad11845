/*
 * Keeps the capture event's part of the home screen in step with the user's records, read afresh
 * on each pass. Init sets the starting state; after it, syncs push higher point totals into a
 * counter that calls ShowProgress with the figure to show, and AlwaysUpdate renews the fever, the
 * missions and the time left until there is no current event. Announcements hang on changes: a
 * falling gauge means a reward was passed, isFevering marks the start and end of a fever, and
 * stored settings keep a mission or a fever's opening effect from being shown again.
 */
#include "events/campaigns/capture_event_component.h"

#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/campaigns/screens.h"
#include "framework/async_changer.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "model/capture/capture_event.h"
#include "model/capture/capture_reward.h"
#include "model/capture/user_capture.h"
#include "model/events/event_mission.h"
#include "model/events/user_event_mission.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "shell/web/screens.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr float COUNTER_SECONDS = 0.5f;
// Seconds after Init in which a falling gauge announces nothing, so that filling in the first
// figures is not taken for a reward.
constexpr double QUIET_AFTER_INIT = 1;
// Seconds the field effect is left in place after "ToEnd" is triggered, before it is destroyed.
constexpr float FEVER_EFFECT_LINGER = 2;
// The time left at which the bar is full: 150 seconds left fill half of it, and more than 300
// still show as full.
constexpr double FULL_FEVER_SECONDS = 300;
constexpr int BIG_COMBO_LIMIT = 100;

Rec<UserCapture> MyCapture() { return User::Me()->UserCapture(); }

// A missing list becomes an empty one, so callers have just the one case to test.
RecList<EventMission> TodayMissions() {
  return EventMission::TodayMissionListForCapture().value_or(RecList<EventMission>());
}

// Plain decimal text of a rate or factor, such as "1.5" or "2".
std::string Decimal(float value) { return Format("{0}", value); }

}  // namespace

DEFINE_COMPONENT(CaptureEventComponent,
                 FIELDS(thumbCardCtrlTemplate, thumbBeastCtrlTemplate, _CaptureEventFeverTimeTemplate,
                        _HomeFever01Template, _CaptureEventFeverChainTemplate),
                 ACTIONS(OnClickShowEventInfoButton, OnClickDailyMissionButton));

void CaptureEventComponent::Init() {
  _homeQuestPage = World::FindComponent<HomeQuestPage>();
  _homeCtrl = World::Find("HomeCtrl2");
  // AlwaysUpdate gives the frame its place back when the event is over.
  if (_homeQuestPage && _homeQuestPage->ExpFrame()) {
    _homeQuestPage->ExpFrame()->LowerItemFrame(ITEM_FRAME_POSITION_Y);
  }
  timeAtInit = static_cast<float>(Clock::Time());

  const Rec<UserCapture> capture = MyCapture();
  // The starting total is also the mark that updateCapturePoint compares with, so the Sync at the
  // end of Init pushes nothing unless the record has risen since.
  maxCaptureP = capture ? capture->CapturePoint() : 0;
  progressBarAsyncChanger->InitInt(maxCaptureP, COUNTER_SECONDS,
                                   Bind(this, [this](Ref<SceneObject>, int points) { ShowProgress(points); }));
  displayEventMissionOrDailyMission();
  _ShowEventInfoButton->SetActive(!User::Me()->InBattle());
  _FeverAnimator->SetRealTime(true);
  _RewardFlashAnimator->SetRealTime(true);
  // Set here so that the first displayFever finds a fever already under way and does not start its
  // effect a second time.
  isFevering = capture && capture->IsFever();
  if (isFevering) showFeverEffect();
  setNextRewardIcon();
  Sync();
}

Routine CaptureEventComponent::AfterInit(Rec<HomeApi::InitAnswer> home) {
  postClearEventMission();
  co_await NextFrame();
}

void CaptureEventComponent::Sync() { updateCapturePoint(); }

void CaptureEventComponent::PostSync(const Data& data) {
  updateCapturePoint();
  postClearEventMission();
}

// Lets the total go up but not down: a record that is equal to or below the highest total seen is
// ignored, so the counter does not run backwards.
void CaptureEventComponent::updateCapturePoint() {
  const Rec<UserCapture> capture = MyCapture();
  if (!capture || capture->CapturePoint() <= maxCaptureP) return;
  maxCaptureP = capture->CapturePoint();
  progressBarAsyncChanger->SetValueInt(maxCaptureP);
}

// Called by the counter with the figure to show. It finds the thresholds on either side of
// `points` and fills both gauges by the share of the way between them: with rewards at 100 and
// 300, 150 points give (150 - 100) / (300 - 100) = 0.25.
void CaptureEventComponent::ShowProgress(int points) {
  // The total is the player's whatever lies ahead of it: with no reward left to count towards, the gauges stand but
  // the figure is still told.
  totalCapturePLabel->SetText(Extentions::ToCommaString(points));
  dailyUITotalCapturePLabel->SetText(Extentions::ToCommaString(points));
  const Rec<CaptureEvent> event = CaptureEvent::CurrentEvent();
  if (!event) return;
  // The next goal may lie past what a point holds, a step beyond points near the most.
  std::int64_t last = 0;
  std::optional<std::int64_t> next;
  // Relies on the rewards coming in rising order of Point, since the first one above `points` ends
  // the search. A threshold met exactly counts as passed and becomes `last`.
  for (const Rec<CaptureReward>& reward : event->CaptureRewardsOfUser()) {
    if (reward->Point > points) {
      next = reward->Point;
      break;
    }
    last = reward->Point;
  }
  if (!next) {
    // Past the fixed thresholds the loop reward repeats; without one (or with no step) there is nothing ahead.
    const Rec<CaptureReward> loop = event->CaptureRewardOfUserLoop();
    if (!loop || loop->Point <= 0) return;
    // Whole steps already taken are added to the last fixed threshold. With that at 1000, a step
    // of 300 and 1700 points, 700 / 300 gives 2 steps, so `last` is 1600, `next` is 1900 and the
    // gauge stands at a third.
    last += (points - last) / loop->Point * loop->Point;
    next = last + loop->Point;
  }
  const float progress = static_cast<float>(points - last) / static_cast<float>(*next - last);
  progressBar->SetValue(progress);
  dailyUIProgressBar->SetValue(progress);

  // Within one stretch the gauge can only rise with the points, so a drop, say from 0.95 to 0.02,
  // means that a threshold was crossed and `last` is now the one just reached.
  if (progress < prevProgressValue && Clock::Time() - timeAtInit > QUIET_AFTER_INIT) {
    if (const Rec<UserCapture> capture = MyCapture()) {
      if (const Rec<CaptureReward> reached = capture->PrevCaptureReward()) {
        Say(Format("{0:#,0}メダルP達成！\n{1}をGET♪\nこの調子でガンバロー！！", last, reached->Label()));
      }
    }
    // Outside the condition above, so the icon moves on even when there is no reward to announce.
    setNextRewardIcon();
  }
  prevProgressValue = progress;
}

// Fills the event frame and the daily view with the same reward. Both are emptied first, because
// items use the picture while cards and beasts add a thumbnail object, and the former reward may
// have been of another kind.
void CaptureEventComponent::setNextRewardIcon() {
  nextRewardIconTexture->SetTexture(nullptr);
  dailyUINextRewardIconTexture->SetTexture(nullptr);
  const Ref<SceneObject> eventRoot = nextRewardIconThumbRoot;
  const Ref<SceneObject> dailyRoot = dailyUINextRewardIconThumbRoot;
  eventRoot->DestroyChildren();
  dailyRoot->DestroyChildren();
  const Rec<UserCapture> capture = MyCapture();
  const Rec<CaptureReward> reward = capture ? capture->NextCaptureReward() : nullptr;
  // Stored before the null check, so NextRewardShown agrees with the emptied icons when nothing
  // lies ahead.
  nextRewardShown = reward;
  if (!reward) return;
  const std::string amount = reward->Amount ? "x" + Extentions::ToCommaString(*reward->Amount) : "x";
  nextRewardAmountLabel->SetText(amount);
  dailyUINextRewardAmountLabel->SetText(amount);

  if (const Rec<Item> item = reward->Item()) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, nextRewardIconTexture);
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, dailyUINextRewardIconTexture);
  } else if (const Rec<Card> card = reward->Card()) {
    // The sideways shift is mirrored: 2 in the event frame, -2 in the daily view.
    for (const auto& [root, x] :
         {std::pair(eventRoot, ICON_TEXTURE_FIX_POSITION_X), std::pair(dailyRoot, -ICON_TEXTURE_FIX_POSITION_X)}) {
      const auto thumb = thumbCardCtrlTemplate.Instantiate<ThumbCardCtrl>(root);
      thumb->Init(card, ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCardCtrl::DECK_ICON::None);
      thumb->Object()->SetLocalScale({UNIT_TEXTURE_SCALE, UNIT_TEXTURE_SCALE, 0});
      thumb->Object()->SetLocalPosition({x, ICON_TEXTURE_FIX_POSITION_Y, 0});
    }
  } else if (const Rec<Beast> beast = reward->Beast()) {
    for (const Ref<SceneObject>& root : {eventRoot, dailyRoot}) {
      const auto thumb = thumbBeastCtrlTemplate.Instantiate<ThumbBeastCtrl>(root);
      thumb->Init(beast, ThumbBeastCtrl::DECK_ICON::None, ThumbBeastCtrl::DISPLAY_TYPE::None);
      thumb->Object()->SetLocalScale({BEAST_TEXTURE_SCALE, BEAST_TEXTURE_SCALE, 0});
      // The daily view's beast keeps the position it was created with; the shift is for the event
      // frame.
      if (root == eventRoot) thumb->Object()->SetLocalPosition({ICON_TEXTURE_FIX_POSITION_X, 0, 0});
    }
  }
}

// Picks which of two views is up. Unfinished missions show the current one, or today's first if
// the user's row is not of today, in the daily view. Once today's last mission is done, the daily
// view stays while lottery draws remain and shows their count; with none left the event view takes
// over. It runs on each AlwaysUpdate, so every branch must also undo what another one left behind.
void CaptureEventComponent::displayEventMissionOrDailyMission() {
  const RecList<EventMission> today = TodayMissions();
  const Rec<UserEventMission> row = UserEventMission::NowUserEventMission();
  const Rec<EventMission> current = row ? row->EventMission() : nullptr;
  const Rec<UserCapture> capture = MyCapture();
  const bool hasLottery = capture && capture->IsRestLotteryCount();

  Rec<EventMission> shown;
  bool isDaily = true;
  if (current && !today.empty() && current->Day == today.front()->Day) {
    // Finished means the last of today's missions with its amount exactly at the goal; anything
    // else is still shown as current.
    if (current->Id == today.back()->Id && row->Amount == current->Goal) {
      dailyMissionNextRewardIconBackRoot->SetActive(!hasLottery);
      lotterySlimeFrame->SetActive(hasLottery);
      if (hasLottery) lotterySlime->SetText(std::to_string(capture->RestLotteryCount));
      isDaily = hasLottery;
    } else {
      shown = current;
    }
  } else {
    shown = today.empty() ? nullptr : today.front();
    // Undoes the lottery state that the finished branch may have left, as when a new day begins.
    if (!dailyMissionNextRewardIconBackRoot->ActiveSelf()) {
      dailyMissionNextRewardIconBackRoot->SetActive(true);
      lotterySlimeFrame->SetActive(false);
    }
  }

  dailyMissionUiRoot->SetActive(isDaily);
  eventMissionUiRoot->SetActive(!isDaily);
  if (!isDaily || today.empty()) return;
  // With Day 3 the effect shows while the stored day is 3 or less and goes out once it is 4.
  dailyMissionRewardEffect->SetActive(Setting::EventMission::ShowPopupEventMissionDay() < today.front()->Day + 1);
  // Nothing is chosen in the lottery state, so the reward's picture and amount are left alone.
  if (!shown) return;
  if (const Rec<Item> item = shown->ItemId ? Item::Find(*shown->ItemId) : nullptr) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, dailyMissionRewardTexture);
  }
  // A single item shows no number.
  dailyMissionRewardAmount->Object()->SetActive(shown->ItemAmount > 1);
  dailyMissionRewardAmount->SetText("×" + Extentions::ToCommaString(shown->ItemAmount));
}

void CaptureEventComponent::ShowEventTimeLimit() {
  if (const Rec<CaptureEvent> event = CaptureEvent::CurrentEvent()) {
    captureTimeLimitLabel->SetText(KsCommon::RemainTimeFormatD(event->TermTo - Times::Now()));
  }
}

void CaptureEventComponent::AlwaysUpdate() {
  if (!CaptureEvent::CurrentEvent()) {
    // The effect was created under _homeCtrl, so switching this object off is not relied on to
    // remove it.
    EndFieldFever();
    if (_homeQuestPage && _homeQuestPage->ExpFrame()) {
      _homeQuestPage->ExpFrame()->ReturnItemFrame();
    }
    Object()->SetActive(false);
    return;
  }
  _ShowEventInfoButton->SetActive(!User::Me()->InBattle());
  displayFever();
  displayEventMissionOrDailyMission();
  ShowEventTimeLimit();
}

// The plain medal variant of the fever frame: in battle, without a record, or with no lottery
// draws left.
bool CaptureEventComponent::IsMedalLoop() const {
  const Rec<UserCapture> capture = MyCapture();
  return User::Me()->InBattle() || !capture || !capture->IsRestLotteryCount();
}

// Compares the record with isFevering, which holds what the previous pass saw, so the effect and
// the music change just at a fever's start and end while the labels are renewed on each pass.
void CaptureEventComponent::displayFever() {
  const Rec<UserCapture> capture = MyCapture();
  if (!capture || !capture->IsFever()) {
    _FeverInfoRoot->SetActive(false);
    if (isFevering && _homeQuestPage) _homeQuestPage->StartBGM();
    if (isFevering) EndFieldFever();
    // Cleared last, since both lines above still need to know that a fever was on.
    isFevering = false;
    return;
  }
  _FeverInfoRoot->SetActive(true);
  if (!isFevering) showFeverEffect();
  isFevering = true;

  // Relies on IsFever() being true only when FeverTo is set.
  const TimeSpan left = *capture->FeverTo - Times::Now();
  _FeverRemainTimeLabel->SetText("あと" + KsCommon::RemainTimeFormatMOneSorZero(left));
  _FeverRemainTimeBar->SetValue(static_cast<float>(std::min(1.0, left.TotalSeconds() / FULL_FEVER_SECONDS)));
  // Whoever made the latest combo gets the waiting balloon; for everyone else the chance balloon
  // is up.
  const bool isMine = capture->LastComboUserId && *capture->LastComboUserId == User::Me()->Id;
  _FeverComboWaitBalloon->SetActive(isMine);
  _FeverComboChanceBalloon->SetActive(!isMine);

  // Two labels share the number: 99 goes to the big one, 100 to the other.
  const int combo = capture->Combo;
  _ComboNumBigLabel->Object()->SetActive(combo < BIG_COMBO_LIMIT);
  _ComboNumLabel->Object()->SetActive(combo >= BIG_COMBO_LIMIT);
  (combo < BIG_COMBO_LIMIT ? _ComboNumBigLabel : _ComboNumLabel)->SetText(std::to_string(combo));
  _LotterySlimeRateLabel->SetText(Decimal(capture->AppearLotteryRateTimes));
  _LotterySlimeRateMax->SetActive(capture->IsMaxAppearLotteryRate);

  // Only an animator that is not running is started here; doing so on each pass would keep sending
  // it back to the beginning.
  if (!_FeverAnimator->ActiveAndEnabled()) {
    _FeverAnimator->SetEnabled(true);
    feverAnimatorPlay();
    if (IsMedalLoop()) _FeverAnimator->Play(FEVER_INFO_FRAME_MEDALPLOOP, 0);
  }

  const Rec<Guild> guild = User::Me()->JoinedGuild();
  const Rec<GuildUser> comboer =
      guild && capture->LastComboUserId
          ? Seq::FirstOrNull(guild->GuildUsers(),
                             [&](const Rec<GuildUser>& member) { return member->UserId == *capture->LastComboUserId; })
          : nullptr;
  // Null when the user has no guild or the latest combo came from outside it; the member named
  // before then stays on show. Several combos in a row by one member do not replay the animation.
  if (comboer && comboer != lastComboGuildUser) {
    if (combo > FIRST_COMBO_COUNT) feverAnimatorPlay();
    lastComboGuildUser = comboer;
  }
  _FeverFriendInfoRoot->SetActive(lastComboGuildUser != nullptr);
  if (lastComboGuildUser) _FeverFriendInfoLabel->SetText(Format("{0}がコンボ!", lastComboGuildUser->Label));
  _ComboFactorLabel->SetText(Decimal(capture->ActualPointScale()));
  _ComboFactorMax->SetActive(capture->IsMaxScale);
}

void CaptureEventComponent::feverAnimatorPlay() {
  _FeverAnimator->Play(IsMedalLoop() ? FEVER_INFO_FRAME_MEDALPLOOP : FEVER_INFO_FRAME_00, 0);
}

// Starts the field effect and the music each time a fever is first seen, including when the page
// opens in the middle of one. The opening effect further down plays once per fever, which is told
// apart by the time of its first combo.
void CaptureEventComponent::showFeverEffect() {
  const Rec<UserCapture> capture = MyCapture();
  if (!capture || !capture->FeverAt) return;
  if (_homeCtrl && !_HomeFever01) _HomeFever01 = _HomeFever01Template.Instantiate(_homeCtrl);
  AudioManager::PlayBGM(BgmNames::HomeFever);

  const std::string firstCombo = capture->FirstComboAt ? capture->FirstComboAt->ToString() : "";
  if (firstCombo == Setting::CaptureEvent::FeverAt()) return;
  // Stored before the effect is created, so later calls in this fever stop at the check above.
  Setting::CaptureEvent::SetFeverAt(firstCombo);
  _CaptureEventFeverTimeTemplate.Instantiate(Object()->Parent());
}

void CaptureEventComponent::EndFieldFever() {
  // Emptying the member first makes a second call harmless, and lets a new fever create its own
  // effect while the old one lingers.
  const Ref<SceneObject> effect = std::exchange(_HomeFever01, nullptr);
  if (!effect) return;
  if (const Ref<Animator> animator = effect->Get<Animator>()) animator->SetTrigger("ToEnd");
  effect->Destroy(FEVER_EFFECT_LINGER);
}

void CaptureEventComponent::ShowFeverChainEffect() {
  const Rec<UserCapture> capture = MyCapture();
  if (!capture || !capture->IsFever()) return;
  // The user's own combo gets no chain effect.
  if (capture->LastComboUserId && *capture->LastComboUserId == User::Me()->Id) return;
  _CaptureEventFeverChainTemplate.Instantiate(Object()->Parent());
}

void CaptureEventComponent::postClearEventMission() {
  if (!CaptureEvent::CurrentEvent()) return;
  const RecList<EventMission> today = TodayMissions();
  if (today.empty()) return;
  // The order matters: postDozuzu remembers the highest id announced, so taking mission 8 before 7
  // would silence 7.
  for (const Rec<UserEventMission>& row : Seq::OrderBy(User::Me()->UserEventMissions(), &UserEventMission::Id)) {
    const Rec<EventMission> mission = row->EventMission();
    if (mission && row->Amount >= mission->Goal && mission->Day == today.front()->Day) {
      postDozuzu(static_cast<int>(mission->Id));
    }
  }
}

// Announces a mission once. With 12 stored, ids up to 12 are passed over, while 13 is announced
// and becomes the stored id.
void CaptureEventComponent::postDozuzu(int missionId) {
  if (Setting::EventMission::ClearEventMissionId() >= missionId) return;
  Setting::EventMission::SetClearEventMissionId(missionId);
  const Rec<EventMission> mission = EventMission::Find(missionId);
  if (!mission) return;
  Say(Format("{0}\n達成おめでとう〜♪\n報酬はプレゼントから受け取れるよ♪", mission->ShortLabel));
  const Rec<EventMission> todayLast = EventMission::TodayLastMission(EventMission::EVENT_NAME_CAPTURE);
  const Rec<EventMission> eventLast = EventMission::LastMission(EventMission::EVENT_NAME_CAPTURE);
  // Finishing the day's last mission earns a second message, which speaks of tomorrow unless it is
  // also the last of the event.
  if (!todayLast || !eventLast || todayLast->Id != mission->Id) return;
  Say(todayLast->Id == eventLast->Id ? "ミッションコンプリート!!" : "ミッションコンプリート!!\n明日も頑張ってね♪");
}

// The guide is looked up for each message; when there is none, the message is dropped.
void CaptureEventComponent::Say(const std::string& message) {
  if (const Ref<HomeDozuzuCtrl> guide = World::FindComponent<HomeDozuzuCtrl>())
    guide->PublishMessage(message, 0, false);
}

void CaptureEventComponent::InitAssetBundle(const Textures& textures) {
  const auto apply = [&](const char* name, const Ref<Picture>& picture) {
    // A name that is absent or has a null texture leaves the picture as it is.
    if (const auto found = textures.find(name); found != textures.end() && found->second) {
      picture->SetTexture(found->second);
    }
  };
  apply(TEXTURE_NAME_EVENT_INFO, textureEventInfoButton);
  apply(TEXTURE_NAME_FEVER_ICON, textureFeverIcon);
}

void CaptureEventComponent::OnClickShowEventInfoButton() {
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_CAPTURE_INDEX()},
                                    {.refreshType = REFRESH_TYPE::ForcePage});
}

void CaptureEventComponent::OnClickDailyMissionButton() {
  // Hidden at once for the click; on later passes displayEventMissionOrDailyMission decides again
  // from the stored day.
  dailyMissionRewardEffect->SetActive(false);
  PopupManager::CreatePopup<CaptureEventDailyMissionListPopup>();
}

}  // namespace olvane
