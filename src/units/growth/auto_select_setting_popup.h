#pragma once

#include "engine/scene/callback.h"
#include "framework/ks_strings.h"
#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

class Label;

// Edits the filters by which the server chooses feeds. Until the player decides, they exist only as what is shown.
class AutoSelectSettingPopup : public BasePopup {
  COMPONENT(AutoSelectSettingPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  // Of the shown panel. A filter is on while its mark shows.
  Ref<SceneObject> Control(std::string_view id) const { return (isOrbSetting ? orbUI : beastUI)->FindById(id); }
  Ref<SceneObject> Mark(std::string_view filterId) const { return Control(filterId)->FindById("on"); }
  void ShowCosts(int lowest, int highest);
  void PickCost(std::string title, Ref<Label> label);
  std::vector<std::string> CostChoices() const;

  void OnClickFilter();
  void OnClickMinCost() { PickCost(KsStrings::UNIT_SORT_COST_MIN, costMinLabel); }
  void OnClickMaxCost() { PickCost(KsStrings::UNIT_SORT_COST_MAX, costMaxLabel); }
  void OnClickReset();
  void OnClickDecide();
  void OnClickCancel() { Close(); }

  Wired<SceneObject> orbUI{this, "orbUI"};
  Wired<SceneObject> beastUI{this, "beastUI"};
  Wired<Label> costMinLabel{this, "costMinLabel"};
  Wired<Label> costMaxLabel{this, "costMaxLabel"};
  Callback<void()> actionDecide{this};
  bool isOrbSetting = true;
};

}  // namespace olvane
