/*
 * Shows one guild at a time from a record handed in by the opener, with rank tabs to switch
 * between them. Init stores the record, and every tab goes through updateInfo, which moves the
 * highlight, remembers the rank and looks the guild up again through Shown. The outcome is one of
 * two exclusive views: the guild with its latest battle, or the mascot explaining why there is
 * none. updateInfo reads the record without a check, so the record has to be stored before the
 * first call. The same labels and pictures are reused for each rank, so what one rank leaves
 * behind must be overwritten or hidden for the next.
 */
#include <array>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "common/story/typing.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/region/screens.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "framework/text_operations.h"
#include "guild/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/guildbattle/user_guild_battle_history.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle_featured_guild.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"

namespace olvane::RegionBattle {

// The winning guilds that stood out in the player's union after a battle, one for each guild rank.
class GuildRegionBattleFeatureGuildPopup : public BasePopup {
  COMPONENT(GuildRegionBattleFeatureGuildPopup, BasePopup);

 public:
  // The values double as positions in Features and in both tab button lists, so all of them must
  // keep this order: A, being 2, picks the third entry of each.
  NESTED_ENUM(Rank, Z = 0, S = 1, A = 2, B = 3);

  static constexpr int RANK_MAX_NUM = 4;
  static constexpr char SPRITE_NAME_HEADER_UNION[] = "RegionBattle_Activity_Title{0}";
  // The single layout is the double one with a block taken out: the frame loses 280, the rearguard
  // block rises by 259 and the bottom text by 277. A change to one pair usually calls for a change
  // to the others.
  static constexpr float HEIGHT_BG_FRAME_FOR_DOUBLE = 1150;
  static constexpr float HEIGHT_BG_FRAME_FOR_SINGLE = 870;
  static constexpr float POSITION_Y_REARGUARD_FOR_DOUBLE = -250;
  static constexpr float POSITION_Y_REARGUARD_FOR_SINGLE = 9;
  static constexpr float POSITION_Y_BOTTOM_DESCRIPTION_FOR_DOUBLE = -820;
  static constexpr float POSITION_Y_BOTTOM_DESCRIPTION_FOR_SINGLE = -543;

  void Init(Params param) override {
    topDescription->SetText(TOP_DESCRIPTION);
    topDescriptionForNoFeature->SetText(TOP_DESCRIPTION);
    bottomDescription->SetText(BOTTOM_DESCRIPTION);
    bottomDescriptionForNoFeature->SetText(BOTTOM_DESCRIPTION);
    const ScreenArgs<GuildRegionBattleFeatureGuildPopup> args = ArgsOf<GuildRegionBattleFeatureGuildPopup>(param);
    if (!args.featured) {
      Debug::LogError("活躍ギルドのデータがありません");
      return Close();
    }
    data = args.featured;
    joinedUnionHeader->SetSprite(Format(SPRITE_NAME_HEADER_UNION, args.joinedUnionId));

    // Null both when the record names no battle and when the battle yields no schedule; either way
    // the label says there is no history. A slot with Id 2 starting at half past twelve reads 第2試合
    // 12:30.
    const Rec<GuildBattleSchedule> slot =
        data->UpdatedBattleInfo ? data->UpdatedBattleInfo->GuildBattleSchedule() : nullptr;
    battleScheduleLabel->SetText(slot ? Format("第{0}試合 {1}", slot->Id, slot->StartAt().ToString("HH:mm"))
                                      : "エリアの履歴情報がありません");
    // The old and the new tab are the same on this first call, so only Z's two buttons are set
    // here and the other tabs stay as the scene has them.
    selectedRank = Rank::Z;
    updateInfo(Rank::Z);
  }

 private:
  static constexpr char TOP_DESCRIPTION[] = "所属ユニオン内で活躍した勝利ギルドが表示されます";
  static constexpr char BOTTOM_DESCRIPTION[] =
      "◆勝利ギルドが対象となります。\n◆獲得BP、獲得エリアP量などを考慮して選定されます。\n"
      "◆イベント期間中にギルドランクが昇降格した場合、\n　昇降格後のギルドランクに応じて表示されます。";

  void OnClickRankZ() { updateInfo(Rank::Z); }
  void OnClickRankS() { updateInfo(Rank::S); }
  void OnClickRankA() { updateInfo(Rank::A); }
  void OnClickRankB() { updateInfo(Rank::B); }

  // The featured guild of the chosen rank; none past the end of the list.
  Rec<Feature> Shown() const {
    if (!data || !data->Features) return nullptr;
    // A list shorter than the ranks is allowed: with two entries, A gives index 2 and the result
    // is null, just like an entry that is itself null.
    const auto index = static_cast<std::size_t>(selectedRank);
    return index < data->Features->size() ? data->Features->at(index) : nullptr;
  }

  void OnClickGuildInfoButton() {
    // Looked up at the moment of the tap, so the page opened belongs to the rank selected then.
    const Rec<Feature> feature = Shown();
    if (!feature || !feature->Guild) return;
    PageManager::GoScene<GuildPage>({.guildId = feature->Guild->Id}, {.refreshType = REFRESH_TYPE::Force});
  }

  void updateInfo(Rank rank) {
    const auto at = [](Rank r) { return static_cast<std::size_t>(r); };
    // The old tab is released before the new one is lit. When the selected tab is tapped again
    // both are the same, and the reverse order would leave it looking unselected.
    rankSelectedButtons.at(at(selectedRank))->SetActive(false);
    rankSelectableButtons.at(at(selectedRank))->SetActive(true);
    rankSelectedButtons.at(at(rank))->SetActive(true);
    rankSelectableButtons.at(at(rank))->SetActive(false);
    // Must come before the call to Shown below, which takes its index from this field.
    selectedRank = rank;

    // No entries at all means no battle has produced a result yet, which gets a different line
    // from a single rank without a winner.
    if (!data->Features || data->Features->empty()) {
      Debug::Log("イベント開始後一度もバトルをしていません");
      return ShowNoGuild("バトル情報がないのニャ！\n次の召喚バトル開始まで\n待つニャ！");
    }
    const Rec<Feature> feature = Shown();
    // ShowGuild takes the guild and the score by reference, so both must exist here. The battle
    // history may be null, and ShowLastBattle copes with that.
    if (!feature || !feature->Guild || !feature->GuildRegionBattleGuildScore) {
      Debug::Log("該当のギルドがありません");
      return ShowNoGuild("勝利ギルドがいないニャ！\n召喚バトルでがんばるの\nニャ！");
    }
    ShowGuild(*feature->Guild, *feature->GuildRegionBattleGuildScore);
    ShowLastBattle(feature->GuildBattleHistory);
    featureGuildRoot->SetActive(true);
    noFeatureGuildRoot->SetActive(false);
  }

  void ShowNoGuild(std::string text) {
    talkDevil(std::move(text));
    noFeatureGuildRoot->SetActive(true);
    featureGuildRoot->SetActive(false);
  }

  void ShowGuild(const Guild& guild, const GuildRegionBattleGuildScore& score) {
    guildNameLabel->SetText(guild.Label);
    rankLabel->SetText(ToText(score.Rank));
    // The bracketed codes colour only the character after each number. Twelve wins, three losses
    // and one draw read 12勝 3負 1分.
    battleCountLabel->SetText(Format("{0}[ffa3ed]勝[-]  {1}[8cd9fd]負[-]  {2}[fafb92]分[-]", score.WinCount,
                                     score.LoseCount, score.DrawCount));
    guildPointLabel->SetText(Extentions::ToCommaString(score.Point));
    guildBPLabel->SetText(Extentions::ToCommaString(score.TotalBattleP));
    // The first member flagged as leader is taken. Without one the name is blank and card id 0 is
    // passed on.
    const Rec<GuildUser> master = Seq::FirstOrNull(Seq::Where(guild.GuildUsers(), &GuildUser::Leader));
    masterNameLabel->SetText(master ? master->Label : PlayerText());
    ShowFace(master ? master->LeaderCardId : 0, masterThumb);
  }

  void ShowFace(std::int64_t cardId, const Ref<Picture>& picture) {
    // Hidden first, so that a face from the previously viewed rank does not linger when no card is
    // found for the id.
    picture->SetActive(false);
    if (const Rec<Card> card = Card::Find(cardId)) {
      picture->SetActive(true);
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, picture);
    }
  }

  // An MVP block shows when its player is among the battle's members with more than nothing to their name.
  bool ShowMvp(const Rec<GuildBattleHistory>& battle, const OptionalId& userId,
               std::int64_t UserGuildBattleHistory::* done, const Ref<Label>& nameLabel, const Ref<Picture>& thumb) {
    const Rec<UserGuildBattleHistory> member =
        battle && userId ? Seq::FirstOrNull(Seq::Where(battle->UserGuildBattleHistories(),
                                                       [&](const auto& each) { return each->UserId == *userId; }))
                         : nullptr;
    // The member pointer picks the figure that qualifies the player, damage or yell. On false the
    // label and picture keep their old content, so the caller has to hide the block.
    if (!member || (*member).*done <= 0) return false;
    const Rec<User> user = member->User();
    nameLabel->SetText(user ? user->Label : PlayerText());
    ShowFace(user && user->LeaderCardId ? *user->LeaderCardId : 0, thumb);
    return true;
  }

  void ShowLastBattle(const Rec<GuildBattleHistory>& battle) {
    const Rec<Guild> enemy = battle ? battle->EnemyGuild() : nullptr;
    // Two cases are kept apart: a battle whose opponent cannot be found shows a blank name, while
    // no battle at all shows a message.
    if (battle) {
      enemyGuildNameLabel->SetText(enemy ? enemy->Label : PlayerText());
    } else {
      enemyGuildNameLabel->SetText("対戦の記録はありません");
    }
    allyGuildBPLabel->SetText(battle ? Extentions::ToCommaString(battle->BattleP) : "");
    enemyGuildBPLabel->SetText(battle ? Extentions::ToCommaString(battle->EnemyBattleP) : "");
    versusLabel->SetActive(battle != nullptr);

    const bool hasVanguard = ShowMvp(battle, battle ? battle->FrontMvpUserId : OptionalId(),
                                     &UserGuildBattleHistory::GivenDamage, vanguardUserNameLabel, vanguardThumb);
    const bool hasRearguard = ShowMvp(battle, battle ? battle->BackMvpUserId : OptionalId(),
                                      &UserGuildBattleHistory::GivenYell, rearguardUserNameLabel, rearguardThumb);
    vanguardUserRoot->SetActive(hasVanguard);
    rearguardUserRoot->SetActive(hasRearguard);
    // A true result from ShowMvp implies a battle, so it can be read here without another check.
    // The total comes from the battle's own record; the member's figure only decided whether the
    // block shows.
    if (hasVanguard) vanguardTotalDamageLabel->SetText(Extentions::ToCommaString(battle->MvpDamage));
    if (hasRearguard)
      rearguardTotalYellLabel->SetText(battle->MvpYell ? Extentions::ToCommaString(*battle->MvpYell) : "");

    // The tall layout needs both blocks. With one or neither the short one is used, and a
    // rearguard standing alone moves up. Everything is set on each call because the previous rank
    // may have used the other layout.
    const bool isDouble = hasVanguard && hasRearguard;
    bgFrameSprite->SetHeight(isDouble ? HEIGHT_BG_FRAME_FOR_DOUBLE : HEIGHT_BG_FRAME_FOR_SINGLE);
    rearguardUserRoot->SetLocalY(isDouble ? POSITION_Y_REARGUARD_FOR_DOUBLE : POSITION_Y_REARGUARD_FOR_SINGLE);
    bottomDescriptionRoot->SetLocalY(isDouble ? POSITION_Y_BOTTOM_DESCRIPTION_FOR_DOUBLE
                                              : POSITION_Y_BOTTOM_DESCRIPTION_FOR_SINGLE);
    border->SetActive(isDouble);
  }

  // Starts the mascot's line again from its first character.
  void talkDevil(std::string text) {
    // Without this, switching quickly between two empty ranks would leave two routines typing into
    // the same label.
    talking.Stop();
    talking = TypeOut(this, noFeatureGuildDevilLabel, std::move(text));
  }

  Rank selectedRank = Rank::Z;
  // Kept while the popup is open, since each change of tab reads the guild from it again.
  std::shared_ptr<GuildRegionBattleFeaturedGuild> data;
  Routine talking;

  Wired<SceneObject> featureGuildRoot{this, "featureGuildRoot"};
  Wired<SceneObject> noFeatureGuildRoot{this, "noFeatureGuildRoot"};
  Wired<SceneObject> border{this, "border"};
  Wired<SceneObject> bottomDescriptionRoot{this, "bottomDescriptionRoot"};
  Wired<Sprite> joinedUnionHeader{this, "joinedUnionHeader"};
  Wired<Sprite> bgFrameSprite{this, "bgFrameSprite"};
  Wired<Label> noFeatureGuildDevilLabel{this, "noFeatureGuildDevilLabel"};
  Wired<Label> topDescription{this, "topDescription"};
  Wired<Label> bottomDescription{this, "bottomDescription"};
  Wired<Label> topDescriptionForNoFeature{this, "topDescriptionForNoFeature"};
  Wired<Label> bottomDescriptionForNoFeature{this, "bottomDescriptionForNoFeature"};
  Wired<Label> battleScheduleLabel{this, "battleScheduleLabel"};
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<Label> rankLabel{this, "rankLabel"};
  Wired<Label> battleCountLabel{this, "battleCountLabel"};
  Wired<Label> guildPointLabel{this, "guildPointLabel"};
  Wired<Label> guildBPLabel{this, "guildBPLabel"};
  Wired<Label> masterNameLabel{this, "masterNameLabel"};
  Wired<Picture> masterThumb{this, "masterThumb"};
  Wired<Label> enemyGuildNameLabel{this, "enemyGuildNameLabel"};
  Wired<Label> allyGuildBPLabel{this, "allyGuildBPLabel"};
  Wired<Label> enemyGuildBPLabel{this, "enemyGuildBPLabel"};
  Wired<SceneObject> versusLabel{this, "versusLabel"};
  Wired<SceneObject> vanguardUserRoot{this, "vanguardUserRoot"};
  Wired<Label> vanguardUserNameLabel{this, "vanguardUserNameLabel"};
  Wired<Label> vanguardTotalDamageLabel{this, "vanguardTotalDamageLabel"};
  Wired<Picture> vanguardThumb{this, "vanguardThumb"};
  Wired<SceneObject> rearguardUserRoot{this, "rearguardUserRoot"};
  Wired<Label> rearguardUserNameLabel{this, "rearguardUserNameLabel"};
  Wired<Label> rearguardTotalYellLabel{this, "rearguardTotalYellLabel"};
  Wired<Picture> rearguardThumb{this, "rearguardThumb"};
  // For each rank exactly one of the pair at its index is meant to be active, so both lists need
  // an entry for every Rank value.
  WiredList<SceneObject> rankSelectableButtons{this, "rankSelectableButtons"};
  WiredList<SceneObject> rankSelectedButtons{this, "rankSelectedButtons"};
};

DEFINE_COMPONENT(GuildRegionBattleFeatureGuildPopup,
                 ACTIONS(OnClickRankZ, OnClickRankS, OnClickRankA, OnClickRankB, OnClickGuildInfoButton));

}  // namespace olvane::RegionBattle
