#pragma once

#include <cstddef>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "model/core/pager.h"
#include "model/guild/guild_user_request.h"

namespace olvane {

class ListItemMemberCtrl;
class PagerFooterAnchor;
class ScrollView;
class Table;

// The players waiting for the guild to admit them, a page at a time; masters approve or deny each.
class RequestsPage : public GuildBasePage {
  COMPONENT(RequestsPage, GuildBasePage);

 public:
  Routine Init(Params param) override;
  void UpdateTable(const Pager<GuildUserRequest>& pager);
  void Request(int page);
  void UpdatePager(int current, int total);
  void ResetPage(const Ref<ListItemMemberCtrl>& row);

 private:
  std::vector<Ref<ListItemMemberCtrl>> Rows() const;

  Wired<Table> table{this, "table"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Template listItemMemberCtrlTemplate;
  Wired<PagerFooterAnchor> pagerFooterAnchor{this, "pagerFooterAnchor"};
  // Of a page of requests: more than a page holds.
  static constexpr std::size_t MAX_REQUEST_ROWS = 50;
  Routine rows;
};

}  // namespace olvane
