/*
 * Lists the player's titles or their guild's trophies page by page and lets one be chosen as the
 * one to represent them. `type` decides the records, the heading, the background and the request.
 * Turning a page destroys the rows and builds new ones. A press on a row's button goes to the page
 * and on to the server, whose answer updates the rows and opens a dialog that leads to the profile
 * or guild page.
 */
#include "social/decoration/select_decoration_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guild/screens.h"
#include "model/account/my_api.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/social/title.h"
#include "model/social/trophy.h"
#include "model/user/user.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "social/decoration/screens.h"
#include "social/decoration_ctrl.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

// Cuts out one page, counted from 1; lower numbers count as 1. If a page held 10, page 3 of 25
// records would be the five from index 20, and page 4 would start at 30, past the end, and be
// empty.
template <class T>
RecList<T> PageOf(const RecList<T>& all, int page) {
  const int first = (std::max(page, 1) - 1) * SelectDecorationPage::PAGE_MAX_ITEM;
  if (first >= static_cast<int>(all.size())) return {};
  const int last = std::min(first + SelectDecorationPage::PAGE_MAX_ITEM, static_cast<int>(all.size()));
  return {all.begin() + first, all.begin() + last};
}

// A player without a guild gets an empty list, so callers need no check of their own.
RecList<GuildTrophy> TrophiesOfMyGuild() {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  return guild ? guild->GuildTrophies() : RecList<GuildTrophy>();
}

}  // namespace

DEFINE_COMPONENT(ListItemDecorationCtrl, ACTIONS(OnClickSelectButton));
DEFINE_COMPONENT(SelectDecorationPage, FIELDS(listItemDecorationCtrlTemplate));

// The record and `type` are set first, because `AddMedal` ends in `UpdateRepresented`, which reads
// both.
void ListItemDecorationCtrl::Init(const Rec<olvane::UserTitle>& title, std::function<void()> select) {
  userTitle = title;
  onSelect = std::move(select);
  type = DECORATION_TYPE::UserTitle;
  // The master record can be null. The row then has an empty name and description but still shows
  // its rank.
  const Rec<Title> medal = title->Title();
  DisplayLabels(medal ? medal->Label : "", medal ? medal->Description : "", title->Rank);
  DecorationCtrl::Create(decorationRoot)->Init(title, true);
  AddMedal();
}

// Takes the same steps in the same order as the version for titles, with the trophy's record and
// type.
void ListItemDecorationCtrl::Init(const Rec<olvane::GuildTrophy>& trophy, std::function<void()> select) {
  guildTroply = trophy;
  onSelect = std::move(select);
  type = DECORATION_TYPE::GuildTrophy;
  const Rec<Trophy> medal = trophy->Trophy();
  DisplayLabels(medal ? medal->Label : "", medal ? medal->Description : "", trophy->Rank);
  DecorationCtrl::Create(decorationRoot)->Init(trophy, true);
  AddMedal();
}

// Creates nothing itself: it scales what already hangs under `decorationRoot`, so the decoration
// has to be created before this runs.
void ListItemDecorationCtrl::AddMedal() {
  for (const Ref<SceneObject>& medal : decorationRoot->Children()) medal->SetLocalScale(titleSize);
  UpdateRepresented();
}

void ListItemDecorationCtrl::DisplayLabels(const std::string& name, const std::string& description, int placing) {
  // Only a positive rank is added to the name: 3 appends 第3位, while 0 leaves the name as it is.
  nameLabel->SetText(placing > 0 ? Format("{0} 第{1}位", name, placing) : name);
  descriptionLabel->SetText(description);
  const Vec2 size = bgSprite->Size();
  // Makes room for a long description and never shrinks the background. The extra height is added
  // to the current size, so a second call on the same row would add it again; `UpdatePage` builds
  // new rows instead of reusing them.
  bgSprite->SetSize({size.x, size.y + std::max(0, KsCommon::CalcAddTextHeight(descriptionLabel, description, 2))});
}

// Reads the current state from `User::Me()` each time, so it can be called again after a change.
// Exactly one of the three objects ends up active: the label if this record represents, otherwise
// the enabled or the disabled button.
void ListItemDecorationCtrl::UpdateRepresented() {
  bool represented = false;
  bool selectable = false;
  const Rec<User> me = User::Me();
  if (type == DECORATION_TYPE::UserTitle) {
    const Rec<olvane::UserTitle> shown = me->RepresentUserTitle();
    represented = shown && shown->Id == userTitle->Id;
    const Rec<User> owner = userTitle->User();
    // A title can be chosen only by its owner.
    selectable = owner && owner->Id == me->Id;
  } else {
    const Rec<Guild> guild = me->JoinedGuild();
    const Rec<olvane::GuildTrophy> shown = guild ? guild->RepresentGuildTrophy() : nullptr;
    represented = shown && shown->Id == guildTroply->Id;
    const Rec<GuildUser> member = me->GuildUser();
    // A trophy can be chosen only by a member with the master role in the very guild that owns it.
    selectable = member && guildTroply->GuildId == member->GuildId && member->HasGuildMasterRole();
  }
  representedLabel->SetActive(represented);
  selectButton->SetActive(!represented && selectable);
  selectButtonDisabled->SetActive(!represented && !selectable);
}

void ListItemDecorationCtrl::OnClickSelectButton() {
  if (onSelect) onSelect();
}

BG_KIND SelectDecorationPage::GetBgKind() const {
  switch (type) {
    case DECORATION_TYPE::UserTitle: return BG_KIND::Profile_Blur;
    case DECORATION_TYPE::GuildTrophy: return BG_KIND::Guild;
  }
  return Base::GetBgKind();
}

Routine SelectDecorationPage::Init(Params param) {
  // Comes first because the calls below branch on `type`. `InitTotalCount` in turn has to precede
  // `UpdatePage`, which passes `pagerCount` to the footer.
  type = ArgsOf<SelectDecorationPage>(param).isGuildTrophy ? DECORATION_TYPE::GuildTrophy : DECORATION_TYPE::UserTitle;
  InitPageTitle();
  InitTotalCount();
  UpdatePage(1);
  co_await Base::Init(param);
}

void SelectDecorationPage::InitPageTitle() {
  if (type == DECORATION_TYPE::UserTitle) titleLabel->SetText("個人勲章");
  if (type == DECORATION_TYPE::GuildTrophy) titleLabel->SetText("ギルド勲章");
}

void SelectDecorationPage::InitTotalCount() {
  totalCount = static_cast<int>(type == DECORATION_TYPE::UserTitle ? User::Me()->UserTitles().size()
                                                                   : TrophiesOfMyGuild().size());
  countLabel->SetText(std::to_string(totalCount));
  // Rounds up. With 10 to a page, 21 records give 30 / 10 = 3 pages and 20 give 29 / 10 = 2. No
  // records give 0, which the footer receives as 1.
  pagerCount = (totalCount + PAGE_MAX_ITEM - 1) / PAGE_MAX_ITEM;
  pagerFooterAnchor->Show(1, std::max(pagerCount, 1), Bind(this, &SelectDecorationPage::UpdatePage));
}

void SelectDecorationPage::UpdatePage(int page) {
  // Destroys the old rows while the list still refers to them; clearing the list first would leave
  // them in the table.
  for (const Ref<ListItemDecorationCtrl>& row : decorationCtrls) {
    if (row) row->Object()->Destroy();
  }
  decorationCtrls.clear();
  const auto add = [&](int index) {
    const Ref<ListItemDecorationCtrl> row =
        listItemDecorationCtrlTemplate.Instantiate<ListItemDecorationCtrl>(table->Object());
    // The index restarts at 0 on each page. Padding to three digits keeps the names in row order
    // when sorted as text.
    row->Object()->SetName(Format("decoration_{0:000}", index));
    decorationCtrls.push_back(row);
    return row;
  };
  int index = 0;
  if (type == DECORATION_TYPE::UserTitle) {
    for (const Rec<UserTitle>& title : PageOf(User::Me()->UserTitles(), page)) {
      // Captures the record by copy, because the list from `PageOf` is gone once the loop ends,
      // long before a press.
      add(index++)->Init(title, Bind(this, [this, title] { UpdateUserTitle(title); }));
    }
  } else {
    for (const Rec<GuildTrophy>& trophy : PageOf(TrophiesOfMyGuild(), page)) {
      add(index++)->Init(trophy, Bind(this, [this, trophy] { UpdateGuildTrophy(trophy); }));
    }
  }
  table->Reposition();
  // Follows the layout, so that the scroll position is reset against the new rows.
  scrollView->ResetPosition();
  // Tells the footer which page is now shown.
  pagerFooterAnchor->Show(page, std::max(pagerCount, 1), Bind(this, &SelectDecorationPage::UpdatePage));
}

// Updates labels and buttons in place, so the rows and the scroll position stay.
void SelectDecorationPage::UpdateRepresents() {
  for (const Ref<ListItemDecorationCtrl>& row : decorationCtrls) {
    if (row) row->UpdateRepresented();
  }
}

void SelectDecorationPage::UpdateUserTitle(const Rec<UserTitle>& title) {
  // The rows are updated before the dialog opens, so the new choice is already marked behind it.
  // The dialog's callback captures nothing and so does not need this page to exist any more.
  MyApi::UpdateUserTitle(title->Id, Bind(this, [this] {
                           UpdateRepresents();
                           KsDialogManager::ShowDialog("個人勲章を変更しました。", [] {
                             PageManager::GoScene<ProfilePage>({.userId = User::Me()->Id},
                                                               {.refreshType = REFRESH_TYPE::Force});
                           });
                         }));
}

void SelectDecorationPage::UpdateGuildTrophy(const Rec<GuildTrophy>& trophy) {
  // Works like `UpdateUserTitle`, but its dialog leads to the guild page.
  MyGuildsApi::UpdateGuildTrophy(trophy->Id, Bind(this, [this] {
                                   UpdateRepresents();
                                   KsDialogManager::ShowDialog("ギルド勲章を変更しました。", [] {
                                     PageManager::GoScene<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force});
                                   });
                                 }));
}

}  // namespace olvane
