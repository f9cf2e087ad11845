/*
 * Declares the guide's lines as static functions, one for each step of a production, so a caller
 * needs no instance. Where a text depends on the outcome, the caller passes in the union's name or
 * the rank; the other lines are fixed.
 */
#pragma once

#include <string>
#include <vector>

#include "common/story/story.h"

namespace olvane::RegionBattle {

// What the guide says during the region battle's productions.
struct EventStory {
  static std::vector<Story> GuildRegionUnionDistributeStory1();
  static std::vector<Story> GuildRegionUnionDistributeStory2();
  static std::vector<Story> GuildRegionUnionDistributeStory3();
  static std::vector<Story> GuildRegionUnionDistributeStory4(const std::string& unionName);
  static std::vector<Story> GuildRegionBattleResultStory1();
  static std::vector<Story> GuildRegionBattleResultStory2(int rank);
  static std::vector<Story> GuildRegionBattleResultStory3();
  static std::vector<Story> GuildRegionFinalResultStory1();
  static std::vector<Story> GuildRegionFinalResultStory2(const std::string& unionName);
  static std::vector<Story> GuildRegionFinalResultStory3();
};

}  // namespace olvane::RegionBattle
