/*
 * Turns the outcome of a won scout into labels, pictures and progress bars. ShowReward builds a
 * centred row of presents from a template, and each made item fills itself from its present.
 * ShowMission works out two Goal values through GoalOf, one from the player's points and one from
 * the orb's scout count, and passes them to the panels through Fill. The fever countdown and the
 * tap hint are coroutines that run beside these steps. The talk view hides the reward row before
 * it shows the goals.
 */
#include "events/scout/scout_result_ctrl.h"

#include <algorithm>
#include <string>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/slider.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/scout/scout_data_bridge.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/items/item.h"
#include "model/items/present.h"
#include "model/scout/iscout_reward_item.h"
#include "model/scout/scout_card.h"
#include "model/scout/scout_card_count_reward.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_reward.h"
#include "model/scout/user_scout.h"
#include "model/scout/user_scout_card.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/lists/row_feed.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

// Distance between the centres of neighbouring rewards, in the grid's local units.
constexpr float REWARD_SPACING = 160;
// As many as the row has room for across the screen.
constexpr std::size_t MAX_REWARDS = 4;

// One goal's figures, worked out from the reward just reached or the one ahead.
struct Goal {
  const IScoutRewardItem* reward = nullptr;
  bool achieved = false;
  // The goal lies past the count by a reward's step, beyond what a count holds when the count is near its most.
  std::int64_t remain = 0;
  std::int64_t goalCount = 0;
  // The stretch from the previous reward's count to the goal, which is the full length of the
  // progress bar.
  std::int64_t span = 0;
};

// With count 37, prevCount 30 and 13 still to go, goalCount is 50 and span 20. When a reward was
// just reached at count 50, remain is 0, goalCount is 50 and span is again 20. With neither a got
// nor a next reward, the pointer stays null and Fill hides the panel.
template <class Reward>
Goal GoalOf(const Rec<Reward>& got, const Rec<Reward>& next, int nextCount, int count, int prevCount) {
  Goal goal;
  goal.achieved = got != nullptr;
  goal.reward = got ? &*got : next ? &*next : nullptr;
  goal.remain = got ? 0 : nextCount;
  // remain is already 64 bits wide, so this sum is made in 64 bits although both inputs were ints.
  goal.goalCount = goal.remain + count;
  goal.span = goal.goalCount - prevCount;
  return goal;
}

void Fill(ScoutResultMissionItemCtrl& item, const Goal& goal, const std::string& header, bool byPoints) {
  // Past the last fixed reward of an event or orb without a repeating one, there is nothing to aim at.
  item.Object()->SetActive(goal.reward != nullptr);
  // Init takes the reward by reference, so a null one has to be stopped here.
  if (goal.reward) item.Init(*goal.reward, goal.achieved, goal.remain, goal.goalCount, goal.span, header, byPoints);
}

}  // namespace

DEFINE_COMPONENT(ScoutResultRewardItemCtrl);
DEFINE_COMPONENT(ScoutResultMissionItemCtrl);
DEFINE_COMPONENT(ScoutResultCtrl, FIELDS(rewardItemTemplate));
DEFINE_COMPONENT(ScoutResultUICtrl, ACTIONS(Event_BackJudgeResultSelif));

void ScoutResultRewardItemCtrl::Init(const Present& present) {
  // All six switchable parts start hidden, so each branch turns on just what it shows and an early
  // return leaves an empty slot instead of template leftovers.
  itemIcon->Object()->SetActive(false);
  amountLabel->Object()->SetActive(false);
  stamina->SetActive(false);
  cardEffectR->SetActive(false);
  cardEffectSR->SetActive(false);
  cardEffectUR->SetActive(false);
  // Tested ahead of IsItem, because a present with this id could otherwise be drawn as an ordinary
  // item with icon and amount. The first half guards against a present that has no item id.
  if (present.ItemId && *present.ItemId == STAMINA_ITEM_ID) {
    stamina->SetActive(true);
    return;
  }
  if (present.IsItem()) {
    // An item that no master knows is left out, as the other reward lists leave it out.
    const Rec<Item> item = present.Item();
    if (!item) return;
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemIcon);
    amountLabel->SetText(Format("×{0:#,0}", present.Amount));
    amountLabel->Object()->SetActive(true);
    itemIcon->Object()->SetActive(true);
  } else if (present.IsCard()) {
    const Rec<Card> card = present.Card();
    ThumbCardCtrl::Create(cardRoot)->Init(card, ThumbCardCtrl::DISPLAY_TYPE::Skill, ThumbCardCtrl::DECK_ICON::None);
    // A card that cannot be found counts as rarity 0, which lights none of the three glows.
    const int rarity = card ? static_cast<int>(card->Rarity) : 0;
    cardEffectR->SetActive(rarity == 2);
    cardEffectSR->SetActive(rarity == 3);
    cardEffectUR->SetActive(rarity == 4);
  }
}

void ScoutResultMissionItemCtrl::Init(const IScoutRewardItem& reward, bool achieved, std::int64_t remainCount,
                                      std::int64_t goalCount, std::int64_t span, const std::string& header,
                                      bool byPoints) {
  // A reward without an amount gives an empty text. The name and amount lines below receive this
  // ready-made string, not the number.
  const std::string amount = reward.Amount ? Extentions::ToCommaString(*reward.Amount) : "";
  const Rec<Item> item = reward.Item();
  // An item takes precedence: the card is asked for just when there is no item, so icon and thumb
  // never show together.
  const Rec<Card> card = item ? nullptr : reward.Card();
  if (item) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemIcon);
  } else if (card) {
    ThumbCardCtrl::Create(cardIcon)->Init(card, ThumbCardCtrl::DISPLAY_TYPE::Skill, ThumbCardCtrl::DECK_ICON::None);
  }
  if (headerLabel) headerLabel->SetText(Format(HEADER_TEXT, header));
  itemNameLabel->SetText(Format(ITEM_NAME_TEXT, reward.Label(), amount));
  itemAmountLabel->SetText(Format(ITEM_AMOUNT_TEXT, amount));
  missionGoalCountLabel->SetText(Format(byPoints ? POINT_GOAL_TEXT : MISSION_GOAL_COUNT_TEXT, goalCount));
  missionRemainCountLabel->SetText(Format(byPoints ? POINT_REMAIN_TEXT : MISSION_REMAIN_COUNT_TEXT, remainCount));
  // A span of nothing is a reward reached exactly now: the bar is full.
  const double share = span == 0 ? 1.0 : static_cast<double>(span - remainCount) / static_cast<double>(span);
  // With a span of 20 and 13 to go the bar stands at 7/20, or 0.35; with nothing to go it is 1.
  missionRemainCountBar->SetValue(static_cast<float>(share));
  achievementStampObject->SetActive(achieved);
  unachievementStampObject->SetActive(!achieved);
  cardIcon->SetActive(card != nullptr);
  itemIcon->Object()->SetActive(item != nullptr);
  itemAmountLabel->Object()->SetActive(item != nullptr);
}

void ScoutResultCtrl::ShowReward(const RecList<Present>& presents) {
  // Capped like the row itself, so centring counts the items on show and not the whole list. Four
  // items land at -240, -80, 80 and 240, and a single one at 0.
  const float shown = static_cast<float>(std::min(presents.size(), MAX_REWARDS));
  // Captures presents by value, so the function holds its own list and does not depend on the
  // caller's reference.
  const auto makeItem = [this, presents, shown](std::size_t index) {
    const Ref<SceneObject> item = rewardItemTemplate.Instantiate(rewardGrid);
    item->SetName(Format("reward_{0}", index));
    // A row, centred on the grid.
    item->SetLocalX((static_cast<float>(index) - (shown - 1) / 2) * REWARD_SPACING);
    if (const auto ctrl = item->Get<ScoutResultRewardItemCtrl>()) ctrl->Init(*presents[index]);
  };
  RowFeed::Fill(this, presents.size(), MAX_REWARDS, "The scout's rewards", makeItem);
  reward->SetActive(true);
}

void ScoutResultCtrl::HideReward() { reward->SetActive(false); }

void ScoutResultCtrl::ShowMission(const ScoutDataBridge& scData) {
  const Rec<ScoutEvent> event = scData.ScoutEvent();
  if (const Rec<UserScout> scout = User::Me()->UserScout()) {
    const Goal goal = GoalOf(scout->GotReward(event), scout->NextReward(event), scout->NextRewardCount(event),
                             scout->Point, scout->PrevRewardCount(event));
    // Measured in event points and without a header, whereas the orb's goal below counts scouts
    // and carries the orb's label.
    Fill(*goalPlayer, goal, "", true);
  } else {
    goalPlayer->Object()->SetActive(false);
  }
  if (const Rec<UserScoutCard> orb = scData.UserScoutCard()) {
    const Goal goal =
        GoalOf(orb->GotReward(), orb->NextReward(), orb->NextRewardCount(), orb->ScoutCount, orb->PrevRewardCount());
    const Rec<ScoutCard> scoutCard = orb->ScoutCard();
    Fill(*goalTotal, goal, scoutCard ? scoutCard->Label : "", false);
  } else {
    goalTotal->Object()->SetActive(false);
  }
  // Switched on last, when both panels are already filled or hidden.
  mission->SetActive(true);
}

Routine ScoutResultCtrl::ShowFeverRemainTime(int feverKind) {
  // Ticket has its own label; any other kind falls to the critical one.
  const Ref<Label> label =
      feverKind == static_cast<int>(UserScout::FEVER_KIND::Ticket) ? ticketFeverRemainTime : criticalFeverRemainTime;
  // counted tells a fever that ran out during the countdown from one that was not running at the
  // start; the latter leaves the label untouched.
  for (bool counted = false;; counted = true) {
    // Read anew on each pass, so a changed end time or a vanished scout state takes effect at the
    // next second.
    const Rec<UserScout> scout = User::Me() ? User::Me()->UserScout() : nullptr;
    const std::optional<DateTime> end = scout ? scout->FeverEndAt() : std::nullopt;
    // Taken once per pass, so the test and the displayed difference use the same instant and the
    // remaining time cannot come out negative.
    const DateTime now = Times::Now();
    if (!end || now >= *end) {
      // The count showed a second while any was left: a fever that has ended reads nothing left, not its last second.
      if (counted) label->SetText(Format("あと {0}", KsCommon::RemainTimeFormatMSorZero(TimeSpan::Zero())));
      co_return;
    }
    label->SetText(Format("あと {0}", KsCommon::RemainTimeFormatMSorZero(*end - now)));
    co_await Times::UntilNextSecond();
  }
}

Routine ScoutResultCtrl::ShowTapDescription(float delay) {
  // The talk view starts this without awaiting it, so the delay does not hold up the rewards.
  co_await Seconds(delay);
  tapDescription->SetActive(true);
}

}  // namespace olvane
