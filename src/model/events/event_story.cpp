/*
 * Loads the lines of one story of an event, in id order.
 */
#include "model/events/event_story.h"

#include "base/sequences.h"
#include "base/text.h"
#include "model/core/table.h"

namespace olvane {

TABLE(EventStory, "event_stories",
      COLUMNS(Id, Chara, Face, Position, EventId, Text, HideOnEnd, HideBlackSheet, IsMiniTutorialLast, StoryName,
              CharaNameFromServer));

RecList<EventStory> EventStory::Lines(std::int64_t eventId, StoryNameEnum story) {
  // The column holds lower case, so `Guild_Ranking_Battle` has to be compared as
  // "guild_ranking_battle". A name in another case would match no line.
  const std::string name = ToLower(EnumName(story));
  const auto lines = Seq::Where(AllBy("EventId", eventId), [&](const auto& line) { return line->StoryName == name; });
  return Seq::OrderBy(lines, &EventStory::Id);
}

}  // namespace olvane
