#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "framework/typewriter.h"
#include "model/preferences/setting_home.h"
#include "model/social/rating_setting.h"
#include "shell/popups/base_popup.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

// Celebrates the hundred that the guild's rating has reached: the old number spins and stops at the new one.
class EffectRatingUpCtrl : public BasePopup {
  COMPONENT(EffectRatingUpCtrl, BasePopup);

  static constexpr float SHOW_BEFORE_RATING_TIME = 1.06f;
  static constexpr float CHANGE_RANDOM_RATING_TIME = 1.03f;
  static constexpr float EFFECT_AJUST_TIME = 0.03f;
  static constexpr float DESTROY_POPUP_TIME = 1;
  static constexpr int MAX_RANDOM_RATING = 3000;
  static constexpr char CONGRATULATION[] =
      "[000000]おめでとうございます！[-]\n[000000]Rtが[-][ff0000]{0}[-][000000]に[-]\n[000000]到達しました！[-]";

  void Init(Params param) override {
    // With nothing to play, it would never take the tap that closes it.
    if (!RatingSetting::HasCurrentModel()) return Close();

    const int after = Setting::Home::SucceededRatingThreshold();
    const int before = after - RatingSetting::EFFECT_RATING_INTERVAL;
    const int goldFrom = RatingSetting::First()->RatingGradietionFontThreshold;
    randomRatingRabel = before < goldFrom ? normalLabel : goldLabel;
    resultRatingRabel = after < goldFrom ? normalLabel : goldLabel;
    AudioManager::PlayRatingSE(after < goldFrom    ? RATING_SE::RatingUP_normal
                               : before < goldFrom ? RATING_SE::RatingUP_change
                                                   : RATING_SE::RatingUP_gold);
    randomRatingRabel->SetText(std::to_string(before));
    randomRatingRabel->Object()->SetActive(true);
    effectImpl(after);
  }

  Routine effectImpl(int after) {
    co_await Seconds(SHOW_BEFORE_RATING_TIME);
    for (float timer = 0; timer < CHANGE_RANDOM_RATING_TIME; timer += Clock::DeltaTime() + EFFECT_AJUST_TIME) {
      randomRatingRabel->SetText(std::to_string(Random::Range(0, MAX_RANDOM_RATING + 1)));
      co_await NextFrame();
      co_await NextFrame();
    }
    randomRatingRabel->Object()->SetActive(false);
    resultRatingRabel->Object()->SetActive(true);
    resultRatingRabel->SetText(std::to_string(after));
    Get<Animator>()->Play("RatingUP_Result");
    co_await KsCommon::ShowCharImple(this, KsCommon::GetStoryTexts(Format(CONGRATULATION, after)), arinaLabel);
    canClick = true;
  }

  Routine OnClick() {
    if (!std::exchange(canClick, false)) co_return;
    Get<Animator>()->Play("RatingUP_End");
    co_await Seconds(DESTROY_POPUP_TIME);
    Close();
  }

  void OnClickClose() override { OnClick(); }

  Wired<Label> normalLabel{this, "normalLabel"};
  Wired<Label> goldLabel{this, "goldLabel"};
  Wired<Label> arinaLabel{this, "arinaLabel"};
  Ref<Label> randomRatingRabel;
  Ref<Label> resultRatingRabel;
  bool canClick = false;
};

DEFINE_COMPONENT(EffectRatingUpCtrl, ACTIONS(OnClick));

}  // namespace olvane
