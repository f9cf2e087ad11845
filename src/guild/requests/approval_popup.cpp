/*
 * Shows the guild's approval settings, as plain text for ordinary members and with pickers for a
 * master. The master's popup builds on the plain one, whose Init fills the labels. The pickers
 * change only local values and labels; the decide button then sends both settings together. On
 * success the guild page in the scene is brought up to date, a summary is shown and the popup
 * closes.
 */
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guild/guild_page.h"
#include "guild/requests/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/base_popup.h"

namespace olvane {
namespace {

constexpr char AUTO[] = "自動承認";
constexpr char MANUAL[] = "手動承認";
constexpr char ALLOW[] = "許可する";
constexpr char DENY[] = "許可しない";
constexpr char CAUTION[] =
    "◆「許可する」に設定すると、他ギルドのプレイヤー\n    がギルド画面から加入申請することができます。";
constexpr float POPUP_Y = 50;

// Without a user, a member record or a guild this gives false, so the popup shows the setting as
// not allowed.
bool GuildAcceptsRequestsAtTop() {
  const Rec<GuildUser> mine = User::Me() ? User::Me()->GuildUser() : nullptr;
  const Rec<Guild> guild = mine ? mine->Guild() : nullptr;
  return guild && guild->AcceptRequestAtTop;
}

}  // namespace

// The approval policy of the player's guild, as a member without a master role sees it.
class ApprovalNoAuthorPopup : public BasePopup {
  COMPONENT(ApprovalNoAuthorPopup, BasePopup);

 public:
  void Init(Params param) override {
    if (initialized) return;
    initialized = true;
    // The master's popup shares the arguments.
    isApproval = ArgsOf<ApprovalNoAuthorPopup>(param).approval;
    ApprovalLabel->SetText(isApproval ? AUTO : MANUAL);
    ApprovalFromTopLabel->SetText(GuildAcceptsRequestsAtTop() ? ALLOW : DENY);
    CoutionLabel->SetText(CAUTION);
    Object()->SetLocalY(POPUP_Y);
  }
  void OnClickCloseButton() { Close(); }

 protected:
  Wired<Label> ApprovalLabel{this, "ApprovalLabel"};
  Wired<Label> ApprovalFromTopLabel{this, "ApprovalFromTopLabel"};
  // The master's popup changes this through its picker and sends it on decide.
  bool isApproval = false;
  // A plain string, not a widget; the master's popup passes it to both pickers.
  std::string TitleLabel = "承認設定";
  Wired<Label> CoutionLabel{this, "CoutionLabel"};
  bool initialized = false;
};

DEFINE_COMPONENT(ApprovalNoAuthorPopup, FIELDS(TitleLabel), ACTIONS(OnClickCloseButton));

// Where a master sets whether requests are admitted by themselves and whether other guilds' players may send one
// from the guild page.
class ApprovalPopup : public ApprovalNoAuthorPopup {
  COMPONENT(ApprovalPopup, ApprovalNoAuthorPopup);

 public:
  void Init(Params param) override {
    // Tested before the base Init, which sets the flag. A test after that call would return every
    // time and leave isApprovalTop at false.
    if (initialized) return;
    Base::Init(param);
    // The label for this setting was filled from the guild record, while the value to send starts
    // from the arguments, so the caller has to pass the same setting as the record holds.
    isApprovalTop = ArgsOf<ApprovalPopup>(param).approvalTop;
  }

  void OnClickPicker() {
    Picker::show(
        {AUTO, MANUAL},
        [self = Ref<ApprovalPopup>(this)](std::int64_t index) {
          if (!self) return;
          // The index follows the labels passed above: 0 is AUTO and gives true, 1 is MANUAL and
          // gives false. Reordering the labels would turn the setting around.
          self->isApproval = index == 0;
          self->ApprovalLabel->SetText(index == 0 ? AUTO : MANUAL);
        },
        TitleLabel);
  }

  void OnClickApprovalTop() {
    Picker::show(
        {ALLOW, DENY},
        [self = Ref<ApprovalPopup>(this)](std::int64_t index) {
          if (!self) return;
          // Same rule as for the approval picker: ALLOW has to stay first, because index 0 means
          // true.
          self->isApprovalTop = index == 0;
          self->ApprovalFromTopLabel->SetText(index == 0 ? ALLOW : DENY);
        },
        TitleLabel);
  }

  void OnClickDecideButton() { btnClickImpl(isApproval, isApprovalTop); }

 private:
  // Both settings are taken by value, so the summary and the guild page get what was sent, even if
  // a picker changes the fields while the request is under way.
  Routine btnClickImpl(bool approval, bool acceptRequestAtTop) {
    const Data answer = co_await MyGuildsApi::UpdateApprovalAccept(approval, acceptRequestAtTop);
    // On an error the popup stays open with the player's choices, and the guild page keeps its old
    // values.
    if (ApiCommon::HasError(answer)) co_return;
    // The guild page holds its own copies of both settings, which would otherwise stay at the old
    // values. If it is not in the scene, this step is skipped.
    if (const Ref<GuildPage> page = World::FindComponent<GuildPage>()) {
      page->isAutoApproval = approval;
      page->isAutoApprovalTop = acceptRequestAtTop;
    }
    // The first literal is made a std::string so that + can join the parts. The brackets around
    // each choice are needed, because + binds more tightly than ?:.
    KsDialogManager::ShowDialog(std::string("設定を更新しました\n\n承認の方針： ") +
                                (approval ? "[FFFAAE]自動承認[-]\n" : "[FFFAAE]手動承認[-]\n") +
                                "ギルドTOPからの加入申請： " +
                                (acceptRequestAtTop ? "[FFFAAE]許可する[-]" : "[FFFAAE]許可しない[-]"));
    Close();
  }

  bool isApprovalTop = false;
};

DEFINE_COMPONENT(ApprovalPopup, ACTIONS(OnClickPicker, OnClickApprovalTop, OnClickDecideButton));

}  // namespace olvane
