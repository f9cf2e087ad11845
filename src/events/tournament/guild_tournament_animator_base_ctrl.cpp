/*
 * Lets the tournament's productions run as straight sequences: their coroutines raise a flag and
 * look at it once a frame until a tap or a clip's cue lowers it. `isWait` holds a text back and
 * `canClick` holds the sequence after it. The second component receives the clips' events and
 * passes them to whichever controller is present, among them the cue that releases the text.
 */
#include "events/tournament/guild_tournament_animator_base_ctrl.h"

#include "common/story/story_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "events/tournament/guild_tournament_battle_productions.h"
#include "events/tournament/guild_tournament_battle_top_qualifying_ctrl.h"
#include "framework/text_operations.h"
#include "framework/typewriter.h"

namespace olvane::TournamentBattle {

DEFINE_COMPONENT(GuildTournamentAnimatorBaseCtrl, ACTIONS(OnClick));
DEFINE_COMPONENT(GuildTournamentBattleAnimationEventCtrl,
                 ACTIONS(PlayAnimationEventShowArenaSerifFirst, PlayAnimationEventShowArenaSerifSecond,
                         PlayAnimationEventPlayArenaText, PlayForecastGuildResult, PlayForecastGetReardResult,
                         PlayWinTournamentSecondLine));

// The text is taken by value because the coroutine still needs it after the frames it spends
// waiting.
Routine GuildTournamentAnimatorBaseCtrl::updateText(std::string text, bool waitFirst) {
  // This overwrites the flag, so a cue given before this point is lost; with `waitFirst` the clip
  // must give it later.
  isWait = waitFirst;
  while (isWait) co_await NextFrame();
  isWait = false;
  ShowTextEndArrow(false);
  co_await KsCommon::ShowCharImple(this, KsCommon::GetStoryTexts(text), arenaLabel.Get());
  ShowTextEndArrow(true);
}

Routine GuildTournamentAnimatorBaseCtrl::WaitClick() {
  // Taps count only from here on: one made while the text was still being typed does not end this
  // wait.
  canClick = true;
  while (canClick) co_await NextFrame();
}

void GuildTournamentAnimatorBaseCtrl::OnClick() {
  if (canClick) canClick = false;
}

// Ends when the animator has arrived in `state`, so pass the state to be reached, not the one
// being left. A null animator ends the wait at once.
Routine GuildTournamentAnimatorBaseCtrl::WaitAnimationEnd(Ref<Animator> animator, std::string state) {
  while (animator && !animator->IsState(state)) co_await NextFrame();
}

void GuildTournamentAnimatorBaseCtrl::ShowTouchBlock(bool show) {
  touchBlock->SetActive(show);
  // Not awaited, so the caller goes straight on.
  if (!show) SwallowTapsPastTheEnd();
}

Routine GuildTournamentAnimatorBaseCtrl::SwallowTapsPastTheEnd() {
  return StoryManager::TakeTapsPastTheEnd(StoryManager::TAPS_PAST_A_PRODUCTION_SECONDS);
}
void GuildTournamentAnimatorBaseCtrl::ShowTextEndArrow(bool show) { textEndArrowObj->SetActive(show); }

void GuildTournamentAnimatorBaseCtrl::RemoveText() {
  arenaLabel->SetText("");
  ShowTextEndArrow(false);
}

Ref<GuildTournamentBattleTopQualifyingCtrl> GuildTournamentBattleAnimationEventCtrl::topQualifyingCtrl() const {
  return Object()->GetInParent<GuildTournamentBattleTopQualifyingCtrl>();
}

void GuildTournamentBattleAnimationEventCtrl::PlayAnimationEventShowArenaSerifFirst() {
  if (const auto top = topQualifyingCtrl()) top->ArenaSerifFirstImple();
}

void GuildTournamentBattleAnimationEventCtrl::PlayAnimationEventShowArenaSerifSecond() {
  if (const auto top = topQualifyingCtrl()) top->ArenaSerifSecondImple();
}

void GuildTournamentBattleAnimationEventCtrl::PlayAnimationEventPlayArenaText() {
  if (animatorBaseCtrl) animatorBaseCtrl->HideTextWait();
}

void GuildTournamentBattleAnimationEventCtrl::PlayForecastGuildResult() {
  // Passes the count before it is raised, so the first event sends 0 and the second 1; it rises
  // even when no controller is wired.
  if (forecastResultCtrl) forecastResultCtrl->PlayForecastGuildResultView(forecastGuildResultPlayCount);
  ++forecastGuildResultPlayCount;
}

void GuildTournamentBattleAnimationEventCtrl::PlayForecastGetReardResult() {
  if (forecastResultCtrl) forecastResultCtrl->PlayForecastGetReardResult();
}

void GuildTournamentBattleAnimationEventCtrl::PlayWinTournamentSecondLine() {
  if (battleResultCtrl) battleResultCtrl->PlayWinTournamentSecondLine();
}

}  // namespace olvane::TournamentBattle
