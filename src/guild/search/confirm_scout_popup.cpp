/*
 * Asks the player to confirm a scout, showing the candidate in the same kind of row as the search
 * results. Init picks the rookie row or the ordinary one and gives it callbacks into the popup for
 * scouting, cancelling and growing the frame. Confirming sends the request and closes the popup,
 * while OnScouted holds what follows the answer.
 */
#include "guild/search/confirm_scout_popup.h"

#include "base/format.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guild/search/rookie_user_search_item_ctrl.h"
#include "guild/search/screens.h"
#include "guild/search/search_greeting.h"
#include "guild/search/search_rows.h"
#include "guild/search/user_search_item_ctrl.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/search/user_rookie_search.h"
#include "model/search/user_search.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr float ROW_Y = -44;

}  // namespace

DEFINE_COMPONENT(ConfirmScoutPopup, FIELDS(userSearchItemCtrlTemplate, userRookieSearchItemCtrlTemplate),
                 ACTIONS(OnClickScoutButton, OnClickCancelButton));

void ConfirmScoutPopup::Init(Params param) {
  Base::Init(param);
  const auto args = ArgsOf<ConfirmScoutPopup>(param);
  // The user must not be null: the question below and the scout request both read it.
  user = args.user;
  const Rec<GuildUser> member = args.guildUser;
  const auto scout = Bind(this, &ConfirmScoutPopup::OnClickScoutButton);
  const auto cancel = Bind(this, &ConfirmScoutPopup::OnClickCancelButton);
  // The row is told how to enlarge the popup's frame, because its own height depends on what it
  // shows.
  const auto grow = Bind(this, &ConfirmScoutPopup::AddFrameHeight);
  Ref<SceneObject> row;
  // The presence of rookieSearch alone decides the kind of row; userSearch is read only without
  // it.
  if (args.rookieSearch) {
    const auto ctrl = userRookieSearchItemCtrlTemplate.Instantiate<RookieUserSearchItemCtrl>(userRoot);
    ctrl->Init(args.rookieSearch, user, member, RookieUserSearchItemCtrl::DISPLAY_TYPE::ConfirmScout, scout, cancel,
               grow);
    row = ctrl->Object();
  } else {
    const auto ctrl = userSearchItemCtrlTemplate.Instantiate<UserSearchItemCtrl>(userRoot);
    ctrl->Init(args.userSearch, user, member, UserSearchItemCtrl::DISPLAY_TYPE::ConfirmScout, scout, cancel, grow);
    row = ctrl->Object();
  }
  // Both kinds of row get the same place under userRoot, set after Init has filled them.
  row->SetLocalY(ROW_Y);
  Comment->SetText(Format("{0}を勧誘しますか？", user->Label));
}

void ConfirmScoutPopup::AddFrameHeight(float height) { KsCommon::Grow(frame, height); }

void ConfirmScoutPopup::OnClickScoutButton() {
  // Close does not wait for the answer, so nothing after this call may count on the scout having
  // succeeded.
  MyGuildsApi::Scout(user->Id, Bind(this, &ConfirmScoutPopup::OnScouted));
  Close();
}

// The popup is gone by now; what it asked about is kept in the callback. The rows of the page behind it that show the
// player say that the scout went out.
void ConfirmScoutPopup::OnScouted() {
  for (const Ref<UserSearchItemCtrl>& row : World::FindComponents<UserSearchItemCtrl>()) row->ShowScoutState();
  // Ordinary and rookie rows are separate component types, so each needs its own search of the
  // scene.
  for (const Ref<RookieUserSearchItemCtrl>& row : World::FindComponents<RookieUserSearchItemCtrl>()) {
    row->ShowScoutState();
  }
  SearchGreeting::ShowDialog(Format("{0}を勧誘しました。\n[FFA290]◆承認され次第、加入が成立します。[-]", user->Label),
                             user->Id, user->Label);
}

}  // namespace olvane
