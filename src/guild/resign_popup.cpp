/*
 * Shows the player's current guild in a popup and leads on to its page. Init fills the labels from
 * the joined guild and keeps the opener's callback for OnClickGuild. Without a joined guild it
 * closes the popup and fills nothing.
 */
#include "assets/image_download_manager.h"
#include "base/sequences.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "guild/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/masters/grade.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Tells a player who has been removed from a guild which one they are in now.
class ResignPopup : public BasePopup {
  COMPONENT(ResignPopup, BasePopup);

  void Init(Params param) override {
    const Rec<Guild> guild = User::Me()->JoinedGuild();
    if (!guild) return Close();

    if (const Rec<Card> leader = Card::Find(guild->LeaderCardId)) {
      ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, emblem);
    }
    nameLabel->SetText(guild->Label);
    gradeLabel->SetText(guild->Grade() ? guild->Grade()->Label : "-");
    levelLabel->SetText(std::to_string(AvgLv(*guild)));
    membersLabel->SetText(std::to_string(guild->UsersCount));
    onGoToGuild = ArgsOf<ResignPopup>(param).onGoToGuild;
  }

  // The zero test keeps a guild with no users from dividing by zero. The result is a whole number:
  // levels 10, 11 and 11 sum to 32, and 32 over 3 users gives 10.
  static int AvgLv(const Guild& guild) {
    return guild.UsersCount == 0 ? 0 : Seq::Sum(guild.GuildUsers(), &GuildUser::Level) / guild.UsersCount;
  }

  void OnClickGuild() {
    if (onGoToGuild) onGoToGuild();
    Close();
    // Empty arguments leave guildId unset, which stands for the player's own guild. The opener's
    // callback has to run before this change of scene.
    PageManager::GoScene<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
  }

  Wired<Picture> emblem{this, "emblem"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> gradeLabel{this, "gradeLabel"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Label> membersLabel{this, "membersLabel"};
  Callback<void()> onGoToGuild{this};
};

DEFINE_COMPONENT(ResignPopup, ACTIONS(OnClickGuild));

}  // namespace olvane
