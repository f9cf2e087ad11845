/*
 * Keeps the seat being filled and the two member lists from which somebody is chosen for it. Init
 * has to come first, because it stores the seat that the later steps use. Rows and the
 * confirmation popup find this page in the scene and call its public methods.
 */
#pragma once

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "model/guild/guild_user_sort_order.h"

namespace olvane {

class Label;
class ScrollView;
class Table;
struct GuildPosition;
struct GuildUser;
struct Position;
struct PositionSearchOrder;

// Picks the member for one vacant seat: one without a seat, or one moved from another.
class PositionSelectPage : public GuildBasePage {
  COMPONENT(PositionSelectPage, GuildBasePage);

 public:
  Routine Init(Params param) override;
  void ChangeTabAppointment();
  void ChangeTabNoAppointment();
  void InitSelectedPosition();
  void InitAppointment(const Rec<PositionSearchOrder>& order);
  // Can be called again with another order; it replaces the rows and stops a fill that is still
  // running.
  void InitNotAppointment(GuildUserSortOrder::ORDER order);
  void OnClickPickerForAppoint();
  void OnClickPickerForNoAppoint();
  // Called by a row's button. It only opens the confirmation, and nothing is sent yet.
  void ListAppointmentPushFromItem(const Rec<GuildUser>& member);
  void ListReAppointmentPushFromItem(const Rec<GuildUser>& member, const Rec<GuildPosition>& seat);
  // Sends the appointment, so it is meant to be called after the player has confirmed.
  void AppointmentButtonPush(const Rec<GuildUser>& member);
  void afterAttachPosition();
  void OnClickPositionPage();
  void OnClickGuildShop();

 private:
  void ShowTab(bool appointment);

  Rec<Position> position;
  // The display of the chosen seat copes with null, but sending the appointment reads its Id.
  Rec<GuildPosition> guildPosition;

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
  Wired<ScrollView> scrollView{this, "scrollView"};
  Template positionItemTemplate;
  Template positionUserItemTemplate;
  Template userItemTemplate;
  // The running fill of the list of members without a seat, held so that it can be stopped when
  // the order changes.
  Routine freeRows;
};

}  // namespace olvane
