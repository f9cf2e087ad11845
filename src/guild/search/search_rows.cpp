#include "guild/search/search_rows.h"

#include "base/text.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane::SearchRows {

std::string Name(std::string_view prefix, int number, int digits) {
  return std::string(prefix) + PadLeft(std::to_string(number), digits, '0');
}

void DestroyRows(const Ref<Table>& table, std::string_view prefix) {
  const auto rows = table->Object()->Children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (Contains((*row)->Name(), prefix)) (*row)->Destroy();
  }
}

bool CanScout(const Rec<GuildUser>& member) {
  const Rec<Guild> myGuild = User::Me()->JoinedGuild();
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

void SetPlated(const Ref<Label>& label, const std::string& text) {
  label->SetText(text);
  if (const Ref<SceneObject> plate = label->Object()->Parent()) plate->SetActive(!text.empty());
}

void GrowWithComment(const Ref<Label>& comment, std::string_view text, const Ref<Sprite>& plate,
                     const Ref<Sprite>& background, const Ref<SceneObject>& buttons) {
  const int extra = KsCommon::CalcAddTextHeight(comment, text, COMMENT_LINES);
  if (extra <= 0) return;
  KsCommon::MoveDown(buttons, static_cast<float>(extra));
  KsCommon::Grow(plate, static_cast<float>(extra));
  KsCommon::Grow(background, static_cast<float>(extra));
}

int PageAfterFailure(int current, int requested) {
  return current == requested && requested > 1 ? requested - 1 : current;
}

}  // namespace olvane::SearchRows
