#pragma once

#include "assets/image_download_manager.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card.h"

namespace olvane {

// A cell that is only an orb's face.
class CardGridItemCtrl : public Component {
  COMPONENT(CardGridItemCtrl, Component);

 public:
  Routine InitWithUserCard(const Rec<UserCard>& userCard) { return InitWithCard(userCard->Card()); }
  Routine InitWithCard(Rec<Card> card);
  // Puts the face into that atlas, and shows it as a sprite.
  void InitWithCard(const Rec<Card>& card, const AtlasPtr& atlas);

 private:
  void NameAfter(const Card& card) { Object()->SetName("Card_" + std::to_string(card.Id)); }

  Wired<Picture> texture{this, "texture"};
  Wired<Sprite> sprite{this, "sprite"};
};

}  // namespace olvane
