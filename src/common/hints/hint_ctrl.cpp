/*
 * Fills a guide's picture, speech bubble and text from one hint sampled for the page. The object
 * is switched on only once a hint is found.
 */
#include "common/hints/hint_ctrl.h"

#include "assets/resource_util.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace olvane {

DEFINE_COMPONENT(HintCtrl);

void HintCtrl::Show(Hint::PAGE page) {
  const Rec<Hint> hint = Hint::Sample(page);
  if (!hint) return;
  Object()->SetActive(true);
  charaTexture->SetTexture(ResourceUtil::LoadTexture(hint->MainTexture()));
  fukidashiTexture->SetTexture(ResourceUtil::LoadTexture(hint->FukidashiTexture()));
  hintLabel->SetText(hint->Text);
}

}  // namespace olvane
