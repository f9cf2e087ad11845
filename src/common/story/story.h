#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/events/event_story.h"
#include "model/preferences/setting.h"

namespace olvane {

struct StoryOptions {
  int FontSize = 24;
  int TextOffsetY = 0;
  int DialogOffsetY = 0;
  // Names downloaded pictures that take the place of the built-in character.
  std::string CharaNameFromServer;
  // The speaker stands small at the side, clear of the page that the line explains.
  bool SpeakerAside = false;
  // Only the dialog speaks, under its name: over a scene whose own characters stand where the speaker would.
  bool SpeakerUnseen = false;
};

// One entry of a story: a spoken line, or the info picture that closes it.
class Story {
 public:
  using CHARA = STORY_CHARA;
  using CHARA_POS = EventStory::POSITION;
  using Face = EventStory::FACE;
  using Options = StoryOptions;

  explicit Story(const EventStory& record);
  Story(CHARA chara, Face face, CHARA_POS pos, std::string text, bool hideOnEnd = false, bool hideBlackSheet = false,
        Options options = {});
  // The closing picture of a mini tutorial.
  explicit Story(MiniTutorialType type) : _MiniTutorialType(type), _IsMiniTutorialLast(true) {}

  static std::vector<Story> FromRecords(const RecList<EventStory>& records);

  // With the player's name filled in.
  std::string Text() const;
  // What the line shows while it types itself out. Each step adds a character or a whole colour code.
  std::vector<std::string> GetStoryTexts() const;

  CHARA _Chara = CHARA::Hero;
  CHARA_POS _CharaPos = CHARA_POS::Left;
  Face _Face = Face::Normal;
  bool _HideOnEnd = false;
  bool _HideBlackSheet = false;
  Options _Options;
  // Empty for a built-in line.
  std::string _StoryName;
  std::int64_t _EventId = 0;
  MiniTutorialType _MiniTutorialType = MiniTutorialType::Devil;
  bool _IsMiniTutorialLast = false;

 private:
  std::string _text;
};

}  // namespace olvane
