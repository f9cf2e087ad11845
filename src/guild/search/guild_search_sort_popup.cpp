/*
 * Turns the highlighted frame and direction of the sort popup into a sprite and an order id. Init
 * picks the frame lists and saved settings of the player search or the guild search, and the sort
 * buttons then move the highlight through the two Set methods. Deciding looks for the lit frame in
 * a rule table, saves the result for that search and reports it to the opener. The lit frames are
 * thus the state that the decision is read from.
 */
#include "guild/search/guild_search_sort_popup.h"

#include "guild/search/screens.h"
#include "model/preferences/setting_search.h"

namespace olvane {
namespace {

// Links one frame to the sprite and the two order ids that it stands for.
struct SortRule {
  bool isUserList;  // the frame's list: the player layout's, else the guild layout's
  std::size_t frame;
  std::optional<bool> userMode;  // none for both modes
  const char* sprite;
  std::int64_t ascId;
  std::int64_t descId;
};

using Popup = GuildSearchSortPopup;

// The first rule that fits wins. The mode has to be checked because ids overlap between the
// searches: 7 is the descending play day for players but the descending member count for guilds.
constexpr SortRule SORT_RULES[] = {
    {true, 0, std::nullopt, Popup::ICON_REGIST_DAY_SPRITENAME, Popup::REGIST_DAY_ASC_ID, Popup::REGIST_DAY_DESC_ID},
    {true, 1, true, Popup::ICON_POWER_SUM_SPRITENAME, Popup::POWER_SUM_ASC_ID, Popup::POWER_SUM_DESC_ID},
    {true, 2, true, Popup::ICON_PLAY_DAY_SPRITENAM, Popup::PLAY_DAY_ASC_ID, Popup::PLAY_DAY_DESC_ID},
    // The rank goes the other way from its ids: ascending asks for 4.
    {false, 1, false, Popup::ICON_GUILD_RANK_SPRITENAME, Popup::GRADE_DESC_ID, Popup::GRADE_ASC_ID},
    {false, 2, false, Popup::ICON_AVERAGE_LV_SPRITENAM, Popup::AVG_LV_ASC_ID, Popup::AVG_LV_DESC_ID},
    {false, 3, false, Popup::ICON_MEMBER_COUNT_SPRITENAM, Popup::MEMBER_COUNT_ASC_ID, Popup::MEMBER_COUNT_DESC_ID},
};

}  // namespace

DEFINE_COMPONENT(GuildSearchSortPopup, ACTIONS(OnClickDecideButton, OnClickCloseButtonForDisable));
DEFINE_COMPONENT(GuildSearchSortButton, ACTIONS(OnClickSortButton, OnClickAscButton, OnClickDescButton));

void GuildSearchSortPopup::Init(Params param) {
  const ScreenOf<GuildSearchSortPopup>::Args args = ArgsOf<GuildSearchSortPopup>(param);
  OnDecide = args.onDecide;
  isUserSort = args.isUserSort;
  const auto& sorts = isUserSort ? userSortFrameList : guildSortFrameList;
  const auto& directions = isUserSort ? userAscDescFrameList : guildAscDescFrameList;
  // These lists must be filled before the two Set calls below, which go through them to light the
  // saved choice.
  sortFrameList.assign(sorts.begin(), sorts.end());
  ascDescFrameList.assign(directions.begin(), directions.end());
  if (isUserSort) {
    sortButtonFrameName = Setting::UserSearch::SortFrameName();
    isAsc = Setting::UserSearch::Sort();
  } else {
    sortButtonFrameName = Setting::GuildSearch::SortFrameName();
    isAsc = Setting::GuildSearch::Sort();
  }
  SetSortButtonFrame(sortButtonFrameName);
  SetAscDescButtonFrame(isAsc);
}

// Lights the frame with this name and turns the others off. A name that fits no frame leaves them
// all off.
void GuildSearchSortPopup::SetSortButtonFrame(const std::string& frameName) {
  sortButtonFrameName = frameName;
  for (const Ref<SceneObject>& frame : sortFrameList) frame->SetActive(frame->Name() == frameName);
}

// Frame 0 stands for ascending and frame 1 for descending. The direction is stored even when the
// layout has fewer than two frames to show it.
void GuildSearchSortPopup::SetAscDescButtonFrame(bool ascending) {
  isAsc = ascending;
  if (ascDescFrameList.size() < 2) return;
  ascDescFrameList[0]->SetActive(ascending);
  ascDescFrameList[1]->SetActive(!ascending);
}

// An index past the end counts as not shown, so a rule for a frame that the layout lacks is passed
// over.
bool GuildSearchSortPopup::IsShown(const std::vector<Ref<SceneObject>>& frames, std::size_t index) const {
  return index < frames.size() && frames[index]->ActiveSelf();
}

// In guild mode with frame 1 lit and ascending chosen, the date rule fails, the two player rules
// are skipped, and the rank rule gives icon_guild_rank with id 4. If no rule fits, the previous
// sprite and id stay, which at first are those of the descending registration date.
void GuildSearchSortPopup::OnClickDecideButton() {
  const std::vector<Ref<SceneObject>> users(userSortFrameList.begin(), userSortFrameList.end());
  const std::vector<Ref<SceneObject>> guilds(guildSortFrameList.begin(), guildSortFrameList.end());
  for (const SortRule& rule : SORT_RULES) {
    if (rule.userMode && *rule.userMode != isUserSort) continue;
    if (!IsShown(rule.isUserList ? users : guilds, rule.frame)) continue;
    sortButtonSpriteName = rule.sprite;
    search_order_id = isAsc ? rule.ascId : rule.descId;
    break;
  }
  // Each search has its own settings. The frame name and direction are what Init reads back; all
  // four values are saved before OnDecide runs.
  if (isUserSort) {
    Setting::UserSearch::SetSortButtonSpriteName(sortButtonSpriteName);
    Setting::UserSearch::SetSortFrameName(sortButtonFrameName);
    Setting::UserSearch::SetSearchOrderId(search_order_id);
    Setting::UserSearch::SetSort(isAsc);
  } else {
    Setting::GuildSearch::SetSortButtonSpriteName(sortButtonSpriteName);
    Setting::GuildSearch::SetSortFrameName(sortButtonFrameName);
    Setting::GuildSearch::SetSearchOrderId(search_order_id);
    Setting::GuildSearch::SetSort(isAsc);
  }
  if (OnDecide) OnDecide(sortButtonSpriteName, search_order_id);
  Object()->SetActive(false);
}

void GuildSearchSortPopup::OnClickCloseButtonForDisable() { Object()->SetActive(false); }

// A lookup that finds nothing is tried again at the next tap, and the tap handlers do nothing
// without a popup.
Ref<GuildSearchSortPopup> GuildSearchSortButton::Popup() {
  if (!guildSearchSortPopupScript) guildSearchSortPopupScript = Object()->GetInParent<GuildSearchSortPopup>();
  return guildSearchSortPopupScript;
}

void GuildSearchSortButton::OnClickSortButton() {
  if (const auto popup = Popup()) popup->SetSortButtonFrame(Object()->Name());
}

void GuildSearchSortButton::OnClickAscButton() {
  if (const auto popup = Popup()) popup->SetAscDescButtonFrame(true);
}

void GuildSearchSortButton::OnClickDescButton() {
  if (const auto popup = Popup()) popup->SetAscDescButtonFrame(false);
}

}  // namespace olvane
