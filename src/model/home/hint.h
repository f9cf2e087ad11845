#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// A piece of advice that a guide speaks at the top of a deck or growth tab.
struct Hint : Record<Hint> {
  NESTED_ENUM(CHARA, Arena = 1, Dozuzu, Devil);
  NESTED_ENUM(FACE, Normal = 1, Smiling, Smiling2, Sorry, Serious);
  NESTED_ENUM(PAGE, DeckCard = 1, DeckBeast, SkillFront, SkillBack, SkillDragon, CardPowerupFeed, CardPowerupItem,
              CardPowerupSkill, CardEvol, CardBurst, CardInherit, DragonPowerupFeed, DragonPowerupItem, Status,
              LimitbreakCard, LimitbreakBeast, CardReInherit);

  static constexpr int Weight = 1;

  int Chara = 0;
  int Face = 0;
  int Page = 0;
  std::string Text;

  // Null when the page has no hint.
  static Rec<Hint> Sample(PAGE page);

  ENUM_COLUMN(Chara, CHARA, Arena, Dozuzu, Devil);
  ENUM_COLUMN(Face, FACE, Normal, Smiling, Smiling2, Sorry, Serious);
  ENUM_COLUMN(Page, PAGE, DeckCard, DeckBeast, SkillFront, SkillBack, SkillDragon, CardPowerupFeed, CardPowerupItem,
              CardPowerupSkill, CardEvol, CardBurst, CardInherit, DragonPowerupFeed, DragonPowerupItem, Status,
              LimitbreakCard, LimitbreakBeast, CardReInherit);

  // The story player numbers its characters and faces alike.
  int StoryChara() const { return Chara; }
  int StoryFace() const { return Face; }
  // The paths of the built-in pictures of the speaker and of the speech bubble.
  std::string MainTexture() const;
  std::string FukidashiTexture() const;

 private:
  std::string CharaName() const;
};

}  // namespace olvane
