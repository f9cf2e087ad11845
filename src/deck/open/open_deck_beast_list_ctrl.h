#pragma once

#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/decks/user_deck.h"
#include "units/display/thumb_beast_ctrl.h"

namespace olvane {

// The main or the sub dragons of another player's deck. It is set up once.
class OpenDeckBeastListCtrl : public Component {
  COMPONENT(OpenDeckBeastListCtrl, Component);

 public:
  void Init(const Rec<UserDeck>& deck, int maxBeastsNum, bool isSub);

 private:
  Wired<Label> BeastsNumLabel{this, "BeastsNumLabel"};
  Template ItemTemplate;
};

// One of them, with its break.
class OpenDeckBeastListItemCtrl : public Component {
  COMPONENT(OpenDeckBeastListItemCtrl, Component);

 public:
  void Init(const Rec<UserDeckBeast>& slot, bool isSub);

 private:
  template <class OwnedBreak>
  void DispSkill(const Rec<OwnedBreak>& ownedBreak);

  Wired<Sprite> BG{this, "BG"};
  Wired<Label> NameLabel{this, "NameLabel"};
  Wired<ThumbBeastCtrl> CardImage{this, "CardImage"};
  Wired<SceneObject> SkillsPanel{this, "SkillsPanel"};
  Template SkillTemplate;
};

}  // namespace olvane
