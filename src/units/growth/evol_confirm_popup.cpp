#include "units/growth/evol_confirm_popup.h"

#include "model/preferences/setting_growth.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(EvolConfirmPopup);

void EvolConfirmPopup::Open(std::function<void()> onDecide) {
  PopupManager::CreatePopup<EvolConfirmPopup>({{PARAM_KEY_ON_DECIDE, onDecide}});
}

void EvolConfirmPopup::OpenBulk(std::function<void()> onDecide, int needPenny) {
  PopupManager::CreatePopup<EvolConfirmPopup>(
      {{PARAM_KEY_ON_DECIDE, onDecide}, {"feedCards", true}, {"needPenny", needPenny}});
}

void EvolConfirmPopup::Init(Params param) {
  Base::Init(param);
  if (param.Contains("feedCards")) {
    label->SetText(fmt::format(
        "進化させますか？\n{0}ギルが必要です。\n\n素材オーブはなくなります。\n最終進化するとレア度が上がります。",
        param.GetValueOrDefault("needPenny", 0)));
  } else {
    label->SetText("進化させますか？\n\n素材オーブはなくなります。\n最終進化するとレア度が上がります。");
  }
}

bool EvolConfirmPopup::LoadSkip() const { return Setting::Powerup::IsSkipEffectEvol(); }

void EvolConfirmPopup::SaveSkip(bool skip) const { Setting::Powerup::SetIsSkipEffectEvol(skip); }

}  // namespace olvane
