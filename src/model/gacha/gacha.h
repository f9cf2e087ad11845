#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"
#include "model/events/event_term.h"

namespace olvane {

// One way of drawing units. The server decides every draw, and a web page shows the line-up.
struct Gacha : Record<Gacha>, IEventTerm {
  NESTED_ENUM(FUNC, Normal = 0, Extra = 1, Extream = 2, Rare = 100, Stepup = 200, Point = 300, Slot = 400, Ticket = 500,
              Panel = 600, Wonder = 700, Scratch = 800, Lottery = 900, Dart = 1000, Stamp = 1100, Beginner = 1200,
              Duel = 1300);

  bool HasCollabo = false;
  bool HasAnniversary = false;
  std::string Label;
  std::optional<int> Func;
  std::optional<int> EventNumber;
  OptionalId PayItemId;
  std::optional<int> PayAmount;
  std::optional<int> LotCount;
  std::optional<int> Rarity;  // the least that a draw promises
  std::optional<int> MaxCount;
  int InitialPayAmount = 0;
  std::string Description;
  std::optional<int> SortOrder;
  std::optional<DateTime> ExtendAt;

  // Stricter than `EventTerm::InTerm`: it needs both ends, and includes neither.
  static bool IsGachaTerm(const Gacha& gacha);
  // The first such gacha that is in its term, or null.
  static Rec<Gacha> GetCollaboGacha();
  static Rec<Gacha> GetAnniversaryGacha();

  ENUM_COLUMN(Func, FUNC, Normal, Extra, Extream, Rare, Stepup, Point, Slot, Ticket, Panel, Wonder, Scratch, Lottery,
              Dart, Stamp, Beginner, Duel);
};

}  // namespace olvane
