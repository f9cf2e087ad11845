/*
 * Builds one text that lists the contents of each kind of box, shows it under a picture handed in
 * by the page, and fits the frame to it. The boxes are looked up by kind through the player's
 * current UserTreasureBox. The layout comes last because it measures the text set before it.
 */
#include "events/campaigns/countdown_present_detail_popup.h"

#include "base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/campaigns/screens.h"
#include "model/campaigns/treasure_box.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/items/item.h"
#include "model/user/user.h"

namespace olvane {
namespace {

using KIND = TreasureBox::KIND;

// The order here is the order on screen; a kind for which no box is found is left out.
constexpr std::pair<KIND, const char*> KINDS[] = {{KIND::Rainbow, "◆虹のラッキーボックス"},
                                                  {KIND::Gold, "◆金のラッキーボックス"},
                                                  {KIND::Silver, "◆銀のラッキーボックス"},
                                                  {KIND::Normal, "◆ラッキーボックス"}};

std::string ListOf(const TreasureBox& box, const char* name) {
  std::string text = Format("[FFFF00]{0}[-]\n", std::string(name) + Format("(開封まで{0}時間)", box.WaitingHour));
  for (const Rec<TreasureBoxRewardGroup>& group : box.TreasureBoxRewardGroups()) {
    // Only a group's first reward gets the bullet; the rest get a full-width space, so one group
    // reads as one entry.
    bool isFirst = true;
    for (const Rec<TreasureBoxReward>& reward : group->TreasureBoxRewards()) {
      const Rec<Item> item = reward->Item();
      text += Format("\n {0}{1} ×{2:#,0}", isFirst ? "・" : "　", item ? item->Label : "", reward->Amount);
      isFirst = false;
    }
  }
  return text;
}

}  // namespace

DEFINE_COMPONENT(CountdownPresentDetailPopup);

void CountdownPresentDetailPopup::Init(Params param) {
  Base::Init(param);
  const std::shared_ptr<Texture> texture = ArgsOf<CountdownPresentDetailPopup>(param).detailTexture;
  if (!texture) return Close();
  detailTexture->SetTexture(texture);
  detailTexture->UseNaturalSize();
  detailLabel->SetText("");

  std::string text;
  const Rec<UserTreasureBox> current = User::Me()->UserTreasureBox();
  for (const auto& [kind, name] : KINDS) {
    const Rec<TreasureBox> box = current ? current->getTreasureBoxByKind(kind) : nullptr;
    if (!box) continue;
    if (!text.empty()) text += "\n\n";
    text += ListOf(*box, name);
  }
  detailLabel->SetText(text);
  // Read after SetText, so it measures the new text. A text 500 high gives a frame of 640 and a
  // label at 320 - 70 = 250, half the text's own height.
  const float height = detailLabel->Object()->Size().y + FRAME_MARGIN;
  detailFlameSprite->Object()->SetHeight(height);
  detailLabel->Object()->SetLocalY(height / 2 - FRAME_MARGIN / 2);
  // The table takes in the frame's new height before the scroll position is reset against it.
  table->Reposition();
  scrollView->ResetPosition();
}

}  // namespace olvane
