/*
 * Runs the screen after a raid battle as a small state machine over `currentPhase`: rewards page,
 * participants page, then the way home. `SendBattleParam` has to come before `Init`, which reads
 * from it whether the boss was the player's own; `Init` then stores the answer and opens the first
 * page. Each page starts `AfterSecondsInSight`, which moves the phase on once the page has been
 * read, and `OnTapRewardsUI` acts on a tap according to the phase. The reward ladders, drop icons
 * and participant rows are separate components, each filled through its own `Init`.
 */
#include "events/raid/battle/raid_event_battle_result_ctrl.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/controls/table.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/raid_battle_moves.h"
#include "framework/text_operations.h"
#include "model/core/answer.h"
#include "model/items/item.h"
#include "model/raid/data_name.h"
#include "model/raid/raid_api.h"
#include "model/raid/user_raid.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/lists/row_feed.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/overlays/result_card.h"
#include "shell/pages/page_manager.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

// The numbers and the ladder bars share this length, so that they start and stop together.
constexpr float COUNT_UP_SECONDS = 0.5f;
// A page's opening, whose taps only hurry its animations on.
constexpr double PAGE_OPENS_SECONDS = 0.5;
// The rewards come straight after the fall's cut-ins, which a player taps through at a steady beat, and the helpers
// after them: each card stands to be read before a tap moves on, so that what the player was given is seen, not tapped
// away with the cut-ins.
constexpr double CARD_STANDS_SECONDS = ResultCard::READ_SECONDS;
// The pause before the cut-in, and then the time that it has before the way home starts: 3 seconds
// in all.
constexpr double RARE_CHANCE_WAIT = 0.5;
constexpr double RARE_CHANCE_CUTIN = 2.5;
// Rows below the MVP panel, so at most five participants are shown by name.
constexpr std::size_t MOST_SUPPORTER_ROWS = 4;
constexpr float RESCUE_ICON_SHIFT = 140;
constexpr Color ROOKIE_POWER = Color::Rgb(0xFFFF00);

std::int64_t MyId() { return User::Me()->Id; }

void PlayTweens(const Ref<SceneObject>& object) {
  for (const Ref<Tweener>& tween : object->GetAll<Tweener>()) tween->Replay();
}

}  // namespace

DEFINE_COMPONENT(RaidBattleRewardInfoCtrl);
DEFINE_COMPONENT(RaidBattleResultRewardItemCtrl, FIELDS(thumbCardCtrlTemplate, thumbBeastCtrlTemplate));
DEFINE_COMPONENT(RaidBattleResultSupportUserItemCtrl);
DEFINE_COMPONENT(RaidEventBattleResultCtrl, FIELDS(rewardItemTemplate, supportUserListItem),
                 ACTIONS(OnTapRewardsUI, swapNextPhase, waitCutStart));

// A reward ladder.

std::int64_t RaidBattleRewardInfoCtrl::NextPoint(bool isLoop, bool isReached, std::int64_t total, std::int64_t last,
                                                 std::int64_t step) {
  // Without a loop, `step` is itself the threshold. In a loop it is the distance between rungs,
  // counted from `last`: with total 2500, last 1000 and step 400, three whole steps fit into 1500,
  // so a reached rung is 2200 and the next one 2600.
  if (!isLoop) return step;
  // Keeps the division below from a zero step.
  if (step <= 0) return last;
  return last + step * ((total - last) / step + (isReached ? 0 : 1));
}

// `getPoint` is what this battle added, and the raid's total is taken to include it already. A
// rung reached by this battle is shown in preference to the next one, and that choice drives the
// stamp, the caption and the bar.
void RaidBattleRewardInfoCtrl::Init(RaidEventReward::KIND rewardKind, std::int64_t getPoint) {
  const Rec<UserRaid> raid = User::Me()->UserRaid();
  if (!raid) return;
  const std::int64_t total = raid->SelectedKindPont(rewardKind);
  const Rec<RaidEventReward> lastReward = raid->GetLastReward(rewardKind);
  // Without a last reward the loop is counted from 0.
  const std::int64_t last = lastReward ? lastReward->Point : 0;
  const Rec<RaidEventReward> got = raid->GotReward(rewardKind, getPoint);
  const Rec<RaidEventReward> shown = got ? got : raid->NextReward(rewardKind);
  stamp->SetActive(got != nullptr);
  noAchievementUI->SetActive(got == nullptr);
  sentToPresents->SetActive(got != nullptr);
  nextCaption->SetText(got ? "達成報酬" : "次の報酬");
  // Both point ladders count in points; any other kind counts bosses.
  const bool isPoints = rewardKind == RaidEventReward::KIND::User || rewardKind == RaidEventReward::KIND::UserLoop;
  const std::string unit = isPoints ? "P" : "体";
  totalPoint->SetText(Format("（累計 {0}{1}）", Extentions::ToCommaString(total), unit));
  if (!shown) {
    // The end of every ladder: nothing is left to reach.
    achievementCount->SetText("");
    achievementCountBar->SetValue(1);
    return;
  }
  // A reached rung lacks nothing, so the count reads 0.
  const std::int64_t missing = got ? 0 : raid->NextRewardNeedPoint(shown);
  if (const Rec<Item> item = shown->Item()) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTexture);
    itemName->SetText(Format(ITEM_NAME_TEXT, item->Label, shown->Amount.value_or(0), item->Unit));
  } else {
    // A rung may give an orb or a dragon, drawn as its own thumbnail where an item's icon would stand.
    const Rec<Card> card = shown->Card();
    const Rec<Beast> beast = shown->Beast();
    if (card) ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Combined, itemTexture);
    if (beast) ImageDownloadManager::LoadTexture(beast, BEAST_PING_TYPE::Combined, itemTexture);
    itemName->SetText(card ? card->Label : beast ? beast->Label : "");
  }
  // A rung without an amount leaves the label empty instead of showing a zero.
  itemAmount->SetText(shown->Amount ? "×" + Extentions::ToCommaString(*shown->Amount) : "");
  achievementCount->SetText(std::to_string(missing) + unit);
  nextPoint->SetText(Extentions::ToCommaString(NextPoint(shown->IsLoop(), got != nullptr, total, last, shown->Point)));
  // A reached rung shows a full bar at once, with no count-up.
  if (got) {
    achievementCountBar->SetValue(1);
    return;
  }
  const Rec<RaidEventReward> previous = raid->PrevReward(rewardKind);
  const std::int64_t before = previous ? previous->Point : 0;
  // A loop's bar covers one step only. With total 2500, last 1000, step 400 and 100 points won,
  // the remainder is 300, so the bar runs from 200/400 to 300/400.
  if (shown->IsLoop() && shown->Point > 0) {
    const std::int64_t end = (total - last) % shown->Point;
    showCountUpAnimationBar(achievementCountBar, end - getPoint, end, shown->Point, COUNT_UP_SECONDS);
  } else {
    // Elsewhere the bar covers the stretch between the previous threshold and this one. With
    // thresholds 1000 and 3000, total 2500 and 500 points won, it runs from 500... that is
    // 1000/2000 to 1500/2000.
    showCountUpAnimationBar(achievementCountBar, total - getPoint - before, total - before, shown->Point - before,
                            COUNT_UP_SECONDS);
  }
}

// Progress follows elapsed time, not frames, so a slow device takes bigger steps but no longer.
// Clamping it to 1 makes the last value exactly `endCount`, which ends the loop.
Routine RaidBattleRewardInfoCtrl::showCountUpAnimationBar(Ref<Bar> bar, std::int64_t startCount, std::int64_t endCount,
                                                          std::int64_t maxCount, float animSeconds) {
  std::int64_t value = startCount;
  const double began = Clock::RealTime();
  while (value < endCount) {
    const double progress = std::min(1.0, (Clock::RealTime() - began) / animSeconds);
    value = startCount + static_cast<std::int64_t>(static_cast<double>(endCount - startCount) * progress);
    // A span of 0 or less draws an empty bar instead of dividing by it.
    bar->SetValue(maxCount > 0 ? static_cast<float>(static_cast<double>(value) / maxCount) : 0.f);
    co_await NextFrame();
  }
}

// A dropped reward.

void RaidBattleResultRewardItemCtrl::Init(const Raid::DefeatReward& reward) {
  // The item picture starts hidden, since a card or beast brings a thumbnail of its own under
  // `unitTexture`. The ids are tried in the order item, card, beast, and the first one set
  // decides.
  itemTexture->Object()->SetActive(false);
  if (reward.ItemId) {
    itemTexture->Object()->SetActive(true);
    if (const Rec<Item> item = Item::Find(*reward.ItemId)) {
      ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTexture);
    }
    // Only items carry an amount here; the label is not touched for a card or a beast.
    amountLabel->SetText("×" + Extentions::ToCommaString(reward.Amount));
  } else if (reward.CardId) {
    if (const Rec<Card> card = Card::Find(*reward.CardId)) {
      thumbCardCtrlTemplate.Instantiate<ThumbCardCtrl>(unitTexture)->Init(card, ThumbCardCtrl::DISPLAY_TYPE::None);
    }
  } else if (reward.BeastId) {
    if (const Rec<Beast> beast = Beast::Find(*reward.BeastId)) {
      thumbBeastCtrlTemplate.Instantiate<ThumbBeastCtrl>(unitTexture)
          ->Init(beast, ThumbBeastCtrl::DECK_ICON::None, ThumbBeastCtrl::DISPLAY_TYPE::None);
    }
  }
  effectShow(reward.Rarity);
}

// At most one effect is on: 4, 3 and 2 each have their own, and any other rarity switches all
// three off.
void RaidBattleResultRewardItemCtrl::effectShow(int rarity) {
  effectUR->SetActive(rarity == 4);
  effectSR->SetActive(rarity == 3);
  effectR->SetActive(rarity == 2);
}

// A participant.

void RaidBattleResultSupportUserItemCtrl::Init(const Ref<SceneObject>& block, const Raid::MemberData& supportUserData,
                                               const Raid::BattleData& battleData, int rank) {
  // Serves both the MVP panel, with rank 1, and the rows below it, with ranks from 2 up.
  blockBG = block;
  supportUserId = supportUserData.UserId;
  mvpUserName->SetText(supportUserData.UserLabel);
  mvpUserLevel->SetText(std::to_string(supportUserData.UserLevel));
  mvpUserDamage->SetText(Extentions::ToCommaString(supportUserData.GivenDamage));
  mvpUserSumAttackPower->SetText(Extentions::ToCommaString(supportUserData.AtkDfnSum));
  rescuePointLabel->SetText(Extentions::ToCommaString(supportUserData.RescuePoint));
  if (supportUserData.RookieBonus) mvpUserSumAttackPower->SetColor(ROOKIE_POWER);
  mvpUserRookieBadge->SetActive(supportUserData.RookieBonus);
  if (const Rec<Card> card = Card::Find(supportUserData.LeaderCardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, mvpUserIcon);
  }
  // Ranks 2 and 3 have a sprite and every other rank but 1 is written as text. Rank 1 leaves both
  // widgets as the layout has them.
  if (rank == 2 || rank == 3) {
    rankingIcon->SetSprite("ico_ranking_" + std::to_string(rank));
    rankingIcon->Object()->SetActive(true);
    rankingLabel->SetText("");
  } else if (rank != 1) {
    rankingIcon->Object()->SetActive(false);
    rankingLabel->SetText(Format("{0}位", rank));
  }
  // The battle's user id is optional; without one, no participant is marked as the owner.
  const bool isOwner = battleData.UserId && *battleData.UserId == supportUserId;
  const bool isCalled = !battleData.IsNone();
  watcherIcon->SetActive(isOwner);
  rescueIcon->SetActive(isOwner && isCalled);
  lastAttackIcon->SetActive(battleData.LastAttackUserId && *battleData.LastAttackUserId == supportUserId && isCalled);
  // Both icons can fall to the same participant, and then the rescue icon moves left to make room.
  // The shift is relative to where the icon stands, so it counts on `Init` running once for each
  // row.
  if (lastAttackIcon->ActiveSelf() && rescueIcon->ActiveSelf()) {
    rescueIcon->SetLocalX(rescueIcon->LocalPosition().x - RESCUE_ICON_SHIFT);
  }
}

// The result.

int RaidEventBattleResultCtrl::RankOf(const std::vector<Rec<Raid::MemberData>>& members, std::int64_t userId) {
  // A list of one or none gives 1 without looking at the id. Otherwise the rank is the position in
  // the list, with no damage compared, so it relies on the order in which the members came.
  if (members.size() <= 1) return 1;
  const auto mine = std::ranges::find_if(members, [&](const auto& member) { return member->UserId == userId; });
  return mine == members.end() ? 0 : static_cast<int>(mine - members.begin()) + 1;
}

void RaidEventBattleResultCtrl::SendBattleParam(Rec<Raid::RescueData> rescue) { battleRescueData = std::move(rescue); }

// Only the first call has an effect; a repeated one would restart the page and its counters.
void RaidEventBattleResultCtrl::Init(const Data& resultData, Ref<Animator> cutinAnimator) {
  if (std::exchange(isShow, true)) return;
  isSelfRaid = battleRescueData == nullptr;
  const Rec<RaidApi::BattleAnswer> result = AnswerOf<RaidApi::BattleAnswer>(resultData);
  battle = result->Battle;
  rewardDatas = result->Rewards;
  myData = result->MyData;
  // An answer without a member list is treated as an empty one, which the participants page
  // handles by falling back to the player's own data.
  members = result->Members.value_or(RecList<Raid::MemberData>{});
  resultAnimator = cutinAnimator;
  currentPhase = PhaseName::SHOW_REWAED;
  showRewards();
}

// Fills the first page and starts its counters side by side, without waiting for any of them. The
// phase stays `SHOW_REWAED` until `AfterSecondsInSight` ends.
void RaidEventBattleResultCtrl::showRewards() {
  rewardUI->SetActive(true);
  currentPhase = PhaseName::SHOW_REWAED;
  noRewardLabel->SetActive(rewardDatas.empty());
  RowFeed::Fill(this, rewardDatas.size(), MAX_REWARD_ICONS, "A raid's rewards", [this](std::size_t i) {
    const auto icon = rewardItemTemplate.Instantiate<RaidBattleResultRewardItemCtrl>(rewardGrid);
    icon->Init(*rewardDatas[i]);
    // The padded index keeps the names in drop order when compared as text: 20009 comes before
    // 20010.
    icon->Object()->SetName(Format("2{0:0000}", i));
  });
  rewardGrid->SetActive(true);
  const std::int64_t points = myData ? myData->Point : 0;
  // The ladder climbs by the contribution points counted up beside it.
  eventPointReward->Init(RaidEventReward::KIND::User, points);
  showCountUpAnimation(damageResult, 0, myData ? myData->GivenDamage : 0, COUNT_UP_SECONDS);
  showCountUpAnimation(pointResult, 0, points, COUNT_UP_SECONDS);
  // A boss felled counts for everyone who struck it, the player's own or one helped with.
  if (isSelfRaid || (myData && myData->GivenDamage > 0)) {
    // This battle adds one kill to the ladder, whatever the damage was.
    killCountReward->Init(RaidEventReward::KIND::UserScore, 1);
  } else {
    killCountRewardRoot->SetActive(false);
  }
  if (battle && battle->MvpUserId && *battle->MvpUserId == MyId()) PlayTweens(pointResultTween);
  AfterSecondsInSight(PhaseName::REWAED, CARD_STANDS_SECONDS, rewardsTapPrompt);
}

// Holds a page until both the seconds have passed and the card counts as read, then enters `next`.
// After that either a kept tap turns the page at once or the prompt asks for one.
Routine RaidEventBattleResultCtrl::AfterSecondsInSight(PhaseName next, double seconds, Ref<SceneObject> prompt) {
  // Seconds in sight, whatever the time scale and however long a frame stood.
  const double since = ResultCard::ComesUp();
  // `OnTapRewardsUI` measures a tap against this moment, and a tap kept on the page before must
  // not turn this one.
  pageShownAt = since;
  tapKept = false;
  while (Clock::SeenTime() - since < seconds || !ResultCard::HasBeenRead(since)) co_await NextFrame();
  Clock::SetTimeScale(1);
  // The phase has to change before the kept tap is replayed; under the old phase `OnTapRewardsUI`
  // would take it for an early tap and merely keep it again.
  currentPhase = next;
  if (std::exchange(tapKept, false)) {
    OnTapRewardsUI();
    co_return;
  }
  if (prompt) prompt->SetActive(true);
}

// While a page is being shown, a tap resets the time scale and, once the opening is over, is
// remembered. For a page up at 10.0, a tap at 10.3 is not kept and one at 10.6 is. In `END` taps
// do nothing, so the way home starts only once.
void RaidEventBattleResultCtrl::OnTapRewardsUI() {
  switch (currentPhase) {
    case PhaseName::SHOW_REWAED:
    case PhaseName::SHOW_SUPPORT:
      Clock::SetTimeScale(1);
      if (Clock::SeenTime() - pageShownAt >= PAGE_OPENS_SECONDS) tapKept = true;
      break;
    case PhaseName::REWAED: showSupporters(); break;
    case PhaseName::SUPPORT: resultEndPhase(); break;
    default: break;
  }
}

void RaidEventBattleResultCtrl::swapNextPhase(PhaseName nextPhase) {
  Clock::SetTimeScale(1);
  currentPhase = nextPhase;
}

void RaidEventBattleResultCtrl::waitCutStart() { Clock::SetTimeScale(1); }

void RaidEventBattleResultCtrl::showSupporters() {
  supportUI->SetActive(true);
  rewardUITween->Replay();
  // Set before the page is filled, so that another tap counts as an early one and does not build
  // the rows twice.
  currentPhase = PhaseName::SHOW_SUPPORT;
  // The first member is taken as the MVP. `rareChanceCutInImpl` reads this later to choose its
  // clip.
  mvpUserData = members.empty() ? myData : members.front();
  if (mvpUserData && battle) {
    battleMVP->Object()->SetActive(true);
    battleMVP->Init(blockBG, *mvpUserData, *battle, 1);
  }
  supportUserUI->SetActive(members.size() >= 2);
  // Index 0 already stands in the MVP panel, so the rows hold indices 1 to 4, with ranks 2 to 5.
  for (std::size_t i = 1; i < members.size() && i <= MOST_SUPPORTER_ROWS && battle; ++i) {
    const auto row = supportUserListItem.Instantiate<RaidBattleResultSupportUserItemCtrl>(battleMemberResultTable);
    row->Init(blockBG, *members[i], *battle, static_cast<int>(i) + 1);
    row->Object()->SetName(Format("2{0:0000}", i));
  }
  // The MVP counts as listed too: of 8 members 5 are listed, and the label speaks of 3 others.
  const std::size_t listed = std::min(members.size(), MOST_SUPPORTER_ROWS + 1);
  otherMembersLabel->SetActive(battle && members.size() > listed);
  otherMembersLabel->SetText(Format("ほか{0}人も参加しました", members.size() - listed));
  ranking->SetText(Format(" {0}位", RankOf(members, MyId())));
  rankingTextTable->Reposition();
  rescuePoint->SetText(Format("獲得救援P [FDDC94FF]{0:#,0}[-]", myData ? myData->RescuePoint : 0));
  // The rescue points are the contribution points earned on another's boss, times the boss's factor.
  const bool rescued = myData && myData->RescuePoint > 0 && battle && battle->RescuePointFactor;
  // The note needs both rescue points and a factor, as its text reads the optional factor.
  rescuePointNote->SetActive(rescued);
  if (rescued) rescuePointNote->SetText(Format("救援したボスで得た貢献Pの{0}倍", *battle->RescuePointFactor));
  battleMemberResultTable->SetActive(true);
  AfterSecondsInSight(PhaseName::SUPPORT, CARD_STANDS_SECONDS, supportTapPrompt);
}

// The cut-in needs a reserved rare rate-up, and a boss that is either the player's own or came
// through a call with `HasGuildUser` set. Anything else goes straight home.
void RaidEventBattleResultCtrl::resultEndPhase() {
  currentPhase = PhaseName::END;
  const bool isMine = battle && battle->UserId && *battle->UserId == MyId();
  const bool isGuildRescue = battleRescueData && battleRescueData->HasGuildUser;
  if ((isMine || isGuildRescue) && battle && battle->RareRateUpReserved) {
    supportUITween->Replay();
    rareChanceCutInImpl();
  } else {
    goHomeImpl();
  }
}

Routine RaidEventBattleResultCtrl::rareChanceCutInImpl() {
  co_await Seconds(RARE_CHANCE_WAIT);
  const bool isMvp = mvpUserData && mvpUserData->UserId == MyId();
  // Without an animator the waits still run and the player still gets home.
  if (resultAnimator) resultAnimator->Play(isMvp ? animatorClipCutinMvp : animatorClipCutin, 0);
  co_await Seconds(RARE_CHANCE_CUTIN);
  goHomeImpl();
}

Routine RaidEventBattleResultCtrl::goHomeImpl() { return GoHomeFromRaidBattle(this, blockBG); }

// Writes the label before testing for the end, so a count from 0 to 0 still shows its 0. Halfway
// through the time, a count from 0 to 1200 shows 600.
Routine RaidEventBattleResultCtrl::showCountUpAnimation(Ref<Label> label, std::int64_t startCount,
                                                        std::int64_t endCount, float animSeconds) {
  const double began = Clock::RealTime();
  while (true) {
    const double progress = std::min(1.0, (Clock::RealTime() - began) / animSeconds);
    const std::int64_t value =
        startCount + static_cast<std::int64_t>(static_cast<double>(endCount - startCount) * progress);
    label->SetText(Extentions::ToCommaString(value));
    if (value >= endCount) co_return;
    co_await NextFrame();
  }
}

}  // namespace olvane
