/*
 * Runs the screen on which a player orders the guilds by the place each is expected to take, and
 * sends that order as a bet. Init builds one Row per place from the wired lists and fills it with
 * the earlier bet or the default order. A tap selects a row, a tap on another swaps the two
 * guilds, and a long press, timed by Update, opens the guild's details. The rows are the only
 * record of the order on screen, so the reward, the decide button and the bet are all worked out
 * from them.
 */
#include "events/tournament/guild_tournament_battle_rank_select.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/guild_tournament_battle_guild_detail_popup.h"
#include "framework/text_operations.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/tournament/guild_tournament_battle_api.h"
#include "model/tournament/image_key.h"
#include "model/tournament/tournament_data.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/screens.h"
namespace olvane::TournamentBattle {

using namespace DataName;

namespace {

// Seconds a touch has to exceed before Update takes it for a long press.
constexpr float PRESS_TIME = 0.5f;

}  // namespace

DEFINE_COMPONENT(GuildTournamentBattleRankSelect, ACTIONS(OnSelectEnd, OnClose, OnPressRelease));

void GuildTournamentBattleRankSelect::Init(SharedData data, Rec<GuildTournamentBattle> event,
                                           std::function<void(std::vector<std::int64_t>)> back) {
  backAction = std::move(back);
  tournamentData = std::move(data);
  currentEvent = std::move(event);
  // The first text has no {0}, so while no odds exist the value that updateGuildInfo passes in
  // does not show.
  oddsText = tournamentData->IsOddsEmpty() ? " オッズ:集計中" : "オッズ:{0}";
  LoadRewardIcon(oddsRewardItemIcon);
  rows.clear();
  // The name labels set the number of rows, and the other lists are read with the same index, so
  // each needs an entry for every name.
  for (std::size_t i = 0; i < guildNames.size(); ++i) {
    rows.push_back({.nameLabel = guildNames[i],
                    .oddsLabel = oddsLabels[i],
                    .preSprite = preSprites[i],
                    .touch = touchAreas[i],
                    .selecting = selectingUIs[i],
                    .animator = selectAnimators[i]});
  }
  PopupManager::CreatePopup<OverlayButtonBackPopup>({.action = Bind(this, [this] { OnClose(); })}, {},
                                                    PopupManager::Backdrop::None);
  updateGuildInfos();
  updateReward();
  // Without a bet the default order can be sent as it stands; with one there is nothing to send
  // until a swap changes the order.
  btnDecide->SetActive(!tournamentData->IsBet());
  btnDecideDisable->SetActive(tournamentData->IsBet());
}

void GuildTournamentBattleRankSelect::updateGuildInfos() {
  const std::vector<std::int64_t> order = tournamentData->BetGuildIdsDefault();
  for (std::size_t i = 0; i < rows.size() && i < order.size(); ++i) updateGuildInfo(static_cast<int>(i), order[i]);
  // Read back from the rows rather than copied from order, so it has the same length as the
  // RowGuildIds that changeGuild compares it with, even if order is shorter.
  defaultGuildIds = RowGuildIds();
}

// Puts a guild in a row and rebinds the row's touch handlers, since these hold the guild's id and
// would otherwise still act for the guild that was there before. Odds belong to a guild and a
// place together: place 0 looks for TournamentRank 1, and a missing entry counts as 0. It also
// clears the selection mark, which is how the mark goes after a swap.
void GuildTournamentBattleRankSelect::updateGuildInfo(int place, std::int64_t guildId) {
  const Rec<GuildInfo> guild = GuildById(*tournamentData, guildId);
  const Rec<OddsData> odds = Seq::FirstOrNull(tournamentData->OddsDatas, [&](const auto& each) {
    return each->GuildId == guildId && each->TournamentRank == place + 1;
  });
  const float value = odds ? odds->Odds : 0;
  Row& row = rows[place];
  row.nameLabel->SetText(guild ? guild->Label : PlayerText());
  row.oddsLabel->SetText(Format(oddsText, OddsData::Text(value, false)));
  if (guild) row.preSprite->SetSprite(ImageKey::PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  const Ref<TouchArea>& touch = row.touch;
  touch->onClick.Set(Bind(this, [this, guildId] { OnSelectGuild(guildId); }));
  touch->onPress.Set(Bind(this, [this, guildId] { OnPress(guildId); }));
  touch->onDragOut.Set(Bind(this, [this] { OnPressRelease(); }));
  touch->onRelease.Set(Bind(this, [this] { OnPressRelease(); }));
  row.selecting->SetActive(false);
  row.odds = value;
  row.guildId = guildId;
}

void GuildTournamentBattleRankSelect::updateReward() {
  if (tournamentData->IsOddsEmpty()) {
    oddsRewardLabel->SetText("?");
    return;
  }
  float sum = 0;
  for (const Row& row : rows) sum += row.odds;
  // The sum is rounded up and then capped: odds adding up to 12.3 give 13, or 10 if MaxReward is
  // 10.
  const auto reward = std::min<std::int64_t>(TruncateToLong(std::ceil(sum)), tournamentData->MaxReward);
  oddsRewardLabel->SetText(Extentions::ToCommaString(reward));
}

int GuildTournamentBattleRankSelect::RowOf(std::int64_t guildId) const { return IndexIn(RowGuildIds(), guildId); }

// Climbs from the object through its parents until it meets a row's touch area, so a label or icon
// inside the area finds its row too. Rows still without a guild are passed over.
std::optional<std::int64_t> GuildTournamentBattleRankSelect::GuildOfRowAt(const SceneObject& object) const {
  for (const Row& row : rows) {
    if (!row.touch || row.guildId == 0) continue;
    for (const SceneObject* at = &object; at; at = at->ParentPointer()) {
      if (at == row.touch->Object().Get()) return row.guildId;
    }
  }
  return std::nullopt;
}

std::vector<std::int64_t> GuildTournamentBattleRankSelect::RowGuildIds() const {
  std::vector<std::int64_t> ids;
  for (const Row& row : rows) ids.push_back(row.guildId);
  return ids;
}

void GuildTournamentBattleRankSelect::OnSelectGuild(std::int64_t guildId) {
  if (!CheckEventTerm()) return;
  if (selectGuildId == guildId) {
    rows[RowOf(guildId)].selecting->SetActive(false);
    selectGuildId.reset();
  } else if (!selectGuildId) {
    rows[RowOf(guildId)].selecting->SetActive(true);
    selectGuildId = guildId;
  } else {
    // changeGuild waits before it touches the rows, so the selection is dropped here without
    // waiting for the swap to show.
    changeGuild(guildId, *selectGuildId);
    selectGuildId.reset();
  }
}

Routine GuildTournamentBattleRankSelect::changeGuild(std::int64_t a, std::int64_t b) {
  co_await NextFrame();
  // Rows are looked up after the wait, because an earlier swap may have moved the guilds by then.
  const int rowA = RowOf(a);
  const int rowB = RowOf(b);
  if (rowA < 0 || rowB < 0) co_return;
  rows[rowA].animator->Play(AnimationStateKey::RANK_SELECT, 0);
  rows[rowB].animator->Play(AnimationStateKey::RANK_SELECT, 0);
  co_await Seconds(WAIT_SELECT_ANIMATOR_TIME);
  updateGuildInfo(rowA, b);
  updateGuildInfo(rowB, a);
  updateReward();
  // A player who has bet can only send a different order, so swapping two guilds and swapping them
  // back disables the button again.
  const bool changed = tournamentData->IsBet() ? RowGuildIds() != defaultGuildIds : true;
  btnDecide->SetActive(changed);
  btnDecideDisable->SetActive(!changed);
}

void GuildTournamentBattleRankSelect::OnPress(std::int64_t guildId) {
  pressGuildId = guildId;
  pressTime = Times::Now();
}

void GuildTournamentBattleRankSelect::OnPressRelease() {
  pressGuildId.reset();
  pressTime.reset();
}

void GuildTournamentBattleRankSelect::Update() {
  if (!pressTime || (Times::Now() - *pressTime).TotalSeconds() <= PRESS_TIME) return;
  // Cleared first, so one press opens the details once and not on each later frame.
  pressTime.reset();
  openGuildInfo(pressGuildId);
}

void GuildTournamentBattleRankSelect::openGuildInfo(std::optional<std::int64_t> guildId) {
  if (!guildId) return;
  const Rec<GuildInfo> guild = GuildById(*tournamentData, *guildId);
  RecList<OddsData> odds;
  // A guild can have odds for several places, and the popup gets them all, not just the one its
  // row shows.
  for (const auto& each : tournamentData->OddsDatas)
    if (each->GuildId == *guildId) odds.push_back(each);
  PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleGuildDetailPopup>({.guild = guild, .odds = odds});
}

void GuildTournamentBattleRankSelect::OnSelectEnd() {
  if (!CheckEventTerm()) return;
  const std::vector<std::int64_t> ids = RowGuildIds();
  const bool wasBet = tournamentData->IsBet();
  GuildTournamentBattleApi::PostBet(
      ids, Bind(this, [this, ids, wasBet](const Data& answer) {
        if (ApiCommon::HasError(answer)) return;
        tournamentData->BetGuildIds = ids;
        const std::string text = std::string(wasBet ? "予想を変更しました！" : "予想に参加しました！") +
                                 "\n\n[fbafeb]※期間中は何度でも予想を変更できます[-]";
        KsDialogManager::ShowDialog(text, Bind(this, [this] {
                                      PrefsX::SetLongArray(PREFS_KEY_TOURNAMENT_BET, tournamentData->BetGuildIds);
                                      OnCloseChange();
                                    }));
      }));
}

void GuildTournamentBattleRankSelect::OnCloseChange() {
  PopupManager::DestroyAllPopup();
  if (backAction) backAction(tournamentData->BetGuildIds);
  Object()->Destroy();
}

void GuildTournamentBattleRankSelect::OnClose() {
  PopupManager::DestroyAllPopup();
  // Leaving without a new bet hands back an empty list, where OnCloseChange hands back the stored
  // bet.
  if (backAction) backAction({});
  Object()->Destroy();
}

// On false the dialog has already been shown, and its callback reloads the page and closes this
// screen, so the caller just returns. A null event counts as outside the term.
bool GuildTournamentBattleRankSelect::CheckEventTerm() {
  if (currentEvent && currentEvent->InPredictTerm()) return true;
  KsDialogManager::ShowDialog(NOT_PREDICT_TERM, Bind(this, [this] {
                                ReloadTournamentPage();
                                OnClose();
                              }));
  return false;
}

}  // namespace olvane::TournamentBattle
