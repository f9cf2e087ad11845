#pragma once

#include "units/growth/powerup_tab_ctrl.h"

namespace olvane {

class Bar;

// The dragon power-up tab. Feeds of the base's own line also bring it nearer to evolving, which a gauge previews.
class BeastPowerupTabCtrl : public PowerupTabCtrl {
  COMPONENT(BeastPowerupTabCtrl, PowerupTabCtrl);

 public:
  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::BeastPowerup; }

 private:
  const Subject& GetSubject() const override;
  Feeds KeptFeeds() const override;
  RecList<IUserUnit> BaseCandidates() const override;
  Feeds FeedCandidates() const override;
  void UpdateFeeds() override;
  void ConfirmPowerup() override;
  void Powerup() override;
  void RequestFeeds() override;

  RecList<UserItem> PowerupItems() const override;
  // A dragon's items are all in the one list.
  void InitSkillupItem() override {}
  int MaxUse(const UserItem& userItem) const override;
  void OnClickDecideUserItem(Rec<UserItem> userItem, int amount, std::int64_t skillId) override;
  void EndPowerup(std::optional<int> oldBreakLevel, Rec<Item> item, const Data& answer);

  void UpdateEvolExpInfo();
  RecList<IUserUnit> FeedsOfOwnLine() const;
  std::vector<std::string> Cautions() const;
  bool HasLimitBreakFeed() const;

  Wired<Bar> currentExpSlider{this, "currentExpSlider"};
  Wired<Bar> getExpSlider{this, "getExpSlider"};
  Wired<Sprite> evolStep2Sprite{this, "nextStep2Sprite"};
  Wired<Sprite> evolStep3Sprite{this, "nextStep3Sprite"};
  Wired<SceneObject> maxEvolLabel{this, "maxEvolLabel"};
};

}  // namespace olvane
