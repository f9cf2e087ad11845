/*
 * Maps the raid bosses and their count rewards, and prepares a boss's rarity name and flavour
 * texts for display.
 */
#include "model/raid/raid_boss.h"

#include "base/text.h"
#include "model/core/table.h"
#include "model/units/iunit.h"

namespace olvane {

TABLE(RaidBoss, "raid_bosses",
      COLUMNS(Id, RaidEventId, Label, Kind, Rarity, AppearFrom, AppearTo, HpUpBase, HpUpFactor, RateUpWeight,
              VersionNumber, ImageDirName, AppearedFlavor, DefeatedFlavor),
      LINK(RaidEvent, RaidEventId), LINK_BY(RaidBossCountRewards, RaidBossId));

RECORD(RaidBossCountReward, COLUMNS(Id, RaidBossId, Kind, Point, ItemId, CardId, BeastId), COUNTS(Amount),
       LINK(RaidBoss, RaidBossId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

std::string RaidBoss::RarityDisplayName(int rarity) {
  // The number is read as an `IUnit::RARITY`, so both enums must give a rarity the same value.
  return IUnit::RarityDisplayName(MemberOrZero<IUnit::RARITY>(rarity));
}

// The stored text spells a break as two characters, a backslash and an n; the first literal
// matches that pair and the second is the real line feed.
std::string RaidBoss::AppearedFlavorReplace() const { return Replace(AppearedFlavor, "\\n", "\n"); }
std::string RaidBoss::DefeatedFlavorReplace() const { return Replace(DefeatedFlavor, "\\n", "\n"); }

}  // namespace olvane
