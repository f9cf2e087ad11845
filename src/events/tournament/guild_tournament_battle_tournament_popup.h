/*
 * Declares the bracket popup and the match detail popup that it opens. The bracket popup holds one
 * list of guild lines for each bracket, plus the match buttons, all collected and filled in Init.
 * The public click handlers lead to ShowTab, which changes only the visible tab and remembers it.
 * The detail popup keeps its match and guilds as members, which its side-filling method reads.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/rec.h"
#include "model/tournament/tournament_enum.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Button;
class Label;
class Params;
class Sprite;
class TabCtrl;

namespace TournamentBattle {

struct GuildInfo;
struct TournamentBattleInfos;
struct TournamentData;

// The four brackets: the main one and those for fifth, seventh and third place, each match with its battle points.
class GuildTournamentBattleTournamentPopup : public BasePopup {
  COMPONENT(GuildTournamentBattleTournamentPopup, BasePopup);

 public:
  // The values also serve as numbers: ShowTab uses them as the index into the off buttons and
  // tabs, and GoGuild saves them for Init's switch, where 1 is fifth, 2 seventh and 3 third place.
  // A new order must be matched in all of these.
  NESTED_ENUM(LINE_UI, LINE_MAIN, LINE_5TH, LINE_7TH, LINE_3RD);
  // One guild's line of a bracket.
  struct GuildLine {
    // Stays 0 until FillLine finds a guild for the line.
    std::int64_t guildId = 0;
    Ref<Label> nameLabel;
    Ref<Sprite> preSprite;  // the qualifying-place icon, on the placement brackets only
    // The pieces of the path by level, 0 being the first round of this bracket. winLine runs
    // parallel to it and is shown only for winners.
    std::vector<Ref<SceneObject>> line;
    std::vector<Ref<SceneObject>> winLine;
    // May be null, as may myGuild and preSprite, since a line need not have them in the prefab.
    Ref<Button> guildInfoButton;
    Ref<SceneObject> myGuild;
  };
  // The battle-points button of one match, by its number.
  struct BPButtons {
    // Compared with the match's No, not with its place in the list.
    std::int64_t battleId = 0;
    Ref<Button> bpButton;
  };

  void Init(Params param) override;
  void OnClickBattleMain() { updateUIMain(); }
  void OnClickBattle5th() { updateUI5th(); }
  void OnClickBattle7th() { updateUI7th(); }
  void OnClickBattle3rd() { updateUI3rd(); }

 private:
  // `root` is the name of the bracket's object, searched for below the popup's own object.
  std::vector<GuildLine> collect(const char* root) const;
  void CollectBpButtons();
  void updateGuildInfo();
  void updateMainGuildInfo();
  void updateSubGuildInfo(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase);
  // `withPre` asks for the qualifying-place icon, which is set only if the line also has a
  // preSprite.
  void FillLine(GuildLine& line, const Rec<GuildInfo>& guild, bool withPre);
  void updateTournamentLine();
  void winTournamentLine(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase, int level);
  // `level` is the round's place within this bracket, counted from 0, so the same level stands for
  // different phases on different brackets.
  void loseTournamentLine(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase, int level);
  // A round's winners' lines drawn up to `level`, and its losers greyed.
  void DrawRound(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase, int level);
  void updateBpButtonInfo();
  void updateButtonDefault();
  void updateUIMain() { ShowTab(LINE_UI::LINE_MAIN); }
  void updateUI5th() { ShowTab(LINE_UI::LINE_5TH); }
  void updateUI7th() { ShowTab(LINE_UI::LINE_7TH); }
  void updateUI3rd() { ShowTab(LINE_UI::LINE_3RD); }
  // Every change of tab goes through here, which keeps currentTab, the off buttons and the tabs in
  // step.
  void ShowTab(LINE_UI tab);
  void GoGuild(std::int64_t guildId);
  void openBpResult(const Rec<TournamentBattleInfos>& match);

  Wired<SceneObject> trophyEffect{this, "trophyEffect"};
  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  std::vector<GuildLine> guildLinesMain, guildLines5th, guildLines7th, guildLines3th;
  // One entry for each LINE_UI value, in the same order. An active one marks a bracket that can be
  // switched to.
  WiredList<SceneObject> offButton{this, "offButton"};
  std::vector<BPButtons> bpButtons;
  RecList<TournamentBattleInfos> tournamentBattleInfos;
  std::shared_ptr<TournamentData> tournamentData;
  // Read once in Init, so an open popup keeps the phase it started with.
  TournamentEnum::BATTLE_END_COUNT currentBattlePhase{};
  // Set at the end of ShowTab and saved by GoGuild.
  LINE_UI currentTab = LINE_UI::LINE_MAIN;
};

// Both sides of one decided match, with their battle points and the winner.
class GuildTournamentMatchDetailPopup : public BasePopup {
  COMPONENT(GuildTournamentMatchDetailPopup, BasePopup);

 public:
  void Init(Params param) override;
  static std::string getBattleSpriteName(TournamentEnum::BATTLE_PHASE phase);

 private:
  // The widgets of one side, held by reference. It is built within the call to ShowSide and must
  // not be kept beyond it.
  struct Side {
    const Ref<SceneObject>& my;
    const Ref<Label>& name;
    const Ref<Label>& bp;
    const Ref<Sprite>& rank;
    const Ref<Sprite>& winLose;
  };
  void ShowSide(const Side& side, const Rec<GuildInfo>& guild, std::int64_t battlePoints);

  Wired<Sprite> battleNameSprite{this, "battleNameSprite"};
  Wired<SceneObject> guildSideAMy{this, "guildSideAMy"};
  Wired<Label> guildSideANameLabel{this, "guildSideANameLabel"};
  Wired<Label> guildSideABpLabel{this, "guildSideABpLabel"};
  Wired<Sprite> guildSideARankSprite{this, "guildSideARankSprite"};
  Wired<Sprite> guildSideAWinLoseSprite{this, "guildSideAWinLoseSprite"};
  Wired<SceneObject> guildSideBMy{this, "guildSideBMy"};
  Wired<Label> guildSideBNameLabel{this, "guildSideBNameLabel"};
  Wired<Label> guildSideBBpLabel{this, "guildSideBBpLabel"};
  Wired<Sprite> guildSideBRankSprite{this, "guildSideBRankSprite"};
  Wired<Sprite> guildSideBWinLoseSprite{this, "guildSideBWinLoseSprite"};
  // Must be set before ShowSide runs, which reads the winner from it.
  Rec<TournamentBattleInfos> tournamentBattleInfo;
  RecList<GuildInfo> tournamentGuildInfos;
};

}  // namespace TournamentBattle
}  // namespace olvane
