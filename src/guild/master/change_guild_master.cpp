/*
 * Builds the page that lists the guild's non-leader members and the popup that asks to confirm one
 * of them as the next master. The page's Init waits for its base, then DispView filters and sorts
 * the members and hands them to a row feed; a choice in the order picker runs DispView again. Page
 * and popup both show members through ListItemMemberCtrl, whose display type decides what its
 * master-change button does: in the list it opens the popup, in the popup it sends the request.
 */
#include "base/format.h"
#include "base/sequences.h"
#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "guild/master/screens.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guild_user_sort_order.h"
#include "model/user/user.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// The members to whom the master can hand the guild over.
class ChangeGuildMasterPage : public GuildBasePage {
  COMPONENT(ChangeGuildMasterPage, GuildBasePage);

 public:
  Routine Init(Params param) override {
    co_await Base::Init(param);
    DispView(GuildUserSortOrder::ORDER::AtkDfnSumDesc);
  }

  void DispView(GuildUserSortOrder::ORDER order) {
    // The old rows go first, so DispView can run again on the same table for each new order.
    for (const auto& child : itemTable->Object()->OwnedChildren()) child->Destroy();
    // Without a user or a guild the member list is empty, and the feed is started with a count of
    // zero.
    const Rec<Guild> guild = User::Me() ? User::Me()->JoinedGuild() : nullptr;
    const RecList<GuildUser> members =
        guild ? Seq::Where(guild->GuildUsers(), [](const auto& member) { return !member->Leader; })
              : RecList<GuildUser>{};
    const RecList<GuildUser> sorted = GuildUserSortOrder::SortGuildUsers(members, order);
    // The row maker keeps its own copy of the sorted list, because the feed can still be making
    // rows after DispView has returned. Index 7 is named member_item007.
    const auto makeRow = [this, sorted](std::size_t index) {
      const auto row = memberTemplate.Instantiate<ListItemMemberCtrl>(itemTable->Object());
      row->Object()->SetName(Format("member_item{0:000}", index));
      row->Init(sorted[index], ListItemMemberCtrl::DISPLAY_TYPE::MasterChangeList);
    };
    // The order's enum value serves as an index here, so SortOrders must list its entries in the
    // sequence of the enum.
    sortLabel->SetText(GuildUserSortOrder::SortOrders().at(static_cast<int>(order)).label);
    // Another order's rows replace these, also those still being made.
    rows.Stop();
    rows = RowFeed::Fill(this, sorted.size(), Guild::MAX_MEMBERS, "The guild master's successors", makeRow, [this] {
      itemTable->Reposition();
      mainTable->Reposition();
      scrollView->ResetPosition();
    });
  }

  void OnClickUserPicker() {
    std::vector<std::string> labels;
    for (const auto& order : GuildUserSortOrder::SortOrders()) labels.push_back(order.label);
    // The page may be gone when the player picks, so the callback holds a Ref and tests it before
    // use.
    Picker::show(labels, [self = Ref<ChangeGuildMasterPage>(this)](std::int64_t index) {
      if (self) self->DispView(GuildUserSortOrder::SortOrders().at(index).order);
    });
  }

  void OnClickGuildTopButton() { PageManager::Go<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

 private:
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Table> mainTable{this, "mainTable"};
  Wired<Table> itemTable{this, "itemTable"};
  Wired<Label> sortLabel{this, "sortLabel"};
  // The feed now running, kept so that DispView can stop it before it starts another.
  Routine rows;
  Template memberTemplate;
};

DEFINE_COMPONENT(ChangeGuildMasterPage, FIELDS(memberTemplate), ACTIONS(OnClickUserPicker, OnClickGuildTopButton));

// Asks whether to hand the guild over to the chosen member, whose row carries the button that does it.
class ChangeGuildMasterPopup : public BasePopup {
  COMPONENT(ChangeGuildMasterPopup, BasePopup);

 public:
  void Init(Params param) override {
    // A second call ends here; DispView would otherwise put another row under rowRoot.
    if (initialized) return;
    initialized = true;
    DispView(ArgsOf<ChangeGuildMasterPopup>(param).member);
  }

  void DispView(const Rec<GuildUser>& member) {
    memberTemplate.Instantiate<ListItemMemberCtrl>(rowRoot)->Init(member,
                                                                  ListItemMemberCtrl::DISPLAY_TYPE::MasterChangePopup);
    messageLabel->SetText(Format("{0}にマスターを引き継ぎますか？", member->Label));
  }

  void OnClickCancelButton() { Close(); }

 private:
  Wired<Label> messageLabel{this, "messageLabel"};
  Wired<SceneObject> rowRoot{this, "rowRoot"};
  Template memberTemplate;
  bool initialized = false;
};

DEFINE_COMPONENT(ChangeGuildMasterPopup, FIELDS(memberTemplate), ACTIONS(OnClickCancelButton));

}  // namespace olvane
