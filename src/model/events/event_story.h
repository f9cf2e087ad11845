#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// Who speaks a line of the story overlay.
NAMED_ENUM(STORY_CHARA, Hero, Arena, Dozuzu, Devil);

// One line of the short story that an event shows once.
struct EventStory : Record<EventStory> {
  // `StoryName` holds one of these in lower case.
  NESTED_ENUM(StoryNameEnum, Capture, Guild_Ranking_Battle, Scout_Home, Scout_Gate, Bingo_Panel, Raid);
  NESTED_ENUM(CHARA, Arena = 1, Dozuzu, Devil);
  NESTED_ENUM(FACE, Normal = 1, Smiling, Smiling2, Sorry, Serious);
  NESTED_ENUM(POSITION, Left = 1, Right, Center);

  std::optional<int> Chara;
  int Face = 0;
  int Position = 0;
  std::int64_t EventId = 0;
  std::string Text;
  bool HideOnEnd = false;  // the character leaves after the line
  bool HideBlackSheet = false;
  bool IsMiniTutorialLast = false;
  std::string StoryName;
  std::string CharaNameFromServer;  // shown in place of the character's own name

  // One story of an event, in the order in which it is told.
  static RecList<EventStory> Lines(std::int64_t eventId, StoryNameEnum story);

  ENUM_COLUMN(Chara, CHARA, Arena, Dozuzu, Devil);
  ENUM_COLUMN(Face, FACE, Normal, Smiling, Smiling2, Sorry, Serious);
  ENUM_COLUMN(Position, POSITION, Left, Right, Center);

  STORY_CHARA StoryChara() const { return Chara ? static_cast<STORY_CHARA>(*Chara) : STORY_CHARA::Dozuzu; }
  FACE StoryFace() const { return static_cast<FACE>(Face); }
  POSITION StoryPos() const { return static_cast<POSITION>(Position); }
};

}  // namespace olvane
