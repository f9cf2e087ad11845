/*
 * Fills one skill row from a skill and the owned copies it stands for, with buttonType choosing
 * which blocks appear. Init stores its arguments in members first, because the helpers read them
 * there, then fills icon, values and levels, and last the parts that change the height: text,
 * holders and bottom bar. These share bgSprite, whose height is the running total, so their order
 * decides where the bar lands. A null skill ends early in a blank row. ShowApToday and
 * ShowUsesLeft overwrite labels that Init fills, so they come after it, and do nothing on a blank
 * row.
 */
#include "units/display/list_item_skill_ctrl.h"

#include <algorithm>
#include <array>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "model/items/user_item.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_card.h"
#include "model/units/card.h"
#include "shell/popups/popup_manager.h"
#include "units/books/screens.h"
#include "units/display/list_item_skill_tag_ctrl.h"
#include "units/display/unit_display_util.h"

namespace olvane {
namespace {

using enum ListItemSkillCtrl::BUTTON_TYPE;
using KsCommon::Grow;
using KsCommon::MoveDown;

// Added to the background after the bar has been hung at its old lower edge.
constexpr float BOTTOM_BAR_HEIGHT = 74;
constexpr float INHERIT_ADD_HEIGHT = 16;

// Where the levels stand while no cap is shown behind them.
constexpr float FIXED_SINGLE_LV_TITLE_LABEL_DEFAULT = 240;
constexpr float FIXED_SINGLE_LV_LABEL_DEFAULT = 314;
constexpr float FIXED_SKILL_LV_LABEL_DEFAULT = 310;
constexpr float FIXED_SKILL_LV_TITLE_LABEL_DEFAULT = 275;

// Serves both as the height of the fixed text box and as the limit above which the text scrolls.
constexpr float FIXED_SKILL_TEXT_LABEL_HEIGHT_UNDER_5_LINE = 140;
constexpr float FIXED_SKILL_TEXT_SPRITE_WIDTH_SCROLL = 630;
constexpr float FIXED_SKILL_TEXT_LABEL_WIDTH_SCROLL = 610;
// Goes to the box and the label alike when nothing scrolls: 630 and 610 become 650 and 630.
constexpr float FIXED_SKILL_TEXT_ADD_WIDTH_NON_SCROLL = 20;

// Ends in a line break, so that the skill's own text starts on the line below the note.
constexpr char KING_NOTE[] = "[ffb7c4]※竜王戦では効果変更(詳細はイベントページで確認できます)[-]\n";

std::string NumberOrDash(int number) { return number == 0 ? "-" : ToText(number); }

// One line of the level column, with the cap only once GlobalSetting::IsGainSkillLevelStart()
// holds. The cap is plain while IsNotLimitLevelMax() is true and coloured after that: level 12 of
// 15 reads "12/15", with 15 tinted in the second case.
std::string HolderLevelText(const UserCardSkill& owned) {
  if (!GlobalSetting::IsGainSkillLevelStart()) return Format("[FFF9ADFF]{0,2}[-]", owned.Level);
  return Format(owned.IsNotLimitLevelMax() ? "[FFF9ADFF]{0,2}[-]/{1,2}" : "[FFF9ADFF]{0,2}[-]/[FFABAB]{1,2}[-]",
                owned.Level, owned.MaxLevel);
}

}  // namespace

DEFINE_COMPONENT(ListItemSkillCtrl, ACTIONS(OnClickDecide, OnClickSelect, OnClickChangeSkill, OnClickOrbListPopup));

// For SelectInheritSkill and SelectReInheritSkill with the bar shown, inheritUserCard must not be
// null: InitInherit reads its penny fields directly.
void ListItemSkillCtrl::Init(const Rec<olvane::Skill>& skill, RecList<UserCardSkill> userCardSkills,
                             BUTTON_TYPE buttonType, SkillAction onClickDecide, const std::shared_ptr<Atlas>& atlas,
                             const Rec<UserCard>& inheritUserCard, std::optional<bool> hideBottom, bool learned) {
  // An explicit hideBottom wins. Without one, a flag that is already set stays set, and the kind
  // None sets it too.
  _hideBottom = hideBottom.value_or(_hideBottom || buttonType == None);
  root->SetActive(true);
  this->skill = skill;
  this->userCardSkills = std::move(userCardSkills);
  this->onClickDecide = std::move(onClickDecide);
  this->buttonType = buttonType;
  if (!skill) return InitEmpty();

  ShowIcon(atlas);
  ShowKindIcons();
  ShowValues();
  PlaceLevelLabels();
  ShowLevel(learned);
  // These kinds stop here with a text box of fixed height, so they get neither the list of holders
  // nor the bottom bar.
  if (Is({ConfirmInheritSkill, ConfirmReInheritSkill, GuildBattleSkillDetail})) return InitSkillTextDragScroll();

  InitSkillText();
  if (Is({Deck, Select, SelectFromSkill, Change})) InitCardList();
  orbListButton->SetActive(buttonType == SkillDictionary);
  // Comes last because the bar is placed by the height that the text and the holders have given
  // the background.
  if (!_hideBottom && !Is({SkillDictionary, UserCardDetail, CardLibrary})) ShowBottomBar(inheritUserCard);
}

// Init leaves onClickChange alone, so the action stored here survives it.
void ListItemSkillCtrl::InitFromUserDeck(const Rec<olvane::Skill>& skill, RecList<UserCardSkill> userCardSkills,
                                         BUTTON_TYPE buttonType, SkillAction onClickDecide,
                                         const std::shared_ptr<Atlas>& atlas, SkillAction onClickChange) {
  this->onClickChange = std::move(onClickChange);
  Init(skill, std::move(userCardSkills), buttonType, std::move(onClickDecide), atlas);
}

// Blanks the kind icons, the name and the text labels, and leaves the remaining parts as they
// stand.
void ListItemSkillCtrl::InitEmpty() {
  for (const auto& icon : kindIcons) icon->SetActive(false);
  UnitDisplayUtil::ShowName(nameLabel, resoIconSprite, "");
  for (const auto* label : {&skillCostLabel, &apLabel, &availableNumLabel, &sumAvailableNumLabel, &skillTextLabel}) {
    (*label)->SetText("");
  }
}

// AddChips only adds and starts from offset 0 on each call, so chips left in place would lie under
// the new ones.
void ListItemSkillCtrl::ResetTag() { tagRoot->DestroyChildren(); }

// Settled only after Init, which grows the background with the text, the holders and the bar.
float ListItemSkillCtrl::BgHeight() const { return bgSprite->Height(); }

void ListItemSkillCtrl::SwitchSelectButtonEnabled(bool enabled) {
  selectButtonEnable->SetActive(enabled);
  selectButtonDisable->SetActive(!enabled);
}

void ListItemSkillCtrl::NameChange(int num, std::string_view addTableNum) {
  // The number counts from 1 and is padded to two places: num 8 gives " 9" and num 9 gives "10",
  // which keeps the two in order when compared as text.
  Object()->SetName(Format("{0}{1,2}", addTableNum, num + 1));
}

void ListItemSkillCtrl::OnClickDecide() { onClickDecide(skill); }

void ListItemSkillCtrl::OnClickSelect() {
  // The state and both marks change before the action runs, so a handler that asks IsSelect() gets
  // the new state.
  isSelect = !isSelect;
  deckSelectOn->SetActive(isSelect);
  deckSelect->SetActive(!isSelect);
  OnClickDecide();
}

void ListItemSkillCtrl::OnClickChangeSkill() { onClickChange(skill); }

void ListItemSkillCtrl::OnClickOrbListPopup() {
  PopupManager::CreatePopup<DictionarySkillOrbListPopup>({.skill = skill});
}

bool ListItemSkillCtrl::Is(std::initializer_list<BUTTON_TYPE> kinds) const {
  return std::ranges::find(kinds, buttonType) != kinds.end();
}

// Tabs are compared by name, so CheckSkillKind accepts tab enums of different types as long as
// their value names match. The two "All" tabs take even a row without a skill. A skill for which
// IsReactive() holds belongs to both reactive tabs, and one that displays as reactive is kept out
// of the action tabs.
bool ListItemSkillCtrl::IsOfTab(std::string_view tab) const {
  if (tab == "FrontAll" || tab == "BackAll") return true;
  if (!skill) return false;
  if (tab == "FrontReactive") return skill->IsReactive() || skill->IsFrontReactive();
  if (tab == "BackReactive") return skill->IsReactive() || skill->IsBackReactive();
  // The other tabs are named after the six kinds of action.
  return !skill->IsDisplayReactive() && tab == EnumName(skill->KindEnum());
}

void ListItemSkillCtrl::ShowIcon(const std::shared_ptr<Atlas>& atlas) {
  // Exactly one of the two icon widgets is active: the sprite with an atlas, the texture without.
  iconSprite->SetActive(atlas != nullptr);
  iconTexture->SetActive(atlas == nullptr);
  if (atlas) {
    ImageDownloadManager::LoadTexture(skill, ICON_PING_TYPE::Small, iconSprite, atlas);
  } else {
    ImageDownloadManager::LoadTexture(skill, ICON_PING_TYPE::Small, iconTexture);
  }
}

void ListItemSkillCtrl::ShowKindIcons() {
  // The order must match that of kindIcons, which are paired with these flags by index and must
  // number at least seven.
  const std::array shown = {skill->IsAssault(), skill->IsMagic(), skill->IsHeal(),           skill->IsBackup(),
                            skill->IsShoot(),   skill->IsYell(),  skill->IsDisplayReactive()};
  for (std::size_t i = 0; i < shown.size(); ++i) kindIcons[i]->SetActive(shown[i]);
}

void ListItemSkillCtrl::ShowValues() {
  UnitDisplayUtil::ShowName(nameLabel, resoIconSprite, *skill);
  skillCostLabel->SetText(ToText(skill->Cost, "#,0"));
  apLabel->SetText(NumberOrDash(skill->Ap));
  availableNumLabel->SetText(NumberOrDash(skill->AvailableNum));

  // A MaxAvailableNum of 0 gives a dash instead of a total, as do the kinds that are not listed
  // here.
  const bool sumsUses =
      skill->MaxAvailableNum != 0 && Is({Deck, Select, SelectFromSkill, Change, GuildBattleSkillDetail});
  // The total for all owned copies stops at the skill's maximum: if the copies come to 12 uses and
  // the maximum is 10, the row shows 10.
  const std::int64_t uses = std::min<std::int64_t>(skill->MaxAvailableNum, skill->UsesOf(std::ssize(userCardSkills)));
  sumAvailableNumLabel->SetText(sumsUses ? ToText(uses, "#,0") : "-");

  ListItemSkillTagCtrl::AddChips(tagRoot, skill->Tag,
                                 buttonType == GuildBattleSkillDetail ? ListItemSkillTagCtrl::GUILD_BATTLE_TEMPLATE
                                                                      : ListItemSkillTagCtrl::TEMPLATE);
}

void ListItemSkillCtrl::PlaceLevelLabels() {
  const bool showsCap = GlobalSetting::IsGainSkillLevelStart();
  singleLimitSkillLvLabel->SetActive(showsCap && buttonType != SkillDictionary);
  slashLabel->SetActive(showsCap && buttonType != SkillDictionary);
  // The labels are moved only when no cap is shown. GuildBattleSkillDetail keeps its own positions
  // in either case.
  if (showsCap || buttonType == GuildBattleSkillDetail) return;
  singleLvLabel->Object()->SetLocalX(FIXED_SINGLE_LV_LABEL_DEFAULT);
  singleLvTitleLabel->Object()->SetLocalX(FIXED_SINGLE_LV_TITLE_LABEL_DEFAULT);
  skillLvLabel->Object()->SetLocalX(FIXED_SKILL_LV_LABEL_DEFAULT);
  skillLvTitleLabel->Object()->SetLocalX(FIXED_SKILL_LV_TITLE_LABEL_DEFAULT);
}

void ListItemSkillCtrl::ShowLevel(bool learned) {
  const bool notLearned = buttonType == UserCardDetail && !learned;
  notLearnLabel->SetActive(notLearned);
  // The check for an empty list also guards front() below. Deck, Select and Change are left out
  // here, as InitCardList writes a level for each holder instead.
  const bool showsLevel = !notLearned && !userCardSkills.empty() &&
                          !Is({CardLibrary, Deck, Select, SkillDictionary, GuildBattleSkillDetail, Change});
  singleLvTitleLabel->SetActive(showsLevel);
  singleLvLabel->SetActive(showsLevel);
  if (!showsLevel) return;

  // Only the first copy's level is shown, so the order of userCardSkills matters to the caller.
  const UserCardSkill& owned = *userCardSkills.front();
  singleLvLabel->SetText(ToText(owned.Level));
  slashLabel->SetText("/");
  singleLimitSkillLvLabel->SetText(UnitDisplayUtil::LevelCapText(owned.MaxLevel, owned.IsNotLimitLevelMax()));
}

void ListItemSkillCtrl::ShowBottomBar(const Rec<UserCard>& inheritUserCard) {
  buttonLayout->SetActive(true);
  // The bar hangs from the present lower edge, so its position has to be set before the background
  // grows: at a height of 300 it goes to -300, and the background then becomes 374.
  buttonLayout->SetLocalY(-bgSprite->Height());
  Grow(bgSprite, BOTTOM_BAR_HEIGHT);
  deckButtons->SetActive(buttonType == Deck);
  selectButtons->SetActive(buttonType == Select);
  selectDecideButtons->SetActive(Is({SelectDecide, SelectLimitSkill}));
  changeButtons->SetActive(buttonType == Change);
  selectFromSkillButtons->SetActive(buttonType == SelectFromSkill);
  if (Is({SelectInheritSkill, SelectReInheritSkill})) InitInherit(inheritUserCard, buttonType == SelectReInheritSkill);
}

// With a usual AP of 10 and 8 today, the box shows 8 and the added line names both figures. When
// they are equal, nothing changes.
void ListItemSkillCtrl::ShowApToday(int ap) {
  if (!skill || ap == skill->Ap) return;
  apLabel->SetText(Format("[ffe14a]{0}[-]", ap));
  skillTextLabel->SetText(Format("[ffe14a]※本日のルールで消費APは{0}(通常{1})[-]\n", ap, skill->Ap) +
                          skillTextLabel->Text());
}

void ListItemSkillCtrl::ShowUsesLeft(const std::string& shown) {
  if (!skill) return;
  availableNumLabel->SetText(shown);
  // The caption is the label before the value on its plate.
  for (const Ref<Label>& caption : availableNumLabel->Object()->Parent()->GetAllInChildren<Label>()) {
    // The label and its value share a parent, so the value itself is told apart by address and
    // skipped.
    if (&*caption != &*availableNumLabel) caption->SetText("残り回数");
  }
  // The deck's total does not count in the battle, whose own uses stand beside it.
  sumAvailableNumLabel->Object()->Parent()->SetActive(false);
}

// ShowText returns the extra height that the text needs. The box and the background grow by it,
// and the holders move down by it to stay below the box.
void ListItemSkillCtrl::InitSkillText() {
  const float extra = UnitDisplayUtil::ShowText(skillTextLabel, skill->Text);
  Grow(skillTextBgSprite, extra);
  Grow(bgSprite, extra);
  MoveDown(cardListLayout, extra);
}

void ListItemSkillCtrl::InitSkillTextDragScroll() {
  const Ref<GuildDataManager> battle = GuildDataManager::Instance();
  // Instance() may yield null, so it is tested before the event flag is read.
  const bool changes = battle && battle->IsGuildBattleEventKing && skill->ChangeToKing;
  skillTextLabel->SetText((changes ? KING_NOTE : "") + skill->Text);

  // The box is five lines high whatever the text, so that the popup round it can be of a fixed size.
  const float twoLines = static_cast<float>(UnitDisplayUtil::MIN_TEXT_LINES *
                                            (skillTextLabel->FontSize() + skillTextLabel->LineSpacing()));
  // Both sprites gain the difference between the fixed height and the minimum lines: if those take
  // 48, each grows by 92.
  Grow(skillTextBgSprite, FIXED_SKILL_TEXT_LABEL_HEIGHT_UNDER_5_LINE - twoLines);
  Grow(bgSprite, FIXED_SKILL_TEXT_LABEL_HEIGHT_UNDER_5_LINE - twoLines);

  // Text exactly 140 high still fits. The height is read before the width is set below.
  const bool scrolls = skillTextLabel->Height() > FIXED_SKILL_TEXT_LABEL_HEIGHT_UNDER_5_LINE;
  const float spare = scrolls ? 0 : FIXED_SKILL_TEXT_ADD_WIDTH_NON_SCROLL;
  skillTextBgSprite->SetWidth(FIXED_SKILL_TEXT_SPRITE_WIDTH_SCROLL + spare);
  skillTextLabel->SetWidth(FIXED_SKILL_TEXT_LABEL_WIDTH_SCROLL + spare);
  skillDetailLabelScrollView->SetActive(scrolls);
  if (!scrolls) return;
  // The label joins the scrolled content first, so that the reset applies to a view that already
  // holds it.
  skillTextLabel->Object()->SetParent(skillDetailLabelScrollView->Content());
  skillDetailLabelScrollView->ResetPosition();
}

// Builds three columns as separate multi-line labels. Names, titles and levels are pushed
// together, so that line n of each belongs to the same holder.
void ListItemSkillCtrl::InitCardList() {
  std::vector<std::string> holders, titles, levels;
  for (const auto& owned : userCardSkills) {
    const Rec<Card> card = owned->UserCard() ? owned->UserCard()->Card() : nullptr;
    if (!card) {
      Debug::LogError(Format("存在しないカード情報. user_card_id=[{0}]", owned->UserCardId));
      // A copy without a card is logged and left out of all three columns, and its level does not
      // count towards maxLevel.
      continue;
    }
    holders.push_back(card->Label);
    titles.push_back(KsStrings::SKILL_LVEL);
    levels.push_back(HolderLevelText(*owned));
    maxLevel = std::max(maxLevel, owned->Level);
  }
  cardListLayout->SetActive(true);
  skillLvTitleLabel->SetText(Join("\n", titles));
  skillLvLabel->SetText(Join("\n", levels));
  Grow(cardBgSprite, UnitDisplayUtil::ShowText(skillHoldersLabel, Join("\n", holders)));
  // The holders' box has already grown to its final height here, and the background takes in the
  // whole of it.
  Grow(bgSprite, cardBgSprite->Height());
}

// Shows the price and the item count before and after use: a stock of 3 reads "3 → 2". Without a
// stock record a fixed text stands there, and without an item record the name is blank.
void ListItemSkillCtrl::InitInherit(const Rec<UserCard>& inheritUserCard, bool isReInherit) {
  const Rec<UserItem> stock = isReInherit ? UserItem::FindReInheritItem() : UserItem::FindInheritItem();
  const Rec<Item> item = Item::FindItem(isReInherit ? Item::Types::ReInherit : Item::Types::Inherit);
  selectInheritSkillLayout->SetActive(true);
  inheritPennyLabel->SetText(
      Extentions::ToCommaString(isReInherit ? inheritUserCard->ReInheritPenny : inheritUserCard->InheritPenny));
  inheritItemAmountLabel->SetText(stock ? Concat(stock->Amount, " → [ffabab]", stock->Amount - 1, "[-]")
                                        : "所持していません");
  inheritItemNameLabel->SetText(item ? item->Label : "");
  // Added on top of the bar's own height, so an inheritance row ends 90 taller than it was before
  // the bar.
  Grow(bgSprite, INHERIT_ADD_HEIGHT);
}

}  // namespace olvane
