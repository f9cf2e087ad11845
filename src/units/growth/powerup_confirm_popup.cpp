/*
 * Builds the confirmation for feeding or selling units and runs the caller's action once the
 * player decides. Init stores the arguments, sets texts, then visibility, and finally sizes the
 * frame to the result. CautionData derives from the feed list which warnings apply. When a unit's
 * line starts high enough, the decide button stays off until the player ticks the check.
 */
#include "units/growth/powerup_confirm_popup.h"

#include <fmt/ranges.h>

#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/owned/iuser_unit.h"
#include "model/preferences/setting_growth.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using enum IUnit::RARITY;

constexpr float FRAME_PADDING = 110;

// An empty origin matches any line.
struct IconSlot {
  IUnit::RARITY rarity;
  std::optional<IUnit::RARITY> origin;
};

// The position of a slot is also its index in `icons`, so both orders must change together. An SR
// that began as R lights index 1, one that began as SR lights index 2.
constexpr std::array<IconSlot, 6> ICON_SLOTS{{{R, R}, {SR, R}, {SR, SR}, {UR, SR}, {UR, UR}, {LG, {}}}};

IUnit::RARITY RarityOf(const Rec<IUserUnit>& unit) { return static_cast<IUnit::RARITY>(unit->Rarity); }

IUnit::RARITY OriginRarityOf(const Rec<IUserUnit>& unit) {
  const Rec<IUnit> origin = unit->Unit() ? unit->Unit()->EvolOriginUnit() : nullptr;
  // A unit without a known origin counts as its own origin, so its current rarity decides.
  return origin ? origin->RarityEnum() : RarityOf(unit);
}

}  // namespace

DEFINE_COMPONENT(PowerupConfirmPopup, ACTIONS(OnClickDecide, OnClickCheckUR, OnClickSkip));

bool PowerupConfirmPopup::CautionData::IsSellSkillCard() const {
  return IsSellFeed() && !IsBeast && std::ranges::any_of(FeedUnits, [](const auto& unit) { return unit->HasSkill(); });
}

bool PowerupConfirmPopup::CautionData::IsShowIcon() const {
  return std::ranges::any_of(FeedUnits, [this](const auto& unit) {
    // An orb counts only if its line also began above N, so an SR evolved from N raises no
    // warning. Dragons count from SR up, whatever their origin. The rarities named in initLabel
    // have to match these limits.
    return IsBeast ? RarityOf(unit) > R : RarityOf(unit) > N && OriginRarityOf(unit) > N;
  });
}

bool PowerupConfirmPopup::CautionData::IsShowURConfirm() const {
  return std::ranges::any_of(FeedUnits, [](const auto& unit) { return OriginRarityOf(unit) > SR; });
}

Ref<SceneObject> PowerupConfirmPopup::Open(Args args) {
  return PopupManager::CreatePopup<PowerupConfirmPopup>(std::move(args));
}

void PowerupConfirmPopup::Init(Params param) {
  cautionData = CautionData{ArgsOf<PowerupConfirmPopup>(param)};
  // Moves the action out of the data, so that just the callback member holds it.
  onClickDecide = std::exchange(cautionData.onClickDecide, nullptr);
  initLabel();
  initUI();
  // The table's height depends on the texts and on which rows are active, so it is laid out after
  // both and before the frame is measured.
  variableLayoutTable->Reposition();
  adjustPopupFrame();
}

void PowerupConfirmPopup::initLabel() {
  const bool isSale = cautionData.IsSellFeed();
  const std::string_view unit = cautionData.IsBeast ? KsStrings::DRAGON_TEXT : KsStrings::CARD_TEXT;
  overRareText->SetText(fmt::format("{0}に{1}以上のレアリティが含まれています。", isSale ? "売却候補" : "強化素材",
                                    cautionData.IsBeast ? "SR" : "R"));
  cautionTextTop->SetText(fmt::format("{}", fmt::join(cautionData.ConfirmTexts, "\n")));
  cautionTextBottom->SetText(fmt::format(KsStrings::CARD_QUESTION_REALLY, isSale ? "売却" : "強化"));
  if (isSale) {
    urConfirmCautionText->SetText(fmt::format(KsStrings::CARD_FEED_QUESTION_SELL, unit));
    urConfirmButtonLabel->SetSprite(cautionData.IsBeast ? "text_d_sale" : "text_o_sale");
    // Set for any sale, but shown only if an orb with a skill is among the units.
    cautionTextCenter->SetText(KsStrings::CARD_CAUTION_SKILL_ORB);
  } else {
    urConfirmCautionText->SetText(fmt::format(KsStrings::CARD_FEED_QUESTION_POWERUP, unit));
    urConfirmButtonLabel->SetSprite("text_Material");
    cautionTextCenter->SetText(fmt::format(KsStrings::CARD_LOST_FEED, unit));
  }
}

void PowerupConfirmPopup::initUI() {
  cautionTextTop->Object()->SetActive(cautionData.IsShowCautionTop());
  cautionTextCenter->Object()->SetActive(cautionData.IsShowCautionCenter());
  iconRoot->SetActive(cautionData.IsShowIcon());
  showRareFeedIcon();
  urConfirmRoot->SetActive(cautionData.IsShowURConfirm());
  checkSkipRoot->SetActive(cautionData.IsPowerupFeed());
  checkSkip->SetActive(Setting::Powerup::IsSkipEffect());
  // With nothing to tick, the decide button is on from the start.
  switchDecideButton(!cautionData.IsShowURConfirm());
}

void PowerupConfirmPopup::showRareFeedIcon() {
  for (std::size_t i = 0; i < ICON_SLOTS.size(); ++i) {
    const IconSlot& slot = ICON_SLOTS[i];
    const auto matches = [&](const Rec<IUserUnit>& unit) {
      return RarityOf(unit) == slot.rarity && (!slot.origin || OriginRarityOf(unit) == slot.origin);
    };
    // Dragons skip the R slot, in line with IsShowIcon.
    const bool isOffered = !cautionData.IsBeast || slot.rarity > R;
    icons[i]->SetActive(isOffered && std::ranges::any_of(cautionData.FeedUnits, matches));
  }
}

void PowerupConfirmPopup::switchDecideButton(bool canClickDecide) {
  check->SetActive(canClickDecide);
  decideButtonOn->SetActive(canClickDecide);
  decideButtonOff->SetActive(!canClickDecide);
}

void PowerupConfirmPopup::adjustPopupFrame() {
  const float height = variableLayoutTable->Object()->Size().y + FRAME_PADDING;
  popupFrame->SetHeight(height);
  // The top piece sits half the height above the centre: a table 400 high gives a frame of 510 and
  // a top at 255.
  popupTop->SetLocalY(height / 2);
}

void PowerupConfirmPopup::OnClickDecide() {
  // The skip choice is saved only on deciding, so closing the popup otherwise leaves the setting
  // as it was. Sales do not touch it.
  if (cautionData.IsPowerupFeed()) Setting::Powerup::SetIsSkipEffect(checkSkip->ActiveSelf());
  onClickDecide();
  Close();
}

}  // namespace olvane
