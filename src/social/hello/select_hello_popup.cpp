/*
 * Offers a list of players to tick and greets the ticked ones with one call. Init sorts the given
 * list by the saved order, then createChild restores the saved ticks and starts the routine that
 * makes the rows. What is ticked is decided by selectedIds: a row keeps its own flag for its icon
 * and reports each tap through SelectUserAction, while the "all" button sets both sides itself. A
 * new order rebuilds the rows from selectedIds, and the ticks are saved only once the greeting's
 * answer has come.
 */
#include "social/hello/select_hello_popup.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "home/screens.h"
#include "model/guild/guild_user.h"
#include "model/preferences/setting_social.h"
#include "model/units/card.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "social/fav_actions.h"
#include "social/hello/screens.h"
#include "social/lists/player_order.h"

namespace olvane {
namespace {

// Indexed by LIST_ORDER, so the names must keep the enum's order and ORDER_COUNT their number:
// index 3, SUM_ATK_DFN_LOW, shows the LOW_SUM_ATK_DFN name.
constexpr const char* ORDER_NAMES[] = {
    KsStrings::FAV_USER_SORT_ORDER_HIGH_LOGIN,       KsStrings::FAV_USER_SORT_ORDER_LOW_LOGIN,
    KsStrings::FAV_USER_SORT_ORDER_HIGH_SUM_ATK_DFN, KsStrings::FAV_USER_SORT_ORDER_LOW_SUM_ATK_DFN,
    KsStrings::FAV_USER_SORT_ORDER_HIGH_UPDATE,      KsStrings::FAV_USER_SORT_ORDER_LOW_UPDATE};
constexpr int ORDER_COUNT = 6;

// Players without a guild record share the default time, which leaves them ordered by id among
// themselves.
DateTime JoinedAt(const FavUser& user) {
  const Rec<GuildUser> member = user.GuildUser();
  return member ? member->Joinday : DateTime();
}

}  // namespace

DEFINE_COMPONENT(SelectHelloPopup, FIELDS(rowTemplate, homeRowTemplate),
                 ACTIONS(OnClickAllSelectButton, OnClickHelloButton, OnClickSortPickerButton));
DEFINE_COMPONENT(SelectHelloListItem, ACTIONS(OnClickSelect));

void SelectHelloPopup::Init(Params param) {
  const ScreenArgs<SelectHelloPopup> args = ArgsOf<SelectHelloPopup>(param);
  helloUsers = args.users;
  // Cut before anything else reads the list, so that the label's total, the "all" button and the
  // rows work on the same players.
  helloUsers.resize(RowFeed::Shown(helloUsers.size(), MAX_USERS, "The players to greet"));
  if (helloUsers.empty()) {
    KsDialogManager::ShowDialog(KsStrings::FAV_NO_TARGET, Bind(this, [this] { OnClickClose(); }));
    return;
  }
  usersKind = static_cast<ListUsersKind>(args.usersKind);
  listOrder = Setting::Fav::HelloSelectSortKind();
  // A saved order outside 0 to 5 shows a blank name, and updateListsSort then leaves the list as
  // it was given.
  sortNameLabel->SetText(listOrder >= 0 && listOrder < ORDER_COUNT ? ORDER_NAMES[listOrder] : "");
  // The rows read helloUsers by index, so sorting comes first; the label counts selectedIds, which
  // createChild fills, so it comes last.
  updateListsSort();
  createChild(true);
  updateLabel();
}

void SelectHelloPopup::updateListsSort() {
  const bool isGuild = usersKind == ListUsersKind::GuildMembers;
  // The update orders go by the day of joining for guild members and by FavedAt for follows.
  const auto updated = [isGuild](const FavUser& user) { return isGuild ? JoinedAt(user) : user.FavedAt; };
  const auto login = [](const FavUser& user) { return user.LoginAt.value_or(DateTime()); };
  const auto power = [](const FavUser& user) { return user.AtkDfnSum; };
  switch (static_cast<LIST_ORDER>(listOrder)) {
    case LIST_ORDER::LOGIN_HIGH: return SortByThenId(helloUsers, true, login);
    case LIST_ORDER::LOGIN_LOW: return SortByThenId(helloUsers, false, login);
    case LIST_ORDER::SUM_ATK_DFN_HIGH: return SortByThenId(helloUsers, true, power);
    case LIST_ORDER::SUM_ATK_DFN_LOW: return SortByThenId(helloUsers, false, power);
    case LIST_ORDER::UPDATE_HIGH: return SortByThenId(helloUsers, true, updated);
    case LIST_ORDER::UPDATE_LOW: return SortByThenId(helloUsers, false, updated);
    default: return;
  }
}

void SelectHelloPopup::createChild(bool loadsSaved) {
  const Template& row = PageManager::CurrentPageName() == ScreenOf<HomeQuestPage>::PATH ? homeRowTemplate : rowTemplate;
  // A copy, because selectedIds is emptied before it is refilled from this. After a change of
  // order the current ticks are kept; only the first fill takes the saved ones.
  std::vector<std::int64_t> wanted = selectedIds;
  if (loadsSaved) {
    wanted = usersKind == ListUsersKind::MyFollows      ? Setting::Fav::HelloSelectIds()
             : usersKind == ListUsersKind::GuildMembers ? Setting::Fav::HelloSelectGuildIds()
                                                        : std::vector<std::int64_t>();
  }
  selectedIds.clear();
  // Ids that are no longer on the list drop out, and the rest take the list's order: wanted 5, 8,
  // 9 on a list of 9, 5 gives 9, 5.
  for (const Rec<FavUser>& user : helloUsers) {
    if (std::ranges::find(wanted, user->Id) != wanted.end()) selectedIds.push_back(user->Id);
  }
  // A row takes the choice as it stands when it is made, so that one made after "all" shows it.
  const auto makeRow = [this, row](std::size_t index) {
    const Rec<FavUser>& user = helloUsers[index];
    const bool selected = std::ranges::find(selectedIds, user->Id) != selectedIds.end();
    const Ref<SelectHelloListItem> item = row.Instantiate<SelectHelloListItem>(userListTable->Object());
    // The zeros make the order of names match the order of numbers: index 7 becomes 04_user_00007
    // and sorts before 04_user_00010.
    item->Object()->SetName(Format("04_user_{0:00000}", index));
    item->Init(user, Bind(this, &SelectHelloPopup::SelectUserAction), selected);
    chaildrenCtrls.push_back(item);
  };
  // A routine still making rows for the former order must end before the new one starts, or both
  // would add rows to the table.
  rows.Stop();
  rows = RowFeed::Fill(this, helloUsers.size(), MAX_USERS, "The players to greet", makeRow,
                       [this] { userListTable->Reposition(); });
}

void SelectHelloPopup::updateLabel() {
  userListSelectLabel->SetText(std::to_string(selectedIds.size()) + "/" + std::to_string(helloUsers.size()));
}

void SelectHelloPopup::SelectUserAction(std::int64_t id, bool selected) {
  const auto found = std::ranges::find(selectedIds, id);
  // An id is held once however often it is reported, which keeps the count right. The two
  // conditions exclude each other, so `found` is not used after push_back may have invalidated it.
  if (selected && found == selectedIds.end()) selectedIds.push_back(id);
  if (!selected && found != selectedIds.end()) selectedIds.erase(found);
  updateLabel();
}

// Ticks everyone only when nobody is ticked; otherwise it clears. With 3 of 50 ticked, the first
// press gives 0/50 and the second 50/50. The ids come from helloUsers and not from the rows, so
// players whose rows are still to be made are included.
void SelectHelloPopup::OnClickAllSelectButton() {
  const bool selects = selectedIds.empty();
  for (const Ref<SelectHelloListItem>& item : chaildrenCtrls) item->AllSelect(selects);
  selectedIds.clear();
  if (selects) {
    for (const Rec<FavUser>& user : helloUsers) selectedIds.push_back(user->Id);
  }
  updateLabel();
}

void SelectHelloPopup::OnClickHelloButton() {
  RecList<User> chosen;
  for (const Rec<FavUser>& user : helloUsers) {
    if (std::ranges::find(selectedIds, user->Id) != selectedIds.end()) chosen.push_back(user);
  }
  FavActions::Hellos(chosen,
                     Bind(this,
                          [this] {
                            // Saved before closing, and also when the popup is no longer alive by
                            // the time the answer comes.
                            SaveSelection();
                            if (Alive()) OnClickClose();
                          }),
                     {}, true);
}

void SelectHelloPopup::SaveSelection() {
  // An empty selection leaves the last saved one in place. Follows and guild members are saved
  // apart.
  if (selectedIds.empty()) return;
  if (usersKind == ListUsersKind::MyFollows) Setting::Fav::SetHelloSelectIds(selectedIds);
  if (usersKind == ListUsersKind::GuildMembers) Setting::Fav::SetHelloSelectGuildIds(selectedIds);
}

void SelectHelloPopup::OnClickSortPickerButton() {
  Picker::show({std::begin(ORDER_NAMES), std::end(ORDER_NAMES)}, listOrder, Bind(this, [this](std::int64_t index) {
                 // The picker is given ORDER_NAMES itself, so its index serves as the LIST_ORDER
                 // value, the saved setting and the index of the name.
                 listOrder = static_cast<int>(index);
                 Setting::Fav::SetHelloSelectSortKind(listOrder);
                 sortNameLabel->SetText(ORDER_NAMES[listOrder]);
                 updateListsSort();
                 // Dropped together with the rows, so that the "all" button reaches only rows of
                 // the new order.
                 chaildrenCtrls.clear();
                 for (const Ref<SceneObject>& child : userListTable->Object()->Children()) {
                   // Other children of the table stay.
                   if (!child->Get<SelectHelloListItem>()) continue;
                   child->SetActive(false);
                   child->Destroy();
                 }
                 createChild(false);
               }));
}

void SelectHelloListItem::Init(const Rec<FavUser>& shown, std::function<void(std::int64_t, bool)> selectAction,
                               bool selected) {
  slectAction = std::move(selectAction);
  isSelect = selected;
  if (const Rec<Card> leader = shown->LeaderCard()) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::FaceUp, iconTexture);
  }
  // Sets `user`, whose id OnClickSelect reports.
  Base::Init(shown, {});
  checkIcon->SetActive(isSelect);
}

void SelectHelloListItem::OnClickSelect() {
  isSelect = !isSelect;
  checkIcon->SetActive(isSelect);
  if (slectAction) slectAction(user->Id, isSelect);
}

// Does not call slectAction, since the popup rewrites selectedIds itself after going through the
// rows.
void SelectHelloListItem::AllSelect(bool selected) {
  isSelect = selected;
  checkIcon->SetActive(isSelect);
}

}  // namespace olvane
