#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/ref.h"
#include "home/field/ihome_field_page.h"

namespace olvane {

class Camera;

// The numbers that rise over the home field's HUD from where the hero gained them, EXP, AP or capture points, kept
// clear of the hero's EXP gauge. The field owns them and says when each shows.
class HomeFieldNumbers {
 public:
  // `camera` shows the field; `hud` gives the page's HUD as it is when a number shows.
  HomeFieldNumbers(const Ref<Camera>& camera, std::function<HomeFieldHud()> hud);

  static constexpr float AP_NUMBER_LIFT = 40;

  // The number's template at a place of the HUD, or beside the EXP gauge where it would cross it.
  void ShowNumber(std::string_view path, Vec3 uiPosition, const std::string& text) const;
  // A place of the field on the HUD, lifted above it.
  Vec3 SlimePosToUIPosForRaid(Vec3 position) const;
  // The same, drawn a little towards the middle.
  Vec3 SlimePosToUIPos(Vec3 position) const;

 private:
  const Ref<Camera>& camera;
  const std::function<HomeFieldHud()> hud;
};

}  // namespace olvane
