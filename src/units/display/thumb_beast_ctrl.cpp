/*
 * Fills a dragon's thumbnail from an owned record or from a master alone. The overloads for an
 * owned dragon narrow down to the one for a master, which does the drawing. The owned record is
 * kept in the base class, whose Update follows its lock. The master is stored before anything is
 * drawn, as the rarity suffix and the stars are read from it.
 */
#include "units/display/thumb_beast_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/content/template.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_beast.h"
#include "model/units/beast.h"

namespace olvane {
namespace {

// The stars follow the letters of the rarity, of which R has only one.
constexpr float STARS_X_RARE = -40;
constexpr float STARS_X_ABOVE_RARE = -16;
// The evolution step that the first star stands for; step 1 lights none.
constexpr int FIRST_STAR_STEP = 2;

}  // namespace

DEFINE_COMPONENT(ThumbBeastCtrl);

Ref<ThumbBeastCtrl> ThumbBeastCtrl::Create(const Ref<SceneObject>& parent) {
  return Template::Load(TEMPLATE).Instantiate<ThumbBeastCtrl>(parent);
}

void ThumbBeastCtrl::Init(const Rec<UserBeast>& userBeast, DECK_ICON deckIcon) {
  Init(userBeast, DISPLAY_TYPE::None, deckIcon);
}

void ThumbBeastCtrl::Init(const Rec<UserBeast>& userBeast, DISPLAY_TYPE type, DECK_ICON deckIcon) {
  // Set even when null, so that the lock is not followed for a dragon that is not there.
  userUnit = userBeast;
  Init(userBeast ? userBeast->Beast() : nullptr, deckIcon, type);
}

void ThumbBeastCtrl::Init(const Rec<Beast>& beast, DECK_ICON deckIcon, DISPLAY_TYPE type) {
  this->beast = beast;
  ShowDeckIcon(deckIcon);
  // The deck icon is already set by now, so an empty frame can still carry one.
  if (!beast) return;

  raritySprite->SetSprite("beast_rarity" + RarityStr());
  ShowEvolStars();
  if (type == DISPLAY_TYPE::Boost) viewBoostUI(beast);
  ImageDownloadManager::LoadTexture(beast, BEAST_PING_TYPE::Combined, thumbTexture);
}

std::string ThumbBeastCtrl::RarityStr() const { return Concat("_r", beast->Rarity); }

void ThumbBeastCtrl::ShowEvolStars() {
  int step = FIRST_STAR_STEP;
  for (const auto& star : evolStepSprites) {
    // With EvolStep 3 and Rarity 4, the stars for steps 2 and 3 get "evol_r4" and the next gets
    // "evol_r4_off".
    star->SetSprite(Concat("evol", RarityStr(), beast->EvolStep >= step ? "" : "_off"));
    ++step;
  }
  // A rarity named in neither test leaves the stars where the template has them.
  if (beast->IsRare()) evolFrame->SetLocalX(STARS_X_RARE);
  if (beast->IsSuperRare() || beast->IsUltraRare() || beast->IsLegend()) evolFrame->SetLocalX(STARS_X_ABOVE_RARE);
}

}  // namespace olvane
