/*
 * Fills the popup that lists the orb lines able to carry one skill. Init reads the skill from the
 * popup's arguments, LinesWith gathers, merges and sorts the cards, and AddItem makes a row from
 * the template for each of them. The row fills its own labels, and SecretText checks the card
 * against the same skill again, to mark orbs that hold it as a secret skill or gain it by limit
 * break.
 */
#include "base/format.h"
#include "base/sequences.h"
#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "framework/collections.h"
#include "framework/text_operations.h"
#include "model/units/card.h"
#include "model/units/card_limitbreak_skill.h"
#include "model/units/card_skill.h"
#include "model/units/skill.h"
#include "shell/popups/base_popup.h"
#include "units/books/screens.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

// The first form of each line that has the skill or gains it by limit break, the rarest and dearest first.
RecList<Card> LinesWith(const Skill& skill) {
  RecList<Card> origins;
  for (const auto& link : skill.CardSkills()) {
    // The link may sit on any form of a line, so the card is replaced by its origin. Two forms
    // with the skill give the same origin twice, which DistinctBy merges below. The publishing
    // test looks at the form that has the link, not at the origin.
    if (const Rec<Card> card = link->Card(); card && card->IsPublishing()) origins.push_back(card->Origin());
  }
  // These rows name their line by the id of its first form, so the card found needs no step to an
  // origin.
  for (const auto& row : CardLimitbreakSkill::AllBy("SkillId", skill.Id)) {
    if (const Rec<Card> card = Card::Find(row->EvolOrigin); card && card->IsPublishing()) origins.push_back(card);
  }
  // Nulls have to go before the next statement, whose key functions read through every pointer.
  std::erase(origins, nullptr);
  // Negated keys turn the ascending order round: rarity 5 with cost 20 gives (-5, -20) and comes
  // before rarity 5 with cost 18, (-5, -18). The id, not negated, settles ties from the lowest up.
  return Seq::OrderBy(Extentions::DistinctBy(origins, &Card::Id),
                      [](const auto& card) { return std::tuple(-card->Rarity, -card->Cost, card->Id); });
}

// A limit break that gives the skill wins over a secret skill that does, and its step is shown
// after the star. An orb with neither gets an empty text.
std::string SecretText(const Card& card, const Skill& skill) {
  const auto givesSkill = [&](const auto& row) { return row->SkillId == skill.Id; };
  if (const auto gained = Seq::FirstOrNull(card.CardLimitbreakSkills(), givesSkill)) {
    return Format("[FFFF00]究極秘技★{0}[-]", gained->Step);
  }
  return Seq::Any(card.SecretSkills(), givesSkill) ? "[FF8C00]秘技[-]" : "";
}

}  // namespace

// One orb line in the list of those that carry a skill.
class DictionarySkillOrbListItemCtrl : public Component {
  COMPONENT(DictionarySkillOrbListItemCtrl, Component);

 public:
  void Init(const Rec<Card>& card, const Skill& skill) {
    ThumbCardCtrl::Create(cardThumbRoot)->Init(card);
    nameLabel->SetText(card->Label);
    costLabel->SetText(ToText(card->Cost, "#,0"));
    assaultAtkLabel->SetText(Extentions::ToCommaString(card->BaseEvolAssaultAtk()));
    assaultDfnLabel->SetText(Extentions::ToCommaString(card->BaseEvolAssaultDfn()));
    magicAtkLabel->SetText(Extentions::ToCommaString(card->BaseEvolMagicAtk()));
    magicDfnLabel->SetText(Extentions::ToCommaString(card->BaseEvolMagicDfn()));
    secretLabel->SetText(SecretText(*card, skill));
  }

 private:
  Wired<SceneObject> cardThumbRoot{this, "cardThumbRoot"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> costLabel{this, "costLabel"};
  Wired<Label> secretLabel{this, "secretLabel"};
  Wired<Label> assaultAtkLabel{this, "assaultAtkLabel"};
  Wired<Label> assaultDfnLabel{this, "assaultDfnLabel"};
  Wired<Label> magicAtkLabel{this, "magicAtkLabel"};
  Wired<Label> magicDfnLabel{this, "magicDfnLabel"};
};

DEFINE_COMPONENT(DictionarySkillOrbListItemCtrl);

// Lists the orb lines that can carry the skill that it is opened with.
class DictionarySkillOrbListPopup : public BasePopup {
  COMPONENT(DictionarySkillOrbListPopup, BasePopup);

 public:
  void Init(Params param) override {
    const Rec<Skill> skill = ArgsOf<DictionarySkillOrbListPopup>(param).skill;
    // Leaves the table empty; everything below dereferences the skill.
    if (!skill) return;
    const RecList<Card> cards = LinesWith(*skill);
    for (int i = 0; i < std::ssize(cards); ++i) AddItem(cards[i], *skill, i);
    // Runs once after the loop, so that the layout takes in all the rows.
    table->Reposition();
  }

 private:
  void AddItem(const Rec<Card>& card, const Skill& skill, int index) {
    const auto item =
        dictionarySkillOrbListItemCtrlTemplate.Instantiate<DictionarySkillOrbListItemCtrl>(table->Object());
    // Zero padding makes the names sort as text in the order of the index, so that 2 stays before
    // 10.
    item->Object()->SetName(Format("{0:000000000000000000000000}", index));
    item->Init(card, skill);
  }

  Wired<Table> table{this, "table"};
  Template dictionarySkillOrbListItemCtrlTemplate;
};

DEFINE_COMPONENT(DictionarySkillOrbListPopup, FIELDS(dictionarySkillOrbListItemCtrlTemplate));

}  // namespace olvane
