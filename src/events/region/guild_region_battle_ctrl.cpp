/*
 * Runs the region battle page. Init turns the answer it is given into labels, badges, union panels
 * and the map, and PlayOpening then picks one of three productions or the plain top view. A
 * production begins with an animator clip, whose event comes back through the effect controller
 * and starts a coroutine that alternates spoken lines, clips and waits. Saved settings hold what
 * the player has already been shown, so old values must be read before new ones are written.
 * Afterwards the page moves between top, detail and history, sharing regionData,
 * guildAttackRegionId and the display flags.
 */
#include "events/region/guild_region_battle_ctrl.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "common/story/story_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/touch_area.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/region/event_story.h"
#include "events/region/screens.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_social.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/guild_region_battle_featured_guild.h"
#include "model/region/guild_region_battle_region.h"
#include "model/user/user.h"
#include "platform/preferences.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/debug/debug_console_options.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane::RegionBattle {

DEFINE_COMPONENT(GuildRegionBattleSettingDataAsset,
                 FIELDS(DurationShowHeaderFooter, WaitTimeForTeamDistributionFinish2,
                        WaitTimeForTeamDistributionFinish3, WaitTimeForBattleResultFinish2,
                        WaitTimeForBattleResultFinish3, WaitTimeForFinalResult02, WaitTimeForFinalResult03));
DEFINE_COMPONENT(PlaySEForGuildRegionBattle, ACTIONS(PlayGuildRegionBattleSE));
// The four actions are one-line methods below that pass an animation's event on to the page
// controller.
DEFINE_COMPONENT(GuildRegionBattleRegionListEffectCtrl,
                 ACTIONS(animationEventShowUnionDistribute0Finished, animationEventShowBattleResult1Finished,
                         animationEventShowFinalResult, animationEventShowRegionDetailFinished));
DEFINE_COMPONENT(GuildRegionBattleUnionInfoCtrl);
DEFINE_COMPONENT(GuildRegionBattleGuildInfoCtrl);
DEFINE_COMPONENT(GuildRegionBattleCtrl);

namespace {

using Clip = GuildRegionBattleRegionListEffectCtrl::ANIMATOR_CLIP_NAME;

// Written so that no trigraph is read into it.
constexpr char UNKNOWN_DATE[] = "?\?/?\?";

const DebugConsoleOptions& Options() { return DebugConsoleOptions::Current(); }

// Counts the masters, not the scores that came with the answer, so loops that use it also check
// the size of the score list.
int UnionCount() { return GuildRegionBattleUnion::Models().Count(); }

// An id that Find does not know gives question marks, so a spoken line still has something to put
// in the name's place.
std::string UnionName(std::int64_t unionId) {
  const Rec<GuildRegionBattleUnion> found = GuildRegionBattleUnion::Find(unionId);
  return found ? found->Label : "？？？";
}

// Stands in for a missing battle. Its minimum date is what battleDate and updateUI take to mean
// that there is none.
Rec<BattleInfo> EmptyBattleInfo() {
  return BattleInfo::Make([](BattleInfo& info) { info.Date = DateTime::MinValue(); });
}

// Keeps one entry for each status, in the same order. A null status becomes an empty owner instead
// of being dropped, because dropping it would shift the owners after it to the wrong place.
std::vector<OptionalUnionId> OwnersOf(const RecList<GuildRegionBattleRegionStatus>& statuses) {
  std::vector<OptionalUnionId> owners;
  for (const auto& status : statuses) owners.push_back(status ? status->OwningUnionId : std::nullopt);
  return owners;
}

// Covers the battle itself and the time its closing flag is set. Without a user the answer is
// false.
bool InBattleOrClosing() {
  const Rec<User> me = User::Me();
  return me && (me->InBattle() || me->BattleClosing);
}

void SetSprite(const Ref<Sprite>& sprite, const std::string& name) {
  if (sprite) sprite->SetSprite(name);
}

// Gives null past the end of the list, so a panel with fewer widgets than there are unions is
// filled as far as it goes. The pointer leads into the list itself and holds only while the list
// is unchanged.
template <class T>
const Ref<T>* At(const std::vector<Ref<T>>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

// The parts of a result panel's line, one list of each by place.
struct ResultRows {
  // These are references, not copies: a ResultRows is built for a single call to FillResultRow,
  // over lists that the controller keeps.
  const std::vector<Ref<Sprite>>& frames;
  const std::vector<Ref<Sprite>>& names;
  const std::vector<Ref<Sprite>>& icons;
  const std::vector<Ref<Label>>& regionCounts;
  const std::vector<Ref<Label>>& contestPoints;
  const std::vector<Ref<SceneObject>>& joinedMarks;
};

// A union's line at that place of a result panel.
void FillResultRow(const ResultRows& rows, std::size_t i, const GuildRegionBattleUnionScore& score,
                   std::int64_t joinedUnionId) {
  // The place picks the widget and the union picks the picture: at place 0, a union with id 2 sets
  // the first frame to RegionBattle_Result_StatusFrame2_01. Each part is looked up on its own, so
  // a list that is too short loses just its own part of the row.
  if (const auto* s = At(rows.frames, i)) SetSprite(*s, Format("RegionBattle_Result_StatusFrame{0}_01", score.UnionId));
  if (const auto* s = At(rows.names, i)) SetSprite(*s, Format("RegionBattle_ResultTeamText_{0}", score.UnionId));
  if (const auto* s = At(rows.icons, i)) {
    SetSprite(*s, Format(GuildRegionBattleCtrl::SPRITE_NAME_REGION_BATTLE_UNION_SYMBOL, score.UnionId));
  }
  if (const auto* l = At(rows.regionCounts, i)) (*l)->SetText(Format("×{0:#,0}", score.RegionCount));
  if (const auto* l = At(rows.contestPoints, i)) (*l)->SetText(Extentions::ToCommaString(score.TotalContestP));
  // Switches the mark off as well as on, so a mark left active on another union's row goes out.
  if (const auto* m = At(rows.joinedMarks, i)) (*m)->SetActive(score.UnionId == joinedUnionId);
}

}  // namespace

// ---- small parts ----

void PlaySEForGuildRegionBattle::PlayGuildRegionBattleSE(GUILD_REGION_BATTL_EVENT_SE se) {
  AudioManager::PlayGuldRegionBattleSE(se, 1);
}

// The order must be that of ANIMATOR_CLIP_NAME, since PlayAnimator uses the enum's number as the
// index. The clips ending in 1 to 3 must also stand side by side, because the productions reach
// them by adding the union's id less one to the first.
GuildRegionBattleRegionListEffectCtrl::GuildRegionBattleRegionListEffectCtrl()
    : animatorClipNames{"EventRegionBattle_Move_Top",
                        "EventRegionBattle_Move_BaseSelect",
                        "EventRegionBattle_Idle_01",
                        "EventRegionBattle_Idle_02",
                        "EventRegionBattle_Idle_03",
                        "EventRegionBattle_Anim_TeamDistribute_00",
                        "EventRegionBattle_Anim_TeamDistribute_01",
                        "EventRegionBattle_Anim_TeamDistribute_02_1",
                        "EventRegionBattle_Anim_TeamDistribute_02_2",
                        "EventRegionBattle_Anim_TeamDistribute_02_3",
                        "EventRegionBattle_Anim_TeamDistribute_03_1",
                        "EventRegionBattle_Anim_TeamDistribute_03_2",
                        "EventRegionBattle_Anim_TeamDistribute_03_3",
                        "EventRegionBattle_Anim_BattleResult_01",
                        "EventRegionBattle_Anim_BattleResult_02",
                        "EventRegionBattle_Anim_BattleResult_03",
                        "EventRegionBattle_Anim_FinalResult_01",
                        "EventRegionBattle_Anim_FinalResult_02_1",
                        "EventRegionBattle_Anim_FinalResult_02_2",
                        "EventRegionBattle_Anim_FinalResult_02_3",
                        "EventRegionBattle_Anim_FinalResult_03_1",
                        "EventRegionBattle_Anim_FinalResult_03_2",
                        "EventRegionBattle_Anim_FinalResult_03_3",
                        "EventRegionBattle_Anim_FinalResult_04"} {}

// The index is checked by at, so an enum value with no name in the list throws before the animator
// is touched. The name last asked for stays in current.
void GuildRegionBattleRegionListEffectCtrl::PlayAnimator(ANIMATOR_CLIP_NAME clip) {
  current = animatorClipNames.at(static_cast<std::size_t>(clip));
  animator->Play(current, 0);
}

// The relay starts the routine that carries on from SHOW_UNION_DISTRIBUTE_00 with the first spoken
// line.
void GuildRegionBattleRegionListEffectCtrl::animationEventShowUnionDistribute0Finished() {
  guildRegionBattleCtrl->AnimationShowUnionDistribute0Finished();
}
void GuildRegionBattleRegionListEffectCtrl::animationEventShowBattleResult1Finished() {
  guildRegionBattleCtrl->AnimationShowBattleResult1Finished();
}
void GuildRegionBattleRegionListEffectCtrl::animationEventShowFinalResult() {
  guildRegionBattleCtrl->AnimationShowFinalResult1Finished();
}
// After ShowRegionDetail has started the move, the area buttons and the attackable marks wait for
// this event.
void GuildRegionBattleRegionListEffectCtrl::animationEventShowRegionDetailFinished() {
  guildRegionBattleCtrl->AnimationShowRegionDetailFinished();
}

void GuildRegionBattleUnionInfoCtrl::Init(int rank, int haveRegionCount, int contestPoint) {
  rankSprite->SetSprite(Format(SPRITE_NAME_RANKING, rank));
  haveRegionCountLabel->SetText(std::to_string(haveRegionCount));
  contestPointLabel->SetText(Extentions::ToCommaString(contestPoint));
}

// Turns the frame on and offers no way back, so it should be called for the player's own union
// alone.
void GuildRegionBattleUnionInfoCtrl::ShowJoinedUnion() { joinedUnionFrame->SetActive(true); }

void GuildRegionBattleGuildInfoCtrl::Init(std::int64_t unionId, const PlayerText& guildName, int rank) {
  unionEmblemSprite->SetSprite(Format(SPRITE_NAME_UNION_EMBLEM, unionId));
  unionNameSprite->SetSprite(Format(SPRITE_NAME_UNION_EMBLEM_TEXT, unionId));
  guildNameLabel->SetText(guildName);
  // Rank 0 stands for no rank: the same text is used, with TEXT_NONE_RANK where the number would
  // be.
  rankLabel->SetText(rank == 0 ? Format(TEXT_RANK, TEXT_NONE_RANK) : Format(TEXT_RANK, rank));
}

// ---- the controller ----

Routine GuildRegionBattleCtrl::Init(Data answer) {
  // Set before anything else, because the badge checks and PlayOpening read it. While it is null,
  // checkTalkButtonBadgeUI and IsTacticalButtonBadgeUI give up quietly.
  regionData = std::make_unique<RegionData>(answer);
  regionEvent = GuildRegionBattle::OpenEvent();
  // A guild without a score gets an empty record, so the code below and PlayOpening can read it
  // without a null check.
  const Rec<GuildRegionBattleGuildScore> guildScore =
      regionData->GuildScore ? regionData->GuildScore
                             : GuildRegionBattleGuildScore::Make([](GuildRegionBattleGuildScore&) {});
  // Held apart from the answer because decideAttackRegion replaces it later, while regionData
  // keeps what came at the start.
  guildAttackRegionId = guildScore->AttackRegionId;

  // The term. Without an open event there is nothing to time a production by: the top view shows.
  if (GuildRegionBattle::InTerm() && regionEvent && regionEvent->StartAt && regionEvent->EndAt) {
    eventTermLabel->SetText(
        Format("開催期間：{0}～{1}", regionEvent->StartAt->ToString("M/d"), regionEvent->EndAt->ToString("M/d")));
  } else if (regionEvent && regionEvent->InUnclosedTerm()) {
    eventTermLabel->SetText("イベントは終了しました");
  } else {
    // Reached without an open event, or with one that fits neither case above. The page still
    // opens, with unknown dates; when regionEvent is null, PlayOpening goes to the top view.
    Debug::LogError("開催中のイベント期間が不正です。");
    eventTermLabel->SetText(Format("開催期間：{0}～{1}", UNKNOWN_DATE, UNKNOWN_DATE));
  }

  const Rec<User> me = User::Me();
  const Rec<Guild> guild = me ? me->JoinedGuild() : nullptr;
  // A player without a guild gets an empty name here, not a null access.
  guildRegionBattleGuildInfoCtrl->Init(guildScore->UnionId, guild ? guild->Label : PlayerText(), guildScore->Rank);

  RecList<GuildRegionBattleUnionScore> scores = regionData->UnionScores;
  // The panels go by union id, so with ids 1, 2 and 3 the union with id 2 stands at index 1.
  // showJoinedUnion counts on this when it picks a panel by the id less one, so another sort order
  // here would frame the wrong union.
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a->UnionId < b->UnionId; });
  for (int i = 0; i < UnionCount() && i < static_cast<int>(scores.size()); ++i) {
    // Set only when the guild's union is among the scores. Otherwise joinedUnionId keeps its
    // value, and showJoinedUnion takes 0 to mean an unknown union.
    if (scores[i]->UnionId == guildScore->UnionId) joinedUnionId = scores[i]->UnionId;
    if (const auto* panel = At(guildRegionBattleUnionInfoList, i)) {
      (*panel)->Init(scores[i]->Rank, scores[i]->RegionCount, scores[i]->TotalContestP);
    }
  }

  // Awaited because PlayOpening asks the list for its owners and point totals, which need the list
  // to be set up. The callback brings back the area that is decided on, so that the badges and the
  // guide's words follow it.
  co_await guildRegionBattleRegionList->Init(regionData->RegionStatuses, regionData->AttackableRegionIdList,
                                             guildScore->AttackRegionId,
                                             Bind(this, [this](OptionalUnionId id) { decideAttackRegion(id); }));

  const bool canSelect = !InBattleOrClosing();
  // The badge asks for a choice only while one can be made: no battle running or closing, no area
  // chosen yet, and the last battle not finished.
  const bool unselected = canSelect && !guildScore->AttackRegionId && !GuildRegionBattle::IsLastBattleFinished();
  regionUnselectedBadgeForTop->SetActive(unselected);
  regionUnselectedBadgeForDetail->SetActive(unselected);

  // Once it is over, the choice of an area and the tactics for the next battle look as closed as they are.
  const bool isOver = IsEventOver();
  tacticsBadge->SetActive(!isOver && IsTacticalButtonBadgeUI());
  tacticsButton->SetInteractable(!isOver);
  regionDetailButton->SetInteractable(!isOver);
  checkTalkButtonBadgeUI();
  changeBadge->SetActive(regionData->EventChanged);
  // The area buttons belong to the detail view. AnimationShowRegionDetailFinished brings them in
  // once the move there is done.
  guildRegionBattleRegionList->DisableRegionButton();

  const Rec<BattleInfo>& last = regionData->LastBattleInfo;
  // A battle with the minimum date counts as no history. Exactly one of the two history buttons is
  // shown, according to this flag.
  const bool isExistHistory = last && last->Date != DateTime::MinValue();
  enableHistoryButton->SetActive(isExistHistory);
  disableHistoryButton->SetActive(!isExistHistory);
  PlayOpening(*guildScore);
  showDevilText();
}

// What the screen opens with: the final result, the unions' distribution or the last battle's result, once each for a
// player who was there, else the map as it stands.
void GuildRegionBattleCtrl::PlayOpening(const GuildRegionBattleGuildScore& guildScore) {
  const Rec<User> me = User::Me();
  const Rec<BattleInfo>& last = regionData->LastBattleInfo;
  // Without a last battle this is the minimum, which can't be later than any saved time, so no
  // battle result opens by itself.
  const DateTime lastBattleSchedule = last ? last->GetBattleSchedule() : DateTime::MinValue();
  std::optional<DateTime> finalBattleSchedule;
  bool isFinalResult = false;
  bool isEventInTermCreatedUser = false;
  if (regionEvent) {
    // A battle made up for the event's last day under schedule id 3 gives the moment that ends the
    // event. If the event ends on the 10th, a last battle on the 10th with id 3 makes
    // isFinalResult true, and one from an earlier schedule leaves it false. An event without an
    // end date takes the maximum date instead.
    const Rec<BattleInfo> finalBattle = BattleInfo::Make([&](BattleInfo& info) {
      info.Date = regionEvent->EndAt ? regionEvent->EndAt->Date() : DateTime::MaxValue();
      info.GuildBattleScheduleId = 3;
    });
    finalBattleSchedule = finalBattle->GetBattleSchedule();
    isFinalResult = lastBattleSchedule >= *finalBattleSchedule;
    // True for a player whose tutorial was finished before the final battle. When it is false,
    // only the debug options can start a production.
    isEventInTermCreatedUser = me && me->TutorialFinishedAt && *me->TutorialFinishedAt < *finalBattleSchedule;
  }

  using Saved = Setting::GuildRegionBattle;
  const std::int64_t unionId = guildScore.UnionId;
  // The final result is tested first because the conditions overlap. After the last battle, a
  // player who had not opened the page during this event also meets the test for the distribution,
  // and one who had meets the test for the battle result. The debug options skip the saved state
  // but still need an event.
  if (regionEvent && (Options().Region_IsShowFinalResult() ||
                      (isEventInTermCreatedUser && isFinalResult &&
                       lastBattleSchedule != Saved::ShowedBattleResultEffectBattleDateTime()))) {
    // The distribution is marked as shown too. Otherwise the next visit would hand out the unions
    // after the champion has been named.
    Saved::SetShowedDistributeEffectEventId(static_cast<int>(regionEvent->Id));
    Saved::SetShowedBattleResultEffectBattleDateTime(lastBattleSchedule);
    // The champion is named over the map as the last battle left it: the owners last seen were a day old, or none
    // at all for a player who had not opened the page before, which showed every area grey.
    const std::vector<OptionalUnionId> owners = OwnersOf(regionData->RegionStatuses);
    Saved::SetShowedOwningUnionIdList(guildRegionBattleRegionList->GetOwningUnionIdListForSetting());
    // The saved area counts only if it was saved for this very battle. An area chosen for another
    // battle would be marked as this one's attack.
    const OptionalUnionId attacked = last && Saved::ShowedAttackedBattleDateTime() == last->GetBattleSchedule()
                                         ? OptionalUnionId(Saved::ShowedAttackedRegionId())
                                         : std::nullopt;
    updateUI(last, std::nullopt, owners, regionData->AttackableRegionIdList, attacked, std::nullopt, false);
    hideHeaderFooter();
    for (int i = 0; i < UnionCount(); ++i) {
      // The marks go by the id less one: for union 2, the mark at index 1 is switched on and the
      // others off.
      if (const auto* mark = At(finaltResultJoinedUnionBalloonForSymbolList, i)) (*mark)->SetActive(unionId == i + 1);
    }
    productionCover->SetActive(true);
    // This clip only opens the production. Its event leads to
    // animationShowFinalResult1FinishedImpl, which plays the rest.
    play(Clip::SHOW_FINAL_RESULT_01);
  } else if (regionEvent && (Options().Region_IsShowUnionDistribution() ||
                             (isEventInTermCreatedUser && regionEvent->Id != Saved::ShowedDistributeEffectEventId()))) {
    // Saves today's owners and totals as the starting point that the next battle result is
    // compared with. The last battle is marked as seen as well, so its result does not follow the
    // distribution on the next visit.
    Preferences::Together([&] {
      Saved::SetShowedDistributeEffectEventId(static_cast<int>(regionEvent->Id));
      Saved::SetShowedBattleResultEffectBattleDateTime(lastBattleSchedule);
      Saved::SetShowedOwningUnionIdList(guildRegionBattleRegionList->GetOwningUnionIdListForSetting());
      Saved::SetShowedUnionContestPointTotalList(guildRegionBattleRegionList->GetContestPointTotalList());
    });
    updateLatestInfoUI();
    hideHeaderFooter();
    productionCover->SetActive(true);
    play(Clip::SHOW_UNION_DISTRIBUTE_00);
  } else if (regionEvent &&
             (Options().Region_IsShowBattleResult() ||
              (isEventInTermCreatedUser && lastBattleSchedule > Saved::ShowedBattleResultEffectBattleDateTime()))) {
    // The test above asks for a strictly later battle, so saving the time here stops a repeat.
    // With 12:00 saved and a battle at 18:00 the result plays; on the next visit 18:00 is not
    // later than 18:00.
    Saved::SetShowedBattleResultEffectBattleDateTime(lastBattleSchedule);
    battleResultEffectDateLabel->SetText(battleDate(last));
    // The old owners and totals must be read before the block below overwrites them. The map is
    // first drawn with these owners, and AnimationChangeRegion comes later in the production.
    const auto owners =
        guildRegionBattleRegionList->ConvertOwningUnionIdListToNullable(Saved::ShowedOwningUnionIdList());
    const std::vector<std::int64_t> savedTotals = Saved::ShowedUnionContestPointTotalList();
    const std::vector<std::int64_t> totals = guildRegionBattleRegionList->GetContestPointTotalList();
    std::vector<std::int64_t> activity;
    // Lists the areas whose point total has changed, taking an area's id as its place plus one and
    // a missing total as 0. With three areas, saved totals of 100 and 50 and present ones of 100,
    // 80 and 30, the result is 2 and 3.
    for (int i = 0; i < GuildRegionBattleRegion::Models().Count(); ++i) {
      const std::int64_t before = i < static_cast<int>(savedTotals.size()) ? savedTotals[i] : 0;
      const std::int64_t now = i < static_cast<int>(totals.size()) ? totals[i] : 0;
      if (before != now) activity.push_back(i + 1);
    }
    // With the keep option on, the old owners and totals stay saved, so the same change can be
    // played again. The battle's time has been saved above either way.
    if (!Options().Region_IsCurrentBattleResultKeep()) {
      Preferences::Together([&] {
        Saved::SetShowedOwningUnionIdList(guildRegionBattleRegionList->GetOwningUnionIdListForSetting());
        Saved::SetShowedUnionContestPointTotalList(totals);
      });
    }
    const OptionalUnionId attacked = last && Saved::ShowedAttackedBattleDateTime() == last->GetBattleSchedule()
                                         ? OptionalUnionId(Saved::ShowedAttackedRegionId())
                                         : std::nullopt;
    updateUI(last, std::nullopt, owners, regionData->AttackableRegionIdList, attacked, activity, false);
    hideHeaderFooter();
    if (const auto* balloon =
            At(joinedUnionBalloons, static_cast<std::size_t>(std::max<std::int64_t>(unionId - 1, 0)))) {
      (*balloon)->SetActive(true);
    }
    productionCover->SetActive(true);
    play(Clip::SHOW_BATTLE_RESULT_01);
  } else {
    // While a battle runs or closes, the map gets no attackable areas, and the attacked one comes
    // from the saved choice instead of the answer.
    if (InBattleOrClosing()) {
      const Rec<BattleInfo> info = last ? last : EmptyBattleInfo();
      lastOwningUnionIdList = OwnersOf(regionData->RegionStatuses);
      // Unlike the productions, which need an exact match, this also accepts a choice saved for a
      // later battle: with the last battle at 12:00 and a choice saved for 18:00, the choice is
      // used.
      const OptionalUnionId attacked = Saved::ShowedAttackedBattleDateTime() >= info->GetBattleSchedule()
                                           ? OptionalUnionId(Saved::ShowedAttackedRegionId())
                                           : std::nullopt;
      updateUI(info, regionData->RegionStatuses, lastOwningUnionIdList, std::nullopt, attacked, std::nullopt, false);
    } else {
      if (guildScore.AttackRegionId) {
        // Stores the area together with the start of the battle it is meant for. During that
        // battle and at its result, the page reads this pair back and compares the time before it
        // uses the area.
        const Rec<GuildBattleSchedule> next = GuildBattleSchedule::NextBattle(true);
        Preferences::Together([&] {
          Saved::SetShowedAttackedBattleDateTime(next ? next->StartAt() : DateTime::MinValue());
          Saved::SetShowedAttackedRegionId(*guildScore.AttackRegionId);
        });
      } else {
        // Clears the pair when nothing is chosen, so that an area from an earlier visit isn't
        // taken for the coming battle's.
        Preferences::Together([&] {
          Saved::SetShowedAttackedBattleDateTime(DateTime::MinValue());
          Saved::SetShowedAttackedRegionId(0);
        });
      }
      updateLatestInfoUI();
    }
    // The distribution makes this call itself, after the union has been announced; framing the
    // panel any sooner would give the answer away.
    showJoinedUnion();
    play(Clip::SHOW_TOP);
  }
}

void GuildRegionBattleCtrl::play(ANIMATOR_CLIP_NAME clip) { guildRegionBattleRegionListEffectCtrl->PlayAnimator(clip); }

// Draws the present state. It passes guildAttackRegionId and not the area in the answer's score,
// so a choice made since Init stays on the map. The way back from the history relies on this too.
void GuildRegionBattleCtrl::updateLatestInfoUI() {
  lastOwningUnionIdList = OwnersOf(regionData->RegionStatuses);
  updateUI(regionData->LastBattleInfo, regionData->RegionStatuses, lastOwningUnionIdList,
           regionData->AttackableRegionIdList, guildAttackRegionId, std::nullopt, false);
}

// The productions, the latest state and the history all draw the map through here, and shownBattle
// and showsHistory record which battle is on view.
void GuildRegionBattleCtrl::updateUI(Rec<BattleInfo> info,
                                     const std::optional<RecList<GuildRegionBattleRegionStatus>>& statuses,
                                     std::vector<OptionalUnionId> owners,
                                     std::optional<std::vector<std::int64_t>> attackable, OptionalUnionId attacked,
                                     std::optional<std::vector<std::int64_t>> activity, bool isHistory) {
  // Replaced before it is stored, so shownBattle is not null after this call and the lines below
  // can read the date and schedule id directly.
  if (!info) info = EmptyBattleInfo();
  shownBattle = info;
  showsHistory = isHistory;
  battleDateLabel->SetText(Format("{0} {1}", battleDate(info), battleStartAt(info->GuildBattleScheduleId)));
  // The map shows the areas as the last battle left them, which the choice beneath is not for.
  lastBattleTag->SetActive(!isHistory && info->Date != DateTime::MinValue() && info->GuildBattleScheduleId != 0);
  // The lists came in by value and are moved on here, so they must not be read after this call.
  guildRegionBattleRegionList->UpdateRegionList(statuses, std::move(owners), std::move(attackable), attacked,
                                                std::move(activity), isHistory);
}

// The minimum date or schedule id 0 means that there is no battle to name. A schedule id without a
// master still shows the date, with question marks for the label.
std::string GuildRegionBattleCtrl::battleDate(const Rec<BattleInfo>& info) {
  if (!info || info->Date == DateTime::MinValue() || info->GuildBattleScheduleId == 0) {
    return "エリアの履歴情報がありません";
  }
  const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::Find(info->GuildBattleScheduleId);
  return Format("{0} {1}", info->Date.ToString("M/d"), slot ? slot->Label : "？？？");
}

// Id 0 gives an empty text, since battleDate already says that there is no battle. An id without a
// master gives a time made of question marks.
std::string GuildRegionBattleCtrl::battleStartAt(int scheduleId) {
  if (scheduleId == 0) return "";
  const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::Find(scheduleId);
  return slot ? slot->StartAtTime.ToString("HH:mm") : "??:??";
}

// The cases go by priority: event over, battle on or about to start, guild master, other members.
// A master who hasn't chosen is asked to, while another member then gets an empty text, which
// hides the balloon. It works from the current state and isn't told of changes, so it has to be
// called again after guildAttackRegionId changes.
void GuildRegionBattleCtrl::showDevilText() {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> member = me ? me->GuildUser() : nullptr;
  // An empty choice and an area id of 0 both count as not chosen.
  const bool chosen = guildAttackRegionId.value_or(0) != 0;
  std::string text;
  bool waitsForTheBattle = false;
  if (IsEventOver()) {
    text = "イベントは\nおしまいニャ！";
  } else if (!IsRemainTime()) {
    text = "結果が出るまで\n待つのニャ！";
  } else if (member && member->HasGuildMasterRole()) {
    text = chosen ? "バトル開始まで\n待つのニャ！" : "エリアを選択\nするニャ！";
    waitsForTheBattle = chosen;
  } else {
    text = chosen ? "エリアが選択\nされたニャ！" : "";
    waitsForTheBattle = chosen;
  }
  devilDescriptionLabel->SetText(text);
  devilDescriptionRoot->SetActive(!text.empty());
  // An area chosen waits for the guild's next battle: the guide says when that begins.
  devilTimeRoot->SetActive(waitsForTheBattle && me);
  if (waitsForTheBattle && me) devilTimeLabel->SetText(me->BattleStartAtWithNext().ToString("HH:mm"));
}

// True while at least a second is left before the next battle and the user is neither in a battle
// nor in its closing. With one second left the time check passes; at 0:00:00 it fails. Without a
// user the answer is false.
bool GuildRegionBattleCtrl::IsRemainTime() {
  const Rec<User> me = User::Me();
  if (!me) return false;
  const TimeSpan span = Times::UntilDaily(me->BattleStartAtWithNext(), Times::Now());
  if (span.Hours() <= 0 && span.Minutes() <= 0 && span.Seconds() < 1) return false;
  if (me->InBattle()) return false;
  return !me->BattleClosing;
}

void GuildRegionBattleCtrl::checkTalkButtonBadgeUI() {
  if (!regionData) return;
  const Rec<User> me = User::Me();
  const std::int64_t myId = me ? me->Id : 0;
  using Saved = Setting::GuildRegionBattle;
  // Looks at the front message alone, so the list has to come with the newest first. With 40 as
  // the last one read, a front message with id 42 counts as unread unless the player wrote it.
  const auto unread = [&](const RecList<GuildRegionBattleUnionMessage>& list, std::int64_t lastRead) {
    return !list.empty() && list.front()->UserId != myId && lastRead < list.front()->Id;
  };
  bool shown = unread(regionData->UnionMessages, Saved::LastCheckedUnionMessageId()) ||
               unread(regionData->UnionAuthorityMessages, Saved::LastCheckedUnionAuthorityMessageId());
  if (!regionData->GuildMessages.empty()) {
    const auto& first = regionData->GuildMessages.front();
    // Guild messages are compared by time, not by id as the union's are, because the saved mark is
    // a Unix time.
    shown = shown || (first->UserId != myId &&
                      Setting::Guild::LastCheckedGuildMessageUnixTime() < DateTimeUtil::UnixTime(first->CreatedAt));
  }
  talkUnreadBadgeForTop->SetActive(shown);
  talkUnreadBadgeForDetail->SetActive(shown);
}

// The event counts as over once its last battle is finished, even if the term is still running.
// Init closes the tactics and detail buttons by this.
bool GuildRegionBattleCtrl::IsEventOver() {
  return !GuildRegionBattle::InTerm() || GuildRegionBattle::IsLastBattleFinished();
}

bool GuildRegionBattleCtrl::IsTacticalButtonBadgeUI() const {
  if (!regionData) return false;
  const Rec<User> me = User::Me();
  const std::int64_t updater = regionData->UnionTacticUpdateUserId.value_or(0);
  // The player's own update raises no badge. When there is neither an updater nor a user, both ids
  // are 0 and the badge stays off as well.
  return updater != (me ? me->Id : 0) && Setting::GuildRegionBattle::LastCheckedUnionTacticsUnixTime() <
                                             DateTimeUtil::UnixTime(regionData->UnionTacticUpdatedAt);
}

void GuildRegionBattleCtrl::decideAttackRegion(OptionalUnionId regionId) {
  // Must come before showDevilText, which reads this field to choose its words. updateLatestInfoUI
  // also takes the area from here.
  guildAttackRegionId = regionId;
  regionUnselectedBadgeForTop->SetActive(false);
  regionUnselectedBadgeForDetail->SetActive(false);
  showDevilText();
}

void GuildRegionBattleCtrl::ShowRegionDetail() {
  // Set as the move begins, not when it ends, so a further tap through ShowRegionDetailAt during
  // the move is ignored.
  isShowDetail = true;
  showDevilText();
  play(Clip::MOVE_REGION_DETAIL);
}

void GuildRegionBattleCtrl::ShowRegionDetailAt(Vec2 point) {
  if (isShowDetail) return;
  // Kept until AnimationShowRegionDetailFinished, because the area buttons that could take the tap
  // are not there until the move ends.
  regionTapInTop = point;
  ShowRegionDetail();
}

void GuildRegionBattleCtrl::AnimationShowRegionDetailFinished() {
  // An unknown union has id 0, which would give index -1 and wrap round to a huge number as a
  // size. The max turns it into 0, and the check inside then keeps that balloon off.
  if (const auto* balloon =
          At(joinedUnionBalloons, static_cast<std::size_t>(std::max<std::int64_t>(joinedUnionId - 1, 0)))) {
    if (joinedUnionId > 0) (*balloon)->SetActive(true);
  }
  // The buttons have to be in place before the lookup below, or the tapped point would find none
  // of them.
  guildRegionBattleRegionList->AddRegionButtons2d();
  guildRegionBattleRegionList->ShowAttackable();
  // The camera stays where it was, so the button now over the tapped point stands on the building that was tapped.
  if (const std::optional<Vec2> point = std::exchange(regionTapInTop, std::nullopt)) {
    // The point has been emptied by the exchange, so a later move to the detail view without a tap
    // clicks nothing. The click is passed on only to something inside an area's item; any other
    // widget at that point is left alone.
    const Ref<TouchArea> under = TouchArea::At(*point);
    if (under && under->Object()->GetInParent<GuildRegionBattleRegionListItem2d>()) under->Click();
  }
}

void GuildRegionBattleCtrl::GoTop() {
  isShowDetail = false;
  // Forgets a tap whose move has not finished, so it can't open an area after the player has gone
  // back.
  regionTapInTop.reset();
  play(Clip::MOVE_TOP);
  guildRegionBattleRegionList->DisableRegionButton();
  guildRegionBattleRegionList->HideAttackable();
  hideContestPBar();
}

void GuildRegionBattleCtrl::hideContestPBar() {
  // The flag changes together with the bars: SwitchDisplayContestPBar and updateHistory go by the
  // flag and don't ask the list.
  isShowContestPBar = false;
  guildRegionBattleRegionList->HideContestPBar();
}

void GuildRegionBattleCtrl::SwitchDisplayContestPBar() {
  // Hiding works in any view, but showing needs the detail view, hence the order of the two
  // checks.
  if (isShowContestPBar) return hideContestPBar();
  if (!isShowDetail) return;
  isShowContestPBar = true;
  guildRegionBattleRegionList->ShowContestPBar();
}

// The page stays as it is until the popup reports a choice. The battle and its statuses then
// arrive together in initHistory.
void GuildRegionBattleCtrl::ShowHistoryPopup() {
  const std::function<void(const Rec<BattleInfo>&, const RecList<GuildRegionBattleRegionStatus>&)> delegate =
      Bind(this, [this](const Rec<BattleInfo>& battle, const RecList<GuildRegionBattleRegionStatus>& statuses) {
        initHistory(battle, statuses);
      });
  PopupManager::CreatePopup<RegionBattle::GuildRegionBattleRegionHistoryPopup>(
      {.lastBattle = regionData ? regionData->LastBattleInfo : nullptr, .onDecide = delegate});
}

void GuildRegionBattleCtrl::initHistory(const Rec<BattleInfo>& battle,
                                        const RecList<GuildRegionBattleRegionStatus>& statuses) {
  // The attackable marks and the point bars belong to the present map, so they go before the past
  // one is drawn. Hiding the bars also resets their flag, so the history opens without them.
  guildRegionBattleRegionList->HideAttackable();
  hideContestPBar();
  play(Clip::SHOW_HISTORY);
  // Over a past battle there is nothing to choose: the devil says what the map shows instead of asking for an area.
  devilDescriptionLabel->SetText("過去のバトルを\n見ているニャ！");
  devilDescriptionRoot->SetActive(true);
  // The history controller gets two ways back into the page: the first redraws the map for the
  // battle it shows, the second leaves the history for the present detail view.
  guildRegionBattleRegionHistoryCtrl->Init(
      regionEvent && regionEvent->StartAt ? *regionEvent->StartAt : DateTime::MinValue(), battle,
      regionData ? regionData->LastBattleInfo : nullptr, statuses,
      Bind(this, [this](const Rec<BattleInfo>& shown, const RecList<GuildRegionBattleRegionStatus>& shownStatuses,
                        const std::vector<OptionalUnionId>& owners) { updateHistory(shown, shownStatuses, owners); }),
      Bind(this, [this] { showRegionDetailNoAnimation(); }));
}

void GuildRegionBattleCtrl::updateHistory(const Rec<BattleInfo>& battle,
                                          const RecList<GuildRegionBattleRegionStatus>& statuses,
                                          const std::vector<OptionalUnionId>& owners) {
  // The attackable areas, the attacked area and the activity are left empty, since the page has
  // them for the present state and not for a past battle. The last argument marks the map as
  // history, which hides lastBattleTag.
  updateUI(battle, statuses, owners, std::nullopt, std::nullopt, std::nullopt, true);
  // Applied again after each redraw, so the player's setting for the bars holds from one past
  // battle to the next.
  if (isShowContestPBar) {
    guildRegionBattleRegionList->ShowContestPBar();
  } else {
    guildRegionBattleRegionList->HideContestPBar();
  }
}

// Undoes initHistory: updateLatestInfoUI puts the present owners and chosen area back on the map,
// and showDevilText replaces the words about past battles. The bars start hidden again, whatever
// was set in the history.
void GuildRegionBattleCtrl::showRegionDetailNoAnimation() {
  play(Clip::SHOW_REGION_DETAIL);
  guildRegionBattleRegionList->EnableRegionButton();
  updateLatestInfoUI();
  guildRegionBattleRegionList->ShowAttackable();
  showDevilText();
  hideContestPBar();
}

void GuildRegionBattleCtrl::ShowTalkPopup() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  GuildRegionBattleApi::UnionMessages(
      0, setting ? setting->MaxTalkCount : 0, Bind(this, [this](const Data& answer) {
        if (!answer.HasValue()) return Debug::LogError("データがありません");
        talkUnreadBadgeForTop->SetActive(false);
        talkUnreadBadgeForDetail->SetActive(false);
        PopupManager::CreatePopup<RegionBattle::GuildRegionBattleTalkPopup>({.messages = answer});
      }));
}

void GuildRegionBattleCtrl::ShowFeatureGuildPopup() {
  // joinedUnionId is read when the answer arrives, not when the request is made. An empty answer
  // is logged and opens nothing.
  GuildRegionBattleApi::FeaturedGuilds(Bind(this, [this](const Data& answer) {
    if (!answer.HasValue()) return Debug::LogError("データがありません");
    PopupManager::CreatePopup<RegionBattle::GuildRegionBattleFeatureGuildPopup>(
        {.joinedUnionId = joinedUnionId, .featured = std::make_shared<GuildRegionBattleFeaturedGuild>(answer)});
  }));
}

void GuildRegionBattleCtrl::ShowTacticsPage() {
  if (!regionData) return;
  // Later updates are measured against this time in IsTacticalButtonBadgeUI: if the page is opened
  // at 1000, another player's update at 900 stays quiet and one at 1100 lights the badge.
  Setting::GuildRegionBattle::SetLastCheckedUnionTacticsUnixTime(DateTimeUtil::UnixTime(Times::Now()));
  tacticsBadge->SetActive(false);
  PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_REGION_BATTLE_TACTIC());
}

void GuildRegionBattleCtrl::showJoinedUnion() {
  // Checked first because 0 less one would wrap round as an index, and At would then skip the
  // panel without a word in the log.
  if (joinedUnionId == 0) return Debug::LogError("所属同盟が不明です");
  if (const auto* panel = At(guildRegionBattleUnionInfoList, static_cast<std::size_t>(joinedUnionId - 1))) {
    (*panel)->ShowJoinedUnion();
  }
}

void GuildRegionBattleCtrl::hideHeaderFooter() {
  CommonHeaderCtrl::HideAnimation(regionBattleSetting->DurationShowHeaderFooter);
  CommonFooterCtrl::HideAnimation(regionBattleSetting->DurationShowHeaderFooter);
}

// Hands the routine back without waiting for it, so the caller can go on with other work and
// decide when to await the end.
Routine GuildRegionBattleCtrl::showHeaderFooter() {
  return StoryManager::GiveBackThePage(regionBattleSetting->DurationShowHeaderFooter);
}

// ---- the productions ----

void GuildRegionBattleCtrl::AnimationShowUnionDistribute0Finished() { animationShowUnionDistribution0FinishedImpl(); }
// The routine is started and not awaited, so the animation event returns at once while the
// production goes on.
void GuildRegionBattleCtrl::AnimationShowBattleResult1Finished() { animationShowBattleResult1FinishedImpl(); }
void GuildRegionBattleCtrl::AnimationShowFinalResult1Finished() { animationShowFinalResult1FinishedImpl(); }

// Loads the page afresh with its history cleared, so Init runs again on a new answer.
void GuildRegionBattleCtrl::GoRegionBattlePage() {
  PageManager::GoScene<RegionBattle::GuildRegionBattlePage>({},
                                                            {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

namespace {

// The page that a result's last line leads to comes in under a hand that still taps the lines away: it takes no tap
// until it has stood for a beat, as a production that gives its page back does. Outlives this page.
Routine EnterAgainAfterTheLines() {
  co_await PageManager::GoScene<RegionBattle::GuildRegionBattlePage>(
      {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
  // Must follow the awaited change of page, or the hold would fall on the page being left. The
  // routine is a free function and touches no member, since the controller may be gone by now.
  StoryManager::HoldTapsAsThePageComes();
}

}  // namespace

Routine GuildRegionBattleCtrl::animationShowUnionDistribution0FinishedImpl() {
  const std::int64_t guildUnion = regionData->GuildScore ? regionData->GuildScore->UnionId : 0;
  std::int64_t unionId = 0;
  // The id is taken over only if the scores contain it, so a guild whose union isn't listed keeps
  // 0 and ends in the error case below.
  for (const auto& score : regionData->UnionScores) {
    if (score->UnionId == guildUnion) {
      unionId = score->UnionId;
      break;
    }
  }
  // The fallback for an unknown union: the lines still play, and both clips lead to the top view.
  Clip second = Clip::MOVE_TOP;
  Clip third = Clip::MOVE_TOP;
  if (unionId >= 1 && unionId <= 3) {
    // For union 2, SHOW_UNION_DISTRIBUTE_02_1 plus 2 less 1 is SHOW_UNION_DISTRIBUTE_02_2. This
    // holds only while the three clips follow one another in the enum.
    second = static_cast<Clip>(static_cast<int>(Clip::SHOW_UNION_DISTRIBUTE_02_1) + unionId - 1);
    third = static_cast<Clip>(static_cast<int>(Clip::SHOW_UNION_DISTRIBUTE_03_1) + unionId - 1);
  } else {
    Debug::LogError("同盟情報が不明です。");
  }
  const std::string name = UnionName(unionId);
  // Each set of lines is awaited, so the next clip starts after it. play itself doesn't wait,
  // which is why the clips that lead to a new line or to the end are followed by a set pause.
  co_await StoryManager::StartStories(EventStory::GuildRegionUnionDistributeStory1());
  play(Clip::SHOW_UNION_DISTRIBUTE_01);
  co_await StoryManager::StartStories(EventStory::GuildRegionUnionDistributeStory2());
  co_await StoryManager::StartStories(EventStory::GuildRegionUnionDistributeStory3());
  play(second);
  co_await Seconds(regionBattleSetting->WaitTimeForTeamDistributionFinish2);
  co_await StoryManager::StartStories(EventStory::GuildRegionUnionDistributeStory4(name));
  play(third);
  co_await Seconds(regionBattleSetting->WaitTimeForTeamDistributionFinish3);
  // The header and footer start to return, the union's panel is framed meanwhile, and the cover
  // goes once both bars are handed back. Lifting it sooner would open the page in the middle of
  // the production.
  const Routine givenBack = showHeaderFooter();
  showJoinedUnion();
  co_await UncoverAfterProduction(givenBack);
}

// Takes a routine that has already been started, so the caller can do other work before it waits
// here.
Routine GuildRegionBattleCtrl::UncoverAfterProduction(Routine givenBack) {
  co_await givenBack;
  productionCover->SetActive(false);
}

Routine GuildRegionBattleCtrl::animationShowBattleResult1FinishedImpl() {
  // Found by union id in the same scores that fill the panel below, so the rank that is spoken
  // agrees with the table.
  int rank = 0;
  for (const auto& score : regionData->UnionScores) {
    if (score->UnionId == joinedUnionId) {
      rank = score->Rank;
      break;
    }
  }
  co_await StoryManager::StartStories(EventStory::GuildRegionBattleResultStory1());
  // Awaited so that the guide names the rank after the map's change has run, not during it.
  co_await guildRegionBattleRegionList->AnimationChangeRegion();
  co_await Seconds(regionBattleSetting->WaitTimeForBattleResultFinish2);
  co_await StoryManager::StartStories(EventStory::GuildRegionBattleResultStory2(rank));

  RecList<GuildRegionBattleUnionScore> scores = regionData->UnionScores;
  // Equal ranks are ordered by the record's id, so a tie falls into the same rows whatever order
  // the answer had. Ranks 2, 1 and 1 with ids 5, 9 and 7 give the order 7, 9, 5.
  std::stable_sort(scores.begin(), scores.end(),
                   [](const auto& a, const auto& b) { return a->Rank != b->Rank ? a->Rank < b->Rank : a->Id < b->Id; });
  for (int i = 0; i < UnionCount() && i < static_cast<int>(scores.size()); ++i) {
    const auto& score = scores[i];
    // The picture follows the score's own rank and not the row, so two unions that share first
    // place both show 1.
    if (const auto* s = At(battleResultRankSpriteList, i))
      SetSprite(*s, Format("RegionBattle_ResultRanking{0}", score->Rank));
    // The braces fill ResultRows by position: frames, names, icons, area counts, points, marks.
    // Several lists have the same type, so two in the wrong order would still compile.
    FillResultRow(
        {battleResultUnionframeSpriteList, battleResultUnionNameSpriteList, battleResultRegionNumUnionSymbolSpriteList,
         battleResultRegionNumLabelList, battleResultContestPLabelList, battleResultJoinedUnionBalloonList},
        static_cast<std::size_t>(i), *score, joinedUnionId);
  }
  // The rows are filled before this clip starts, so the panel has this battle's values when it
  // plays.
  play(Clip::SHOW_BATTLE_RESULT_02);
  co_await Seconds(regionBattleSetting->WaitTimeForBattleResultFinish3);
  co_await StoryManager::StartStories(EventStory::GuildRegionBattleResultStory3());
  // Not awaited, since the change of page ends this one. The battle's time was saved in
  // PlayOpening, so unless a debug option is on, the new page does not play the same result again.
  EnterAgainAfterTheLines();
}

Routine GuildRegionBattleCtrl::animationShowFinalResult1FinishedImpl() {
  RecList<GuildRegionBattleUnionScore> scores = regionData->UnionScores;
  // Equal ranks keep the order the answer gave them, so the first of them is taken as the
  // champion.
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
  // Without scores there is no champion, and front on an empty list would be undefined. The page
  // is loaded anew instead, with no lines played.
  if (scores.empty()) co_return GoRegionBattlePage();
  // Refers into scores, so the list must not be sorted again or changed while winner is in use.
  const auto& winner = scores.front();
  Clip second = Clip::MOVE_TOP;
  Clip third = Clip::MOVE_TOP;
  if (winner->UnionId >= 1 && winner->UnionId <= 3) {
    // The clip goes by the champion's union, not the player's: for union 3, SHOW_FINAL_RESULT_02_1
    // plus 3 less 1 is SHOW_FINAL_RESULT_02_3.
    second = static_cast<Clip>(static_cast<int>(Clip::SHOW_FINAL_RESULT_02_1) + winner->UnionId - 1);
    third = static_cast<Clip>(static_cast<int>(Clip::SHOW_FINAL_RESULT_03_1) + winner->UnionId - 1);
  } else {
    Debug::LogError("同盟情報が不明です。");
  }
  SetSprite(finalResultChampionRegionNumUnionSymbolSprite,
            Format(SPRITE_NAME_REGION_BATTLE_UNION_SYMBOL, winner->UnionId));
  finalResultChampionRegionNumLabel->SetText(Format("×{0:#,0}", winner->RegionCount));
  finalResultChampionContestPLabel->SetText(Extentions::ToCommaString(winner->TotalContestP));
  for (int i = 0; i < UnionCount() && i < static_cast<int>(scores.size()); ++i) {
    const auto& score = scores[i];
    // Uses the same row filling as the battle result, but with the final panel's own lists. Here
    // the mark shows the player's union wherever it finished.
    FillResultRow(
        {finalResultUnionFrameSpriteList, finalResultUnionNameSpriteList, finalResultRegionNumUnionSymbolSpriteList,
         finalResultRegionNumLabelList, finalResultContestPLabelList, finaltResultJoinedUnionBalloonForFrameList},
        static_cast<std::size_t>(i), *score, joinedUnionId);
  }
  const std::string name = UnionName(winner->UnionId);
  co_await StoryManager::StartStories(EventStory::GuildRegionFinalResultStory1());
  // Plays between the line that announces a champion and the one that names it. The pause after it
  // sets how long the name is held back.
  play(second);
  co_await Seconds(regionBattleSetting->WaitTimeForFinalResult02);
  co_await StoryManager::StartStories(EventStory::GuildRegionFinalResultStory2(name));
  play(third);
  co_await Seconds(regionBattleSetting->WaitTimeForFinalResult03);
  co_await StoryManager::StartStories(EventStory::GuildRegionFinalResultStory3());
  // PlayOpening has already saved the final battle and the distribution as shown, so without a
  // debug option the page comes back in its top view.
  EnterAgainAfterTheLines();
}

}  // namespace olvane::RegionBattle
