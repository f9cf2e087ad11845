#pragma once

#include "model/core/record.h"
#include "model/core/term.h"

namespace olvane {

// A period in which players get more free uses of slime powder each game day.
struct FreePowderCampaign : Record<FreePowderCampaign> {
  int UsageCount = 0;
  int RookieUsageCount = 0;
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;

  static Rec<FreePowderCampaign> CurrentCampaign();
  static bool InTerm() { return static_cast<bool>(CurrentCampaign()); }
  // The player's last free use lies inside the running campaign.
  static bool IsUsedAtInCampaign();

 private:
  // Neither end is included.
  bool Covers(DateTime moment) const { return Term::Holds(StartAt, EndAt, moment, Term::BOTH_ENDS_EXCLUDED); }
};

}  // namespace olvane
