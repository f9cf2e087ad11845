/*
 * Shows one dragon's row and redraws parts of it as fangs, rates and the auto-raise setting
 * change. Init must come first, since the other methods rely on the row and dragon id it stores. A
 * press opens the raise popup, whose callback starts RaiseEffect; that plays the effect, tells the
 * list, and only then fetches the row again and draws the new rate.
 */
#include "events/dragon/droprate/dragon_drop_rate_pane.h"

#include <cmath>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "framework/original.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "model/account/user_setting.h"
#include "model/dragon/dragon.h"
#include "model/dragon/user_dragon.h"
#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float RAISE_EFFECT_TIME = 0.7f;
constexpr float COUNT_STEP_TIME = 0.01f;
// From this many days on, the end is shown as a date instead of a countdown.
constexpr int LONG_TERM_DAYS = 8;
constexpr float REMAIN_BG_MARGIN = 20;
// The plate's place at the left of the pane, and its gap after the word that names it.
constexpr float PLATE_X = -176;
constexpr float WORD_GAP = 8;

// Counts as no fangs while there is no user.
int Fangs() {
  const Rec<User> me = User::Me();
  return me ? me->Amount(Item::Types::HomePoint) : 0;
}

bool AutoRaise() {
  const Rec<UserSetting> setting = UserSetting::First();
  return setting && setting->AutoRaiseDragonDropRate;
}

// The last digit of the rate counted in tenths: 12.3 is 123 tenths, so 3.
int TenthDigit(float value) { return static_cast<int>(DropRateTexts::Tenths(value) % 10); }

}  // namespace

DEFINE_COMPONENT(DragonDropRatePane, FIELDS(satanTrappingRateEffect), ACTIONS(OnClickRateUpButton));

// Looked up by id on each call instead of being held; the result can be null, which the drawing
// methods allow for.
Rec<Dragon> DragonDropRatePane::DragonOf() const { return Dragon::Find(dragonId); }

bool DragonDropRatePane::isUltraRare() const {
  const Rec<Dragon> dragon = DragonOf();
  return dragon && dragon->Beast() && dragon->Beast()->IsUltraRare();
}

// Can be called again on a living pane to give it another dragon, but the row must not be null.
// The id is stored before DragonOf is asked, as the lookup goes by it. changeMaxRate may replace
// the row, and changeCurrentRate after it draws from that one.
void DragonDropRatePane::Init(Rec<UserDragon> row, std::function<void()> action) {
  userDragon = std::move(row);
  dragonId = userDragon->DragonId;
  devilAction = std::move(action);
  const Rec<Dragon> dragon = DragonOf();
  if (dragon && dragon->Beast()) {
    const Rec<Beast> beast = dragon->Beast();
    ImageDownloadManager::LoadTexture(CreateImageInfo(Rec<IUnit>(beast), BEAST_PING_TYPE::Combined), DragonIconTexture);
    DragonRaritySprite->SetSprite(Format("beast_rarity_r{0}", beast->Rarity));
    DragonNameLabel->SetText(beast->Label);
  }
  changeButtonActivity();
  changeRemainText();
  changeMaxRate();
  changeCurrentRate();
}

void DragonDropRatePane::Refresh() {
  changeButtonActivity();
  changeCurrentRate();
}

// Swaps the held row for the one now stored under the same dragon. If none is found the old row
// stays, so the pane never loses the row it draws from.
void DragonDropRatePane::FindRowAgain() {
  const std::int64_t id = dragonId;
  if (const Rec<UserDragon> row = UserDragon::First([id](const UserDragon& each) { return each.DragonId == id; })) {
    userDragon = row;
  }
}

void DragonDropRatePane::changeCurrentRate() {
  CurrentDropRateLabel->SetText(DropRateTexts::Whole(userDragon->DropRate));
  // Only an ultra-rare dragon has the decimal label written; for others it is left untouched.
  if (isUltraRare()) CurrentDropRatePercentLabel->SetText(DropRateTexts::Tenth(userDragon->DropRate));
}

void DragonDropRatePane::changeMaxRate() {
  FindRowAgain();
  MaxDropRateLabel->SetText(DropRateTexts::Whole(userDragon->MaxDropRate));
  if (isUltraRare()) MaxDropRatePercentLabel->SetText(DropRateTexts::Tenth(userDragon->MaxDropRate));
}

// Picks one of three states: at the ceiling, short of fangs, or ready. The ceiling goes first, so
// a full rate never shows a shortage. With a cost of 300 and 120 fangs, the balloon asks for 180
// more.
void DragonDropRatePane::changeButtonActivity() {
  // Rounded to two places so that float noise does not keep a full rate below its ceiling:
  // 4.9999995 counts as 5.
  const double rate = RoundHalfToEven(userDragon->DropRate, 2);
  const double limit = RoundHalfToEven(userDragon->MaxDropRate, 2);
  const Rec<Dragon> dragon = DragonOf();
  const int cost = dragon ? dragon->DropRateUpCostV2 : 0;
  const int fangs = Fangs();
  const bool on = fangs >= cost && rate < limit;
  MaxBalloon->SetActive(rate >= limit);
  const bool shortage = rate < limit && fangs < cost;
  FangShortageBalloon->SetActive(shortage);
  if (shortage) ShortageFangLabel->SetText(Extentions::ToCommaString(cost - fangs));
  EnableButton->SetActive(on);
  DisableButton->SetActive(!on);
  // This changes only the button's look; whether it is on was settled above.
  const bool autoLook = AutoRaise();
  EnabledRateUpButtonNormal->SetActive(!autoLook);
  DisabledRateUpButtonNormal->SetActive(!autoLook);
  EnabledRateUpButtonAuto->SetActive(autoLook);
  DisabledRateUpButtonAuto->SetActive(autoLook);
}

// Whole units are cut, not rounded: 9 days left gives the date, 7.5 days gives 7 days, 90 minutes
// gives 1 hour, and under a minute or past the end reads as over. Without an end the text is the
// guerrilla notice or dashes.
void DragonDropRatePane::changeRemainText() {
  const Rec<Dragon> dragon = DragonOf();
  std::string text = "---";
  if (dragon && dragon->EndAt) {
    const TimeSpan span = *dragon->EndAt - Times::Now();
    if (span.TotalDays() >= LONG_TERM_DAYS) {
      text =
          Format("{0}月{1}日 {2}まで", dragon->EndAt->Month(), dragon->EndAt->Day(), dragon->EndAt->ToString("HH:mm"));
    } else if (span.TotalDays() >= 1) {
      text = Format("あと{0}日", static_cast<int>(span.TotalDays()));
    } else if (span.TotalHours() >= 1) {
      text = Format("あと{0}時間", static_cast<int>(span.TotalHours()));
    } else if (span.TotalMinutes() >= 1) {
      text = Format("あと{0}分", static_cast<int>(span.TotalMinutes()));
    } else {
      text = "期間終了";
    }
  } else if (dragon && dragon->Guerrilla) {
    text = "ゲリラ出現";
  }
  RemainTimeTextLabel->SetText(text);
  // Measured after the text is set, since the plate's width follows the label's.
  RemainTimeTextBgSprite->SetWidth(RemainTimeTextLabel->Width() + REMAIN_BG_MARGIN);
  // A term's countdown or date says what it is of, before the plate; the others stand where the word would.
  const bool named = dragon && dragon->EndAt;
  RemainTimeWord->Object()->SetActive(named);
  // With the word at x -170 and 60 wide, the plate goes to -170 + 60 + 8 = -102; without the word
  // it goes to -176.
  RemainTimeTextBgSprite->Object()->SetLocalX(
      named ? RemainTimeWord->Object()->LocalPosition().x + RemainTimeWord->Width() + WORD_GAP : PLATE_X);
}

void DragonDropRatePane::OnClickRateUpButton() {
  // The server's answer can come after this pane has gone, so the callback checks that it is alive
  // before starting the effect.
  PopupManager::CreatePopup<DragonDropRatePopup>({.dragon = DragonOf(), .onRaised = Bind(this, [this] {
                                                                          if (Alive()) setUpRateEffectTrigger();
                                                                        })});
}

void DragonDropRatePane::setUpRateEffectTrigger() { RaiseEffect(); }

Routine DragonDropRatePane::RaiseEffect() {
  // Touches come back even when the pane goes before the effect has played.
  const BlockHold block;
  if (satanTrappingRateEffect) {
    KsCommon::AddChildWorldPos(Object(), Original(satanTrappingRateEffect), CurrentDropRateLabel->Object()->Position());
  }
  AudioManager::PlayUiSE(UI_SE::Potential);
  co_await Seconds(RAISE_EFFECT_TIME);
  // The list's callback redraws the panes from the rows they already hold, so this pane's row is
  // fetched afterwards and drawn once more.
  devilAction();
  FindRowAgain();
  changeButtonActivity();
  changeCurrentRate();
}

// The whole number and the decimal roll side by side as separate routines, neither waiting for the
// other.
void DragonDropRatePane::CountDownDropRate(float before, float after) {
  CountDownWhole(CurrentDropRateLabel.Get(), before, after);
  CountDownDecimal(CurrentDropRatePercentLabel.Get(), before, after);
}

void DragonDropRatePane::CountDownMaxRate(float before, float after) {
  CountDownWhole(MaxDropRateLabel.Get(), before, after);
  CountDownDecimal(MaxDropRatePercentLabel.Get(), before, after);
}

// Starts one above so that the first number shown is the whole part of the old value. From 5.7 to
// 3.4 it shows 5, 4 and 3, then stops because 3.4 is not below 3. A target at or above the
// starting count writes nothing.
Routine DragonDropRatePane::CountDownWhole(Ref<Label> label, float from, float to) {
  int v = FloorToInt(from) + 1;
  while (to < static_cast<float>(v)) {
    --v;
    label->SetText(std::to_string(v));
    co_await Seconds(COUNT_STEP_TIME);
  }
}

Routine DragonDropRatePane::CountDownDecimal(Ref<Label> label, float from, float to) {
  if (!isUltraRare()) co_return;
  // Ten more than the digit needs, so the roll always passes zero once and ends on the target.
  // From .3 to .7, v runs from 14 down to 7 and shows .3, .2, .1, .0, .9, .8, .7.
  int v = TenthDigit(from) + 11;
  while (TenthDigit(to) < v) {
    --v;
    label->SetText(Format(".{0}%", v % 10));
    co_await Seconds(COUNT_STEP_TIME);
  }
}

}  // namespace olvane
