/*
 * Sets up a growth tab's panel from the kind of choice it serves. The kind picks the prompt and
 * which of the two select buttons shows; a given unit then fills the card through the base class's
 * UpdateUnit.
 */
#include "units/growth/select_card_ctrl.h"

#include "engine/widgets/label.h"
#include "framework/ks_strings.h"

namespace olvane {
namespace {

// Null for a kind without a prompt, such as PowerupFeed; Init then leaves the label's text as it
// was and turns the card's deck sprite off.
const char* PromptFor(SELECT_TYPE kind) {
  switch (kind) {
    case SELECT_TYPE::Powerup: return KsStrings::CARD_SELECT_POWERUP_CARD;
    case SELECT_TYPE::Evol: return KsStrings::CARD_SELECT_EVOL_CARD;
    case SELECT_TYPE::Burst: return KsStrings::CARD_SELECT_BURST_CARD_BASE;
    case SELECT_TYPE::Inherit: return KsStrings::CARD_SELECT_INHERIT_CARD;
    case SELECT_TYPE::InheritFeed: return KsStrings::CARD_SELECT_INHERIT_FEED_SKILL;
    case SELECT_TYPE::ReInherit: return KsStrings::CARD_SELECT_RE_INHERIT_CARD;
    case SELECT_TYPE::ReInheritFeed: return KsStrings::CARD_SELECT_RE_INHERIT_FEED_SKILL;
    case SELECT_TYPE::LimitBreak: return KsStrings::CARD_SELECT_LIMITBREAK_CARD;
    case SELECT_TYPE::BeastPowerup: return KsStrings::CARD_SELECT_POWERUP_BEAST;
    case SELECT_TYPE::BeastLimitBreak: return KsStrings::CARD_SELECT_LIMITBREAK_BEAST_CARD;
    default: return nullptr;
  }
}

}  // namespace

DEFINE_COMPONENT(SelectCardCtrl, ACTIONS(OnClickSelect));

void SelectCardCtrl::Init(std::function<void()> select, bool showParamName, SELECT_TYPE kind,
                          const Rec<IUserUnit>& unit, std::function<void()> onCloseDetailPopup) {
  // Copied, not moved: the card's options take the same callback further down, and the panel needs
  // its own even when Init returns early for want of a unit.
  onSelect = select;
  const char* prompt = PromptFor(kind);
  if (prompt) promptLabel->SetText(prompt);
  const bool isBeast = kind == SELECT_TYPE::BeastPowerup || kind == SELECT_TYPE::BeastLimitBreak;
  selectCardButton->SetActive(!isBeast);
  selectBeastButton->SetActive(isBeast);
  noSelectLayout->SetActive(!unit);
  // Without a unit the card is not updated, and onCloseDetailPopup is dropped.
  if (!unit) return;

  UpdateUnit(unit, CardItemLayoutCtrl::FOOTER_TYPE::Change,
             {.onClickDecide = std::move(select),
              .showParamName = showParamName,
              .showDeckSprite = prompt != nullptr,
              .showLockInfo = kind == SELECT_TYPE::InheritFeed,
              .onCloseDetailPopup = std::move(onCloseDetailPopup)});
}

}  // namespace olvane
