#pragma once

#include <optional>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "guild/position/position_rows.h"
#include "guild/position/screens.h"
#include "model/guild/guild_user_sort_order.h"

namespace olvane {

class Label;
class PagerFooterAnchor;
class ScrollView;
class Table;
struct Guild;
struct GuildPosition;
struct PositionSearchOrder;

// The filled seats of the guild, sorted.
RecList<GuildPosition> FilledSeats(const Guild& guild, const Rec<PositionSearchOrder>& order);
// The labels of the seat orders, by ascending id.
std::vector<std::string> PositionOrderLabels();
Rec<PositionSearchOrder> PositionOrderAt(std::int64_t index);
// Removes the rows whose names begin so.
void RemoveRows(const Table& table, std::string_view prefix);
// Lists the filled seats of the player's guild in the table, in that order, as rows in that state; gives whether any.
bool ShowFilledSeats(Table& table, const Template& row, const Rec<PositionSearchOrder>& order,
                     POSITION_VIEW_STATE state);

// The player's own seat, the filled seats and the vacant kinds of position; managers appoint and remove here.
class PositionPage : public GuildBasePage {
  COMPONENT(PositionPage, GuildBasePage);

 public:
  using TAB = ScreenOf<PositionPage>::TAB;
  static constexpr int PAGE_MAX_ITEM = 20;

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

  void ChangeTabAppointment();
  void ChangeTabNoAppointment();
  void InitAppointment(const Rec<PositionSearchOrder>& order);
  void InitNotAppointment(const Rec<PositionSearchOrder>& order, int page);
  void InitMySelf();
  void changePage(int page);
  void OnClickPickerForAppoint();
  void OnClickPickerForNoAppoint();
  void OnClickGuildShop();

 private:
  void ShowTab(TAB shown);

  TAB tab = TAB::Appointment;
  int currentPage = 1;
  std::optional<Rec<PositionSearchOrder>> appointOrder;
  std::optional<Rec<PositionSearchOrder>> noAppointOrder;
  std::optional<int> noAppointPage;
  bool initialized = false;

  Wired<Table> mainTable{this, "mainTable"};
  Wired<Table> appointTable{this, "appointTable"};
  Wired<Table> noAppointTable{this, "noAppointTable"};
  Wired<SceneObject> appointTabSelected{this, "appointTabSelected"};
  Wired<SceneObject> noAppointTabSelected{this, "noAppointTabSelected"};
  Wired<Label> PickerForAppointLabel{this, "PickerForAppointLabel"};
  Wired<Label> PickerForNoAppointLabel{this, "PickerForNoAppointLabel"};
  Wired<SceneObject> appointPullDown{this, "appointPullDown"};
  Wired<SceneObject> noAppointPullDown{this, "noAppointPullDown"};
  Wired<SceneObject> appointEmpty{this, "appointEmpty"};
  Wired<SceneObject> noAppointEmpty{this, "noAppointEmpty"};
  Wired<PagerFooterAnchor> pagerFooterAnchor{this, "pagerFooterAnchor"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Template positionItemTemplate;
  Template positionUserItemTemplate;
};

}  // namespace olvane
