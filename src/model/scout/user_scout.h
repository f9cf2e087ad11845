#pragma once

#include "model/core/record.h"
#include "model/scout/scout_event.h"

namespace olvane {

// The player's side of the scout event: SP, points, the fever and the guild's power-up.
struct UserScout : Record<UserScout> {
  NESTED_ENUM(FEVER_KIND, Critical = 1, Ticket = 2);

  OptionalId UserId;
  int Point = 0;
  int ScoutsCount = 0;
  std::optional<DateTime> LastAppearedAt;

  int Sp = 0;  // as of SpUpdatedAt
  int MaxSp = 0;
  int SpRecoverInterval = 0;  // seconds for one SP
  std::optional<DateTime> SpUpdatedAt;

  // What was picked up on the way into the scout scene: an item, or SP.
  OptionalId PickUpItemId;
  std::optional<int> PickUpAmount;
  std::optional<int> PickUpSp;

  std::optional<int> FeverKind;
  std::optional<DateTime> FeveredAt;
  int FeverSecs = 0;

  // The power-up that a guild member started.
  OptionalId SpecialUserId;
  std::optional<DateTime> SpecialUsedAt;
  int SpecialSecs = 0;

  One<struct User> User;

  int SpNow() const;
  bool IsSpMax() const { return SpNow() == MaxSp; }

  ENUM_COLUMN(FeverKind, FEVER_KIND, Critical, Ticket);
  std::optional<DateTime> FeverEndAt() const;
  bool IsFever() const;
  bool IsCriticalFever() const { return IsFever() && IsCritical(); }
  bool IsTicketFever() const { return IsFever() && IsTicket(); }

  std::optional<DateTime> SpecialEndAt() const;
  bool IsSpecial() const;
  bool SpecialUserMyself() const;
  std::optional<PlayerText> SpecialUserName() const;

  // A fixed reward is still ahead.
  bool isOnceReward(const Rec<ScoutEvent>& event) const;
  // The reward that lies exactly at the player's points.
  Rec<ScoutReward> GotReward(const Rec<ScoutEvent>& event) const;
  Rec<ScoutReward> GotLoopReward(const Rec<ScoutEvent>& event) const;
  // These two give null without an event.
  Rec<ScoutReward> PrevReward(const Rec<ScoutEvent>& event = ScoutEvent::CurrentEvent()) const;
  Rec<ScoutReward> NextReward(const Rec<ScoutEvent>& event = ScoutEvent::CurrentEvent()) const;
  // The points still needed.
  int NextRewardCount(const Rec<ScoutEvent>& event) const;
  // The points at which `PrevReward` was reached.
  int PrevRewardCount(const Rec<ScoutEvent>& event) const;
};

}  // namespace olvane
