/*
 * Builds the bracket popup from the tournament's data and opens the detail popup for a decided
 * match. Init reads the data once and gathers the prefab's labels, line pieces and buttons by
 * object name. It then fills in the guilds, draws the results and binds the match buttons. The
 * tabs switch between brackets that are already filled, and the chosen tab is kept in the
 * preferences across a visit to a guild's page. The detail popup receives its match and guilds as
 * arguments and fills both sides through one shared method.
 */
#include "events/tournament/guild_tournament_battle_tournament_popup.h"

#include <fmt/format.h>

#include "base/format.h"
#include "base/params.h"
#include "base/sequences.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/screens.h"
#include "events/tournament/tournament_helpers.h"
#include "guild/screens.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/tournament/image_key.h"
#include "model/tournament/tournament_data.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::BATTLE_PHASE;

DEFINE_COMPONENT(GuildTournamentBattleTournamentPopup,
                 ACTIONS(OnClickBattleMain, OnClickBattle5th, OnClickBattle7th, OnClickBattle3rd));
DEFINE_COMPONENT(GuildTournamentMatchDetailPopup);

// ---- The bracket popup.

std::vector<GuildTournamentBattleTournamentPopup::GuildLine> GuildTournamentBattleTournamentPopup::collect(
    const char* root) const {
  // The lines keep the order of the bracket's children, and the fill methods rely on it to decide
  // which guild goes where. The prefab must hold an object named by `root`.
  std::vector<GuildLine> lines;
  const Ref<SceneObject> bracket = Object()->FindDeep(root);
  for (const Ref<SceneObject>& object : bracket->Children()) {
    // A child without a "name" object is not a guild's line and takes no place in the list.
    if (!object->Find("name")) continue;
    GuildLine& line = lines.emplace_back();
    line.nameLabel = object->Find("name")->Get<Label>();
    if (const Ref<SceneObject> pre = object->Find("pre")) line.preSprite = pre->Get<Sprite>();
    // The pieces must be numbered from 0 without a gap, as the search ends at the first number not
    // found: with "line0", "line1" and "line3", only the first two are collected.
    for (int level = 0; const Ref<SceneObject> piece = object->Find(fmt::format("line{}", level)); ++level) {
      line.line.push_back(piece);
      // Pushed once for each piece above, so that one index serves both lists in
      // winTournamentLine.
      line.winLine.push_back(object->Find(fmt::format("winLine{}", level)));
    }
    if (const Ref<SceneObject> button = object->Find("guildInfoButton")) line.guildInfoButton = button->Get<Button>();
    line.myGuild = object->Find("myGuild");
  }
  return lines;
}

void GuildTournamentBattleTournamentPopup::CollectBpButtons() {
  // Each match's button is named by its number, "bp01" to "bp12".
  for (std::int64_t no = 1; no <= 12; ++no) {
    // A number without a button in the prefab is skipped, so bpButtons may be shorter than 12 and
    // its index is not the match number.
    const Ref<SceneObject> object = Object()->FindDeep(fmt::format("bp{:02}", no));
    if (object) bpButtons.push_back({.battleId = no, .bpButton = object->Get<Button>()});
  }
}

void GuildTournamentBattleTournamentPopup::Init(Params param) {
  tournamentData = ArgsOf<GuildTournamentBattleTournamentPopup>(param).data;
  // Without data the popup closes before any bracket is collected or filled.
  if (!tournamentData) return Close();
  tournamentBattleInfos = tournamentData->BattleInfos;
  currentBattlePhase = tournamentData->CurrentBattlePhase();
  guildLinesMain = collect("bracketMain");
  guildLines5th = collect("bracket5th");
  guildLines7th = collect("bracket7th");
  guildLines3th = collect("bracket3rd");
  CollectBpButtons();
  // The guilds must be filled in before the lines are drawn: the drawing picks its lines by the
  // guildId that FillLine stores.
  updateGuildInfo();
  updateTournamentLine();
  updateBpButtonInfo();
  const auto tab = static_cast<int>(PrefsX::GetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB));
  // The saved tab counts for one opening only. It is put back to the default at once, so a later
  // opening that does not follow GoGuild starts on the default tab.
  PrefsX::SetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB);
  switch (tab) {
    case 1: updateUI5th(); break;
    case 2: updateUI7th(); break;
    case 3: updateUI3rd(); break;
    default: updateUIMain(); break;
  }
}

void GuildTournamentBattleTournamentPopup::updateGuildInfo() {
  updateMainGuildInfo();
  // The placement brackets are filled from the losers of earlier matches, so each waits until the
  // phase has reached its number. updateButtonDefault uses the same limits for the tabs, and the
  // two must change together.
  if (static_cast<int>(currentBattlePhase) >= 4) updateSubGuildInfo(guildLines5th, BATTLE_PHASE::FIRST);
  if (static_cast<int>(currentBattlePhase) >= 8) {
    updateSubGuildInfo(guildLines7th, BATTLE_PHASE::FIRST_LOSE);
    updateSubGuildInfo(guildLines3th, BATTLE_PHASE::SECOND);
  }
}

void GuildTournamentBattleTournamentPopup::FillLine(GuildLine& line, const Rec<GuildInfo>& guild, bool withPre) {
  // A place without a guild keeps the prefab's look and a guildId of 0.
  if (!guild) return;
  line.guildId = guild->GuildId;
  line.nameLabel->SetText(guild->Label);
  if (withPre && line.preSprite)
    line.preSprite->SetSprite(ImageKey::PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  if (line.myGuild) line.myGuild->SetActive(guild->GuildId == MyGuildId());
  if (line.guildInfoButton) {
    const std::int64_t guildId = guild->GuildId;
    line.guildInfoButton->onClick.Set(Bind(this, [this, guildId] { GoGuild(guildId); }));
  }
}

void GuildTournamentBattleTournamentPopup::updateMainGuildInfo() {
  // Places count from 1 and the lines from 0, so the third line, at index 2, takes the guild of
  // place 3.
  for (std::size_t i = 0; i < guildLinesMain.size(); ++i)
    FillLine(guildLinesMain[i], GuildByPlace(*tournamentData, static_cast<int>(i) + 1), false);
}

// Fills a placement bracket with the losers of `phase`, in the order in which their matches stand
// in BattleInfos.
void GuildTournamentBattleTournamentPopup::updateSubGuildInfo(std::vector<GuildLine>& lines, BATTLE_PHASE phase) {
  std::size_t j = 0;
  for (const auto& match : tournamentData->BattleInfos) {
    if (match->BattlePhase() != phase) continue;
    if (j < lines.size()) FillLine(lines[j], GuildById(*tournamentData, match->LoseGuildId), true);
    // Counts every match of the phase, even one whose loser is not found, so that later guilds
    // keep their own lines.
    ++j;
  }
}

void GuildTournamentBattleTournamentPopup::winTournamentLine(std::vector<GuildLine>& lines, BATTLE_PHASE phase,
                                                             int level) {
  const std::vector<std::int64_t> winners = Winners(tournamentBattleInfos, phase);
  for (GuildLine& line : lines) {
    if (!Contains(winners, line.guildId)) continue;
    // A win at level 1 lights pieces 0 and 1, the whole path up to that round. A line with fewer
    // pieces stops at its last one.
    for (int n = 0; n <= level && n < std::ssize(line.line); ++n) {
      line.line[n]->SetActive(true);
      line.winLine[n]->SetActive(true);
    }
  }
}

void GuildTournamentBattleTournamentPopup::loseTournamentLine(std::vector<GuildLine>& lines, BATTLE_PHASE phase,
                                                              int level) {
  const std::vector<std::int64_t> losers = Losers(tournamentBattleInfos, phase);
  for (GuildLine& line : lines) {
    if (!Contains(losers, line.guildId)) continue;
    line.nameLabel->SetColor(LOSE_COLOR);
    if (line.preSprite) line.preSprite->SetColor(LOSE_COLOR);
    // A loser's path ends one piece short of the winner's and gets no winLine: losing at level 2
    // shows pieces 0 and 1, while losing at level 0 only greys the guild.
    for (int n = 0; n < level && n < std::ssize(line.line); ++n) line.line[n]->SetActive(true);
  }
}

void GuildTournamentBattleTournamentPopup::DrawRound(std::vector<GuildLine>& lines, BATTLE_PHASE phase, int level) {
  winTournamentLine(lines, phase, level);
  loseTournamentLine(lines, phase, level);
}

void GuildTournamentBattleTournamentPopup::updateTournamentLine() {
  using enum BATTLE_PHASE;
  // Each case draws the whole state from the prefab's untouched look, not just what the last round
  // added. Losers of earlier rounds are therefore greyed again at their own level, while earlier
  // winners need no call, because the next round's drawing covers their lower pieces too. In any
  // other phase no line is drawn.
  switch (currentBattlePhase) {
    case BATTLE_END_COUNT::FIRST_END: DrawRound(guildLinesMain, FIRST, 0); break;
    case BATTLE_END_COUNT::SECOND_END:
      loseTournamentLine(guildLinesMain, FIRST, 0);
      DrawRound(guildLinesMain, SECOND, 1);
      DrawRound(guildLines5th, FIRST_LOSE, 0);
      break;
    case BATTLE_END_COUNT::THIRD_END:
      loseTournamentLine(guildLinesMain, FIRST, 0);
      loseTournamentLine(guildLinesMain, SECOND, 1);
      loseTournamentLine(guildLines5th, FIRST_LOSE, 0);
      DrawRound(guildLinesMain, THIRD, 2);
      DrawRound(guildLines5th, FIRST_LOSE_SECOND_WIN, 1);
      DrawRound(guildLines7th, FIRST_SECOND_LOSE, 0);
      DrawRound(guildLines3th, SECOND_LOSE, 0);
      break;
    default: break;
  }
}

void GuildTournamentBattleTournamentPopup::updateBpButtonInfo() {
  for (const BPButtons& entry : bpButtons) {
    const Rec<TournamentBattleInfos> match =
        Seq::FirstOrNull(tournamentBattleInfos, [&entry](const auto& each) { return each->No == entry.battleId; });
    // A match that is missing from the data or has no winner yet cannot be opened, as the detail
    // popup marks one side as the winner.
    if (!match || match->WinGuildId < 1) {
      entry.bpButton->SetEnabled(false);
      continue;
    }
    entry.bpButton->onClick.Set(Bind(this, [this, match] { openBpResult(match); }));
    if (const Ref<Sprite> sprite = entry.bpButton->Object()->Get<Sprite>()) sprite->SetSprite("TournamentTable_Btn_BP");
  }
}

// Shows the off button of each bracket that can be chosen at this phase, including the current
// one, which ShowTab then hides.
void GuildTournamentBattleTournamentPopup::updateButtonDefault() {
  const int phase = static_cast<int>(currentBattlePhase);
  offButton[0]->SetActive(true);
  offButton[1]->SetActive(phase > 3);
  offButton[2]->SetActive(phase > 7);
  offButton[3]->SetActive(phase > 7);
}

void GuildTournamentBattleTournamentPopup::ShowTab(LINE_UI tab) {
  const int index = static_cast<int>(tab);
  // Has to run first: it brings back the off button that the previous selection hid.
  updateButtonDefault();
  tabCtrl->setSelectTabChangeLayout(index);
  offButton[index]->SetActive(false);
  // A placement's bracket without guilds yet has no tab to show.
  const std::vector<Ref<Tab>> tabs = tabCtrl->GetTabs();
  // Reads the off buttons as set just above. At phase 4 with the fifth-place tab chosen, off
  // button 0 is on and 1 is hidden as the current one, so tabs 0 and 1 show while 2 and 3 stay
  // hidden.
  for (int i = 0; i < std::ssize(tabs) && i < std::ssize(offButton); ++i)
    tabs[i]->Object()->SetActive(i == index || offButton[i]->ActiveSelf());
  currentTab = tab;
}

void GuildTournamentBattleTournamentPopup::GoGuild(std::int64_t guildId) {
  trophyEffect->SetActive(false);
  // Saved before the scene changes, so that the next Init opens the bracket the player left.
  PrefsX::SetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, static_cast<int>(currentTab));
  PageManager::GoScene<GuildPage>({.guildId = guildId}, {.refreshType = REFRESH_TYPE::Force});
}

void GuildTournamentBattleTournamentPopup::openBpResult(const Rec<TournamentBattleInfos>& match) {
  // The guilds come in the order of GuildInfos, not side A before side B, so the detail popup
  // looks them up by id.
  RecList<GuildInfo> guilds;
  for (const auto& guild : tournamentData->GuildInfos)
    if (guild->GuildId == match->SideAGuildId || guild->GuildId == match->SideBGuildId) guilds.push_back(guild);
  PopupManager::CreatePopup<TournamentBattle::GuildTournamentMatchDetailPopup>({.match = match, .guilds = guilds});
}

// ---- The match detail popup.

std::string GuildTournamentMatchDetailPopup::getBattleSpriteName(BATTLE_PHASE phase) {
  switch (phase) {
    case BATTLE_PHASE::FIRST: return ImageKey::BATTLE_FIRST_SPRITE_NAME;
    case BATTLE_PHASE::SECOND: return ImageKey::BATTLE_SECOND_SPRITE_NAME;
    case BATTLE_PHASE::THIRD: return ImageKey::BATTLE_THIRD_ICON_SPRITE_NAME;
    case BATTLE_PHASE::FIRST_LOSE: return ImageKey::BATTLE_5TH1_SPRITE_NAME;
    case BATTLE_PHASE::FIRST_LOSE_SECOND_WIN: return ImageKey::BATTLE_5TH2__SPRITE_NAME;
    case BATTLE_PHASE::FIRST_SECOND_LOSE: return ImageKey::BATTLE_7TH_SPRITE_NAME;
    case BATTLE_PHASE::SECOND_LOSE: return ImageKey::BATTLE_3RD_SPRITE_NAME;
    default: return "";
  }
}

void GuildTournamentMatchDetailPopup::Init(Params param) {
  const ScreenArgs<GuildTournamentMatchDetailPopup> args = ArgsOf<GuildTournamentMatchDetailPopup>(param);
  tournamentBattleInfo = args.match;
  tournamentGuildInfos = args.guilds;
  if (!tournamentBattleInfo) return Close();
  const std::string title = getBattleSpriteName(tournamentBattleInfo->BattlePhase());
  if (!title.empty()) battleNameSprite->SetSprite(title);
  // Gives null when the id is not among the guilds passed in, and ShowSide then leaves that side
  // as the prefab has it.
  const auto guildOf = [this](std::int64_t id) {
    return Seq::FirstOrNull(tournamentGuildInfos, [id](const auto& each) { return each->GuildId == id; });
  };
  // The braces follow the order of Side's fields: my, name, bp, rank, winLose. Label and sprite
  // pairs share a type, so a swap within a pair would still compile.
  ShowSide({guildSideAMy, guildSideANameLabel, guildSideABpLabel, guildSideARankSprite, guildSideAWinLoseSprite},
           guildOf(tournamentBattleInfo->SideAGuildId), tournamentBattleInfo->SideAGuildBattleP);
  ShowSide({guildSideBMy, guildSideBNameLabel, guildSideBBpLabel, guildSideBRankSprite, guildSideBWinLoseSprite},
           guildOf(tournamentBattleInfo->SideBGuildId), tournamentBattleInfo->SideBGuildBattleP);
}

void GuildTournamentMatchDetailPopup::ShowSide(const Side& side, const Rec<GuildInfo>& guild,
                                               std::int64_t battlePoints) {
  if (!guild) return;
  side.my->SetActive(guild->GuildId == MyGuildId());
  side.name->SetText(guild->Label);
  side.bp->SetText(Format("{0:#,0}", battlePoints));
  side.rank->SetSprite(ImageKey::PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  // Any guild that is not the winner gets the losing sprite, so an undecided match would show two
  // losers. updateBpButtonInfo binds the opening only for matches with a winner.
  side.winLose->SetSprite(tournamentBattleInfo->WinGuildId == guild->GuildId ? ImageKey::BP_WIN_SPRITE_NAME
                                                                             : ImageKey::BP_LOSE_SPRITE_NAME);
}

}  // namespace olvane::TournamentBattle
