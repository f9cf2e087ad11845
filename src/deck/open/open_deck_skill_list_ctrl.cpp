/*
 * Shows a viewed deck's skills for the front and back lines, and the breaks set for its main and
 * sub dragons. switchTab builds a panel on its first visit, and BuildPanel sends it to the skill
 * or the break path. Both paths collect sorted rows, toggle the panel's label for an empty list
 * and let RowFeed create the rows.
 */
#include "deck/open/open_deck_skill_list_ctrl.h"

#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_util.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/owned/user_card_skill.h"
#include "shell/lists/row_feed.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"

namespace olvane {

namespace {

void ShowNoneLabel(const Ref<SceneObject>& panel, bool isEmpty) { panel->FindById("noneLabel")->SetActive(isEmpty); }

// Of the dragons' own breaks, those that the deck has set, by descending master id.
template <class Link, class IdOf, class Ids>
auto SetBreaks(const RecList<UserDeckBeast>& slots, Link UserBeast::* link, IdOf idOf, const Ids& setIds) {
  // The link is the getter of the wanted break, so one function serves hearts and subbreaks. A
  // slot without a dragon yields null here and is dropped by the filter below.
  const auto owned = Seq::Select(slots, [&](const auto& slot) {
    const Rec<UserBeast> dragon = slot->UserBeast();
    return dragon ? ((*dragon).*link)() : nullptr;
  });
  // The null test must come first, as the id is read through the row. If the dragons own 5, 9 and
  // 7 and the deck has set 5 and 9, the result is 9, 5.
  const auto isSet = [&](const auto& row) { return row && Seq::Contains(setIds, (*row).*idOf); };
  return Seq::OrderByDescending(Seq::Where(owned, isSet), idOf);
}

}  // namespace

DEFINE_COMPONENT(OpenDeckSkillListCtrl, FIELDS(SkillTemplate, HeartTemplate),
                 ACTIONS(OnFrontTab, OnBackTab, OnDragonTab, OnSubDragonTab));

void OpenDeckSkillListCtrl::Init(const Rec<UserDeck>& viewedDeck) {
  // The deck must be stored before switchTab, which builds the front panel from it at once.
  deck = viewedDeck;
  switchTab(TabState::Front);
}

void OpenDeckSkillListCtrl::switchTab(TabState state) {
  tabCtrl->setSelectTabChangeLayout(static_cast<int>(state));
  // A panel is filled only when its state is new to the set, so coming back to a tab doesn't
  // duplicate its rows. The table is repositioned either way, since the visible panel has changed.
  if (viewedPanelSet.insert(state).second) BuildPanel(state);
  Get<Table>()->Reposition();
}

void OpenDeckSkillListCtrl::BuildPanel(TabState state) {
  switch (state) {
    case TabState::Front: return ViewSkillList(UserDeck::LINE::Front, FrontSkillRoot);
    case TabState::Back: return ViewSkillList(UserDeck::LINE::Back, BackSkillRoot);
    case TabState::Dragon:
      // The dragons supply the break records and the deck supplies the ids in use; only breaks
      // found in both are listed.
      return viewHeartList(SetBreaks(deck->UserMainBeasts(), &UserBeast::UserBeastHeart, &UserBeastHeart::HeartId,
                                     Seq::Select(deck->UserDeckHearts(), &UserDeckHeart::HeartId)),
                           HeartSkillRoot);
    case TabState::SubDragon:
      return viewHeartList(
          SetBreaks(deck->UserSubBeasts(), &UserBeast::UserBeastSubbreak, &UserBeastSubbreak::SubbreakId,
                    Seq::Select(deck->UserDeckSubbreaks(), &UserDeckSubbreak::SubbreakId)),
          SubbreakSkillRoot);
  }
}

// Turns the deck's pairs of skill and holders into a list that can be sorted and indexed by row.
// Skills come out by ascending id, the reverse of the breaks' order.
std::vector<OpenDeckSkillListCtrl::ViewDeckSkillInfo> OpenDeckSkillListCtrl::createViewDeckSkillInfosByLine(
    UserDeck::LINE line) const {
  std::vector<ViewDeckSkillInfo> infos;
  for (const auto& [skill, holders] : deck->SelectedSkillsByLine(line)) infos.push_back({skill, holders});
  return Seq::OrderBy(infos, [](const ViewDeckSkillInfo& info) { return info.Skill->Id; });
}

void OpenDeckSkillListCtrl::ViewSkillList(UserDeck::LINE line, const Ref<SceneObject>& panel) {
  const std::vector<ViewDeckSkillInfo> infos = createViewDeckSkillInfosByLine(line);
  ShowNoneLabel(panel, infos.empty());
  // The rows, line and panel are captured by value, so the builder still has them once this
  // function has returned.
  const auto makeRow = [this, infos, line, panel](std::size_t index) {
    const ViewDeckSkillInfo& info = infos[index];
    const auto row = SkillTemplate.Instantiate<ListItemSkillCtrl>(panel);
    // The line is part of the name, so a skill found in both lines gets two distinct row names.
    row->Object()->SetName(Concat(line == UserDeck::LINE::Front ? "02_Front_" : "02_Back_", info.Skill->Id));
    row->Init(info.Skill, info.DeckSkillList, ListItemSkillCtrl::BUTTON_TYPE::Deck, {}, nullptr, nullptr,
              /*hideBottom=*/true);
  };
  RowFeed::FillWhileAlive(this, infos.size(), ListItemSkillCtrl::MAX_ROWS, "A deck's skills", makeRow,
                          [this] { Get<Table>()->Reposition(); });
}

template <class OwnedBreak>
void OpenDeckSkillListCtrl::viewHeartList(const RecList<OwnedBreak>& rows, const Ref<SceneObject>& panel) {
  // The label is set before any row is made and depends on the full list, so it is right even
  // while rows are still being added.
  ShowNoneLabel(panel, rows.empty());
  const auto makeRow = [this, rows, panel](std::size_t index) {
    const auto row = HeartTemplate.Instantiate<ListItemHeartCtrl>(panel);
    // The rows all share this name, so it can't be used to find or order them; their sequence
    // comes from the index.
    row->Object()->SetName("02_Heart_0");
    row->Init(rows[index], ListItemHeartCtrl::BUTTON_TYPE::Deck_Change, {.hideBottom = true});
  };
  RowFeed::FillWhileAlive(this, rows.size(), DeckUtil::MAX_SHOWN_SLOTS, "A deck's breaks", makeRow,
                          [this] { Get<Table>()->Reposition(); });
}

}  // namespace olvane
