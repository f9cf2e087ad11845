/*
 * Fills a row for a dragon's heart or subbreak with texts, level and buttons, and can fold out
 * further rows below it. The overloads that take an owned record store it and its actions, then
 * pass to the overload for the bare skill, which ends in Fill. Heights build on one another: the
 * text grows the background first, the button bar is placed at the new bottom, and the limit-break
 * layouts work from the height that results. Init therefore has to run before SetLimitHeartLayout
 * or SetNormalHeartLayout.
 */
#include "units/display/list_item_heart_ctrl.h"

#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "shell/pages/base_page.h"
#include "units/display/list_item_skill_tag_ctrl.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/unit_display_util.h"

namespace olvane {
namespace {

using KsCommon::Grow;
using KsCommon::MoveDown;

constexpr float HEART_CHANGE_ADD_BG_HEIGHT = 85;
constexpr float TIMES_HEIGHT = 40;
constexpr float LIMIT_BREAK_TITLE_HEIGHT = 44;
constexpr float LIMIT_HEART_HEIGHT = 244;
constexpr float LIMIT_HEART_BUTTON_HEIGHT = 86;
constexpr float LIMIT_HEART_BUTTON_POSITION = 48;
// For a step of two digits.
constexpr float STEP_LABEL_POSITION = -14;
constexpr Color SUBBREAK_GOLD{216 / 255.0f, 167 / 255.0f, 60 / 255.0f, 1};

constexpr char NO_ACTION[] = "Eventが設定されていません。";

std::string MinutesAndSeconds(int masterSecs, std::optional<int> actualSecs) {
  // The owned value replaces the master value, but just where the master has one: 125 seconds give
  // 2:05, while a master value below 1 gives --- whatever the owned one is.
  if (masterSecs < 1) return "---";
  const int secs = actualSecs.value_or(masterSecs);
  return Format("{0}:{1:00}", secs / 60, secs % 60);
}

// The action tied to its argument; empty when there is none.
template <class T>
std::function<void()> ActionOn(const std::function<void(Rec<T>)>& action, const Rec<T>& argument) {
  // An empty action stays empty instead of being wrapped, so the test in the click handlers still
  // works.
  if (!action) return nullptr;
  return [action, argument] { action(argument); };
}

}  // namespace

DEFINE_COMPONENT(ListItemHeartCtrl, ACTIONS(OnClickSelect, OnClickRemove, OnClickChange, OnClickLimitHeartButton));

void ListItemHeartCtrl::Init(const Rec<UserBeastHeart>& userBeastHeart, BUTTON_TYPE buttonType,
                             const Options& options) {
  // Stored before the inner Init, because ShowTimes and ShowLevel read the owned record from the
  // field.
  this->userBeastHeart = userBeastHeart;
  // Both actions have to be given; one alone is ignored, and a click on either button then logs an
  // error.
  if (options.removeHeart && options.changeHeart) {
    onRemove = ActionOn(options.removeHeart, userBeastHeart->Heart());
    onChange = ActionOn(options.changeHeart, userBeastHeart);
  }
  const Rec<UserBeast> owner = userBeastHeart->UserBeast();
  Init(owner ? owner->Beast() : nullptr, userBeastHeart->Heart(), buttonType, options);
}

void ListItemHeartCtrl::Init(const Rec<UserBeastSubbreak>& userBeastSubbreak, BUTTON_TYPE buttonType,
                             const Options& options) {
  this->userBeastSubbreak = userBeastSubbreak;
  if (options.removeSubbreak && options.changeSubbreak) {
    onRemove = ActionOn(options.removeSubbreak, userBeastSubbreak->Subbreak());
    onChange = ActionOn(options.changeSubbreak, userBeastSubbreak);
  }
  const Rec<UserBeast> owner = userBeastSubbreak->UserBeast();
  Init(owner ? owner->Beast() : nullptr, userBeastSubbreak->Subbreak(), buttonType, options);
}

void ListItemHeartCtrl::Init(const Rec<Beast>& beast, const Rec<Heart>& heart, BUTTON_TYPE buttonType,
                             const Options& options) {
  this->beast = beast;
  if (heart) ShowTimes(*heart);
  Fill(heart, buttonType, options);
}

void ListItemHeartCtrl::Init(const Rec<Beast>& beast, const Rec<Subbreak>& subBreak, BUTTON_TYPE buttonType,
                             const Options& options) {
  this->beast = beast;
  UseSubbreakLayout();
  Fill(subBreak, buttonType, options);
}

float ListItemHeartCtrl::BgHeight() const { return bgSprite->Height(); }

void ListItemHeartCtrl::Fill(const Rec<IBeastSkill>& beastSkill, BUTTON_TYPE kind, const Options& options) {
  buttonType = kind;
  if (beastSkill) {
    UnitDisplayUtil::ShowName(heartNameLabel, dragonResoIcon, *beastSkill);
    ListItemSkillTagCtrl::AddChips(tagRoot, beastSkill->Tag);
    const float extra = UnitDisplayUtil::ShowText(heartTextLabel, beastSkill->Text);
    // Both backgrounds grow by the same extra height, so the outer one keeps its margin round the
    // text.
    Grow(heartTextBgSprite, extra);
    Grow(bgSprite, extra);
  }
  beastNameLabelInSkillPedia->SetText(beast ? beast->Label : "");
  ShowLevel();
  // Comes after the text, because the bar is placed at the bottom of the grown background.
  ShowBottomBar(options.hideBottom);
  ThumbBeastCtrl::Create(beastThumbRoot)->Init(beast);
  Show();
}

void ListItemHeartCtrl::ShowLevel() {
  // A row without an owned record counts as level 1. The format pads to two places, so 7 is shown
  // with a space before it.
  const int level = userBeastHeart ? userBeastHeart->Level : userBeastSubbreak ? userBeastSubbreak->Level : 1;
  singleLvLabel->SetText(Format("{0,2}", level));
  singleLvLabel->SetActive(buttonType != BUTTON_TYPE::HeartDictionary);
  singleLvTitleLabel->SetActive(buttonType != BUTTON_TYPE::HeartDictionary);
}

void ListItemHeartCtrl::ShowTimes(const Heart& heart) {
  const Rec<UserBeastHeart>& owned = userBeastHeart;
  latencyTimeLabel->SetText(MinutesAndSeconds(heart.LatencySecs, owned ? owned->ActualLatencySecs : std::nullopt));
  reactionTimeLabel->SetText(MinutesAndSeconds(heart.ReactionSecs, owned ? owned->ActualReactionSecs : std::nullopt));
}

void ListItemHeartCtrl::UseSubbreakLayout() {
  bgSprite->SetSprite("heart_sub_bg");
  timesRoot->SetActive(false);
  // A negative distance moves up: name and tags close the gap of 40 left by the hidden times.
  MoveDown(beastNameLabelInSkillPedia->Object(), -TIMES_HEIGHT);
  MoveDown(tagRoot, -TIMES_HEIGHT);
}

void ListItemHeartCtrl::ShowBottomBar(bool hideBottom) {
  using enum BUTTON_TYPE;
  if (hideBottom || (buttonType != Deck_Change && buttonType != Deck_ChangeRemove && buttonType != Select)) return;
  buttonLayout->SetActive(true);
  // The bar starts at the old bottom edge and the growth then makes room for it: a background 300
  // high puts it at -300 and becomes 385.
  buttonLayout->SetLocalY(-bgSprite->Height());
  Grow(bgSprite, HEART_CHANGE_ADD_BG_HEIGHT);
  deckChangeButtons->SetActive(buttonType == Deck_Change);
  deckChangeRemoveButtons->SetActive(buttonType == Deck_ChangeRemove);
  selectButtons->SetActive(buttonType == Select);
}

void ListItemHeartCtrl::SetLimitHeartLayout(const Ref<ListItemHeartCtrl>& normalHeartCtrl, int limitbreakCount,
                                            bool isHeart) {
  limitBreakSpriteSet->SetActive(true);
  Object()->SetParent(normalHeartCtrl->Object());
  // The offset adds the button's height itself, so it counts on a normal row that
  // SetNormalHeartLayout has not yet grown. For a height of 300 and limitbreakCount 1 it is -300 -
  // 86 - 44 - 244 = -674.
  Object()->SetLocalPosition(0, -normalHeartCtrl->BgHeight() - LIMIT_HEART_BUTTON_HEIGHT - LIMIT_BREAK_TITLE_HEIGHT -
                                    static_cast<float>(limitbreakCount) * LIMIT_HEART_HEIGHT);
  bgSprite->SetActive(false);
  heartTextBgSprite->SetActive(false);
  if (!isHeart) {
    limitBreakTitleFrame->SetSprite("elm_subdra_break");
    limitBreakTitleLineSprite->SetSprite("bar_limitbreak_subdra");
    beastNameLabelInSkillPedia->SetColor(SUBBREAK_GOLD);
  }
  ShowLearnStep(limitbreakCount, isHeart);
}

// limitbreakCount is an index from 0 into the steps that give a break of this kind, and not a step
// itself: if steps 3 and 5 do, 1 shows 5. Past the end the label stays as it is. beast must be
// set.
void ListItemHeartCtrl::ShowLearnStep(int limitbreakCount, bool isHeart) {
  std::vector<int> steps;
  for (const auto& effect : beast->LimitbreakInfo().Effects) {
    if (isHeart ? effect.ExchangeHeart != nullptr : effect.ExchangeSubbreak != nullptr) steps.push_back(effect.Step());
  }
  if (limitbreakCount >= std::ssize(steps)) return;
  const int step = steps.at(limitbreakCount);
  heartLimitBreakLearnStepLabel->SetText(ToText(step));
  if (step > 9) heartLimitBreakLearnStepLabel->Object()->SetLocalX(STEP_LABEL_POSITION);
}

void ListItemHeartCtrl::SetNormalHeartLayout(std::vector<Ref<SceneObject>> limitbreakTemplateList,
                                             const Ref<Table>& table, bool isHeart) {
  limitHeartButton->SetActive(true);
  // Measured from the text background after it has grown: at y -100 with a height of 120, the
  // button lands at -268.
  limitHeartButton->Object()->SetLocalY(heartTextBgSprite->Object()->LocalPosition().y - heartTextBgSprite->Height() -
                                        LIMIT_HEART_BUTTON_POSITION);
  limitHeartButton->SetSprite(isHeart ? "label_heart" : "label_heart_subdra");
  Grow(bgSprite, LIMIT_HEART_BUTTON_HEIGHT);
  this->limitbreakTemplateList = std::move(limitbreakTemplateList);
  this->table = table;
}

void ListItemHeartCtrl::OnClickLimitHeartButton() {
  if (limitbreakTemplateList.empty()) return;
  // The first row stands for the state of all. Two hidden rows open by growing the background 488,
  // and the next click takes the same 488 away.
  const bool opens = !limitbreakTemplateList.front()->ActiveSelf();
  const float height = static_cast<float>(limitbreakTemplateList.size()) * LIMIT_HEART_HEIGHT;
  Grow(bgSprite, opens ? height : -height);
  for (const auto& row : limitbreakTemplateList) row->SetActive(opens);
  buttonOpen->SetActive(!opens);
  buttonClose->SetActive(opens);
  table->Reposition();
}

void ListItemHeartCtrl::OnClickSelect() {
  // The row must lie under a page that implements IHeartSelectPage, as the cast to a reference
  // throws std::bad_cast for another page.
  auto& page = dynamic_cast<IHeartSelectPage&>(*Object()->GetInParent<BasePage>());
  if (userBeastHeart) {
    page.SelectHeart(userBeastHeart);
  } else {
    page.SelectHeart(userBeastSubbreak);
  }
}

void ListItemHeartCtrl::OnClickRemove() { onRemove ? onRemove() : Debug::LogError(NO_ACTION); }

void ListItemHeartCtrl::OnClickChange() { onChange ? onChange() : Debug::LogError(NO_ACTION); }

}  // namespace olvane
