#pragma once

#include "base/rec.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"

namespace olvane {

struct UserDeckCard;

// Lists what an orb's boost dragons give it. It is set up once. See <BoostEffects>.
class DeckListItemCardBoostInfoCtrl : public Component {
  COMPONENT(DeckListItemCardBoostInfoCtrl, Component);

 public:
  static constexpr int BOOST_LABEL_HIGHT = 26;
  static constexpr int BOOST_LINE_HIGHT = 15;

  void InitBoostInfo(const Rec<UserDeckCard>& slot);
  // The height of the text beyond its first line.
  int LineHeight() const { return lineHeight; }

 private:
  void boostInfo(const Rec<UserDeckCard>& slot, int num);

  Wired<SceneObject> root{this, "boostInfoRoot"};
  Wired<Label> countLabel{this, "boostCountLabel", Need::Optional};
  Wired<Table> table{this, "boostTable"};
  WiredList<Label> nameLabels{this, "boostNameLabel"};
  WiredList<Label> valueLabels{this, "boostValueLabel"};
  int lineHeight = -BOOST_LABEL_HIGHT;
};

}  // namespace olvane
