/*
 * Binds the point rewards to their table and adds the guild position to the icons and names of the
 * base class.
 */
#include "model/scout/scout_reward.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guild/position.h"
#include "model/scout/scout_event.h"

namespace olvane {

TABLE(ScoutReward, "scout_rewards", COLUMNS(Id, Kind, Point, CardId, BeastId, ItemId), COUNTS(Amount),
      COLUMNS(Level, PositionId, Extra, ScoutEventId), LINK(Card, CardId), LINK(Beast, BeastId), LINK(Item, ItemId),
      LINK(Position, PositionId), LINK(ScoutEvent, ScoutEventId));

std::optional<RecList<ScoutReward>> ScoutReward::Current() {
  const auto event = olvane::ScoutEvent::CurrentEvent();
  // No event gives `nullopt`, whereas a running event without rewards gives an empty list.
  if (!event) return std::nullopt;
  return event->ScoutRewards();
}

ScoutReward::ICON_KIND ScoutReward::IconKind() const {
  // A position shows only when it is the sole gift: with a card and a position set, the card
  // decides the icon.
  const bool givesOnlyPosition = PositionId && !IsCard() && !IsBeast() && !IsItem();
  return givesOnlyPosition ? ICON_KIND::Position : IScoutRewardItem::IconKind();
}

std::string ScoutReward::Label() const {
  // Asking `IconKind` instead of testing the ids again keeps the name and the icon on the same
  // gift.
  if (IconKind() != ICON_KIND::Position) return IScoutRewardItem::Label();
  return Position.Any() ? Position()->Label : "";
}

}  // namespace olvane
