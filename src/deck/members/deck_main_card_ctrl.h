#pragma once

#include "deck/members/deck_item_ctrl.h"
#include "engine/widgets/label.h"

namespace olvane {

struct UserDeckBeast;

// The card of a deck's leader orb or leader dragon, which can be replaced but not removed.
class DeckMainCardCtrl : public DeckItemCtrl {
  COMPONENT(DeckMainCardCtrl, DeckItemCtrl);

 public:
  static constexpr char LEADER_CHANGE_SPRITE[] = "leader_change";

  void Init(const Rec<UserDeckCard>& slot, Action onChange, FOOTER_TYPE footerType);
  void Init(const Rec<UserDeckBeast>& slot, Action onChange, FOOTER_TYPE footerType);

 private:
  template <class Slot>
  void ShowAsLeader(const Slot& slot);
  std::array<Ref<Label>, 4> StatLabels() const;
  void GradientLeaderLabel();
  void ChangeLeaderSprite();
  void UpdateMainParams();

  Wired<Label> leaderRateLabel{this, "leaderRateLabel"};
  Wired<SceneObject> leaderRateUnit{this, "leaderRateUnit"};
};

}  // namespace olvane
