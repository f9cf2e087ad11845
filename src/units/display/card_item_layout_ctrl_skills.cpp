/*
 * Fills the middle of the status panel: skill rows for an orb, or the heart or subbreak text and
 * the boost block for a dragon. Both entry points, showSkills and ShowBeastSkills, fill their
 * content first, because the panel is then extended by its measured size. Last they decide whether
 * the content stays in the scroll view or is moved out of it by Unclip. Owned units are read from
 * the player's records, others from the master data.
 */
#include <algorithm>

#include "base/format.h"
#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/units/beast_heart.h"
#include "model/units/beast_subbreak.h"
#include "model/units/card.h"
#include "model/units/card_limitbreak_skill.h"
#include "model/units/card_skill.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/display/elm_skill_ctrl.h"
#include "units/display/list_item_boost_ctrl.h"
#include "units/display/unit_display_util.h"

namespace olvane {
namespace {

// The skill rows that the scroll view shows at once.
constexpr int FIXED_FIRST_VIEW_POSITION = 5;
// The tallest break text that still counts as fitting without a scroll bar.
constexpr float FIXED_HEART_LABEL_HEIGHT_UNDER_4_LINE = 112;
constexpr float HEART_VIEW_HEIGHT = 180;
constexpr float HEART_SCROLL_BAR_HEIGHT = 164;
constexpr float HEART_GAP = 4;
constexpr float FIXED_BOOST_MASK_Y = 12;
constexpr char SUBBREAK_FRAME[] = "dragon_list_skill_sub_bg";

// A further inherit slot is announced only once its step is reached, and only if the orb has none of its kind.
bool IsAnnounced(const CardLimitbreakSkill& row, const UserCard& userCard) {
  const Rec<Skill> skill = row.Skill();
  if (!skill) return false;
  if (!skill->IsInherit()) return true;
  // With a Step of 3, an orb at step 2 does not list the slot; at step 3 it does, unless it
  // already has an overridable skill of that kind.
  return row.Step <= userCard.LimitbreakStep && userCard.OverridableUserCardSkills(skill->DisplayKind()).empty();
}

}  // namespace

void CardItemLayoutCtrl::showSkills(const Rec<Card>& card) {
  skillLayout->SetActive(true);
  if (userUnit) {
    AddOwnedSkillRows(*userUnit.As<UserCard>());
  } else {
    AddMasterSkillRows(*card);
  }
  // Counted before the filler rows, so they neither extend the panel nor cause scrolling: an orb
  // with 3 skills gets 5 rows under fixHeight, but count stays 3.
  const int count = skillsGrid->Object()->ChildCount();
  if (options.fixHeight) FillSkillRows();
  skillsGrid->Reposition();
  Extend(static_cast<float>(count) * skillsGrid->CellSize().y);

  if (!options.showSkillBar || count <= FIXED_FIRST_VIEW_POSITION) return Unclip();
  eachCardUiPanel->ResetPosition();
  ScrollToSingleLimitSkill();
}

void CardItemLayoutCtrl::AddOwnedSkillRows(const UserCard& userCard) {
  const RecList<UserCardSkill>& limitSkills = options.limitSkillList;
  // One entry in the list is enough to put all rows into this mode, including those of skills
  // still to come.
  const bool isLimitSkillDisplayMode = !limitSkills.empty();
  for (const auto& owned : userCard.UserCardSkills()) {
    if (!owned->Skill()) continue;
    const bool isLimitSkill = std::ranges::count(limitSkills, owned) > 0;
    const auto row = AddSkillRow(UserCardSkill::SkillSort(owned), owned->SkillId);
    row->Init(owned, isLimitSkill, isLimitSkillDisplayMode);
    // Remembered only when a single skill can be raised; with several there is no one row to
    // scroll to.
    if (isLimitSkill && limitSkills.size() == 1) singleLimitSkillRow = row->Object();
  }
  // Skills still to come from limit breaks are listed only once the orb is fully evolved.
  if (!userCard.IsMaxEvol()) return;
  for (const auto& coming : userCard.notGetlimitBreakSkillList()) {
    if (!IsAnnounced(*coming, userCard)) continue;
    AddSkillRow(CardLimitbreakSkill::limitBreakSkillSort(coming), coming->SkillId)
        ->Init(coming->Skill(), coming->Step, isLimitSkillDisplayMode);
  }
}

void CardItemLayoutCtrl::AddMasterSkillRows(const Card& card) {
  const auto add = [this](const Rec<CardSkill>& link, bool isSecret, bool isLearndSecret) {
    if (!link->Skill()) return;
    AddSkillRow("_" + CardSkill::librarySkillSort(link), link->Skill()->Id)->Init(link, isSecret, isLearndSecret);
  };
  const RecList<CardSkill> secret = card.SecretSkills();
  const bool isFinalForm = !card.CanEvolution();
  // On the final form these count as learned and are never hidden. On an earlier form
  // IsSecretInLibrary decides whether they are hidden.
  for (const auto& link : secret) add(link, !isFinalForm && link->IsSecretInLibrary(), isFinalForm);
  for (const auto& link : card.SkillsInCurrentEvol()) {
    // Links already listed as secret are passed over, so none of them gets a second row.
    if (std::ranges::count(secret, link) == 0) add(link, link->IsSecretInLibrary(), false);
  }
  if (!isFinalForm) return;
  for (const auto& coming : card.CardLimitbreakSkills()) {
    if (!coming->Skill() || coming->Skill()->IsInherit()) continue;
    AddSkillRow("_" + CardLimitbreakSkill::limitBreakSkillSort(coming), coming->SkillId)
        ->Init(coming->Skill(), coming->Step, false);
  }
}

Ref<ElmSKillCtrl> CardItemLayoutCtrl::AddSkillRow(const std::string& sortKey, std::int64_t skillId) {
  const auto row = Template::Load(ElmSKillCtrl::TEMPLATE).Instantiate<ElmSKillCtrl>(skillsGrid->Object());
  // The name carries the sort key, then the id padded to six digits, so that ids under the same
  // key compare as text in numeric order.
  row->Object()->SetName(Format("02_skill{0}_{1:000000}", sortKey, skillId));
  return row;
}

void CardItemLayoutCtrl::FillSkillRows() {
  // Tops the grid up to five rows, counting those already there: five on an empty panel, none for
  // an orb with five skills or more.
  while (skillsGrid->Object()->ChildCount() < FIXED_FIRST_VIEW_POSITION) {
    const auto row = Template::Load(ElmSKillCtrl::TEMPLATE).Instantiate<ElmSKillCtrl>(skillsGrid->Object());
    row->Object()->SetName("02_skill_zzzzz_empty");
    row->InitEmpty();
  }
}

void CardItemLayoutCtrl::ScrollToSingleLimitSkill() {
  if (!singleLimitSkillRow) return;
  const std::vector<Ref<SceneObject>> rows = skillsGrid->Cells();
  // Positions count from 0, so the row at 4 is still in the first view and the one at 5 is not.
  if (std::ranges::find(rows, singleLimitSkillRow) - rows.begin() >= FIXED_FIRST_VIEW_POSITION) {
    eachCardUiPanel->SetAmount(1);
  }
}

void CardItemLayoutCtrl::ShowBeastSkills(const Rec<Beast>& beast, FOOTER_TYPE footerType) {
  heartLayout->SetActive(footerType != FOOTER_TYPE::BoostOnly);
  // Has to run before the height is read, because it grows the break's background to fit the text.
  ShowBreak(*beast);
  Extend(heartBGSprite->Height() + HEART_GAP);

  const Rec<UserBeast> userBeast = userUnit.As<UserBeast>();
  const Rec<Beast> origin = userBeast ? userBeast->BoostOriginBeast() : nullptr;
  const bool hostWantsBoost =
      options.showSkillBar || (footerType != FOOTER_TYPE::None && footerType != FOOTER_TYPE::Evol);
  // Without a scroll bar the boosts show only for footers other than None and Evol; with one, the
  // footer does not matter.
  const bool haveBoost = origin && origin->BeastBoosts.Any() && hostWantsBoost;
  if (haveBoost) {
    boostInfo->SetActive(true);
    boostInfo->Init(origin, userBeast);
    const float room = boostInfo->BgHeight() + FIXED_BOOST_MASK_Y;
    KsCommon::MoveDown(heartLayout, room);
    // With a scroll bar the pushed-down break is reached by scrolling, so the panel itself need
    // not grow.
    if (!options.showSkillBar) Extend(room);
  }

  // A boost block always rules out a fit. Without one, a text 112 high still fits and a taller one
  // scrolls, if the host allows scrolling.
  const bool fits = !haveBoost && heartDescriptionLabel->Height() <= FIXED_HEART_LABEL_HEIGHT_UNDER_4_LINE;
  if (fits || !options.showSkillBar) return Unclip();
  eachCardUiPanel->Object()->SetHeight(HEART_VIEW_HEIGHT);
  const Ref<SceneObject> scrollBar = eachCardUiPanel->Object()->FindById("scrollBar");
  scrollBar->SetHeight(HEART_SCROLL_BAR_HEIGHT);
  eachCardUiPanel->ResetPosition();
}

void CardItemLayoutCtrl::ShowBreak(const Beast& beast) {
  const Rec<UserBeast> userBeast = userUnit.As<UserBeast>();
  Rec<IBeastSkill> beastSkill;
  // The player's own heart is preferred, then the player's subbreak, and last the first entry in
  // the master's list, which must not be empty. In that last case the level label keeps the
  // template's text.
  if (const auto heart = userBeast ? userBeast->UserBeastHeart() : nullptr) {
    beastSkill = heart->Heart();
    heartLevelLabel->SetText(ToText(heart->Level));
  } else if (const auto subbreak = userBeast ? userBeast->UserBeastSubbreak() : nullptr) {
    beastSkill = subbreak->Subbreak();
    heartLevelLabel->SetText(ToText(subbreak->Level));
  } else if (beast.IsMainBeast()) {
    beastSkill = beast.BeastHearts().front()->Heart();
  } else if (beast.IsSubBeast()) {
    beastSkill = beast.BeastSubbreaks().front()->Subbreak();
  }
  if (!beastSkill) return heartLayout->SetActive(false);

  if (beastSkill.As<Subbreak>()) heartBGSprite->SetSprite(SUBBREAK_FRAME);
  UnitDisplayUtil::ShowName(heartNameLabel, dragonResoIcon, *beastSkill);
  KsCommon::Grow(heartBGSprite, UnitDisplayUtil::ShowText(heartDescriptionLabel, beastSkill->Text));
}

void CardItemLayoutCtrl::Unclip() {
  // The content leaves the panel before the panel is switched off, or it would vanish with it. The
  // position is set after the change of parent because it is relative to the parent, and it
  // includes any shift made by ShowEvolArea.
  skillAndHeart->SetParent(root);
  skillAndHeart->SetLocalPosition(eachCardUiPanel->Object()->LocalPosition());
  eachCardUiPanel->SetActive(false);
}

}  // namespace olvane
