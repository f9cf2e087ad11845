/*
 * Shows a dragon's boost level, experience, marks and effects, using the owned record's values or
 * the defaults when there is none. The background is grown to fit the number of effect lines.
 */
#include "units/display/list_item_boost_ctrl.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/controls/bar.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "model/owned/user_beast.h"
#include "model/units/beast.h"
#include "model/units/beast_boost.h"
#include "model/units/boost.h"
#include "model/units/boost_setting.h"
#include "units/display/unit_display_util.h"

namespace olvane {

DEFINE_COMPONENT(ListItemBoostCtrl);

void ListItemBoostCtrl::Init(const Rec<Beast>& beast, const Rec<UserBeast>& userBeast) {
  boostLevelLabel->SetText(Concat(userBeast ? userBeast->BoostLevel : 1, "/", BoostSetting::instance()->MaxBoostLevel));
  boostSlider->SetValue(userBeast ? userBeast->BoostExpSliderValue() : 0);
  UnitDisplayUtil::ShowBoostMarks(beastBoostMarks, beast->BoostMarks());

  std::vector<std::string> effects, powers;
  for (const auto& link : beast->BeastBoosts()) {
    const Rec<Boost> boost = link->Boost();
    // A link without a boost is left out of both lists, so effect and power stay on the same line.
    if (!boost) continue;
    effects.push_back(boost->CategoryColorCode() + boost->Label + "[-]");
    powers.push_back(Format(UserBeast::BOOST_POWER_FORMAT,
                            userBeast ? userBeast->BoostPowerFloor(boost, false) : boost->DefaultFactor));
  }
  boostEffectLabel->SetText(Join("\n", effects));
  boostEffectUpLabel->SetText(Join("\n", powers));

  // The background already has room for one line. With 3 effects, font size 20 and spacing 4 it
  // grows by 2 * 24 = 48; with none it stays as it is.
  const int furtherLines = std::max(static_cast<int>(effects.size()) - 1, 0);
  const int lineHeight = boostEffectLabel->FontSize() + boostEffectLabel->LineSpacing();
  KsCommon::Grow(boostInfoBG, static_cast<float>(furtherLines * lineHeight));
}

float ListItemBoostCtrl::BgHeight() const { return boostInfoBG->Height(); }

}  // namespace olvane
