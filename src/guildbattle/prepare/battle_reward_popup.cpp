/*
 * Builds the list of guild battle rewards from nested parts. The popup sorts the rewards now in
 * term into lists by result and by rookie bonus, makes a frame for each list that has entries, and
 * each frame makes a line per item. Heights pass upwards: a line grows with its flavor text, and
 * its frame then grows by that line's height. Each part must therefore be filled before its height
 * is read.
 */
#include <fmt/format.h>

#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "model/guildbattle/brave_point_campaign.h"
#include "model/guildbattle/guild_battle_reward.h"
#include "model/items/item.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/base_popup.h"

namespace olvane {

namespace {

constexpr int FLAVOR_LINES = 2;

}  // namespace

// One line of a reward frame: the item, its amount and what it is for.
class BattleRewardItemCtrl : public Component {
  COMPONENT(BattleRewardItemCtrl, Component);

 public:
  // An entry without an item leaves the line as its template made it, though the frame still
  // counts its height.
  void Init(const Rec<IBattleRewardItem>& entry) {
    const Rec<Item> item = entry->Item();
    if (!item) return;
    const std::string flavor = item->GuildBattleRewardFlavorText;
    // One extra height is worked out for the text and added to both the label and the background,
    // so the two grow together.
    const float extra = static_cast<float>(KsCommon::CalcAddTextHeight(flavorLabel, flavor, FLAVOR_LINES));
    itemLabel->SetText(fmt::format("{}{}", item->Label, filterDispItemAmount(entry)));
    flavorLabel->SetText(flavor);
    flavorLabel->Object()->SetHeight(flavorLabel->Object()->Size().y + extra);
    // Has to come before the icon is placed, since the icon's position uses the new height. The
    // half is cut to a whole number twice: a height of 101 puts the icon 50 below the top.
    frameBg->SetHeight(frameBg->Size().y + extra);
    // The line hangs from the top of its background; the icon sits halfway down it.
    itemIcon->Object()->SetLocalY(frameBg->Object()->LocalPosition().y -
                                  static_cast<float>(static_cast<int>(frameBg->Size().y) / 2));
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemIcon);
  }

  static std::string filterDispItemAmount(const Rec<IBattleRewardItem>& entry) {
    const Rec<Item> item = entry->Item();
    // These three kinds show no amount after their name. Anything else does, even a single piece,
    // which reads "×1".
    if (item && (item->IsGachap() || item->IsPenny() || item->IsBravep())) return "";
    return Format("×{0:#,0}", entry->Amount);
  }

  // Valid for layout only after Init, which may have made the background taller.
  float Height() const { return frameBg->Size().y; }

 private:
  Wired<Sprite> frameBg{this, "frameBg"};
  Wired<Picture> itemIcon{this, "itemIcon"};
  Wired<Label> itemLabel{this, "itemLabel"};
  Wired<Label> flavorLabel{this, "flavorLabel"};
};

DEFINE_COMPONENT(BattleRewardItemCtrl);

// A frame of the reward list: a title, an optional description and its items.
class BattleRewardFrameCtrl : public Component {
  COMPONENT(BattleRewardFrameCtrl, Component);

 public:
  void Init(const RecList<IBattleRewardItem>& entries, const std::string& title,
            const std::optional<std::string>& header) {
    titleLabel->SetText(title);
    headerLabel->Object()->SetActive(header.has_value());
    if (header) {
      headerLabel->SetText(*header);
      // The description's height plus the padding on both sides: with the padding of 4, a text 40
      // high takes 48. The frame grows by 48 and the items start 48 lower.
      const float room = calcItemHeight(headerLabel->Height());
      frameSprite->SetHeight(frameSprite->Size().y + room);
      // The items begin under the description, in the room that the frame has grown by for it.
      SceneObject& items = *frameTable->Object();
      items.SetLocalY(items.LocalPosition().y - room);
    }
    // Captures the entries by value, so making a line does not depend on the caller's list.
    const auto makeLine = [this, entries](std::size_t index) {
      const auto& entry = entries[index];
      const auto line = battleRewardItemCtrlTemplate.Instantiate<BattleRewardItemCtrl>(frameTable->Object());
      // The padding to seven digits makes text order follow the item ids: id 42 gives
      // "0000042_rewardItem".
      line->Object()->SetName(fmt::format("{:07}_rewardItem", entry->ItemId));
      line->Init(entry);
      // Read after the line's Init, because a long flavor text has changed its height by then.
      frameSprite->SetHeight(frameSprite->Size().y + calcItemHeight(line->Height()));
    };
    RowFeed::Fill(this, entries.size(), MAX_REWARD_LINES, "A battle's reward list", makeLine,
                  [this] { frameTable->Reposition(); });
  }

  // The padding is rounded up before it is doubled, so 3.2 adds 8 just as 4 does.
  float calcItemHeight(float height) const { return height + 2 * std::ceil(padding); }

 private:
  Template battleRewardItemCtrlTemplate;
  // Of a frame's items: more than a reward table lists.
  static constexpr std::size_t MAX_REWARD_LINES = 50;
  Wired<Sprite> frameSprite{this, "frameSprite"};
  Wired<Table> frameTable{this, "frameTable"};
  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> headerLabel{this, "headerLabel"};
  // A default only: the field is registered in FIELDS, so a template can set another value.
  float padding = 4;
};

DEFINE_COMPONENT(BattleRewardFrameCtrl, FIELDS(battleRewardItemCtrlTemplate, padding));

// What a guild battle pays now, for each result.
class BattleRewardPopup : public BasePopup {
  COMPONENT(BattleRewardPopup, BasePopup);

 public:
  static constexpr auto BATTLE_REWARD_HEADER_BRAVE = "バトル貢献報酬";
  static constexpr auto BATTLE_REWARD_HEADER_WIN = "勝利報酬";
  static constexpr auto BATTLE_REWARD_HEADER_ROOKIE_JOIN_WIN = "新人参加時の追加勝利報酬";
  static constexpr auto BATTLE_REWARD_HEADER_LOSE = "敗北報酬";
  static constexpr auto BATTLE_REWARD_HEADER_ROOKIE_JOIN_LOSE = "新人参加時の追加敗北報酬";
  static constexpr auto BATTLE_REWARD_HEADER_LOSE_TEXT = "負けてもレアメダルとガチャPをGET！";
  static constexpr auto BATTLE_REWARD_HEADER_DRAW = "引き分け報酬";
  static constexpr auto BATTLE_REWARD_HEADER_ROOKIE_JOIN_DEAW = "新人参加時の追加引き分け報酬";
  static constexpr auto BATTLE_REWARD_FOOTER_CAUTION =
      "◆レアメダル、ガチャP、ギルはプレゼントへ送られます。\n◆Ｇギルはギルドに直接付与されます。\n"
      "◆報酬付与には時間がかかる場合があります。";
  static constexpr auto BATTLE_REWARD_FOOTER_CAUTION_BRAVE =
      "◆ブレイブP、レアメダル、ガチャP、ギルは\n　プレゼントへ送られます。\n◆Ｇギルはギルドに直接付与されます。\n"
      "◆報酬付与には時間がかかる場合があります。";
  static constexpr int BATTLE_REWARD_BASE_JOIN_MEMBER_NUM = 1;

  void Init(Params param) override {
    Base::Init(param);
    RecList<IBattleRewardItem> brave, win, rookieWin, lose, rookieLose, draw, rookieDraw;
    const Rec<BravePointCampaign> campaign = BravePointCampaign::FindInTerm();
    // The campaign itself serves as the single entry of the brave list. Without one the list stays
    // empty and its frame is not made.
    if (campaign) brave.push_back(campaign);
    for (const auto& reward : GuildBattleReward::FindsInTerm()) {
      // Only rewards that start at one joined member are listed; those with another From are
      // skipped.
      if (reward->From != BATTLE_REWARD_BASE_JOIN_MEMBER_NUM) continue;
      const bool rookie = reward->IsRookie();
      // Bound by reference, so the items below go straight into the chosen list. A kind that is
      // neither Win nor Lose counts as a draw.
      RecList<IBattleRewardItem>& list =
          reward->WinKindEnum() == GuildBattleReward::WIN_KIND::Win    ? (rookie ? rookieWin : win)
          : reward->WinKindEnum() == GuildBattleReward::WIN_KIND::Lose ? (rookie ? rookieLose : lose)
                                                                       : (rookie ? rookieDraw : draw);
      for (const auto& item : reward->FindGuildBattleRewardItemList()) list.push_back(item);
    }
    // The order of these calls is the order of the frames, because each frame made takes the next
    // number for its name.
    initRewardFrame(brave, BATTLE_REWARD_HEADER_BRAVE);
    initRewardFrame(win, BATTLE_REWARD_HEADER_WIN);
    initRewardFrame(rookieWin, BATTLE_REWARD_HEADER_ROOKIE_JOIN_WIN);
    initRewardFrame(lose, BATTLE_REWARD_HEADER_LOSE, BATTLE_REWARD_HEADER_LOSE_TEXT);
    initRewardFrame(rookieLose, BATTLE_REWARD_HEADER_ROOKIE_JOIN_LOSE);
    initRewardFrame(draw, BATTLE_REWARD_HEADER_DRAW);
    initRewardFrame(rookieDraw, BATTLE_REWARD_HEADER_ROOKIE_JOIN_DEAW);
    // The footer that mentions brave points goes with the campaign, just as the brave frame does.
    cautionFooterLabel->SetText(campaign ? BATTLE_REWARD_FOOTER_CAUTION_BRAVE : BATTLE_REWARD_FOOTER_CAUTION);
    rewardFrameTable->Reposition();
  }

 private:
  void initRewardFrame(const RecList<IBattleRewardItem>& entries, const std::string& header,
                       std::optional<std::string> text = std::nullopt) {
    // Results that pay nothing get no frame. Only the first entry is tested for null.
    if (entries.empty() || !entries.front()) return;
    const auto frame = battleRewardFrameCtrlTemplate.Instantiate<BattleRewardFrameCtrl>(rewardFrameTable->Object());
    // The first frame is "100_rewardFrame", the next "101_rewardFrame". The number rises only for
    // frames that are made, so skipped lists leave no gap, and the two digits keep text order
    // equal to call order.
    frame->Object()->SetName(fmt::format("1{:02}_rewardFrame", orderCount++));
    frame->Init(entries, header, text);
  }

  Template battleRewardFrameCtrlTemplate;
  Wired<Table> rewardFrameTable{this, "rewardFrameTable"};
  Wired<Label> cautionFooterLabel{this, "cautionFooterLabel"};
  int orderCount = 0;
};

DEFINE_COMPONENT(BattleRewardPopup, FIELDS(battleRewardFrameCtrlTemplate));

}  // namespace olvane
