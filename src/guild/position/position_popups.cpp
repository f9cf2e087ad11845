/*
 * Asks for confirmation before a member is put into, moved between or taken out of a guild
 * position. The shared base reads the seat and the member from the popup's arguments once, then
 * the derived class fills in the question and the rows. Deciding to appoint or move hands the
 * member back to the selection page, which sends the request, while deciding to remove sends it
 * from here. The popup closes right after the decision, without waiting for the server's answer.
 */
#include "base/format.h"
#include "engine/content/template.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "guild/position/position_rows.h"
#include "guild/position/position_select_page.h"
#include "guild/position/screens.h"
#include "guild/screens.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/position.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"

namespace olvane {
namespace {}  // namespace

// What the three confirmations of the position pages share: the seat, the member and the rows that show them.
class PositionConfirmPopup : public BasePopup {
  COMPONENT(PositionConfirmPopup, BasePopup);

 public:
  void Init(Params param) override {
    // A second run would add the rows again, since Fill instantiates new ones.
    if (initialized) return;
    initialized = true;
    // The three confirmations share their arguments.
    const PositionChoice choice = ArgsOf<AppointmentConfirmPopup>(param);
    // Both fields are set before Fill, because the overrides read them rather than only the
    // choice.
    seat = choice.position;
    member = choice.guildUser;
    Fill(choice);
  }
  void OnClickCancel() { Close(); }
  virtual void OnClickDecide() = 0;

 protected:
  virtual void Fill(const PositionChoice& choice) = 0;

  void AddMemberRow(const Rec<GuildPosition>& shownSeat, const char* name) {
    // The seat shown may differ from the seat field: a move first shows the member in the seat
    // they are leaving. The row's Init dereferences both the seat and the member, so neither may
    // be null.
    const auto row = positionUserItemTemplate.Instantiate<ListItemPositionUserCtrl>(rowRoot);
    row->Object()->SetName(name);
    row->Init(shownSeat, member, POSITION_VIEW_STATE::popup);
  }
  std::string PositionLabel() const {
    // A null seat, or a seat without a position, gives an empty label.
    const Rec<Position> own = seat ? seat->Position() : nullptr;
    return own ? own->Label : "";
  }

  Wired<Label> messageLabel{this, "messageLabel"};
  Wired<SceneObject> rowRoot{this, "rowRoot"};
  Template positionUserItemTemplate;
  Template positionItemTemplate;
  Rec<GuildPosition> seat;
  Rec<GuildUser> member;
  bool initialized = false;
};

DEFINE_COMPONENT(PositionConfirmPopup, FIELDS(positionUserItemTemplate, positionItemTemplate),
                 ACTIONS(OnClickCancel, OnClickDecide));

// Appoints a member without a seat.
class AppointmentConfirmPopup : public PositionConfirmPopup {
  COMPONENT(AppointmentConfirmPopup, PositionConfirmPopup);

 public:
  void OnClickDecide() override {
    // If no selection page is in the scene, nothing is sent and the popup just closes.
    if (const Ref<PositionSelectPage> page = World::FindComponent<PositionSelectPage>()) {
      page->AppointmentButtonPush(member);
    }
    Close();
  }

 protected:
  void Fill(const PositionChoice&) override {
    messageLabel->SetText(Format("{0}を{1}に任命しますか？", member->Label, PositionLabel()));
    AddMemberRow(seat, "ItemPosition");
  }
};

DEFINE_COMPONENT(AppointmentConfirmPopup);

// Moves a member from the seat they hold to the chosen one.
class ReAppointmentConfirmPopup : public AppointmentConfirmPopup {
  COMPONENT(ReAppointmentConfirmPopup, AppointmentConfirmPopup);

 protected:
  // Only the display differs from a plain appointment. The decision is inherited, so a move also
  // goes out as one AttachPosition call for the new seat, with no DetachPosition before it.
  void Fill(const PositionChoice& choice) override {
    messageLabel->SetText(Format("{0}を{1}に任命しますか？", member->Label, PositionLabel()));
    AddMemberRow(choice.beforePosition, "11ListItemPositionSelect");
    const auto after = positionItemTemplate.Instantiate<ListItemPositionCtrl>(rowRoot);
    after->Object()->SetName("13ListItemPositionSelect");
    // The destination is shown as a bare seat, without the appoint area and with a count of 1.
    after->Init(seat, false, 1);
  }
};

DEFINE_COMPONENT(ReAppointmentConfirmPopup);

// Takes a member out of their seat.
class RemoveConfirmPopup : public PositionConfirmPopup {
  COMPONENT(RemoveConfirmPopup, PositionConfirmPopup);

 public:
  void OnClickDecide() override {
    // The callbacks capture nothing of the popup, so they can run after Close below.
    MyGuildsApi::DetachPosition(
        member->UserId, seat->Id,
        [](const Data& answer) {
          // Only the first message is shown, and the position page is reloaded from that dialog's
          // callback. An answer without messages leads to neither.
          const std::vector<std::string> messages = ApiCommon::Messages(answer);
          if (messages.empty()) return;
          KsDialogManager::ShowDialog(messages.front(), [] {
            PageManager::Go<PositionPage>({}, {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
          });
        },
        [](const Data&) {
          // On failure the player lands on the guild page, with the history cleared so that there
          // is no way back into the old position pages.
          PageManager::Go<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
        });
    Close();
  }

 protected:
  void Fill(const PositionChoice&) override {
    messageLabel->SetText(Format("{0}を解任しますか？", member->Label));
    AddMemberRow(seat, "11ListItemPositionSelect");
  }
};

DEFINE_COMPONENT(RemoveConfirmPopup);

}  // namespace olvane
