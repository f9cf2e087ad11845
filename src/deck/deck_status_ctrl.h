#pragma once

#include "base/rec.h"
#include "engine/widgets/label.h"

namespace olvane {

struct UserDeck;

// A deck's four stat sums and their total. See <DeckStatus>.
class DeckStatusCtrl : public Component {
  COMPONENT(DeckStatusCtrl, Component);

 public:
  void Init(const Rec<UserDeck>& deck);
  // The deck whose sums the labels show.
  const Rec<UserDeck>& Deck() const { return shown; }

 private:
  Wired<Label> StatusLabel{this, "StatusLabel"};
  Wired<Label> AssaultAtkLabel{this, "AssaultAtkLabel"};
  Wired<Label> AssaultDfnLabel{this, "AssaultDfnLabel"};
  Wired<Label> MagicAtkLabel{this, "MagicAtkLabel"};
  Wired<Label> MagicDfnLabel{this, "MagicDfnLabel"};
  Rec<UserDeck> shown;
};

}  // namespace olvane
