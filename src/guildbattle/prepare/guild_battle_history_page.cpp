/*
 * Fetches a guild's latest battles before the page opens and then lays them out as a column of
 * result rows. BeforeInit hands the raw answer to Init through Prepare, and Init unpacks it into
 * histories, ratings and rewards. RowFeed makes the rows, each adding its height to bgHeight, and
 * a closing step sizes the background from that sum.
 */
#include <fmt/format.h>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "engine/controls/arrangement.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guild/screens.h"
#include "guildbattle/prepare/battle_result_items.h"
#include "guildbattle/prepare/prepare_links.h"
#include "guildbattle/prepare/screens.h"
#include "model/guild/history_battle_data_container.h"
#include "model/guild/my_guilds_api.h"
#include "net/api_common.h"
#include "shell/lists/row_feed.h"

namespace olvane {

// The latest battles of one guild, the player's own or another's.
class GuildBattleHistoryPage : public GuildBasePage {
  COMPONENT(GuildBattleHistoryPage, GuildBasePage);

 public:
  static constexpr int HISTORY_COUNT = 10;
  static constexpr int RESULT_MARGIN = 10;
  static constexpr int TABLE_HEAD_MARGIN = 73;

  Coroutine<bool> BeforeInit(ChangeParams param) override {
    const Data answer =
        co_await MyGuildsApi::Histories(1, ArgsOf<GuildBattleHistoryPage>(*param).guildId, HISTORY_COUNT);
    // An answer that is empty or in error refuses the change of page, so Init can count on
    // prepared data.
    if (!answer.HasValue() || ApiCommon::HasError(answer)) co_return false;
    Prepare(*param, answer);
    co_return true;
  }

  Routine Init(Params param) override {
    co_await Base::Init(param);
    const Data answer = Prepared<Data>(param);
    const HistoryBattleDataContainer container(answer);
    const std::vector<std::optional<int>>& ratings = container.HistoryRatingList;
    const auto histories = container.History.List;
    // The sum starts afresh on each entry; otherwise the rows of an earlier visit would still be
    // counted.
    bgHeight = BgHeight;
    // Histories, container and ratings are captured by value, because rows may still be made after
    // Init's own locals are gone.
    const auto makeRow = [this, histories, container, ratings](std::size_t i) {
      const auto row = BattleResultItemCtrlTemplate.Instantiate<BattleResultItemCtrl>(HistoryTable->Object());
      row->Init(histories[i], container.GetBattleRewardByHistory(histories[i]), BattleResultItemCtrl::TYPE::HistoryList,
                i < ratings.size() ? ratings[i] : std::nullopt);
      row->Object()->SetName(fmt::format("21BattleResultItemCtrl_{:03}", i));
      bgHeight += static_cast<int>(row->BG->Size().y) + RESULT_MARGIN;
    };
    NoHistoryLabel->SetActive(histories.empty());
    HistoryHeading->Object()->SetActive(!histories.empty());
    HistoryHeading->SetText(fmt::format("最近の{}試合", histories.size()));
    RowFeed::Fill(this, histories.size(), MAX_HISTORY_ROWS, "The battle history", makeRow,
                  [this, empty = histories.empty()] {
                    // Two rows of height 200 give BgHeight + 2 * (200 + 10), and the table's head
                    // adds 73 more. With no battles the fixed 300 leaves room for the label.
                    HistoryGridBG->SetHeight(empty ? 300 : bgHeight + TABLE_HEAD_MARGIN);
                    // Laid out from the inside out, since an outer table needs the final size of
                    // what it holds.
                    HistoryTable->Reposition();
                    if (const auto column = HistoryTable->Object()->Parent()->Get<Arrangement>()) column->Reposition();
                    BattleHistoryTable->Reposition();
                  });
  }

  void OnClickGuildBattleTopButton() {
    GuildBattlePrepareLinks::GoPage(ScreenOf<GuildPage>::PATH, ScreenParams<GuildPage>({}));
  }

 private:
  Wired<Table> BattleHistoryTable{this, "BattleHistoryTable"};
  Wired<Table> HistoryTable{this, "HistoryTable"};
  Wired<SceneObject> NoHistoryLabel{this, "NoHistoryLabel"};
  Wired<Label> HistoryHeading{this, "HistoryHeading"};
  Wired<Sprite> HistoryGridBG{this, "HistoryGridBG"};
  Template BattleResultItemCtrlTemplate;
  // The starting height, set through FIELDS. It is not changed here; bgHeight does the counting.
  int BgHeight = 0;
  // What the rows made so far take, below the table's head.
  int bgHeight = 0;
  // Of the battles that the history lists: more than a season holds.
  static constexpr std::size_t MAX_HISTORY_ROWS = 100;
};

DEFINE_COMPONENT(GuildBattleHistoryPage, FIELDS(BattleResultItemCtrlTemplate, BgHeight),
                 ACTIONS(OnClickGuildBattleTopButton));

}  // namespace olvane
