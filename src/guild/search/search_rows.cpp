/*
 * Helpers that the recruiting board's lists share for naming, clearing and filling rows, and for
 * checking whether a player may be scouted. They keep no state of their own: what they need comes
 * in as arguments, or from the player's own user and the record of scouted players.
 */
#include "guild/search/search_rows.h"

#include <utility>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/search/user_rookie_search.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane::SearchRows {
namespace {

constexpr char SCOUTED[] = "勧誘済み";

}  // namespace

std::string Name(std::string_view prefix, int number, int digits) {
  // Name("row", 7, 3) gives "row007". Compared as text, an unpadded "row10" would come before
  // "row9".
  return std::string(prefix) + PadLeft(std::to_string(number), digits, '0');
}

void DestroyRows(const Ref<Table>& table, std::string_view prefix) {
  const auto rows = table->Object()->Children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // The prefix may stand anywhere in the name; children without it stay in the table.
    if (Contains((*row)->Name(), prefix)) (*row)->Destroy();
  }
}

bool CanScout(const Rec<GuildUser>& member) {
  const Rec<Guild> myGuild = User::Me()->JoinedGuild();
  // A player outside any guild has no `member` and passes this check. If the scouting player has
  // no guild, both checks are passed over and the result is true.
  if (member && myGuild && member->GuildId == myGuild->Id) {
    KsDialogManager::ShowAlertDialog("すでに同じギルドに所属しています。");
    return false;
  }
  if (myGuild && myGuild->RemainMembersConnt() == 0) {
    KsDialogManager::ShowAlertDialog("ギルドの定員に達しているため、\n勧誘できませんでした。");
    return false;
  }
  return true;
}

void ShowScoutState(const Ref<SceneObject>& scoutButton, std::int64_t userId) {
  // Leaves the button untouched for a player not yet scouted; it does not turn a disabled button
  // back on.
  if (!MyGuildsApi::HasScouted(userId)) return;
  const Ref<Button> button = scoutButton->Get<Button>();
  button->SetText(SCOUTED);
  button->SetInteractable(false);
}

void SetPlated(const Ref<Label>& label, const std::string& text) {
  label->SetText(text);
  // A label without a parent just gets its text.
  if (const Ref<SceneObject> plate = label->Object()->Parent()) plate->SetActive(!text.empty());
}

void GrowWithComment(const Ref<Label>& comment, std::string_view text, const Ref<Sprite>& plate,
                     const Ref<Sprite>& background, const Ref<SceneObject>& buttons) {
  const int extra = KsCommon::CalcAddTextHeight(comment, text, COMMENT_LINES);
  // A comment that fits in the two lines leaves the layout as it is.
  if (extra <= 0) return;
  // The same amount goes to all three, which keeps the buttons below the plate and inside the
  // background.
  KsCommon::MoveDown(buttons, static_cast<float>(extra));
  KsCommon::Grow(plate, static_cast<float>(extra));
  KsCommon::Grow(background, static_cast<float>(extra));
}

void ShowLeader(Component* host, const Rec<User>& user, const Rec<GuildUser>& member, const Ref<Picture>& face,
                const Ref<Sprite>& frame) {
  // Face and frame have different sources: the face comes from the user's own leader id, the frame
  // from the guild membership. Without a membership, the frame keeps the sprite it had.
  if (const Rec<Card> card = Card::Find(user->LeaderCardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, face).HostOn(host);
  }
  if (const Rec<Card> leader = member ? member->LeaderCard() : nullptr) {
    // Evolution step 2 and rarity 5 give "guild_evol_2_r5".
    frame->SetSprite(Format("guild_evol_{0}_r{1}", leader->EvolStep, leader->Rarity));
  }
}

void ShowRookieStats(const RookieStatLabels& labels, const UserRookieSearch& stats) {
  labels.power->SetText(Extentions::ToCommaString(stats.MaxAtkDfnSum));
  labels.battlePower->SetText(Format("[FFFD51]バトル時 {0:#,0}[-]", stats.AtkDfnSumAdd()));
  labels.maxDamage->SetText(Extentions::ToCommaString(stats.MaxDamage));
  labels.maxYell->SetText(Extentions::ToCommaString(stats.MaxYell));
  labels.yellCount->SetText(Extentions::ToCommaString(stats.MaxYellCount));
  labels.rankPower->SetText(Format("{0:#,0}位", stats.MaxAtkDfnSumRanking));
  labels.rankDamage->SetText(Format("{0:#,0}位", stats.MaxDamageRanking));
  labels.rankYell->SetText(Format("{0:#,0}位", stats.MaxYellRanking));
  labels.rankYellCount->SetText(Format("{0:#,0}位", stats.MaxYellCountRanking));
  // Without a date the label keeps its former text.
  if (stats.SummarizedDate) {
    labels.summarized->SetText(
        Format("ランキング集計日 {0}/{1}", stats.SummarizedDate->Month(), stats.SummarizedDate->Day()));
  }
}

int PageAfterFailure(int current, int requested) {
  // If page 3 fails while 3 is current, the result is 2. If page 2 fails while 4 is current, it
  // stays 4, and a failed first page stays 1.
  return current == requested && requested > 1 ? requested - 1 : current;
}

}  // namespace olvane::SearchRows
