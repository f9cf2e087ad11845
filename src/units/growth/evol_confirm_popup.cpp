/*
 * Asks whether to evolve an orb, with the cost in the text if one is given, and keeps the choice
 * to skip the effect in a setting for evolution alone.
 */
#include "units/growth/evol_confirm_popup.h"

#include "base/format.h"
#include "model/preferences/setting_growth.h"

namespace olvane {

DEFINE_COMPONENT(EvolConfirmPopup);

void EvolConfirmPopup::Init(Params param) {
  auto args = ArgsOf<EvolConfirmPopup>(param);
  BeginConfirm(std::move(args.onDecide));
  // The format groups digits, so 12000 reads 12,000.
  if (args.bulkPenny) {
    label->SetText(Format(
        "進化させますか？\n{0:#,0}ギルが必要です。\n\n素材オーブはなくなります。\n最終進化するとレア度が上がります。",
        *args.bulkPenny));
  } else {
    label->SetText("進化させますか？\n\n素材オーブはなくなります。\n最終進化するとレア度が上がります。");
  }
}

bool EvolConfirmPopup::LoadSkip() const { return Setting::Powerup::IsSkipEffectEvol(); }

void EvolConfirmPopup::SaveSkip(bool skip) const { Setting::Powerup::SetIsSkipEffectEvol(skip); }

}  // namespace olvane
