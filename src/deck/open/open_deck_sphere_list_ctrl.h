#pragma once

#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/decks/user_deck.h"

namespace olvane {

// The orbs of another player's deck. It is set up once.
class OpenDeckSphereListCtrl : public Component {
  COMPONENT(OpenDeckSphereListCtrl, Component);

 public:
  void Init(const Rec<UserDeck>& deck, int maxSphereNum);

 private:
  Wired<Label> SphereNumLabel{this, "SphereNumLabel"};
  Template ItemTemplate;
};

// One of them, with its skills and boosts.
class OpenDeckSphereListItemCtrl : public Component {
  COMPONENT(OpenDeckSphereListItemCtrl, Component);

 public:
  void Init(const Rec<UserDeckCard>& slot);

 private:
  void addChildSkill(const Rec<UserCardSkill>& skill);
  void showBoost(const Rec<UserDeckCard>& slot);

  Wired<Sprite> BG{this, "BG"};
  Wired<Label> NameLabel{this, "NameLabel"};
  Wired<SceneObject> CardImageRoot{this, "CardImageRoot"};
  Wired<SceneObject> SkillsRoot{this, "SkillsRoot"};
  Wired<SceneObject> BoostRoot{this, "boostInfoRoot"};
  Wired<Sprite> BoostBG{this, "boostBgSprite"};
  Template CardItemTemplate;
  Template SkillTemplate;
  // The height of the skill rows so far.
  float _skillsAddPosSum = 0;
};

}  // namespace olvane
