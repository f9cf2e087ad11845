/*
 * Lists the orbs of a viewed deck, each with its picture, name, skills and boosts. The list
 * filters and sorts the slots and has RowFeed build the rows. A row stacks its skills downwards
 * while stretching its background, and then places the boosts below the height reached, so the
 * skills have to be complete first.
 */
#include "deck/open/open_deck_sphere_list_ctrl.h"

#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_util.h"
#include "deck/members/deck_list_item_card_boost_info_ctrl.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "model/owned/user_card_skill.h"
#include "model/units/card.h"
#include "shell/lists/row_feed.h"
#include "units/display/sphere_skill_item_ctrl.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/unit_display_util.h"

namespace olvane {

namespace {

constexpr float SKILL_GAP = 8;
constexpr float BOOST_MARGIN = 10;

}  // namespace

DEFINE_COMPONENT(OpenDeckSphereListCtrl, FIELDS(ItemTemplate));
DEFINE_COMPONENT(OpenDeckSphereListItemCtrl, FIELDS(CardItemTemplate, SkillTemplate));

void OpenDeckSphereListCtrl::Init(const Rec<UserDeck>& deck, int maxSphereNum) {
  // The count is taken from the deck's orbs, not from the filtered slots that become rows.
  SphereNumLabel->SetText(Format(KsStrings::UNIT_DIVIDE_COUNT_AND_MAX, deck->UserCards().size(), maxSphereNum));
  const auto slots = Seq::Where(deck->UserDeckCards(), [](const auto& slot) { return DeckUtil::CanShow(slot); });
  const auto rank = [](const auto& slot) {
    // In descending order the leader comes first whatever its rarity; among the others rarity
    // outweighs strength, which only breaks ties.
    return std::tuple(slot->Leader, slot->UserCard()->Rarity, slot->AtkDfnSum());
  };
  const auto ordered = Seq::OrderByDescending(slots, rank);
  const auto makeRow = [this, ordered](std::size_t index) {
    const auto item = ItemTemplate.Instantiate<OpenDeckSphereListItemCtrl>(Object());
    item->Object()->SetName(Format("02_SphereList_{0:D10}", index + 1));
    item->Init(ordered[index]);
  };
  RowFeed::FillWhileAlive(this, ordered.size(), DeckUtil::MAX_SHOWN_SLOTS, "A deck's orbs", makeRow,
                          [this] { Get<Table>()->Reposition(); });
}

void OpenDeckSphereListItemCtrl::Init(const Rec<UserDeckCard>& slot) {
  const Rec<UserCard> orb = slot->UserCard();
  CardItemTemplate.Instantiate<ThumbCardCtrl>(CardImageRoot)->Init(orb, ThumbCardCtrl::DISPLAY_TYPE::Skill);
  NameLabel->SetText(orb->Card()->Label);
  for (const Rec<UserCardSkill>& skill : orb->UserCardSkills()) {
    // An entry without a skill record is passed over, because addChildSkill reads its id.
    if (skill->Skill()) addChildSkill(skill);
  }
  // Must follow the loop: the boosts are placed by the background's height, which the skill rows
  // may still raise.
  showBoost(slot);
}

// Places a row below the earlier ones. With heights of 40 and 60, the first sits at 0 and leaves a
// sum of 48; the second sits at -48 and leaves 116. The sum is never reset, so a row component can
// be set up only once.
void OpenDeckSphereListItemCtrl::addChildSkill(const Rec<UserCardSkill>& skill) {
  const auto row = SkillTemplate.Instantiate<SphereSkillItemCtrl>(SkillsRoot);
  row->Object()->SetName(Format("02_skill{0}_{1:000000}", UserCardSkill::SkillSort(skill), skill->Skill()->Id));
  row->Object()->SetLocalY(-_skillsAddPosSum);
  row->Init(skill);
  _skillsAddPosSum += static_cast<float>(row->GetHeght()) + SKILL_GAP;
  // The root's own offset is added because the sum is measured from the root: a sum of 116 at y
  // -30 needs 146. A taller background is kept.
  BG->SetHeight(std::max(BG->Height(), _skillsAddPosSum + std::abs(SkillsRoot->LocalPosition().y)));
}

void OpenDeckSphereListItemCtrl::showBoost(const Rec<UserDeckCard>& slot) {
  // Without boosts the background keeps the height that the skills gave it.
  if (slot->UserDeckCardBeasts().empty()) return;
  const auto boostInfoCtrl = Get<DeckListItemCardBoostInfoCtrl>();
  // The info has to be filled in before its line height is read below.
  boostInfoCtrl->InitBoostInfo(slot);
  KsCommon::Grow(BoostBG, static_cast<float>(boostInfoCtrl->LineHeight()));
  // The boosts move down by the background's height before it grows. Swapping this with the next
  // step would push them too far by the added part.
  KsCommon::MoveDown(BoostRoot, BG->Height());
  KsCommon::Grow(BG, BoostBG->Height() + BOOST_MARGIN);
}

}  // namespace olvane
