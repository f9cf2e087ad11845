// The popups and effects that greet the player at home, one at a time. What is shown once is recorded before it opens.

#include "assets/assets_factory.h"
#include "base/sequences.h"
#include "common/story/story_manager.h"
#include "framework/times.h"
#include "guildbattle/prepare/screens.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/login/login_bonus_popup_ctrl.h"
#include "home/notification_urge_permission_popup.h"
#include "home/popups/home_effect_grade_popup.h"
#include "home/popups/screens.h"
#include "home/screens.h"
#include "model/campaigns/user_bingo_mission_board.h"
#include "model/capture/capture_event.h"
#include "model/events/event_story.h"
#include "model/guild/guild.h"
#include "model/guildbattle/guild_ranking_battle.h"
#include "model/guildbattle/user_guild_battle_stamp.h"
#include "model/home/banner.h"
#include "model/items/item_amount.h"
#include "model/masters/grade.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_home.h"
#include "model/preferences/setting_scout.h"
#include "model/raid/raid_event.h"
#include "model/resources/movie.h"
#include "model/scout/scout_event.h"
#include "model/user/user.h"
#include "platform/bridges.h"
#include "shell/application/application_manager.h"
#include "shell/movies/movie_util.h"
#include "shell/movies/screens.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/account/screens.h"

namespace olvane {
namespace {

using Setting::Home;

// Counted from the end of the tutorial: a player who finished at 9:00 gets the offer from 21:00
// on.
constexpr double RESTORE_OFFER_HOURS = 12;

// Gives the event's story unless it has been told, and records that it is.
template <class EventRecord>
RecList<EventStory> TakeStory(const Rec<EventRecord>& event, RecList<EventStory> (EventRecord::*story)() const,
                              int toldEventId, void (*setToldEventId)(const int&)) {
  // Only the id told last is kept, so any other id counts as a new event.
  if (!event || static_cast<int>(event->Id) == toldEventId) return {};
  RecList<EventStory> lines = std::invoke(story, *event);
  // An event without lines is not recorded, so its story can still be told on a later visit if
  // lines appear by then.
  if (!lines.empty()) setToldEventId(static_cast<int>(event->Id));
  return lines;
}

RecList<EventStory> TakeEventStory() {
  using enum EventTermType;
  // Each branch has its own record of the told event, so ids of different kinds of event cannot be
  // confused. The two grandprix share one.
  switch (DetectEventTerm::GetEventTermType()) {
    case Event_Capture:
      return TakeStory(CaptureEvent::CurrentEvent(), &CaptureEvent::Stories,
                       Setting::CaptureEvent::ShowedStoryEventId(), Setting::CaptureEvent::SetShowedStoryEventId);
    case Event_NormalGrandprix:
    case Event_RyugekiGrandprix:
      return TakeStory(GuildRankingBattle::CurrentEvent(), &GuildRankingBattle::Stories,
                       Setting::GuildRankingBattle::ShowedStoryEventId(),
                       Setting::GuildRankingBattle::SetShowedStoryEventId);
    case Event_Scout:
      return TakeStory(ScoutEvent::CurrentEvent(), &ScoutEvent::HomeStories,
                       Setting::ScoutEvent::ShowedStoryEventId_Home(), Setting::ScoutEvent::SetShowedStoryEventId_Home);
    case Event_Raid:
      return TakeStory(RaidEvent::CurrentEvent(), &RaidEvent::Stories, Setting::RaidEvent::ShowedStoryEventId(),
                       Setting::RaidEvent::SetShowedStoryEventId);
    default: return {};
  }
}

// True once for each of the timings that has come, and then records that the request is made.
bool isNotificationUrgePermissionPopupDisplay() {
  const DateTime now = Times::Now();
  // A timing counts when it has passed and lies after the last request. With timings of 3 and 7
  // days and a request made on day 4, day 8 brings another: day 3 is before the last request, day
  // 7 after it. Timings missed together bring a single request, since the time saved is now and
  // not the timing's own.
  const bool isDue = Seq::Any(NotificationUrgePermissionPopup::TargetTimings, [&](int days) {
    const DateTime due = User::Me()->Birthday.AddDays(days);
    return due < now && due > Home::ShowNotificationUrgePermissionPopupAt();
  });
  if (isDue) Home::SetShowNotificationUrgePermissionPopupAt(now);
  return isDue;
}

// Whole division, so each band starts at a multiple of the interval: with an interval of 100, both
// 1200 and 1299 are band 12.
int RatingBand(int rating) { return rating / RatingSetting::EFFECT_RATING_INTERVAL; }

bool HasReachedNewRatingBand(const Guild& guild) {
  // The rating must be newly raised, past the starting threshold, a full interval above the last
  // band shown, and in another band than before. With an interval of 100 and 1200 saved, a rise
  // from 1250 to 1310 passes (1310 is at least 1300, band 13 is not 12), while a rise to 1290 does
  // not.
  return guild.TermMaxRatingUpdated && guild.TermMaxRating >= RatingSetting::EFFECT_START_RATING_THRESHOLD &&
         guild.TermMaxRating >= Home::SucceededRatingThreshold() + RatingSetting::EFFECT_RATING_INTERVAL &&
         RatingBand(guild.BeforeTermMaxRating) != RatingBand(guild.TermMaxRating);
}

void saveEffectData(const Guild& guild, const Rec<RatingSetting>& term) {
  Home::SetShowedEffectGuildId(guild.Id);
  Home::SetRatingSettingId(term ? term->Id : 0);
  // Saves the floor of the band and not the rating itself: 1310 is kept as 1300, so the next
  // effect comes at 1400 and not at 1410.
  Home::SetSucceededRatingThreshold(RatingBand(guild.TermMaxRating) * RatingSetting::EFFECT_RATING_INTERVAL);
}

}  // namespace

Routine HomeQuestPage::AfterInit(Params param) {
  // The tutorial's entry gets none of the greetings, nor the `AfterInits` and `AlwaysUpdates` at
  // the end.
  if (DetectEventTerm::GetEventTermType() == EventTermType::Event_TutorialInProgress) co_return;
  Args args = ArgsOf<HomeQuestPage>(param);
  // False means the player is being led elsewhere, so everything below is dropped for this visit,
  // the regular updates included.
  if (!co_await ShowNotices(args)) co_return;

  co_await ShowEventStory();
  if (args.showScoutNextReward && scoutComponent && DetectEventTerm::GetEventTermType() == EventTermType::Event_Scout) {
    scoutComponent->ShowScoutNextReward();
  }
  // Shown once: coming back to the home does not show it again.
  if (std::exchange(args.showScoutNextReward, false)) PageManager::KeepArgs<HomeQuestPage>(args);
  // Each greeting is awaited to its end before the next begins, so the order of these lines is the
  // order the player sees.
  co_await ShowHomeInfoPopups(nativeLandingPages);
  co_await notificationUrgePermissionPopupForIOS();
  co_await ShowGradeEffect();
  co_await showRatingEffect();
  co_await registerRestoreDataAndroid();

  co_await AfterInits(home);
  AlwaysUpdates();
}

// Those that may lead the player elsewhere, in which case the result is false.
Coroutine<bool> HomeQuestPage::ShowNotices(Args args) {
  if (const auto bonus = Get<LoginBonusPopupCtrl>(); bonus->HasReward()) co_await bonus->ShowLoginBonusPopup();
  // Two passes over the movies: those picked by `onlyPresent` go ahead of the other notices, the
  // rest come after them at the end.
  if (co_await playMovieIfExist(true)) co_return false;

  if (User::Me()->UserBingoMissionBoards.Any() && !Setting::HomeMission::ShowedBingoPanelMission()) {
    Setting::HomeMission::SetShowedBingoPanelMission(true);
    PopupManager::CreatePopup<HomeBingoMissionPopup>();
    // This popup is not waited for. The greetings end here with it still open, unlike the one
    // below, after which they go on.
    co_return false;
  }
  if (args.openPanelMission) co_await UntilGone(PopupManager::CreatePopup<HomeBingoMissionPopup>());

  if (args.fromTitle.IsGuildResign) {
    co_await field->ShowResignPopup();
    // Read only after the popup has ended, since the choice to go to the guild page is known by
    // then.
    if (isResignAndGotoGuildPage) co_return false;
  }
  co_return !co_await playMovieIfExist(false);
}

Coroutine<bool> HomeQuestPage::playMovieIfExist(bool onlyPresent) {
  const Rec<Movie> movie = MovieUtil::NeedPlayMovie(onlyPresent);
  if (!movie) co_return false;
  const Template asset = co_await UnitmovieAssetsFinder::FindMovieAsset(movie);
  // A movie whose asset cannot be found counts as no movie, and the greetings go on.
  if (!asset) co_return false;

  PageManager::GoScene<MovieIntroduceNewUnitsPage>(
      {.movie = movie, .asset = asset},
      {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
  co_return true;
}

// The reference is taken by value so that the routine holds its own copy between frames. It turns
// false once the popup is destroyed, and an empty one ends the wait at once.
Routine HomeQuestPage::UntilGone(Ref<SceneObject> popup) {
  while (popup) co_await NextFrame();
}

Routine HomeQuestPage::ShowEventStory() {
  const RecList<EventStory> lines = TakeEventStory();
  if (lines.empty()) co_return;
  // Set only when there are lines to tell, and held until the last story has ended.
  field->IsEffectPlaying = true;
  co_await StoryManager::StartStories(Story::FromRecords(lines));
  field->IsEffectPlaying = false;
}

Routine HomeQuestPage::ShowHomeInfoPopups(RecList<Banner> landingPages) {
  // One thing at a time: a notice would open under the box's rewards.
  while (guildBattleRewards.IsRunning()) co_await NextFrame();
  std::vector<int> shownIds = Home::DisplayedHomeInfoIds();
  const RecList<Banner> banners = Seq::Concat(landingPages, Banner::FindByKind(Banner::KIND::HomeNews));
  // The heaviest banner comes first, whether it is a landing page or home news.
  for (const Rec<Banner>& banner : Seq::OrderByDescending(banners, &Banner::Weight)) {
    const int id = static_cast<int>(banner->Id);
    if (Seq::Contains(shownIds, id)) continue;
    // Added and saved before the popup opens. The growing list also skips a banner that appears
    // both among the landing pages and in the home news.
    shownIds.push_back(id);
    Home::SetDisplayedHomeInfoIds(shownIds);
    co_await ShowHomeInfoPopup(banner);
  }
}

Routine HomeQuestPage::ShowHomeInfoPopup(Rec<Banner> banner) {
  // Shared with the callback, so the popup can still call it safely in memory terms after this
  // routine has ended.
  const auto isClosed = std::make_shared<bool>(false);
  const std::function<void()> showNext = [isClosed] { *isClosed = true; };
  const Ref<SceneObject> popup = PopupManager::CreatePopup<HomeInfoPopup>({.banner = banner, .showNext = showNext});
  // A link may take the popup away without leaving the page.
  while (!*isClosed && (popup || PageManager::IsLoading())) co_await NextFrame();
}

Routine HomeQuestPage::notificationUrgePermissionPopupForIOS() {
  using Urge = NotificationUrgePermissionPopup;
  if (TutorialManager::NowTutorial() || IOSNotification::IsNotificationPermitted() || User::Me()->InBattle()) co_return;
  // Asked last, because a true answer also records the request: asked before the checks above, it
  // would use up a timing without showing anything.
  if (!isNotificationUrgePermissionPopupDisplay()) co_return;
  co_await UntilGone(PopupManager::CreatePopup<Urge>({.type = Urge::TYPE::HomeQuest}));
}

Routine HomeQuestPage::ShowGradeEffect() {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (!guild) co_return;

  const Rec<Grade> grade = guild->Grade();
  // The old values are read before they are overwritten just below. Saving happens on every visit
  // with a guild, even if no effect follows, so a change is shown at most once.
  const int lastGuildId = Home::LastGuildId();
  const int lastGradeId = Home::LastGradeId();
  Home::SetLastGuildId(static_cast<int>(guild->Id));
  Home::SetLastGradeId(grade ? static_cast<int>(grade->Id) : 0);
  // A new guild starts its own history.
  if (lastGuildId != static_cast<int>(guild->Id)) co_return;
  // Any difference counts, a fall as well as a rise: a change from 3 to 4 plays the effect, and so
  // does one from 4 to 3.
  if (!grade || !Grade::Find(lastGradeId) || grade->Id == lastGradeId) co_return;

  const Ref<SceneObject> popup =
      PopupManager::CreatePopup<HomeEffectGradePopup>({.lastGradeId = lastGradeId, .currentGradeId = grade->Id});
  co_await Ended(popup->Get<HomeEffectGradePopup>()->ShowEffect());
}

Routine HomeQuestPage::showRatingEffect() {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (!guild || TutorialManager::NowTutorial() || User::Me()->InBattle()) co_return;

  const Rec<RatingSetting> term = RatingSetting::GetCurrent();
  // Another guild or another rating term starts again from the default rating. Without a current
  // term only the guild is compared.
  if (guild->Id != Home::ShowedEffectGuildId() || (term && term->Id != Home::RatingSettingId())) {
    Home::SetSucceededRatingThreshold(RatingSetting::DEFAULT_RATING);
  }
  if (!HasReachedNewRatingBand(*guild)) co_return;

  saveEffectData(*guild, term);
  co_await UntilGone(PopupManager::CreatePopup("Rating/EffectRatingUp"));
}

Routine HomeQuestPage::registerRestoreDataAndroid() {
  if (TutorialManager::NowTutorial() || !ApplicationManager::RestoreEnabled()) co_return;
  const Rec<User> me = User::Me();
  // The wait applies only where an end of the tutorial is recorded; exactly 12 hours is enough.
  if (me->TutorialFinishedAt && (Times::Now() - *me->TutorialFinishedAt).TotalHours() < RESTORE_OFFER_HOURS) co_return;
  if (Home::ShowRegisterRestorePopup() || me->Restore || me->InBattle()) co_return;

  Home::SetShowRegisterRestorePopup(true);
  co_await UntilGone(PopupManager::CreatePopup<RestoreInfoPopup>());
}

Routine HomeQuestPage::showGuildBattleRewards(Rec<HomeApi::InitAnswer> home) {
  {
    // Blocks input only within these braces. It must be released before the stamp popup, which the
    // player has to close.
    const BlockHold block;
    // An answer without a win kind is played as a win.
    co_await Ended(field->GuildBattleRewards(home->GuildBattleRewards,
                                             home->GuildBattleWinKind.value_or(HomeQuestCtrl::WIN_KIND::Win)));
  }
  // Handed over once the field's effect has ended, so the rewards do not appear ahead of it. The
  // stamp's reward likewise waits for its popup.
  HandOver(fieldRewards);

  if (const Rec<UserGuildBattleStamp> stamp = home->UserGuildBattleStamp) {
    co_await UntilGone(PopupManager::CreatePopup<BattleJoinStampPopup>({.stamp = stamp}));
  }
  HandOver(stampReward);
  field->PlayHeroWalkAround();
}

Routine HomeQuestPage::openTreasureBox(HomeReward homeReward) {
  {
    // The block ends with these braces, so it is gone before the tutorial resumes or the hero
    // walks.
    const BlockHold block;
    co_await Ended(field->AppearTreasureBox(homeReward));
  }

  // In the tutorial the next step belongs to the tutorial, so the hero is not sent walking from
  // here.
  if (TutorialManager::NowTutorial()) {
    TutorialManager::Resume();
  } else {
    field->PlayHeroWalkAround();
  }
  co_return;
}

}  // namespace olvane
