#pragma once

#include "model/core/record.h"

namespace olvane {

// One reward of a king event, for a king at a level. The server grants it.
struct GuildBattleEventKingReward : Record<GuildBattleEventKingReward> {
  std::int64_t GuildBattleEventKingId = 0;
  std::int64_t KingId = 0;
  int KingLevel = 0;
  OptionalId CardId;
  OptionalId BeastId;
  OptionalId ItemId;
  std::optional<int> Amount;
  OptionalId PositionId;
  OptionalId TitleId;
  OptionalId TrophyId;
  std::optional<int> Phase;

  One<struct GuildBattleEventKing> GuildBattleEventKing;
  One<struct Item> Item;
  One<struct Card> Card;
  One<struct Beast> Beast;
  One<struct Position> Position;
  One<struct Title> Title;
  One<struct Trophy> Trophy;
};

}  // namespace olvane
