/*
 * Shows one unit full screen and switches between its bare picture, four information tabs and an
 * enlarged view. Init fills all the panels once, after which the buttons only change what is
 * visible, through switchLayout and switchFlavorText. Orbs and dragons share the flow but differ
 * in picture, skill tab and flavour text, so many steps branch on IsBeast. `unit` is present from
 * Init on, while `userUnit` is empty for a unit known from the tables alone; the buttons for
 * locking and powering up show only when it is set.
 */
#include "units/display/unit_detail_popup.h"

#include <array>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "base/bind.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/animation/tweener.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/owned/iuser_unit.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/custom_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/display/limit_break_info_list_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr float BEAST_NORMAL_SCALE = 1;
// For both of the large forms.
constexpr float BEAST_LARGE_SCALE = 1.15f;
// Added to the measured width of the name, so that the plate reaches beyond the text.
constexpr float ILLUSTRATOR_NAME_BG_BASE_WIDTH = 19;
constexpr float INTRODUCTION_LETTER_SPACING = 2;

// A choice of -1 matches no index and so turns all the tabs off.
void MarkTab(const WiredList<Sprite>& tabs, int chosen) {
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetSprite(i == chosen ? "tab_on" : "tab_off");
}

// -1 while no tab is open.
int TabOf(UnitDetailPopup::LAYOUT_STATE state) {
  using enum UnitDetailPopup::LAYOUT_STATE;
  switch (state) {
    case Status: return 0;
    // Skills and heart share the second tab, since an orb has the one and a dragon the other.
    case Skill:
    case Heart: return 1;
    case LimitBreak: return 2;
    case FlavorText: return 3;
    default: return -1;
  }
}

}  // namespace

DEFINE_COMPONENT(UnitDetailPopup, FIELDS(skillInfoLabelTemplate, listItemSkillCtrlTemplate),
                 ACTIONS(OnClickStatus, OnClickSkill, OnClickLimitBreak, OnClickFlavorText, OnClickDefault,
                         OnClickFlavorTab, OnClickScaleUp, OnClickScaleDown, OnClickLockToggle, OnClickPowerup));

// Without an owned unit the master is null as well, and Init closes the popup at once.
Ref<SceneObject> UnitDetailPopup::Open(const Rec<IUserUnit>& userUnit, std::function<void()> onClose) {
  return PopupManager::CreatePopup<UnitDetailPopup>(
      {.userUnit = userUnit, .unit = userUnit ? userUnit->Unit() : nullptr}, std::move(onClose));
}

Ref<SceneObject> UnitDetailPopup::Open(const Rec<IUnit>& unit) {
  return PopupManager::CreatePopup<UnitDetailPopup>({.unit = unit});
}

void UnitDetailPopup::Init(Params param) {
  const ScreenArgs<UnitDetailPopup> args = ArgsOf<UnitDetailPopup>(param);
  userUnit = args.userUnit;
  unit = args.unit;
  // A link may name a unit that this client does not have.
  if (!unit) return Close();

  PopupManager::ShowPopupLetterBox();
  initImage();
  initStatus();
  if (unit->IsBeast()) {
    initHeart(unit.As<Beast>());
  } else {
    initSkill(unit.As<Card>());
  }
  initLimitBreak();
  initFlavorText();
  // This also runs for a dragon, whose orb label is hidden; the introduction needs only the common
  // text, not a card.
  switchFlavorText(FLAVOR_TEXT_STATE::Introduction);
  switchLayout(LAYOUT_STATE::Default);
  skillTable->SetOrder(&UnitDetailPopup::SortByNameDesc);
}

bool UnitDetailPopup::SortByNameDesc(const SceneObject& a, const SceneObject& b) {
  // The names are compared the other way round, so "b" comes before "a". Equal names give false,
  // as a strict order must.
  return CompareText(b.Name(), a.Name()) < 0;
}

void UnitDetailPopup::OnClickClose() {
  // Orb and dragon pictures go by different image types, so the release has to name the same one
  // that initImage loaded.
  if (unit->IsBeast()) {
    ImageDownloadManager::ClearTextureMemory(unit, BEAST_PING_TYPE::Stand);
  } else {
    ImageDownloadManager::ClearTextureMemory(unit, CARD_PING_TYPE::Stand);
  }
  Base::OnClickClose();
}

void UnitDetailPopup::initImage() {
  ImageDownloadManager::LoadTexture(BG_KIND::Unit_Detail, bgTexture);
  if (unit->IsBeast()) {
    // Nothing here waits for the picture; the rest of the popup is filled while it loads.
    ShowStandPicture(CreateImageInfo(unit, BEAST_PING_TYPE::Stand), beastTexture);
    // Every scale but Normal counts as large.
    const bool isNormal = unit->StandViewScale() == Unit::UnitStandViewScale::Normal;
    const float scale = isNormal ? BEAST_NORMAL_SCALE : BEAST_LARGE_SCALE;
    beastTexture->Object()->SetLocalScale({scale, scale, 1});
  } else {
    ShowStandPicture(CreateImageInfo(unit, CARD_PING_TYPE::Stand), cardTexture);
  }
  unitNameLabel->SetText(unit->Label);
  unitRaritySprite->SetSprite("rarity_" + ToLower(unit->RarityDisplayName()));

  // For an owned unit one of the two power-up buttons and one of the two lock buttons show; for
  // any other unit all four are hidden.
  powerupCardButton->SetActive(userUnit && !unit->IsBeast());
  powerupBeastButton->SetActive(userUnit && unit->IsBeast());
  LockOnButton->SetActive(userUnit && userUnit->IsLocked());
  LockOffButton->SetActive(userUnit && !userUnit->IsLocked());

  const std::string illustrator = unit->IllustratorName();
  illustratorNameLabel->SetText(Format("Illust : {0}", illustrator));
  // The text has to be set first, as its width decides that of the plate: a name 200 wide gives
  // 219.
  illustratorNameBG->SetWidth(illustratorNameLabel->Width() + ILLUSTRATOR_NAME_BG_BASE_WIDTH);
  illustratorNameBG->SetActive(!illustrator.empty());
}

// The arguments are taken by value, because the routine goes on after its caller has returned.
Routine UnitDetailPopup::ShowStandPicture(ImageInfo info, Ref<Picture> picture) {
  const bool isShown = co_await ImageDownloadManager::LoadTextureWithExist(std::move(info), picture);
  noPictureFigure->SetActive(!isShown);
}

void UnitDetailPopup::initStatus() {
  const auto panel = CardItemLayoutCtrl::Create(statusTable->Object());
  // The owned unit is preferred, and the master serves when there is none.
  userUnit ? panel->Init(userUnit) : panel->Init(unit);
  statusTable->Reposition();
}

void UnitDetailPopup::initLimitBreak() {
  noLimitBreak->SetActive(!unit->CanLimitbreak());
  // No list is built for a unit without limit breaks; its tab holds only the notice.
  if (!unit->CanLimitbreak()) return;
  const auto list =
      Template::Load(LimitBreakInfoListCtrl::TEMPLATE).Instantiate<LimitBreakInfoListCtrl>(limitBreakRoot);
  userUnit ? list->Init(userUnit, false) : list->Init(unit, false);
}

void UnitDetailPopup::initFlavorText() {
  flavorTextBeastRoot->SetActive(unit->IsBeast());
  flavorTextCardRoot->SetActive(!unit->IsBeast());
  // A dragon has this one text, so it is set once here. The text of an orb depends on the chosen
  // tab and is left to switchFlavorText.
  flavorTextBeastLabel->SetText(unit->FlavorText);
}

// Sets every part from the state alone, so any state can follow any other without undoing the last
// one. Default leaves the picture with its enlarge button, a tab state darkens the picture behind
// its panel, and ScaleUp hides the panels and swaps the two scale roots.
void UnitDetailPopup::switchLayout(LAYOUT_STATE state) {
  using enum LAYOUT_STATE;
  scaleUpRoot->SetActive(state == ScaleUp);
  scaleDownRoot->SetActive(state != ScaleUp);
  scaleUpButton->SetActive(state == Default);
  infoBlack->SetActive(state != Default && state != ScaleUp);
  statusRoot->SetActive(state == Status);
  skillRoot->SetActive(state == Skill);
  heartRoot->SetActive(state == Heart);
  limitBreakRoot->SetActive(state == LimitBreak);
  flavorTextRoot->SetActive(state == FlavorText);
  MarkTab(tabs, TabOf(state));
}

void UnitDetailPopup::switchFlavorText(FLAVOR_TEXT_STATE state) {
  // The enum value serves three ends: the tab to mark, the step to read from, and the step the orb
  // must have reached.
  const int step = static_cast<int>(state);
  const bool isIntroduction = state == FLAVOR_TEXT_STATE::Introduction;
  const bool isReadable = unit->EvolStep >= step;
  if (isIntroduction) {
    flavorTextCardLabel->SetText(unit->FlavorText);
  } else if (isReadable) {
    // Each step has its own record, and the line is taken from that of the chosen step, not from
    // the current one.
    flavorTextCardLabel->SetText(unit.As<Card>()->CardInEvol(step)->TalkAppear);
  } else {
    // With EvolStep 2 the Evol2 tab is readable, while Evol3 shows this message with the number 2,
    // in pink.
    flavorTextCardLabel->SetText(Format(KsStrings::CARD_EVOL_TO_READ_FLAVOR_TEXT, step - 1));
  }
  flavorTextCardLabel->SetColor(CustomLabelSetting::TextColor(isReadable ? COLOR_TYPE::WHITE : COLOR_TYPE::PINK));
  flavorTextCardLabel->SetLetterSpacing(isIntroduction ? INTRODUCTION_LETTER_SPACING : 0);
  MarkTab(flavorTabs, step);
}

void UnitDetailPopup::OpenTab(LAYOUT_STATE state) {
  switchLayout(state);
  // The tweens are started over at each opening, even when the same tab is pressed again.
  for (const auto& tween : unitInfoRoot->GetAll<Tweener>()) tween->Replay();
}

void UnitDetailPopup::showScaleAnimation(bool isScaleUp) {
  // The same tweens serve both directions; the flag tells which way they run.
  for (const auto& tween : imageRoot->GetAll<Tweener>()) tween->Play(isScaleUp);
}

// One button serves both kinds of unit, so the layout is picked here.
void UnitDetailPopup::OnClickSkill() { OpenTab(unit->IsBeast() ? LAYOUT_STATE::Heart : LAYOUT_STATE::Skill); }

void UnitDetailPopup::OnClickFlavorTab(int state) {
  // Changes only the text and marks, without the replay that OpenTab would start on each press.
  switchLayout(LAYOUT_STATE::FlavorText);
  // The number has to be a value of FLAVOR_TEXT_STATE, as it is cast unchecked.
  switchFlavorText(static_cast<FLAVOR_TEXT_STATE>(state));
}

void UnitDetailPopup::OnClickScaleUp() {
  switchLayout(LAYOUT_STATE::ScaleUp);
  showScaleAnimation(true);
}

void UnitDetailPopup::OnClickScaleDown() {
  switchLayout(LAYOUT_STATE::Default);
  showScaleAnimation(false);
}

// Needs an owned unit, which holds because the lock buttons are hidden without one.
Routine UnitDetailPopup::OnClickLockToggle() {
  // The request holds the touch blocker.
  const Data answer = co_await (userUnit->IsBeast() ? BeastsApi::BeastToggleLock(userUnit->Id)
                                                    : CardsApi::CardToggleLock(userUnit->Id));
  // After an error the buttons keep showing the old lock.
  if (ApiCommon::HasError(answer)) co_return;
  // Both are flipped rather than set from the answer. This relies on initImage having shown
  // exactly one of them.
  LockOnButton->SetActive(!LockOnButton->ActiveSelf());
  LockOffButton->SetActive(!LockOffButton->ActiveSelf());
  const std::vector<std::string> messages = ApiCommon::Messages(answer);
  // Only the first message is shown, and an answer without one raises no dialog.
  if (!messages.empty()) KsDialogManager::ShowDialog(messages.front());
}

void UnitDetailPopup::OnClickPowerup() {
  if (!userUnit) return;
  // Has to come before the close, or the opener's callback would run although the player is
  // leaving for another page.
  PopupManager::RemoveOnCloseCallback(Object());
  OnClickClose();
  const bool isBeast = userUnit->IsBeast();
  PageManager::GoScene<PowerupPage>(
      {.tabState = isBeast ? POWERUP_CARD_TAB_STATE::BeastPowerup : POWERUP_CARD_TAB_STATE::Powerup,
       .selectType = isBeast ? SELECT_TYPE::BeastPowerup : SELECT_TYPE::Powerup,
       .selected = {userUnit}},
      {.refreshType = REFRESH_TYPE::ForcePage});
}

}  // namespace olvane
