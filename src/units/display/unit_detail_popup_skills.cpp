/*
 * Fills the unit detail popup's heart table and skill table with rows and caption bands. Places in
 * the skill table are encoded in object names, so rows can be added in any order before Reposition
 * lays them out. An owned orb lists its own skill records and an unowned one the skills of the
 * card's current evolution; both paths then add the locked skills through AddLockedSkillRows. The
 * heart table gets an optional boost row and at most one break row, chosen by what kind of beast
 * it is and whether the player owns the break.
 */
#include <algorithm>

#include "base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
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
#include "units/display/list_item_boost_ctrl.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/display/unit_detail_popup.h"

namespace olvane {
namespace {

// The skill table orders its rows by name, which starts with the prefix of one of these groups.
struct SkillGroup {
  const char* prefix;
  const char* caption;
  const char* band;
};

// The null caption tells AddOwnedSkillRows to put no band above the row. The number that starts
// each prefix sets the group order: plain, inherited, secret, ultimate.
constexpr SkillGroup PLAIN{"02_skill", nullptr, nullptr};
constexpr SkillGroup INHERITED{"07_skill", "【継承】", "band2_inherited"};
constexpr SkillGroup SECRET{"08_skill", "【秘技】", "band2_higi"};
constexpr SkillGroup ULTIMATE{"09_skill", "【究極秘技】", "band2_higi_ultimate"};

// The tests run in order of precedence, so an inherited record that is also a learned secret
// counts as SECRET. The result refers to a constant, so callers may keep the reference.
const SkillGroup& GroupOf(const UserCardSkill& owned) {
  if (owned.IsLearnedSecret()) return SECRET;
  if (owned.IsLimitbreakSecret()) return ULTIMATE;
  return owned.Inherited ? INHERITED : PLAIN;
}

// A row is named this and "1", and the band above it this and "0".
std::string NameStem(const SkillGroup& group, const std::string& sortKey, std::int64_t id) {
  // The id is padded to six digits so that text order agrees with number order: 950 becomes 000950
  // and sorts before 001200, while a bare "950" would sort after "1200".
  return Format("{0}{1}_{2:000000}_", group.prefix, sortKey, id);
}

}  // namespace

void UnitDetailPopup::initHeart(const Rec<Beast>& beast) {
  const Rec<Beast> origin = beast->Origin();
  // The boosts are read from the origin beast, not from the one shown, and a beast without an
  // origin gets no boost row.
  if (origin && origin->BeastBoosts.Any()) {
    const auto row =
        Template::Load(ListItemBoostCtrl::TEMPLATE).Instantiate<ListItemBoostCtrl>(normalHeartTable->Object());
    row->Object()->SetName("11_boost_04");
    row->Init(origin, userUnit.As<UserBeast>());
  }
  AddBreakRow(beast);
  normalHeartTable->Reposition();
}

// An owned break record wins over the master data. Without one, a sub beast or a main beast falls
// back to the first break in its master list, which must therefore not be empty. A beast that is
// neither and has no owned heart gets no row.
void UnitDetailPopup::AddBreakRow(const Rec<Beast>& beast) {
  constexpr auto KIND = ListItemHeartCtrl::BUTTON_TYPE::UserBeastDetail;
  constexpr char BAND_NAME[] = "10_heart_04";
  const auto addRow = [this] {
    const auto row =
        Template::Load(ListItemHeartCtrl::TEMPLATE).Instantiate<ListItemHeartCtrl>(normalHeartTable->Object());
    row->Object()->SetName("10_heart_03");
    return row;
  };

  const Rec<UserBeast> userBeast = userUnit.As<UserBeast>();
  if (beast->IsSubBeast()) {
    const Rec<UserBeastSubbreak> owned = userBeast ? userBeast->UserBeastSubbreak() : nullptr;
    if (!owned) return addRow()->Init(beast, beast->BeastSubbreaks().front()->Subbreak(), KIND);
    if (owned->IsLimitbreakSubbreak()) {
      addSkillInfoLabel(normalHeartTable, "【サブドラブレ進化】", "band2_subdra", BAND_NAME);
    }
    addRow()->Init(owned, KIND);
  } else if (const Rec<UserBeastHeart> owned = userBeast ? userBeast->UserBeastHeart() : nullptr) {
    if (owned->IsLimitbreakHeart()) addSkillInfoLabel(normalHeartTable, "【ドラブレ進化】", "band2_dragon_", BAND_NAME);
    addRow()->Init(owned, KIND);
  } else if (beast->IsMainBeast()) {
    addRow()->Init(beast, beast->BeastHearts().front()->Heart(), KIND);
  }
}

void UnitDetailPopup::initSkill(const Rec<Card>& card) {
  if (userUnit) {
    AddOwnedSkillRows(*userUnit.As<UserCard>());
  } else {
    AddMasterSkillRows(*card);
  }
  // The notice depends on the number of children, bands and locked rows included, so it has to be
  // set after the rows are added.
  noSkill->SetActive(skillTable->Object()->ChildCount() == 0);
  skillTable->Reposition();
  skillScrollView->ResetPosition();
}

void UnitDetailPopup::AddOwnedSkillRows(const UserCard& userCard) {
  RecList<UserCardSkill> shown;
  RecList<Skill> learnedSkills;
  for (const auto& owned : userCard.UserCardSkills()) {
    // A record that is not useable is also kept out of learnedSkills, so its skill can still turn
    // up among the locked limit break rows.
    if (!owned->Skill() || !owned->IsUseable()) continue;
    shown.push_back(owned);
    learnedSkills.push_back(owned->Skill());
  }
  for (const auto& owned : shown) {
    // Each row receives the shown records that share its skill, itself included. With skill ids 5,
    // 5 and 7, both rows for 5 get two records and the row for 7 gets one.
    RecList<UserCardSkill> copies = shown;
    std::erase_if(copies, [&](const auto& other) { return other->SkillId != owned->SkillId; });
    const SkillGroup& group = GroupOf(*owned);
    const std::string stem = NameStem(group, UserCardSkill::SkillSort(owned), owned->SkillId);
    AddSkillRow(stem + "1", owned->Skill(), copies, true);
    if (group.caption) addSkillInfoLabel(skillTable, group.caption, group.band, stem + "0");
  }
  AddLockedSkillRows(*userCard.Card(), learnedSkills);
}

void UnitDetailPopup::AddMasterSkillRows(const Card& card) {
  // While the card can still evolve, AddLockedSkillRows lists its secret skills as locked, so this
  // list stays empty and no row here gets the secret band.
  const RecList<CardSkill> secrets = card.CanEvolution() ? RecList<CardSkill>() : card.SecretSkills();
  for (const auto& link : card.SkillsInCurrentEvol()) {
    const Rec<Skill> skill = link->Skill();
    if (!skill || skill->IsInherit()) continue;
    const bool isSecret =
        std::ranges::any_of(secrets, [&](const auto& secret) { return secret->SkillId == skill->Id; });
    const std::string stem = NameStem(isSecret ? SECRET : PLAIN, CardSkill::librarySkillSort(link), skill->Id);
    AddSkillRow(stem + "1", skill, {}, true);
    if (isSecret) addSkillInfoLabel(skillTable, SECRET.caption, SECRET.band, stem + "0");
  }
  // Nothing is learned on a card that is not owned, so the empty list keeps every limit break
  // skill from being skipped as learned.
  AddLockedSkillRows(card, {});
}

void UnitDetailPopup::AddLockedSkillRows(const Card& card, const RecList<Skill>& learnedSkills) {
  for (const auto& link : card.CanEvolution() ? card.SecretSkills() : RecList<CardSkill>()) {
    if (!link->Skill()) continue;
    const std::string stem = NameStem(SECRET, CardSkill::librarySkillSort(link), link->Id);
    AddSkillRow(stem + "1", link->Skill(), {}, false);
    addSkillInfoLabel(skillTable, KsStrings::CARD_SECRET_SKILL_INFO, SECRET.band, stem + "0");
  }
  for (const auto& coming : card.CardLimitbreakSkills()) {
    const Rec<Skill> skill = coming->Skill();
    if (!skill || skill->IsInherit() || std::ranges::count(learnedSkills, skill) > 0) continue;
    // Step 3 gives a row "09_skill_03_1" and a band "09_skill_03_0". The two digits keep step 10
    // behind step 9.
    const std::string stem = Format("{0}_{1:00}_", ULTIMATE.prefix, coming->Step);
    AddSkillRow(stem + "1", skill, {}, false);
    addSkillInfoLabel(skillTable, Format(KsStrings::CARD_LIMITBREAK_SKILL_INFO, coming->Step), ULTIMATE.band,
                      stem + "0");
  }
}

void UnitDetailPopup::AddSkillRow(const std::string& name, const Rec<Skill>& skill, RecList<UserCardSkill> owned,
                                  bool learned) {
  using enum ListItemSkillCtrl::BUTTON_TYPE;
  const auto row = listItemSkillCtrlTemplate.Instantiate<ListItemSkillCtrl>(skillTable->Object());
  row->Object()->SetName(name);
  // The button type depends on whether the popup shows an owned unit, not on the row, so locked
  // rows of an owned orb use UserCardDetail too.
  row->Init(skill, std::move(owned), userUnit ? UserCardDetail : CardLibrary, {}, nullptr, nullptr, {}, learned);
}

// Serves both tables. The template must keep children named "BackGround" and "Label", as they are
// looked up by name.
void UnitDetailPopup::addSkillInfoLabel(const Ref<Table>& parentTable, std::string label, std::string_view spriteName,
                                        std::string objName) {
  const Ref<SceneObject> band = skillInfoLabelTemplate.Instantiate(parentTable->Object());
  band->Find("BackGround")->Get<Sprite>()->SetSprite(std::string(spriteName));
  band->Find("Label")->Get<Label>()->SetText(std::move(label));
  band->SetName(std::move(objName));
}

}  // namespace olvane
