/*
 * Runs the popup for a rating milestone in three stages: Init works out the two numbers and picks
 * the labels and sound, effectImpl plays the timed sequence, and OnClick plays the end and closes.
 * Init must set randomRatingRabel and resultRatingRabel before it starts effectImpl, which spins
 * the first and writes the result to the second. canClick stays false until the congratulation has
 * been shown, so earlier taps do nothing.
 */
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
#include "shell/sound/play_se.h"

namespace olvane {

// Celebrates the hundred that the guild's rating has reached: the old number spins and stops at the new one, in gold
// once it has passed the term's threshold.
class EffectRatingUpCtrl : public BasePopup {
  COMPONENT(EffectRatingUpCtrl, BasePopup);

 public:
  static constexpr auto KEY_ANIMATION_CLIP_RATINGUP_END = "RatingUP_End";
  static constexpr float SHOW_BEFORE_RATING_TIME = 1.06f;
  static constexpr float CHANGE_RANDOM_RATING_TIME = 1.03f;
  static constexpr float EFFECT_AJUST_TIME = 0.03f;
  static constexpr float DESTROY_POPUP_TIME = 1;
  static constexpr int MAX_RANDOM_RATING = 3000;
  static constexpr char CONGRATULATION[] =
      "[000000]おめでとうございます！[-]\n[000000]Rtが[-][ff0000]{0}[-][000000]に[-]\n[000000]到達しました！[-]";

  void Init(Params param) override {
    // With nothing to play, it would never take the tap that closes it, and the home screen waits for it to go.
    if (!RatingSetting::HasCurrentModel()) return Close();

    const int after = Setting::Home::SucceededRatingThreshold();
    // The old number is not stored anywhere here; it is taken to lie one interval below the new
    // one.
    const int before = after - RatingSetting::EFFECT_RATING_INTERVAL;
    const int goldFrom = RatingSetting::First()->RatingGradietionFontThreshold;
    // True only when this very step crosses the gold threshold. Say the interval is 100 and gold
    // starts at 1500: 1400 to 1500 changes colour, while 1500 to 1600 is gold from the start and
    // takes the other branch.
    if (before < goldFrom && goldFrom <= after) {
      ratingUpColorChangeRoot->SetActive(true);
      changeRootNormalLabel->SetText(std::to_string(before));
      randomRatingRabel = changeRootNormalLabel;
      resultRatingRabel = changeRootGoldLabel;
      playSEForRating->PlayRatingSE(RATING_SE::RatingUP_change);
    } else {
      const bool isGold = before >= goldFrom;
      ratingUpRoot->SetActive(true);
      const Ref<Label>& label = isGold ? goldLabel : normalLabel;
      label->SetText(std::to_string(before));
      label->Object()->SetActive(true);
      // Both refer to the same label, which tells effectImpl that there is nothing to swap.
      randomRatingRabel = resultRatingRabel = label;
      playSEForRating->PlayRatingSE(isGold ? RATING_SE::RatingUP_gold : RATING_SE::RatingUP_normal);
    }
    effectImpl(after);
  }

 private:
  Routine effectImpl(int after) {
    co_await Seconds(SHOW_BEFORE_RATING_TIME);
    // A pass waits two frames but adds one frame's time plus EFFECT_AJUST_TIME. At a steady 60
    // frames a second that is about 0.047, so the number changes 23 times in some 0.77 seconds.
    for (float timer = 0; timer < CHANGE_RANDOM_RATING_TIME; timer += Clock::DeltaTime() + EFFECT_AJUST_TIME) {
      randomRatingRabel->SetText(std::to_string(Random::Range(0, MAX_RANDOM_RATING + 1)));
      co_await NextFrame();
      co_await NextFrame();
    }
    // The labels differ only when the colour changes; the plain one then gives way to the gold one
    // before the result is written.
    if (randomRatingRabel != resultRatingRabel) {
      randomRatingRabel->Object()->SetActive(false);
      resultRatingRabel->Object()->SetActive(true);
    }
    resultRatingRabel->SetText(std::to_string(after));
    animator->Play("RatingUP_Result");
    co_await KsCommon::ShowCharImple(this, KsCommon::GetStoryTexts(Format(CONGRATULATION, after)), arinaLabel);
    canClick = true;
  }

  // Can come twice; the second finds the click disabled.
  Routine OnClick() {
    // Reads and clears the flag in one step, so a second call leaves before it could restart the
    // end clip or close again.
    if (!std::exchange(canClick, false)) co_return;
    animator->Play(KEY_ANIMATION_CLIP_RATINGUP_END);
    co_await Seconds(DESTROY_POPUP_TIME);
    Close();
  }

  // Closing goes through the same check as a tap, so it cannot cut the effect short.
  void OnClickClose() override { OnClick(); }

  Ref<Animator> animator;
  Ref<PlaySEForRating> playSEForRating;
  Wired<SceneObject> ratingUpRoot{this, "ratingUpRoot"};
  Wired<Label> normalLabel{this, "normalLabel"};
  Wired<Label> goldLabel{this, "goldLabel"};
  Wired<SceneObject> ratingUpColorChangeRoot{this, "ratingUpColorChangeRoot"};
  Wired<Label> changeRootNormalLabel{this, "changeRootNormalLabel"};
  Wired<Label> changeRootGoldLabel{this, "changeRootGoldLabel"};
  Wired<Label> arinaLabel{this, "arinaLabel"};
  Ref<Label> randomRatingRabel;
  Ref<Label> resultRatingRabel;
  bool canClick = false;

  // Both components are looked up on the popup's own object, and Init already uses
  // playSEForRating, so this has to run first.
  void Awake() override {
    Base::Awake();
    animator = Object()->Get<Animator>();
    playSEForRating = Object()->Get<PlaySEForRating>();
  }
};

DEFINE_COMPONENT(EffectRatingUpCtrl, ACTIONS(OnClick));

}  // namespace olvane
