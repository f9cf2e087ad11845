/*
 * Lists the battle skills of the player's line on pages by kind, beside one description that
 * follows the selected item. Init builds the pages of the line's kinds, and ShowInit then picks
 * the kind that is shown. Items and pages come through callbacks that may run after Init has
 * returned, so each checks again whether it belongs to the shown kind. Costs and uses are read
 * anew when an item is filled, refreshed or tapped, so what is shown follows the battle at those
 * moments.
 */
#include "guildbattle/live/guild_battle_skill_detail_popup.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "units/display/list_item_skill_ctrl.h"

namespace olvane {
namespace {

// What the skill costs now: against a king by the king's rules, else by the match's.
int CostNow(const Rec<Skill>& skill) {
  return GuildDataManager::Instance()->IsGuildBattleEventKing ? PopupCtrlForGuildBattleEventKing::ActualApCost(skill)
                                                              : PopupCtrl::ActualApCost(skill);
}

using KIND = Skill::KIND;
// This array, KIND_NAMES and the popup's views share one index, which Index works out from a kind.
// Heal stands third here, so its name and its view must be at 2 as well: a new order has to be
// made in all of them.
constexpr KIND KINDS_IN_ORDER[] = {KIND::Assault, KIND::Magic, KIND::Heal, KIND::Backup, KIND::Shoot, KIND::Yell};
constexpr const char* KIND_NAMES[] = {"assault", "magic", "heal", "backup", "shoot", "yell"};
const Color ALARM = Color::Rgb(0xED3737);

// The enum's values must run from 1 in the order above. The result goes into views with no range
// check, so only the six listed kinds may be given.
int Index(KIND kind) { return static_cast<int>(kind) - 1; }

// A child that is not there is passed over, so templates may leave parts out.
void Activate(const Ref<SceneObject>& item, std::string_view child, bool shown) {
  if (const auto found = item->Find(child)) found->SetActive(shown);
}

}  // namespace

DEFINE_COMPONENT(GuildBattleSkillDetailPopup, FIELDS(skillDetailTemplate, skillItemPageTemplate, skillItemTemplate),
                 ACTIONS(OnClickAssaultTab, OnClickMagicTab, OnClickHealTab, OnClickBackupTab, OnClickShootTab,
                         OnClickYellTab, OnClickLeft, OnClickRight, OnClickClose));

void GuildBattleSkillDetailPopup::Awake() {
  for (int at = 0; at < KINDS; ++at) {
    // The ids in the scene are built from the kind's name: "heal" looks for healGridObj,
    // healPageLabelRoot and healPageSelectTab.
    const std::string name = KIND_NAMES[at];
    views[at].grid = Object()->FindById(name + "GridObj");
    views[at].pageLabel = Object()->FindById(name + "PageLabelRoot");
    views[at].pages.SetLabel(views[at].pageLabel);
    views[at].tab = Object()->FindById(name + "PageSelectTab");
  }
}

// With no deck in use this ends before the description is made, and listItemSkillCtrl stays empty.
// SelectFirstOfKind checks for that before it selects anything.
void GuildBattleSkillDetailPopup::Init(Params param) {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  if (!deck) return;
  const Ref<SceneObject> detail = skillDetailTemplate.Instantiate(skillDetailRoot);
  listItemSkillCtrl = detail->Get<ListItemSkillCtrl>();
  listItemSkillCtrl->InitEmpty();
  // The lists are built from the line as it stands now. The later refreshes change costs and uses,
  // not which skills are listed.
  const int line = GuildDataManager::Instance()->Line();
  const RecList<UserDeckSkill> skills =
      PopupCtrl::ToPopupViewSkills(deck->UserDeckSkillsByLine(static_cast<UserDeckSkill::LINE>(line)));
  // Keeps the deck's order and drops the entries without a skill. Build and Fill use the skill
  // without checking it, so they depend on this filter.
  const auto of = [&](auto test) {
    RecList<UserDeckSkill> list;
    for (const auto& deckSkill : skills) {
      if (deckSkill->Skill() && test(*deckSkill->Skill())) list.push_back(deckSkill);
    }
    return list;
  };
  if (const auto tabs = Object()->FindById("frontTabs")) tabs->SetActive(line == GuildDataManager::FRONT_LINE);
  if (const auto tabs = Object()->FindById("backTabs")) tabs->SetActive(line == GuildDataManager::BACK_LINE);
  if (line == GuildDataManager::FRONT_LINE) {
    Build(KIND::Assault, of([](const Skill& skill) { return skill.IsAssault(); }));
    // The front line builds no list for shoots, so they go under Magic here, while the back line
    // gives them their own.
    Build(KIND::Magic, of([](const Skill& skill) { return skill.IsMagic() || skill.IsShoot(); }));
    Build(KIND::Heal, of([](const Skill& skill) { return skill.IsHeal(); }));
  } else if (line == GuildDataManager::BACK_LINE) {
    Build(KIND::Backup, of([](const Skill& skill) { return skill.IsBackup(); }));
    Build(KIND::Shoot, of([](const Skill& skill) { return skill.IsShoot(); }));
    Build(KIND::Yell, of([](const Skill& skill) { return skill.IsYell(); }));
  }
}

void GuildBattleSkillDetailPopup::Build(KIND kind, const RecList<UserDeckSkill>& list) {
  KindView& view = views[Index(kind)];
  SkillItemView::LayOutPages(
      this, list, skillItemPageTemplate, skillItemTemplate, view.grid,
      [this, kind](const Ref<SceneObject>& page) {
        // The view is looked up by kind instead of through the local reference, as a page may come
        // after Build has ended.
        views[Index(kind)].pages.Add(page);
        // A second page for the shown kind takes the count from 1 to 2, and only then do the
        // arrows appear.
        if (currentSkillPopupKind == kind) ShowArrows();
      },
      [this](const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill) { Fill(item, deckSkill); },
      [](const Rec<UserDeckSkill>&) {});
  // Default skills are listed but not counted. A default skill alone gives 0, and so the empty
  // note; a default and one other give 1 in a list of 2, and so page numbers; one other alone
  // shows none.
  view.listed = static_cast<int>(std::ranges::count_if(
      list, [](const Rec<UserDeckSkill>& deckSkill) { return !deckSkill->Skill()->IsDefault(); }));
  // A kind with no page to turn shows no page numbers.
  const bool numbered = view.listed > 0 && list.size() != 1;
  for (const char* part : {"Current", "Separator", "Max"}) Activate(view.pageLabel, part, numbered);
}

void GuildBattleSkillDetailPopup::Fill(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  ShowSkillName(item, *skill);
  item->Find("LabelNumCost")->Get<Label>()->SetText(Format("{0}", CostNow(skill)));
  for (const char* icon : {"IconActive", "IconDisable"}) {
    if (const auto picture = item->Find(icon)) {
      ImageDownloadManager::LoadTexture(skill, ICON_PING_TYPE::Small, picture->Get<Picture>());
    }
  }
  if (const auto button = item->Find("ButtonActive")) {
    button->Get<Sprite>()->SetSprite(GuildDataManager::Instance()->Line() == GuildDataManager::BACK_LINE
                                         ? "popup_button_back"
                                         : "popup_button_front");
  }
  if (const auto area = item->Get<Button>()) {
    // The tap carries the id and not the record, so OnTapItem looks the skill up as it then
    // stands.
    area->onClick.Set(Bind(this, &GuildBattleSkillDetailPopup::OnTapItem, item, deckSkill->Id));
  }
  // The item must be recorded before SelectFirstOfKind runs below, since that searches this list.
  itemUserDeckSkillIds.emplace_back(item, deckSkill->Id);
  Refresh(item, deckSkill->Id);
  // The items of a long list come over frames: the first of the shown kind is shown once it is there.
  SelectFirstOfKind();
}

// Serves both the player's tap and the automatic choice. If the deck skill can no longer be found,
// the former selection and its description stay.
void GuildBattleSkillDetailPopup::OnTapItem(Ref<SceneObject> item, std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  if (!deckSkill) return;
  listItemSkillCtrl->ResetTag();
  listItemSkillCtrl->Init(deckSkill->Skill(), deckSkill->SkillHolders(),
                          ListItemSkillCtrl::BUTTON_TYPE::GuildBattleSkillDetail);
  listItemSkillCtrl->ShowApToday(CostNow(deckSkill->Skill()));
  // In a battle the uses that count are those left, as its button says.
  listItemSkillCtrl->ShowUsesLeft(PopupCtrl::SkillUsableDisplayNum(PopupCtrl::SkillUsableNum(deckSkill)));
  selectedItem = item;
  // The old mark goes off before the new one comes on. When the same item is tapped twice both are
  // one object, and the other order would leave it unmarked.
  if (selectingSkillDisp) selectingSkillDisp->SetActive(false);
  selectingSkillDisp = item->Find("SkillDetailSelect");
  if (selectingSkillDisp) selectingSkillDisp->SetActive(true);
}

void GuildBattleSkillDetailPopup::ShowInit(KIND kind) {
  // Set first, because the refresh, the arrows and the selection inside setSkillKind all go by
  // this field.
  currentSkillPopupKind = kind;
  setSkillKind(kind);
}

void GuildBattleSkillDetailPopup::setSkillKind(KIND kind) {
  for (int at = 0; at < KINDS; ++at) {
    const bool shown = KINDS_IN_ORDER[at] == kind;
    for (const Ref<SceneObject>* part : {&views[at].grid, &views[at].pageLabel, &views[at].tab}) {
      if (*part) (*part)->SetActive(shown);
    }
  }
  // Goes over the items of all kinds, but Refresh passes over those outside the shown grid.
  for (const auto& [item, id] : itemUserDeckSkillIds) Refresh(item, id);
  KindView& view = views[Index(kind)];
  view.pages.ShowFirst();
  ShowArrows();
  // A kind of which the line lists no skill says so, and shows no other kind's description below.
  const bool none = view.listed == 0;
  if (none) emptyNote->SetText("この種類のスキルは\nデッキにセットされていません。");
  emptyNote->Object()->SetActive(none);
  skillDetailRoot->SetActive(!none);
  SelectFirstOfKind();
}

// Goes by where the item hangs in the scene, not by its skill's kind. An empty item gives false,
// so with nothing selected yet SelectFirstOfKind goes on to search.
bool GuildBattleSkillDetailPopup::IsOfShownKind(const Ref<SceneObject>& item) const {
  return item && currentSkillPopupKind && views[Index(*currentSkillPopupKind)].grid &&
         item->IsWithin(*views[Index(*currentSkillPopupKind)].grid);
}

void GuildBattleSkillDetailPopup::SelectFirstOfKind() {
  // Fill calls this for each item that arrives. Once one of the shown kind is selected the later
  // calls end here, so they do not undo the player's own choice.
  if (!listItemSkillCtrl || IsOfShownKind(selectedItem)) return;
  for (const auto& [item, id] : itemUserDeckSkillIds) {
    if (IsOfShownKind(item)) return OnTapItem(item, id);
  }
}

void GuildBattleSkillDetailPopup::Refresh(const Ref<SceneObject>& item, std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  // By the tab that lists it: on the front line a shoot stands with the magic.
  if (!deckSkill || !IsOfShownKind(item)) return;
  const int usable = PopupCtrl::SkillUsableNum(deckSkill);
  const Ref<Label> uses = item->Find("LabelNumUsageCount")->Get<Label>();
  uses->SetText(PopupCtrl::SkillUsableDisplayNum(usable));
  item->Find("LabelNumCost")->Get<Label>()->SetText(Format("{0}", CostNow(deckSkill->Skill())));
  if (usable == 0) uses->SetColor(ALARM);
}

void GuildBattleSkillDetailPopup::ShowArrows() {
  const bool turns = currentSkillPopupKind && views[Index(*currentSkillPopupKind)].pages.Count() > 1;
  detailPageLeftButton->SetActive(turns);
  detailPageRightButton->SetActive(turns);
}

void GuildBattleSkillDetailPopup::TurnPage(int step) {
  if (currentSkillPopupKind) views[Index(*currentSkillPopupKind)].pages.Turn(step);
}

}  // namespace olvane
