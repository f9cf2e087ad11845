/*
 * Lets the player pick a base and feeds, shows the cost and sends the power-up. The state is
 * `baseUserUnit` and `powerupFeedUserUnits`; after `Init`, changes to the feeds made here go
 * through `SetFeeds`, which stores them with `PowerupPage` and redraws. A tap on the power-up
 * button runs from the checks in `OnClickPowerup` through `ConfirmPowerup`, which may ask first,
 * to `Powerup`, whose answer opens the result. `GetSubject` and the virtual methods let a derived
 * tab put in its own texts, pages, candidates and requests without repeating that path.
 */
#include "units/growth/powerup_tab_ctrl.h"

#include "base/numbers.h"
#include "base/sequences.h"
#include "common/hints/hint_ctrl.h"
#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "model/core/answer.h"
#include "model/owned/cards_api.h"
#include "model/owned/powerup.h"
#include "model/preferences/setting_growth.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/custom_label.h"
#include "shell/popups/popup_manager.h"
#include "units/grid/screens.h"
#include "units/growth/attention_ctrl.h"
#include "units/growth/auto_select_setting_popup.h"
#include "units/growth/growth_tab_button.h"
#include "units/growth/no_feed_popup.h"
#include "units/growth/powerup_confirm_popup.h"
#include "units/growth/powerup_feed_card_ctrl.h"
#include "units/growth/powerup_page.h"
#include "units/growth/select_card_ctrl.h"

namespace olvane {
namespace {

// Maps one for one: a unit that is no orb would become null, not be left out.
RecList<UserCard> AsOrbs(const RecList<IUserUnit>& units) {
  return Seq::Select(units, [](const Rec<IUserUnit>& unit) { return unit.As<UserCard>(); });
}

}  // namespace

DEFINE_COMPONENT(PowerupTabCtrl, ACTIONS(OnClickFeedTab, OnClickPowerupItemTab, OnClickSkillupItemTab, OnClickPowerup,
                                         AutoSelectPowerupFeedSetting, OnClickReset, OnClickShowSkillLimitHelp));

// Here, so that a derived tab need not know the classes of the wired parts.
PowerupTabCtrl::PowerupTabCtrl() = default;

// The table is static, so callers may hold on to the reference.
const PowerupTabCtrl::Subject& PowerupTabCtrl::GetSubject() const {
  static constexpr Subject ORBS{.isBeast = false,
                                .cardSelectType = SELECT_TYPE::Powerup,
                                .feedCardsSelectType = SELECT_TYPE::PowerupFeed,
                                .BaseSelectPagePath = ScreenOf<GridPowerupCardBasePage>::PATH,
                                .FeedSelectPagePath = ScreenOf<GridPowerupCardFeedPage>::PATH,
                                .feedHint = Hint::PAGE::CardPowerupFeed,
                                .itemHint = Hint::PAGE::CardPowerupItem,
                                .noCandidateText = KsStrings::CARD_NO_SELECTABLE_CARDS,
                                .noBaseText = KsStrings::CARD_SELECT_POWERUP_CARD_BASE,
                                .noFeedText = KsStrings::CARD_SELECT_FEED_CARD,
                                .noBaseForItemText = KsStrings::CARD_SELECT_POWERUP_CARD,
                                .noBaseInItemRowText = KsStrings::CARD_SELECT_BASE_ORB};
  return ORBS;
}

RecList<IUserUnit> PowerupTabCtrl::KeptFeeds() const { return ListOf<IUserUnit>(PowerupPage::PowerupFeedCards()); }

RecList<IUserUnit> PowerupTabCtrl::BaseCandidates() const {
  return ListOf<IUserUnit>(UserCard::PowerupableUserCards(AsOrbs(powerupFeedUserUnits)));
}

// Dereferences the base, so the caller has to check `RequireBase` first.
RecList<IUserUnit> PowerupTabCtrl::FeedCandidates() const { return ListOf<IUserUnit>(BaseUserCard()->PowerupFeeds()); }

void PowerupTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  Base::Init(openedWith, page);
  // Read before `InitLayout`, whose `UpdateFeeds` draws and prices this list.
  powerupFeedUserUnits = KeptFeeds();
  hint->Show(GetSubject().feedHint);
  InitLayout();
}

void PowerupTabCtrl::SetTabActive(bool active) {
  Base::SetTabActive(active);
  table->RepositionLater();
}

void PowerupTabCtrl::InitLayout() {
  selectCard->Init(Bind(this, &PowerupTabCtrl::OnClickSelectBase), true, GetSubject().cardSelectType, baseUserUnit);
  UpdateFeeds();
  InitPowerupItem();
  InitSkillupItem();
  ChangeTab(TAB::Feed);
  scrollView->ResetPosition();
}

std::int64_t PowerupTabCtrl::PennyNeeded() const {
  if (!baseUserUnit) return 0;
  // Five feeds at 1,200 each make 6,000. Saturating matters: a product that wrapped round to a
  // negative number would pass the `PennyHeld() < PennyNeeded()` checks as affordable.
  return SaturatingMultiply<std::int64_t>(baseUserUnit->PowerupPenny, Seq::Count(powerupFeedUserUnits));
}

void PowerupTabCtrl::UpdatePennyLabels() {
  myPennyLabel->SetText(Extentions::ToCommaString(PennyHeld()));
  usePennyLabel->SetText(Extentions::ToCommaString(PennyNeeded()));
  usePennyLabel->SetColor(
      CustomLabelSetting::TextColor(PennyHeld() < PennyNeeded() ? COLOR_TYPE::PINK : COLOR_TYPE::WHITE));
  // Optional in the layout; whatever does not concern it has to stand above this return.
  if (!attentionCtrl) return;
  attentionCtrl->SetBaseUserCard(baseUserUnit);
  attentionCtrl->SetFeedUserCardList(powerupFeedUserUnits);
}

void PowerupTabCtrl::UpdateFeeds() {
  UpdatePennyLabels();
  // One empty slot follows the feeds until the limit is reached. Seven feeds give 8 slots and (8 -
  // 1) / 4 + 1 = 2 lines; none give 1 slot and 1 line; twenty give 20 slots, with no empty one,
  // and 5 lines.
  const int slots = std::min(Seq::Count(powerupFeedUserUnits) + 1, SELECTABLE_COUNT);
  const int lines = (slots - 1) / GRID_LINE_COUNT + 1;
  feedListBg->SetHeight(lines * feedGrid->CellSize().y + GRID_BG_HIGHT);
  noFeedText->SetActive(powerupFeedUserUnits.empty());

  feedGrid->Object()->DestroyChildren();
  for (int i = 0; i < slots; ++i) {
    const auto slot =
        Template::Load(PowerupFeedCardCtrl::TEMPLATE).Instantiate<PowerupFeedCardCtrl>(feedGrid->Object());
    // Two digits make the names sort like the indexes; unpadded, 10 would come before 2.
    slot->Object()->SetName(fmt::format("{:02}", i));
    // Past the last feed the unit is null, which makes the slot show its empty frame.
    slot->Init(Seq::AtOrNull(powerupFeedUserUnits, i), Bind(this, &PowerupTabCtrl::OnClickPowerupFeedCard),
               GetSubject().isBeast);
  }
  table->RepositionLater();
}

void PowerupTabCtrl::SetFeeds(Feeds feeds) {
  powerupFeedUserUnits = std::move(feeds);
  // An empty list is stored too and clears the kept feeds, as `OnClickReset` relies on.
  PowerupPage::Keep(GetSubject().feedCardsSelectType, powerupFeedUserUnits);
  if (Alive()) UpdateFeeds();
}

void PowerupTabCtrl::ChangeTab(TAB tab) {
  // Goes by the number of buttons, so a tab with only the first two works as well. Buttons and
  // contents must be in the order of `TAB`, with a content for each button.
  for (std::size_t i = 0; i < subTabs.size(); ++i) {
    subTabs[i]->SetChosen(static_cast<TAB>(i) == tab);
    subContents[i]->SetActive(static_cast<TAB>(i) == tab);
  }
  feedBar->SetActive(tab == TAB::Feed);
  feedBarRoom->SetActive(tab == TAB::Feed);
  table->Reposition();
}

void PowerupTabCtrl::OnClickFeedTab() {
  hint->Show(GetSubject().feedHint);
  ChangeTab(TAB::Feed);
}

void PowerupTabCtrl::OnClickPowerupItemTab() {
  hint->Show(GetSubject().itemHint);
  ChangeTab(TAB::PowerupItem);
}

void PowerupTabCtrl::OnClickSkillupItemTab() {
  // Fixed and not in `Subject`, as only the orb tab has this third part.
  hint->Show(Hint::PAGE::CardPowerupSkill);
  ChangeTab(TAB::SkillupItem);
}

// Callers stop on false; the alert has been shown by then.
bool PowerupTabCtrl::RequireBase(const char* alert) const {
  if (!baseUserUnit) KsDialogManager::ShowAlertDialog(alert);
  return static_cast<bool>(baseUserUnit);
}

void PowerupTabCtrl::OnClickSelectBase() {
  const Subject& subject = GetSubject();
  const RecList<IUserUnit> candidates = BaseCandidates();
  if (candidates.empty()) {
    KsDialogManager::ShowAlertDialog(subject.noCandidateText);
    return;
  }
  GoSelect(subject.BaseSelectPagePath, subject.cardSelectType, {.selectable = candidates, .selected = BaseAsList()});
}

void PowerupTabCtrl::OnClickPowerupFeedCard() {
  const Subject& subject = GetSubject();
  if (!RequireBase(subject.noBaseText)) return;
  const Feeds candidates = FeedCandidates();
  if (candidates.empty()) return NoFeedPopup::Open(subject.isBeast);
  GoSelect(subject.FeedSelectPagePath, subject.feedCardsSelectType,
           {.selectable = candidates, .selected = powerupFeedUserUnits, .base = baseUserUnit});
}

void PowerupTabCtrl::OnClickPowerup() {
  if (!RequireBase(GetSubject().noBaseText)) return;
  // The base is checked first because without one `PennyNeeded` is 0 and the money check would
  // pass. Holding exactly the price is enough.
  if (powerupFeedUserUnits.empty()) {
    KsDialogManager::ShowAlertDialog(GetSubject().noFeedText);
  } else if (PennyHeld() < PennyNeeded()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MONEY);
  } else {
    ConfirmPowerup();
  }
}

void PowerupTabCtrl::ConfirmPowerup() {
  // Qualified because inside this class plain `Powerup` names the method.
  const olvane::Powerup plan{BaseUserCard(), AsOrbs(powerupFeedUserUnits)};
  const auto isEvolMaterial = [&](const Rec<UserCard>& feed) {
    return feed->EvolOrigin() == plan.Target->EvolOrigin() && !feed->IsMaxEvol();
  };
  std::vector<std::string> cautions;
  if (plan.Target->IsMaxLevel()) cautions.emplace_back(KsStrings::CARD_CAUTION_LV_MAX);
  if (plan.Target->Card()->CanEvolution() && Seq::Any(plan.Feeds, isEvolMaterial)) {
    cautions.emplace_back("[fff579]◆強化素材にベースオーブの進化素材が含まれています。[-]");
  }
  // With no caution the request goes out unasked, unless `IsMedal` holds: the popup then opens
  // even with an empty list of texts.
  if (cautions.empty() && !plan.IsMedal()) return Powerup();
  OpenConfirmation(cautions);
}

void PowerupTabCtrl::OpenConfirmation(std::vector<std::string> cautions) {
  // The pointer is to a virtual method, so a derived tab's own `Powerup` runs on the decision.
  PowerupConfirmPopup::Open({.IsBeast = GetSubject().isBeast,
                             .Type = PowerupConfirmPopup::CautionType::PowerupFeed,
                             .ConfirmTexts = std::move(cautions),
                             .FeedUnits = powerupFeedUserUnits,
                             .onClickDecide = Bind(this, &PowerupTabCtrl::Powerup)});
}

std::vector<std::int64_t> PowerupTabCtrl::FeedIds() const { return Seq::Select(powerupFeedUserUnits, &IUserUnit::Id); }

void PowerupTabCtrl::Powerup() {
  // Skills and medals are read now, before the request goes out, because the result needs the
  // state from before the power-up.
  const auto onDone = [this, skills = BaseUserCard()->UserCardSkills(), medals = MedalsHeld()](const Data& answer) {
    ShowResult(CreatePowerupByCardEffectParam(powerupFeedUserUnits, skills, medals, IsBigSuccess(answer)),
               CreateBaseParam(), Setting::Powerup::IsSkipEffect());
  };
  CardsApi::Powerup(baseUserUnit->Id, FeedIds(), Bind(this, onDone));
}

bool PowerupTabCtrl::IsBigSuccess(const Data& answer) {
  // An absent rate counts as 1, an ordinary success; a rate of 2 is a big one.
  return ApiCommon::HasMessage(answer) && AnswerOf<CardsApi::PowerupAnswer>(answer)->ChangeRate.value_or(1) > 1;
}

void PowerupTabCtrl::AutoSelectPowerupFeedSetting() {
  PopupManager::CreatePopup<AutoSelectSettingPopup>(
      {.isOrb = !GetSubject().isBeast, .onDecide = Bind(this, &PowerupTabCtrl::AutoSelectPowerupFeed)});
}

// Runs once the settings popup is decided, so the popup opens even with no base; only the request
// needs one.
void PowerupTabCtrl::AutoSelectPowerupFeed() {
  if (RequireBase(GetSubject().noBaseText)) RequestFeeds();
}

void PowerupTabCtrl::RequestFeeds() {
  const auto onDone = [this](const Data& answer) {
    TakeChosenFeeds(
        ListOf<IUserUnit>(UserCard::FindByIds(AnswerOf<CardsApi::FeedSelectAnswer>(answer)->SelectedUserCardIds)));
  };
  CardsApi::FeedSelect(baseUserUnit->Id, SELECTABLE_COUNT, Bind(this, onDone));
}

void PowerupTabCtrl::TakeChosenFeeds(Feeds chosen) {
  // An empty answer leaves the present feeds as they are; any other replaces them all.
  if (chosen.empty()) return NoFeedPopup::Open(GetSubject().isBeast);
  SetFeeds(std::move(chosen));
}

}  // namespace olvane
