/*
 * Names a cell after its card and loads the face-up image, either as an awaited texture or as a
 * sprite in an atlas.
 */
#include "units/grid/card_grid_item_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(CardGridItemCtrl);

Routine CardGridItemCtrl::InitWithCard(Rec<Card> card) {
  NameAfter(*card);
  co_await ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, texture);
}

void CardGridItemCtrl::InitWithCard(const Rec<Card>& card, const AtlasPtr& atlas) {
  NameAfter(*card);
  ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, sprite, atlas);
}

}  // namespace olvane
