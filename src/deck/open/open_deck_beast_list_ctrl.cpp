/*
 * Lists the main or sub dragons of a viewed deck, each with its picture, name and break. The
 * list's Init filters and sorts the slots and hands a row builder to RowFeed, which repositions
 * the table through a callback. Each row then picks the heart or the subbreak by the same isSub
 * flag.
 */
#include "deck/open/open_deck_beast_list_ctrl.h"

#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_util.h"
#include "framework/ks_strings.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/beast.h"
#include "shell/lists/row_feed.h"
#include "units/display/beast_skill_item_ctrl.h"

namespace olvane {

namespace {

constexpr float SKILL_MARGIN = 25;

}  // namespace

DEFINE_COMPONENT(OpenDeckBeastListCtrl, FIELDS(ItemTemplate));
DEFINE_COMPONENT(OpenDeckBeastListItemCtrl, FIELDS(SkillTemplate));

void OpenDeckBeastListCtrl::Init(const Rec<UserDeck>& deck, int maxBeastsNum, bool isSub) {
  const RecList<UserDeckBeast> all = isSub ? deck->UserSubBeasts() : deck->UserMainBeasts();
  // The count covers the whole list, so it can exceed the number of rows when some slots can't be
  // shown.
  BeastsNumLabel->SetText(Format(KsStrings::UNIT_DIVIDE_COUNT_AND_MAX, all.size(), maxBeastsNum));
  const auto slots = Seq::Where(all, [](const auto& slot) { return DeckUtil::CanShow(slot); });
  const auto rank = [isSub](const auto& slot) {
    // Tuples compare from left to right: leader, rarity, then strength. For sub dragons the first
    // part is false throughout, so rarity decides first.
    return std::tuple(!isSub && slot->Leader, slot->UserBeast()->Rarity, slot->AtkDfnSum());
  };
  const auto ordered = Seq::OrderByDescending(slots, rank);
  // The list is captured by value so that the builder doesn't depend on this call's locals.
  const auto makeRow = [this, ordered, isSub](std::size_t index) {
    const auto item = ItemTemplate.Instantiate<OpenDeckBeastListItemCtrl>(Object());
    item->Object()->SetName(Format("02_BeastList_{0:D10}", index + 1));
    item->Init(ordered[index], isSub);
  };
  RowFeed::FillWhileAlive(this, ordered.size(), DeckUtil::MAX_SHOWN_SLOTS, "A deck's dragons", makeRow,
                          [this] { Get<Table>()->Reposition(); });
}

void OpenDeckBeastListItemCtrl::Init(const Rec<UserDeckBeast>& slot, bool isSub) {
  const Rec<UserBeast> dragon = slot->UserBeast();
  CardImage->Init(dragon->Beast());
  NameLabel->SetText(dragon->Beast()->Label);
  isSub ? DispSkill(dragon->UserBeastSubbreak()) : DispSkill(dragon->UserBeastHeart());
}

template <class OwnedBreak>
void OpenDeckBeastListItemCtrl::DispSkill(const Rec<OwnedBreak>& ownedBreak) {
  // A dragon without a break gets no row, and its background keeps its height.
  if (!ownedBreak) return;
  const auto row = SkillTemplate.Instantiate<BeastSkillItemCtrl>(SkillsPanel);
  row->Init(ownedBreak);
  // The background only ever grows. At a height of 100, a row of 90 needs 115 and stretches it,
  // while a row of 60 needs 85 and changes nothing.
  BG->SetHeight(std::max(BG->Height(), static_cast<float>(row->GetHeight()) + SKILL_MARGIN));
}

}  // namespace olvane
