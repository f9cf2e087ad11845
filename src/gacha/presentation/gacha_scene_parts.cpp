/*
 * Small parts of the normal draw's scene: a figure's picture and card face, the swipe hint, and
 * the gate that the gesture code asks before it acts on a touch.
 */
#include "gacha/presentation/gacha_scene_parts.h"

#include "engine/scene/world.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"

namespace olvane {

DEFINE_COMPONENT(GachaNumUnit);

std::shared_ptr<Texture> GachaNumUnit::UnitTexture() const { return m_Unitmaterial->GetTexture(); }

void GachaNumUnit::SetUnitTexture(std::shared_ptr<Texture> texture) {
  m_Unitmaterial->SetMaterial(std::make_shared<Material>(*m_Unitmaterial->GetMaterial()));
  m_Unitmaterial->SetTexture(std::move(texture));
}

void GachaNumUnit::ShowCardFace(bool show) { cardFace->SetActive(show); }

DEFINE_COMPONENT(GachaUISwipeCtrl);

void GachaUISwipeCtrl::SetEnableUIPullSowrd(bool enable) { m_Swipe03->SetActive(enable); }

DEFINE_COMPONENT(GachaGestureInput);

bool GachaGestureInput::Accepts() {
  for (const auto& root : World::Roots()) {
    // Inactive objects are searched too, since a hidden gate is the very one that must answer
    // false. The first gate found decides.
    if (const Ref<GachaGestureInput> gate = root->GetInChildren<GachaGestureInput>(Inactive::Include)) {
      return gate->ActiveAndEnabled();
    }
  }
  return true;
}

}  // namespace olvane
