/*
 * Declares the page's widgets and click handlers, and the one flag that lets AfterInit tell its
 * first run from later ones.
 */
#pragma once

#include "shell/pages/base_page.h"

namespace olvane {

class Label;

// The hub of everything about units: the player's power, and the ways to growth, selling, the books and the deck.
class PowerupTopPage : public BasePage {
  COMPONENT(PowerupTopPage, BasePage);

 public:
  // The first AfterInit relies on this having filled the labels already.
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

 private:
  // Can be repeated at will, since it sets the visible widgets from the current user record.
  void UpdateUserInfo();

  void OnClickPowerupCard();
  void OnClickPowerupBeast();
  void OnClickSellCard();
  void OnClickSellBeast();
  void OnClickDictionaryCard();
  void OnClickDictionaryBeast();
  void OnClickDictionarySkill();
  void OnClickDeck();
  void OnClickAllocate();

  // This group and `rookieGroup` take turns: exactly one is active after an update.
  Wired<SceneObject> defaultGroup{this, "defaultGroup"};
  Wired<Label> sumLabel{this, "sumLabel"};
  Wired<Label> rankLabel{this, "rankLabel"};
  Wired<SceneObject> rankUpFrame{this, "rankUpFrame"};
  Wired<Label> rankUpLabel{this, "rankUpLabel"};
  Wired<SceneObject> rookieGroup{this, "rookieGroup"};
  Wired<Label> rookieSumLabel{this, "rookieSumLabel"};
  Wired<Label> rookieBonusLabel{this, "rookieBonusLabel"};
  Wired<Label> rookieLimitLabel{this, "rookieLimitLabel"};
  Wired<Label> allocateLabel{this, "allocateLabel"};
  Wired<SceneObject> allocateOn{this, "allocateOn"};
  Wired<SceneObject> allocateOff{this, "allocateOff"};
  // Turns true in the first AfterInit and is never reset.
  bool initialized = false;
};

}  // namespace olvane
