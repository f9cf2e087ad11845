/*
 * Shows the leading guilds of the qualifying round beside the player's own guild, and plays an
 * arena show when a new battle has changed the standings. Init fills the slots and compares the
 * battle's date and schedule id with those in Preferences; it then either starts showArenaImpl or
 * writes the current values at once. The show puts up the old standings, waits for a click, swaps
 * in the new ones under flickering ratings, waits again and gives the page back. Clicks reach it
 * through canClick, which waitClick raises and OnClick lowers. Awake must have run first, since
 * the rest works on the slots it collects.
 */
#include "events/tournament/guild_tournament_battle_top_qualifying_ctrl.h"

#include <fmt/format.h>

#include <random>

#include "base/format.h"
#include "base/params.h"
#include "common/story/story_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/button.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/world3d/particles.h"
#include "events/tournament/tournament_helpers.h"
#include "framework/ks_const.h"
#include "framework/text_operations.h"
#include "framework/typewriter.h"
#include "framework/web_page_urls.h"
#include "guild/screens.h"
#include "model/guild/guild.h"
#include "model/preferences/prefs_x.h"
#include "model/social/rating_setting.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/user/user.h"
#include "platform/preferences.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"

namespace olvane::TournamentBattle {

using namespace DataName;

namespace {

constexpr char SERIF_FIRST[] = "お待たせしました。\n召喚バトルの集計が終わりましたので\nさっそく順位を見てみましょう。";
constexpr char SERIF_SECOND[] =
    "トーナメントに進出できるギルドは\n予選が終わるまではわかりませんので\n皆で協力して頑張ってくださいね！";
// Shared by the slots' flicker and that of the own guild, so both are given the same length.
constexpr float RANDOM_RATING_TIME = 5.0f;

// Rank 0 means no rank and gives the text for that; any other value is printed as a number, so 12
// becomes "12".
std::string RankText(int rank) { return rank == 0 ? RatingSetting::KEY_RATING_RANK_NONE : std::to_string(rank); }

// Drops the time of day, so two battles on one day give the same key. The text is also what
// Preferences stores: with another format, saved keys would no longer match and a show already
// seen could play again.
std::string DateKey(DateTime date) { return date.Date().ToString("yyyy-MM-dd"); }

}  // namespace

// Lists the handlers bound by name. OnClickGuild is not among them because it needs a guild id,
// and Init attaches it to each slot's button through a lambda.
DEFINE_COMPONENT(GuildTournamentBattleTopQualifyingCtrl,
                 ACTIONS(OnClick, OnClickHowToPlay, OnClickRanking, OnClickRewardList));

void GuildTournamentBattleTopQualifyingCtrl::Awake() {
  for (int n = 0; n < GUILD_COUNT; ++n) {
    // Slots are numbered from 01 in the scene but from 0 in the array: n = 0 looks up "Slot_01"
    // and n = 9 "Slot_10".
    const Ref<SceneObject> root = Object()->FindDeep(fmt::format("Slot_{:02}", n + 1));
    Slot& slot = slots[n];
    slot.guildLabel = root->Find("guildLabel")->Get<Label>();
    slot.ratingLabel = root->Find("ratingLabel")->Get<Label>();
    slot.randomRatingLabel = root->Find("randomRatingLabel")->Get<Label>();
    slot.randomRatingTitleLabel = root->Find("randomRatingTitleLabel")->Get<Label>();
    slot.boxCollider = root->Find("boxCollider");
    slot.badgeBgSprite = root->Find("badgeBg");
    slot.particleSystem = root->Find("particleSystem")->Get<Particles>();
    slot.guildNameChangeParticle = root->Find("guildNameChangeParticle")->Get<Particles>();
    slot.guildNameChangeShine = root->Find("guildNameChangeShine");
    slot.ratingChangeParticle = root->Find("ratingChangeParticle")->Get<Particles>();
    slot.ratingChangeFlash = root->Find("ratingChangeFlash");
    // Four badges, Badge_0 to Badge_3, whose index is the numeric value of the guild's rank
    // status; a fifth status would need a larger array and another scene object.
    for (int badge = 0; badge < 4; ++badge)
      slot.badgeSprites[badge] = root->Find(fmt::format("badgeBg/Badge_{}", badge));
  }
}

Routine GuildTournamentBattleTopQualifyingCtrl::Init(Data qualifying) {
  // The data is copied into shared storage held by the component, because the show goes on reading
  // it after Init has returned.
  topQualifyingData = std::make_shared<TopQualifyingData>(qualifying);
  const Rec<GuildTournamentBattle> event = GuildTournamentBattle::CurrentEvent();
  if (event) {
    termLabel->SetText(Format("予選期間  {0}/{1}〜{2}/{3}", event->QualifyingStartAt.Month(),
                              event->QualifyingStartAt.Day(), event->QualifyingEndAt.Month(),
                              event->QualifyingEndAt.Day()));
  }
  eventChangedBage->SetActive(topQualifyingData->EventChanged);
  const Rec<Guild> myGuild = User::Me()->JoinedGuild();
  myGuildLabel->SetText(myGuild ? myGuild->Label : PlayerText());

  const auto& current = topQualifyingData->CurrentGuildInfos;
  for (int n = 0; n < GUILD_COUNT; ++n) {
    // A list shorter than the slots and a null entry are treated alike: with five guilds, the slot
    // at index 5 and those after it are hidden.
    const auto guild = n < std::ssize(current) ? current[n] : nullptr;
    if (!guild) {
      hideGuildInfo(n);
      continue;
    }
    slots[n].badgeSprites[static_cast<int>(guild->RankStatusBadge())]->SetActive(true);
    // The id is copied out so that the lambda captures a plain number and holds neither the guild
    // record nor the loop's state.
    const std::int64_t guildId = guild->Id;
    slots[n].guildId = guildId;
    slots[n].boxCollider->Get<Button>()->onClick.Set([this, guildId] {
      OnClickGuild(guildId);
      AudioManager::PlayUiSE(UI_SE::OK, 1.0f);
    });
  }

  const auto& schedule = topQualifyingData->TopQualifyingScheduleInfo;
  const DateTime battleDate = schedule ? schedule->GuildBattleDate : DateTime();
  const int scheduleId = schedule ? schedule->GuildBattleScheduleId : 0;
  // Without an event this is false before any date is read, so the stricter rule for playing
  // applies.
  const bool isQualifyingTerm = event && event->QualifyingStartAt.Date() <= battleDate.Date();
  const bool isSameDay = DateKey(battleDate) == Preferences::GetString(PREFS_KEY_GUILD_BATTLE_DATE, "");
  const bool isSameScheduleId = scheduleId == Preferences::GetInt(PREFS_KEY_GUILD_BATTLE_SCHEDULE_ID, 0);
  // During the term the show plays unless this very battle, same day and same id, is the stored
  // one. Otherwise it plays only for another id on the stored day. So if id 3 is stored and id 4
  // comes on the same day, it plays either way, while a battle on a new day plays only in the
  // term.
  const bool playArena = isQualifyingTerm ? !(isSameDay && isSameScheduleId) : (isSameDay && !isSameScheduleId);
  if (playArena) {
    // Both keys are saved before the show starts, so leaving the page halfway does not bring it up
    // again on the next visit.
    Preferences::SetString(PREFS_KEY_GUILD_BATTLE_DATE, DateKey(battleDate));
    Preferences::SetInt(PREFS_KEY_GUILD_BATTLE_SCHEDULE_ID, scheduleId);
    // Started without co_await: Init does not wait for the clicks and waits that the show
    // contains.
    showArenaImpl();
  } else {
    for (int n = 0; n < GUILD_COUNT; ++n) {
      const auto guild = n < std::ssize(current) ? current[n] : nullptr;
      if (!guild) continue;
      slots[n].guildLabel->SetText(guild->Label);
      slots[n].ratingLabel->SetText(Format(FORMAT_RATING, guild->DecimalRatingForDisplay));
      // Here the buttons can be pressed at once; when the show plays, they are enabled at its end
      // instead.
      slots[n].boxCollider->Get<Button>()->SetEnabled(true);
    }
    ShowMyGuild(false);
    CommonHeaderCtrl::ShowAnimation(WAIT_HEADER_FOOTER_TIME);
    CommonFooterCtrl::ShowAnimation(WAIT_HEADER_FOOTER_TIME);
  }
  // The only suspension in this method, and what makes it a coroutine: without a co_await or
  // co_return it could not return a Routine this way.
  co_await NextFrame();
}

// With `before` set, writes the rank and rating from before the battle, otherwise the present
// ones. Without a guild it returns early and leaves the labels as they are.
void GuildTournamentBattleTopQualifyingCtrl::ShowMyGuild(bool before) {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (!guild) return;
  myRankLabel->SetText(RankText(before ? guild->BeforeRank : guild->Rank));
  myRatingLabel->SetText(before ? guild->DecimalBeforeRatingForDisplay : guild->DecimalRatingForDisplay);
}

// Clears the id and switches off the badge and effects of a slot that has no guild, so nothing
// plays around an empty place.
void GuildTournamentBattleTopQualifyingCtrl::hideGuildInfo(int n) {
  Slot& slot = slots[n];
  slot.guildId = 0;
  slot.badgeBgSprite->SetActive(false);
  for (const Ref<Particles>& effect : {slot.guildNameChangeParticle, slot.ratingChangeParticle}) {
    effect->emitting = false;
    effect->SetEnabled(false);
  }
  slot.guildNameChangeShine->SetActive(false);
  slot.ratingChangeFlash->SetActive(false);
  slot.randomRatingLabel->SetEnabled(false);
  slot.randomRatingTitleLabel->SetEnabled(false);
}

Routine GuildTournamentBattleTopQualifyingCtrl::waitClick() {
  // The flag is raised here and not earlier, so a click made during an animation is ignored
  // instead of skipping the next wait.
  canClick = true;
  while (canClick) co_await NextFrame();
}

// Has an effect only while waitClick is waiting; the flag falls at once, and the waiting coroutine
// goes on at a later frame.
void GuildTournamentBattleTopQualifyingCtrl::OnClick() {
  if (canClick) canClick = false;
}

Routine GuildTournamentBattleTopQualifyingCtrl::showArenaImpl() {
  // Blocks input to the page for the whole show; it is lifted again near the end, once the slot
  // buttons are enabled.
  touchBlock->SetActive(true);
  CommonHeaderCtrl::Hide();
  CommonFooterCtrl::Hide();
  const auto& last = topQualifyingData->LastGuildInfos;
  const auto& current = topQualifyingData->CurrentGuildInfos;
  for (int n = 0; n < GUILD_COUNT; ++n) {
    // The badges tell how the new standings moved: beside the old ones they would say it of another guild.
    slots[n].badgeBgSprite->SetActive(false);
    if (n >= std::ssize(last) || !last[n]) continue;
    slots[n].guildLabel->SetText(last[n]->Label);
    slots[n].ratingLabel->SetText(Format(FORMAT_RATING, last[n]->DecimalBeforeRatingForDisplay));
  }
  // The counter gets the old rank now, so that it already shows the right starting number when
  // RevealMyGuild makes it visible, before its first step.
  if (const Rec<Guild> guild = User::Me()->JoinedGuild()) myIncrementRankLabel->SetText(RankText(guild->BeforeRank));
  ShowMyGuild(true);
  arenaAnimator->SetEnabled(true);
  arenaAnimator->Object()->SetActive(true);
  // True only while the old standings wait for the first click.
  showsLast = true;
  co_await waitClick();
  showsLast = false;

  arenaAnimator->Play(AnimationStateKey::QYALIFYING_RESULT_02_MAIN);
  // Gives the animation time to move before the texts change, so the old names are not swapped at
  // its very start.
  co_await Seconds(WAIT_ARENA_MOVE_TIME);
  textEndArrowObj->SetActive(false);
  arenaLabel->SetText("");
  // Every slot is emptied first, because the next loop passes over places without a current guild
  // and they would otherwise keep the former guild's name and rating.
  for (Slot& slot : slots) {
    slot.guildLabel->SetText("");
    slot.ratingLabel->SetText("");
  }
  for (int n = 0; n < GUILD_COUNT && n < std::ssize(current); ++n) {
    if (!current[n]) continue;
    Slot& slot = slots[n];
    slot.guildLabel->SetText(current[n]->Label);
    slot.badgeBgSprite->SetActive(true);
    // The effect spans the new name.
    const float width = slot.guildLabel->PrintedSize().x;
    const Ref<SceneObject> effect = slot.particleSystem->Object();
    // Scaled by the printed width, which has to be read after SetText: a name half as wide as
    // GUILD_LABEL_MAX_SIZE_X gives a scale of 0.5. The local x then follows the label's own
    // position.
    effect->SetLocalScale({width / GUILD_LABEL_MAX_SIZE_X, 1, 1});
    effect->SetLocalX(slot.guildLabel->Object()->LocalPosition().x);
  }
  // Not awaited, so the final ratings are written to their own labels below while the flicker runs
  // in separate ones.
  randomRatingImpl(RANDOM_RATING_TIME);
  for (int n = 0; n < GUILD_COUNT && n < std::ssize(current); ++n) {
    if (current[n]) slots[n].ratingLabel->SetText(Format(FORMAT_RATING, current[n]->DecimalRatingForDisplay));
  }
  // The own guild's place and rating change with the standings above them, so that the two never disagree.
  RevealMyGuild();
  co_await waitClick();

  arenaAnimator->Play(AnimationStateKey::QYALIFYING_RESULT_03_END);
  co_await Seconds(WAIT_ARENA_MOVE_TIME);
  // Writes the new values again, since the second click may come before RevealMyGuild has
  // finished. Both write the same ones, so their order does not matter.
  ShowMyGuild(false);
  co_await Seconds(WAIT_GUILD_INFO_CHANGE_TIME);
  for (Slot& slot : slots) slot.boxCollider->Get<Button>()->SetEnabled(true);
  touchBlock->SetActive(false);
  StoryManager::GiveBackThePage(WAIT_HEADER_FOOTER_TIME);
}

// The own guild's counter and flickering rating run in place of its values, which then show the new ones.
Routine GuildTournamentBattleTopQualifyingCtrl::RevealMyGuild() {
  // Emptied so that the old values do not show through the counter and the flickering rating that
  // take their place.
  myRankLabel->SetText("");
  myRatingLabel->SetText("");
  myIncrementRankLabel->Object()->SetActive(true);
  myRandomRatingLabel->Object()->SetActive(true);
  myGuildRankChangeImpl();
  myRandomRatingImpl(RANDOM_RATING_TIME);
  // The sum matches myGuildRankChangeImpl, which waits the first time and then counts for the
  // second; changing one side alone would cut the count short or leave it standing.
  co_await Seconds(WAIT_WHITE_LIGHT_EFFECT_TIME + WAIT_GUILD_INFO_CHANGE_TIME);
  myIncrementRankLabel->Object()->SetActive(false);
  myRandomRatingLabel->Object()->SetActive(false);
  ShowMyGuild(false);
}

Routine GuildTournamentBattleTopQualifyingCtrl::myGuildRankChangeImpl() {
  co_await Seconds(WAIT_WHITE_LIGHT_EFFECT_TIME);
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (!guild) co_return;
  const int beforeRank = guild->BeforeRank;
  const int diffRank = guild->Rank - beforeRank;
  // An unchanged rank needs no count: the label keeps the old rank, which is also the new one.
  if (diffRank == 0) co_return;
  // A single step has no numbers in between to run through, so the new rank is set in one go after
  // half the light effect: from 5 to 4 the label turns straight to 4.
  if (std::abs(diffRank) == 1) {
    co_await Seconds(TIME_START_WHITE_LIGHT_TO_END * 0.5f);
    myIncrementRankLabel->SetText(std::to_string(diffRank >= 1 ? beforeRank + 1 : beforeRank - 1));
    co_return;
  }
  // Counts to one place short of the new rank, and ShowMyGuild supplies the last step. From 10 to
  // 7 the difference is -3, the count runs from 10 to 8, and 7 then appears in the rank label.
  const int to = diffRank >= 1 ? guild->Rank - 1 : guild->Rank + 1;
  co_await Tween::Count(myIncrementRankLabel->Object(), beforeRank, to, {.duration = WAIT_GUILD_INFO_CHANGE_TIME},
                        [this](std::int64_t value) { myIncrementRankLabel->SetText(std::to_string(value)); });
}

// Each slot's rating flickers between the one its new guild had before the battle and the one it has now.
Routine GuildTournamentBattleTopQualifyingCtrl::randomRatingImpl(float timer) {
  std::mt19937 random = FlickerStream();
  const auto& current = topQualifyingData->CurrentGuildInfos;
  // Elapsed time is subtracted, not frames, so the length does not depend on the frame rate: 5
  // seconds at 60 frames a second is about 300 changes.
  while (timer > 0) {
    for (int n = 0; n < GUILD_COUNT; ++n) {
      const bool filled = n < std::ssize(current) && current[n];
      slots[n].randomRatingLabel->SetText(
          filled ? FlickerRating(random, current[n]->DecimalBeforeRatingForDisplay, current[n]->DecimalRatingForDisplay)
                 : FlickerRating(random, "", ""));
    }
    co_await NextFrame();
    timer -= Clock::DeltaTime();
  }
}

Routine GuildTournamentBattleTopQualifyingCtrl::myRandomRatingImpl(float timer) {
  std::mt19937 random = FlickerStream();
  // Read once before the loop, so both bounds of the flicker stay with one record until the time
  // is up.
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  while (timer > 0) {
    myRandomRatingLabel->SetText(
        guild ? FlickerRating(random, guild->DecimalBeforeRatingForDisplay, guild->DecimalRatingForDisplay)
              : FlickerRating(random, "", ""));
    co_await NextFrame();
    timer -= Clock::DeltaTime();
  }
}

// The text is taken by value so that it lives in the coroutine's frame while the characters
// appear. The arrow is shown only after the whole text is out.
Routine GuildTournamentBattleTopQualifyingCtrl::TypeSerif(std::string text) {
  co_await KsCommon::ShowCharImple(this, KsCommon::GetStoryTexts(text), arenaLabel.Get());
  textEndArrowObj->SetActive(true);
}

Routine GuildTournamentBattleTopQualifyingCtrl::ArenaSerifFirstImple() { return TypeSerif(SERIF_FIRST); }
Routine GuildTournamentBattleTopQualifyingCtrl::ArenaSerifSecondImple() { return TypeSerif(SERIF_SECOND); }

void GuildTournamentBattleTopQualifyingCtrl::OnClickHowToPlay() {
  OpenWebPage(KsConst::WEB_PAGE_URL_TOURNAMENT_ABOUT(), true);
}
void GuildTournamentBattleTopQualifyingCtrl::OnClickRanking() {
  OpenWebPage(KsConst::WEB_PAGE_URL_RATING_RANKINGS(), false);
}
void GuildTournamentBattleTopQualifyingCtrl::OnClickRewardList() {
  OpenWebPage(KsConst::WEB_PAGE_URL_TOURNAMENT_REWARDS(), true);
}

void GuildTournamentBattleTopQualifyingCtrl::OnClickGuild(std::int64_t guildId) {
  PageManager::GoScene<GuildPage>({.guildId = guildId}, {.refreshType = REFRESH_TYPE::ForcePage});
}

}  // namespace olvane::TournamentBattle
