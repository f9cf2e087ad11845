#pragma once

namespace olvane {

// The popups that the random taps open, each visited as a player opens it again and again on one page: the world
// it is opened in, the way to that page, taken once, and the taps there that open it and those inside it that a player
// makes (its choices, and the button that decides them), at every visit. A way to the page is the buttons to tap from
// the home page, with a "/" between them ("" stays at home), or "link:" and a key of the link table with its text
// after a "?", as a banner or a letter opens it, or "title", where the game begins again; a tap may be such a link too.
// The benchmark of what a visit keeps of the heap makes each visit again
// and again, closing with the back key what is left open; `PopupVisitsJourney` makes each and fails where a control
// outside the popup in front would take a tap after any of its taps; `RandomTapsReachAfterAll` fails on a popup that
// the random taps opened and that neither a visit here weighs nor `POPUPS_NOT_WEIGHED` names, and says where they
// first opened it. The visits of a world are made in this order.
struct PopupVisit {
  const char* popup;
  const char* page;
  const char* taps;
  const char* scenario = "default";
  // The visits made before any is weighed, where a popup fills what it shows over more than the first two.
  int warmVisits = 0;
  // The request that the visit's decision or spend makes, once a visit: `PopupVisitsJourney` fails on a visit that
  // makes it more often or not at all.
  const char* sends = "";
  // The page that the visit's last tap leads to, where it leads away from its own: `PopupVisitsJourney` fails on a
  // visit that ends anywhere else.
  const char* leadsTo = "";
};

inline constexpr PopupVisit POPUP_VISITS[] = {
    {"HomeMenuPopup", "", "menuButton"},
    // Each of the menu's ways, one after another, each from the page the last led to, as every page of the menu has the
    // header's menu button; the banner last.
    {"HomeMenuPopup", "",
     "menuButton/ProfileButton/menuButton/PresentButton/menuButton/ShopButton/menuButton/NewsButton/"
     "menuButton/キャンペーン/menuButton/ExchangeButton/menuButton/フレンド/"
     "menuButton/ギルド検索/menuButton/SkillDictButton/menuButton/HelpMedalButton/"
     "menuButton/設定/menuButton/banner"},
    {"PresentSortPopup", "menuButton/PresentButton", "並び替え/新しい順/古い順/決定"},
    {"FavSortPopup", "menuButton/フレンド", "icon_sort/総戦力/降順/決定"},
    // The followers' list offers to leave out those the player follows too.
    {"FavSortPopup", "menuButton/フレンド/tabUI", "icon_sort/フォロー日時/昇順/checkbox/決定"},
    {"GuildSearchPopup", "menuButton/ギルド検索/ギルドを探す", "条件を変更/検索"},
    // Each of its conditions' pickers opened and the choice it shows kept, and the search left unmade.
    {"GuildSearchPopup", "menuButton/ギルド検索/ギルドを探す",
     "条件を変更/RankLabel/$RankLabel@PickerTable/ratingLabel/$ratingLabel@PickerTable/ApprovalLabel/$ApprovalLabel@PickerTable/RookieLabel/$RookieLabel@PickerTable/SecondMoodLabel/$SecondMoodLabel@PickerTable/atkDfnSumLabel/$atkDfnSumLabel@PickerTable/battlePositionLabel/$battlePositionLabel@PickerTable/stayTermLabel/$stayTermLabel@PickerTable/usersCountLabel/$usersCountLabel@PickerTable/OrderLabel/$OrderLabel@PickerTable/キャンセル"},
    {"SortPopup", "ユニット/オーブ強化/オーブ選択", "icon_sort/リセット/閉じる"},
    // The dragon growth's base picker, whose order has a tab for the boosts: the boosts' category and kind, the costs'
    // bounds, and the legend rarity alone decided, which leaves two pages of dragons where there were three; and the
    // order reset and decided again.
    {"SortPopup", "ユニット/ドラゴン育成/ドラゴン選択",
     "icon_sort/ブースト/boostCategory/ステータス/boostKind/物攻アップ/基本/minCostButton/4@PickerTable/maxCostButton/"
     "12@PickerTable/リセット/LG/決定/!2@pageIndicator/icon_sort/リセット/決定/!3@pageIndicator"},
    {"GuildSortPopup", "menuButton/ギルド検索/ギルドを探す", "並び替え/ギルドランク/昇順/降順/決定"},
    {"GuildSortPopup", "menuButton/ギルド検索/ギルドを探す", "並び替え/閉じる"},
    {"PickerPopup", "menuButton/ギルド検索/ギルドを探す", "条件を変更/FirstMoodLabel/まったり/検索"},
    {"UserSearchPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "条件を変更/第二試合/検索"},
    {"UserSearchPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す",
     "条件を変更/FirstAppealLabel/$FirstAppealLabel@PickerTable/SecondAppealLabel/$SecondAppealLabel@PickerTable/MoodLabel/$MoodLabel@PickerTable/SecondMoodLabel/$SecondMoodLabel@PickerTable/atkDfnSumLabel/$atkDfnSumLabel@PickerTable/battlePositionLabel/$battlePositionLabel@PickerTable/stayTermLabel/$stayTermLabel@PickerTable/usersCountLabel/$usersCountLabel@PickerTable/OrderLabel/$OrderLabel@PickerTable/第一試合/第一試合/第三試合/第三試合/キャンセル"},
    {"RookieUserSearchPopup", "menuButton/ギルド検索/メンバーを集める/初心者を探す",
     "条件を変更/rookieLevelLabel/30以上/検索"},
    {"RookieUserSearchPopup", "menuButton/ギルド検索/メンバーを集める/初心者を探す",
     "条件を変更/rookieAttendCountLabel/$rookieAttendCountLabel@PickerTable/rookieMaxAtkDfnSumLabel/$rookieMaxAtkDfnSumLabel@PickerTable/rookieMaxDamageLabel/$rookieMaxDamageLabel@PickerTable/rookieMaxYellLabel/$rookieMaxYellLabel@PickerTable/rookieMaxYellCountLabel/$rookieMaxYellCountLabel@PickerTable/rookieSearchOrderLabel/$rookieSearchOrderLabel@PickerTable/キャンセル"},
    {"AutoSellSelectSettingPopup", "ユニット/オーブ売却", "一括選択/Lv.1のみ/決定"},
    // Each of the other conditions ticked and unticked again, and the choice left undecided.
    {"AutoSellSelectSettingPopup", "ユニット/オーブ売却",
     "一括選択/進化済みを含む/進化済みを含む/レア度Rを含む/レア度Rを含む/スキル持ちを含む/スキル持ちを含む/キャンセル"},
    {"HomeMissionListPopup", "", "missionButton"},
    {"HomeMissionListPopup", "", "missionButton/ウィークリー/イベント/デイリー"},
    {"ChangeDeckNamePopup", "ユニット/デッキ編成", "nameButton"},
    // The main deck renamed, and named as it was again.
    {"ChangeDeckNamePopup", "ユニット/デッキ編成",
     "nameButton/nameInput=遠征デッキ/決定/?閉じる@60_AlertPanel/nameButton/nameInput=メインデッキ/決定/"
     "?閉じる@60_AlertPanel"},
    {"DeckSelectPopup", "ユニット/デッキ編成", "デッキ選択/閉じる"},
    {"DeckSelectPopup", "ユニット/デッキ編成", "デッキ選択/rightArrow/leftArrow/閉じる"},
    // The next deck made the main one, and the first made it again.
    {"DeckSelectPopup", "ユニット/デッキ編成",
     "デッキ選択/rightArrow/メインに設定/閉じる@60_AlertPanel/leftArrow/メインに設定/閉じる@60_AlertPanel"},
    {"DeckSelectPopup", "ユニット/デッキ編成", "デッキ選択/編成する"},
    // The deck shown renamed from its header, and named as it was again.
    {"DeckSelectPopup", "ユニット/デッキ編成",
     "デッキ選択/nameButton@scrollObject/nameInput=遠征デッキ/決定/?閉じる@60_AlertPanel/!遠征デッキ@scrollObject/"
     "nameButton@scrollObject/nameInput=メインデッキ/決定/?閉じる@60_AlertPanel/!メインデッキ@scrollObject"},
    {"HomeRecommendPopup", "", "recommendButton/今日はおすすめボタンを表示しない/今日はおすすめボタンを表示しない"},
    // A recommendation followed to the draw it names.
    {"HomeRecommendPopup", "", "recommendButton/buttonKindGacha", "default", 0, "", "Prefab/Page/GachaPage"},
    {"NewsPopup", "", "newsButton"},
    // A letter read, and the news' banner followed.
    {"NewsPopup", "", "newsButton/row"},
    {"NewsPopup", "", "newsButton/banner"},
    {"SlimeLevelupPopup", "", "powderButton/slimeLevelupButton/arrowRight/arrowLeft/closeButton"},
    // The first slime's next level asked, and left unbought.
    {"SlimeLevelupPopup", "", "powderButton/slimeLevelupButton/レベルアップ/やめる"},
    {"CountdownPresentDetailPopup", "countdownPresentButton", "中身を見る/閉じる"},
    {"AddBlockPopup", "link:profile?user_id=2", "BlockButton/キャンセル"},
    // Its way to the list of the blocked.
    {"AddBlockPopup", "link:profile?user_id=2", "BlockButton/フォローリストへ"},
    // A player blocked, and the block lifted by the same button of their profile, which then asks that; neither follows
    // the other, so that the follows stand as they were.
    {"AddBlockPopup", "link:profile?user_id=5",
     "BlockButton/addBlockButton/!レイヴンをブロックリストに入れました/閉じる@30_DialogPanel/BlockButton/解除する/"
     "!レイヴンをブロックリストから外しました/閉じる@30_DialogPanel",
     "default", 0, "users/block_user"},
    {"RemoveBlockPopup", "link:profile?user_id=5",
     "BlockButton/addBlockButton/!レイヴンをブロックリストに入れました/閉じる@30_DialogPanel/BlockButton/解除する/"
     "!レイヴンをブロックリストから外しました/閉じる@30_DialogPanel",
     "default", 0, "users/unblock_user"},
    {"FavActionPopup", "link:profile?user_id=4", "FavButton/キャンセル"},
    // A player followed, silently on second thought and then not, and left again.
    {"FavActionPopup", "link:profile?user_id=4",
     "FavButton/silentCheck/silentCheck/フォロー@buttonRow/?close_closeBtn/FavButton/フォローをはずす/?close_closeBtn",
     "default", 0, "friends/follow"},
    {"FavSettingsPopup", "link:profile?user_id=2", "FavButton/閉じる"},
    // A follow made silent, or made plain again on the next visit.
    {"FavSettingsPopup", "link:profile?user_id=2", "FavButton/switchButton/?close_closeBtn", "default", 0,
     "friends/follow"},
    // Each of its tabs, the introduction of the profile's, the tab left by the sheet behind it, and its picture made
    // larger and smaller again.
    {"UnitDetailPopup", "link:profile?user_id=2",
     "LeaderIcon/スキル/限界突破/プロフィール/紹介/ステータス/infoBlack/scaleUpButton/scaleUpRoot"},
    {"UserBattleRecordPopup", "link:profile?user_id=2", "戦績/閉じる"},
    {"AutoSelectSettingPopup", "ユニット/オーブ強化", "おまかせ/RareSR/決定"},
    {"AutoSelectSettingPopup", "ユニット/オーブ強化", "おまかせ/初期設定/やめる"},
    {"AutoSelectSettingPopup", "ユニット/オーブ強化",
     "おまかせ/costMinButton/2@PickerTable/costMaxButton/3@PickerTable/初期設定/決定"},
    // The automatic choice of feeds of a rarity that the player holds none of.
    {"NoFeedPopup", "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn",
     "おまかせ/初期設定/RareN/RareR/RareSR/RareUR/決定/ガチャへ"},
    {"BurstItemPopup", "ユニット/オーブ強化/覚醒", "detailButtonOn/閉じる"},
    {"SearchSkillPopup", "ユニット/デッキ編成/スキルから探す", "検索条件/検索"},
    {"SearchSkillPopup", "ユニット/デッキ編成/スキルから探す", "検索条件/キャンセル"},
    // Its cost and its order picked, and the search made as it first stood.
    {"SearchSkillPopup", "ユニット/デッキ編成/スキルから探す",
     "検索条件/skillCostLabel/ALL@PickerTable/skillOrderLabel/スキルコストが大きい順@PickerTable/skillOrderLabel/"
     "並び替え@PickerTable/検索"},
    {"StampPopup", "ギルド/トーク", "stampButton"},
    // A stamp of a group looked at and put back, and sent to the guild's talk, which keeps a line more for each until
    // it holds the thirty newest that it shows.
    {"StampPopup", "ギルド/トーク",
     "stampButton/00002@stampGroupGrid/00001@stampGroupGrid/00000@stampGrid/閉じる@previewView/00000@stampGrid/送信",
     "default", 30, "my_guilds/message"},
    {"MemberRankPopup", "battleButton", "memberRankButton/サブドラ/ドラゴン/ステータス/閉じる"},
    {"BattleResultDetailCountPopup", "battleButton/バトル履歴", "詳細"},
    // The way to the guild that the battle was fought against.
    {"BattleResultDetailCountPopup", "battleButton/バトル履歴", "詳細/相手ギルド"},
    {"GuildBattleLogFilterPopup", "battleButton/バトル履歴/詳細#2/戦況履歴",
     "絞り込み/skillOwnTargetCollider/skillOwnTargetCollider"},
    // Every switch of the filter turned and turned back, the filter reset, and the filter decided as it stood.
    {"GuildBattleLogFilterPopup", "battleButton/バトル履歴/詳細#2/戦況履歴",
     "絞り込み/skillAllChangeButton/skillAllChangeButton/skillAllyTargetCollider/skillAllyTargetCollider/"
     "skillEnemyTargetCollider/skillEnemyTargetCollider/frontMagicButtonCollider/frontMagicButtonCollider/"
     "frontAssaultButtonCollider/frontAssaultButtonCollider/frontHealButtonCollider/frontHealButtonCollider/"
     "backAssaultButtonCollider/backAssaultButtonCollider/backYellButtonCollider/backYellButtonCollider/"
     "backShootButtonCollider/backShootButtonCollider/heartAllChangeButton/heartAllChangeButton/"
     "heartOwnTargetCollider/heartOwnTargetCollider/heartAllyTargetCollider/heartAllyTargetCollider/"
     "heartEnemyTargetCollider/heartEnemyTargetCollider/リセット/決定"},
    {"ChangeGuildMasterPopup", "ギルド/~マスター引き継ぎ/マスター引き継ぎ", "MasterChangeButton/やめる"},
    // The row of the member that it names: their profile, and the guild's positions, which its position leads to.
    {"ChangeGuildMasterPopup", "ギルド/~マスター引き継ぎ/マスター引き継ぎ", "MasterChangeButton/プロフィール@rowRoot",
     "default", 0, "", "Prefab/Page/ProfilePage"},
    {"ChangeGuildMasterPopup", "ギルド/~マスター引き継ぎ/マスター引き継ぎ", "MasterChangeButton/PositionLabel@rowRoot",
     "default", 0, "", "Prefab/Page/PositionPage"},
    {"RemoveConfirmPopup", "link:position", "RemoveButton/やめる"},
    {"ChangeLeaderPopup", "menuButton/ProfileButton/~アイコン変更/アイコン変更", "00000_Unit/キャンセル"},
    // The second orb made the player's icon, which leads back to the profile, and the leader orb made it again from
    // the same page.
    {"ChangeLeaderPopup", "menuButton/ProfileButton/~アイコン変更/アイコン変更",
     "00001_Unit/決定/~アイコン変更/アイコン変更/リーダーオーブに戻す/決定", "default", 0, "my/change_leader_card",
     "Prefab/Page/ProfilePage"},
    {"ConfirmScoutPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "scoutButton"},
    // The scout left unmade by its row's button, and by the popup's own close.
    {"ConfirmScoutPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "scoutButton/やめる"},
    {"ConfirmScoutPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "scoutButton/closeButton"},
    {"AppointmentConfirmPopup", "ギルド/~役職/役職/未任命の役職/任命", "AppointButton/やめる"},
    {"ReAppointmentConfirmPopup", "ギルド/~役職/役職/未任命の役職/任命", "役職のあるメンバー/AppointButton/やめる"},
    // Of a deck that brings more attacks to the front than a page holds, whose pages it turns on and back.
    {"GuildBattleSkillSelectPopup", "battleButtonInBattle", "MagicButton", "guild_battle_running,many_front_attacks"},
    {"GuildBattleSkillSelectPopup", "battleButtonInBattle", "MagicButton/AP回復",
     "guild_battle_running,many_front_attacks"},
    {"GuildBattleSkillSelectPopup", "battleButtonInBattle", "AssaultButton/pageRightButton/pageLeftButton",
     "guild_battle_running,many_front_attacks"},
    // The battle's guide that it leads to.
    {"GuildBattleSkillSelectPopup", "battleButtonInBattle", "MagicButton/バトルの遊び方",
     "guild_battle_running,many_front_attacks", 0, "", "Prefab/Page/WebViewPage"},
    {"HomeInfoSpeedyTweenPopup", "bossButton", "dragonCampaignButton", "dragon_battle"},
    // The campaign's banner followed.
    {"HomeInfoSpeedyTweenPopup", "bossButton", "dragonCampaignButton/くわしく見る", "dragon_battle"},
    {"RaidEventSupportListPopup", "", "raid_support_button/救援完了/救援要請/更新", "raid"},
    // A mate's boss that asks for help, joined from its row.
    {"RaidEventSupportListPopup", "", "raid_support_button/救援要請/ギルド救援", "raid", 0, "",
     "Prefab/Page/RaidEventBattlePage"},
    {"RaidEventDailyMissionListPopup", "", "デイリー", "raid"},
    // An attack on the player's own boss once the RP has run out, made with one powder, which gives back what it takes
    // (the powders to use chosen, and the first chosen again). The page holds some 170 KB more over its first twenty
    // or so attacks, in steps of about 10 KB, and none after twenty-four: the battle's channel keeps its sixteen newest
    // pushes, one an attack.
    {"RaidBattlePowderPopup", "raid_battle_button", "raid_attack/2個/1個/attackButton", "raid_spent", 26,
     "raid_event/attack"},
    // The full attack, which a boss allows once: made with the three powders that it asks on the first visit, and
    // then, where the window shows it spent, the attack with one.
    {"RaidBattlePowderPopup", "raid_battle_button", "raid_attack/3個/?attackFullButton/?1個/?attackButton",
     "raid_spent", 0, "raid_event/attack"},
    // The same, of a player who holds no powder either: the window says so, and leads to the shop.
    {"RaidBattlePowderPopup", "raid_battle_button", "raid_attack/!スライムパウダーを持っていません/ショップへ",
     "raid_no_powder", 0, "", "Prefab/Page/WebViewPage"},
    // Three presses of the rescue list's button at one point, which the raid event's rule takes for a tool's: the raid
    // battle then asks for the text it shows, which is copied.
    {"BotCheckPopup", "",
     "raid_support_button/closeButton/raid_support_button/closeButton/raid_support_button/closeButton/"
     "raid_battle_button/inputLabel=$questionLabel/決定",
     "raid_bot_rule", 0, "bot/judged"},
    // A rescued boss whose MVP came as a rookie, and one whose MVP did not, each followed from its detail; the
    // profile is the MVP's.
    {"RaidEventSupportCompletionDetailPopup", "", "raid_support_button/救援完了/ガロンからの救援依頼/?フォローする",
     "raid_rescued"},
    {"RaidEventSupportCompletionDetailPopup", "", "raid_support_button/救援完了/しずくからの救援依頼/プロフィール",
     "raid_rescued"},
    {"MemberListPopup", "battleButtonInBattle", "味方/ドラゴン/ステータス/相手を見る/味方を見る",
     "guild_battle_running"},
    // The call to the guild's members to join, which asks first.
    {"MemberListPopup", "battleButtonInBattle", "味方/battleJoinNotificationButtonSprite/!送る",
     "guild_battle_running"},
    {"GuildBattleApHealPopup", "battleButtonInBattle", "AP回復", "guild_battle_long"},
    {"GuildBattleApHealPopupForEventKing", "battleButtonInBattle", "AP回復", "king_vuvevu_long"},
    // In a battle of its own, which lasts for as long as the visits come back to it: each recovery, past the ceiling,
    // asked and kept; the cheers, which lead to the mates; and the way home.
    {"GuildBattleApHealPopup", "battleButtonInBattle",
     "AP回復/AP50回復/!APの上限は100のため、\nAP50回復のうち10は回復されません。\n回復しますか？/キャンセル@30_DialogPanel",
     "guild_battle_long"},
    {"GuildBattleApHealPopup", "battleButtonInBattle",
     "AP回復/AP80回復/!APの上限は100のため、\nAP80回復のうち40は回復されません。\n回復しますか？/キャンセル@30_DialogPanel",
     "guild_battle_long"},
    {"GuildBattleApHealPopup", "battleButtonInBattle", "AP回復/仲間にエール/!相手を見る", "guild_battle_long"},
    {"GuildBattleApHealPopup", "battleButtonInBattle", "AP回復/ホームへ", "guild_battle_long", 0, "",
     "Prefab/Page/HomeQuestPage"},
    // Against the king, with the player's AP at the term's ceiling: each recovery says that it is full.
    {"GuildBattleApHealPopupForEventKing", "battleButtonInBattle",
     "AP回復/AP50回復/!APは現在MAXです。/閉じる@30_DialogPanel", "king_vuvevu_long"},
    {"GuildBattleApHealPopupForEventKing", "battleButtonInBattle",
     "AP回復/AP80回復/!APは現在MAXです。/閉じる@30_DialogPanel", "king_vuvevu_long"},
    {"GuildBattleApHealPopupForEventKing", "battleButtonInBattle", "AP回復/仲間にエール/!ステータス",
     "king_vuvevu_long"},
    {"GuildBattleApHealPopupForEventKing", "battleButtonInBattle", "AP回復/ホームへ", "king_vuvevu_long", 0, "",
     "Prefab/Page/HomeQuestPage"},
    // The battle's guide that its lesson banner leads to.
    {"GuildBattleSkillSelectPopupForEventKing", "battleButtonInBattle", "AssaultButton/バトルの遊び方",
     "king_vuvevu_long,many_front_attacks", 0, "", "Prefab/Page/WebViewPage"},
    {"GuildBattleJoinNotificationPopup", "battleButtonInBattle", "味方/battleJoinNotificationButtonSprite",
     "king_vuvevu"},
    {"HomeBingoRoot", "", "missionButton", "bingo"},
    // A panel's mission looked at and put back; the quiz panel's quiz taken up; the board's ways to the mission lists,
    // the presents, the banner's page and the home.
    {"HomeBingoRoot", "", "missionButton/BingoPanel6/もどる", "bingo"},
    {"HomeBingoRoot", "", "missionButton/BingoPanel5/クイズに挑戦", "bingo", 0, "", "Prefab/Page/QuizPage"},
    {"HomeBingoRoot", "", "missionButton/デイリー", "bingo"},
    {"HomeBingoRoot", "", "missionButton/ウィークリー", "bingo"},
    {"HomeBingoRoot", "", "missionButton/プレゼント", "bingo", 0, "", "Prefab/Page/PresentPage"},
    {"HomeBingoRoot", "", "missionButton/bannerCtrl", "bingo"},
    {"HomeBingoRoot", "", "missionButton/ホームへ", "bingo", 0, "", "Prefab/Page/HomeQuestPage"},
    // The mission lists that the board leads to, each tab, and the way back to the board.
    {"HomeMissionListPopup", "", "missionButton/デイリー/ウィークリー/デイリー/ビンゴ", "bingo"},
    {"BattleJoinStampConfirmPopup", "", "battleJoinStampButton", "stamp_card"},
    // Left for the scout again, and then for the home, where the gate leads to it again: the scout has no way home but
    // this one, so that its visit is one and ends at home.
    {"ScoutPopupCancel", "ゲートへ", "m_BtnGiveUp/スカウトに戻る/m_BtnGiveUp/ホーム", "scout", 0, "",
     "Prefab/Page/HomeQuestPage"},
    // The king's assaults keep 2 to 3 KB a visit over their first twenty or so, and none after fifteen.
    {"GuildBattleSkillSelectPopupForEventKing", "battleButtonInBattle", "AssaultButton",
     "king_vuvevu_long,many_front_attacks", 16},
    // Its skills' details, and the way to the AP's recovery.
    {"GuildBattleSkillSelectPopupForEventKing", "battleButtonInBattle", "AssaultButton/詳細",
     "king_vuvevu_long,many_front_attacks"},
    {"GuildBattleSkillSelectPopupForEventKing", "battleButtonInBattle", "AssaultButton/AP回復",
     "king_vuvevu_long,many_front_attacks"},
    // A deck that brings more attacks to the front than a page holds: its pages turned on and back.
    {"GuildBattleSkillSelectPopupForEventKing", "battleButtonInBattle",
     "AssaultButton/rightArrow@assaultPagesGalleryView/leftArrow@assaultPagesGalleryView",
     "king_vuvevu_long,many_front_attacks"},
    {"GuildRegionBattleTalkPopup", "regionBattleInfoButton", "トーク/マスター/ギルド/ユニオン",
     "region_battle,region_battle_after_battle"},
    // The talk's stamps opened, and closed by the back key.
    {"GuildRegionBattleTalkPopup", "regionBattleInfoButton", "トーク/stampButton",
     "region_battle,region_battle_after_battle"},
    // A line written to the guild's talk and to the union's, its older lines asked for, the talk asked again, and the
    // writer of the union's newest line looked at.
    {"GuildRegionBattleTalkPopup", "regionBattleInfoButton", "トーク/ギルド/messageInput=よろしく/送信",
     "region_battle,region_battle_after_battle", 30, "guild_region_battle/guild_message"},
    {"GuildRegionBattleTalkPopup", "regionBattleInfoButton", "トーク/ユニオン/messageInput=よろしく/送信",
     "region_battle,region_battle_after_battle", 30, "guild_region_battle/message"},
    {"GuildRegionBattleTalkPopup", "regionBattleInfoButton", "トーク/ギルド/もっと見る/talkUpdateButton",
     "region_battle,region_battle_after_battle"},
    {"GuildRegionBattleTalkPopup", "regionBattleInfoButton", "トーク/ユニオン/userThumb",
     "region_battle,region_battle_after_battle"},
    {"GuildRegionBattleFeatureGuildPopup", "regionBattleInfoButton", "活躍ギルド/S/A/B/Z",
     "region_battle,region_battle_after_battle"},
    // The page of the guild that it features among those of rank S.
    {"GuildRegionBattleFeatureGuildPopup", "regionBattleInfoButton", "活躍ギルド/S/ギルド情報",
     "region_battle,region_battle_after_battle", 0, "", "Prefab/Page/GuildPage"},
    {"GuildRegionBattleRegionDetailPopup", "regionBattleInfoButton", "?エリア詳細/regionButton",
     "region_battle,region_battle_after_battle"},
    // An area to attack chosen, or chosen in place of the one before, and another chosen in its place.
    {"GuildRegionBattleRegionDetailPopup", "regionBattleInfoButton",
     "?エリア詳細/Base_05/決定/?閉じる@30_DialogPanel/Base_11/!このエリアに変更しますか？/決定/"
     "?閉じる@30_DialogPanel",
     "region_battle,region_battle_after_battle"},
    // The union's plan, a page of its own.
    {"GuildRegionBattleRegionDetailPopup", "regionBattleInfoButton", "?エリア詳細/regionButton/ユニオン作戦",
     "region_battle,region_battle_after_battle"},
    {"GuildRegionBattleRegionHistoryPopup", "regionBattleInfoButton", "?エリア詳細/enableHistoryButton",
     "region_battle,region_battle_after_battle"},
    // The battle it offers first decided, whose map the page then shows, and left for the map of today.
    {"GuildRegionBattleRegionHistoryPopup", "regionBattleInfoButton",
     "?エリア詳細/enableHistoryButton/決定/!過去のバトルを表示中/戻る", "region_battle,region_battle_after_battle", 0,
     "guild_region_battle/region_history"},
    // A chase that asks more MP than the player can hold: each push asks for a potion, and one is spent each time.
    {"ConfirmRegainStaminaPopup", "bossButton", "追撃する/使用する", "dragon_battle_chase_tired", 0,
     "my/recover_stamina"},
    // The same, of a player who holds no potion: the window says so, and leads to the shop.
    {"ConfirmRegainStaminaPopup", "bossButton", "追撃する/ショップへ", "dragon_battle_chase_no_potion", 0, "",
     "Prefab/Page/ShopPage"},
    // Closed by its own button, which fades it out.
    {"DragonDropRateListPopup", "bossButton", "ドロップ率/closeButton", "dragon_battle"},
    // The rates raised by themselves after each battle, or no more, by turns.
    {"DragonDropRateListPopup", "bossButton", "ドロップ率/バトル後に自動で上げる", "dragon_battle", 0,
     "dragon_battles/activate_auto_raise_drop_rate"},
    // Opened from the home, where it offers the way to the dragons' map.
    {"DragonDropRateListPopup", "", "link:popup_home_devil_boss/ドラゴン討伐へ", "dragon_battle", 0, "",
     "Prefab/Page/DragonMapPage"},
    {"DragonDropRatePopup", "bossButton", "ドロップ率/EnableButton", "dragon_battle"},
    // The rate of the dragon whose rate moves by tenths raised by a step, a step a visit, and decided.
    {"DragonDropRatePopup", "bossButton", "ドロップ率/EnableButton@0003/EnabledPlusButton/決定", "dragon_battle", 0,
     "dragon_battles/raise_drop_rate"},
    {"EncountDragonPatternPopup", "bossButton", "出現ドラゴン", "dragon_battle"},
    // The automatic choice of a dragon's feeds of a rarity that the player holds none of, while the hunt that brings
    // them is held.
    {"NoFeedPopup", "ユニット/ドラゴン育成/?ドラゴン選択/?00000_Unit/?longDecideBtn",
     "おまかせ/初期設定/RareR/RareSR/RareUR/RareLG/決定/討伐へ", "dragon_battle", 0, "", "Prefab/Page/DragonMapPage"},
    {"LimitBreakDetailPopup", "ユニット/デッキ編成/変更/rightArrow/00013_Unit", "limitBreakDetailButton"},
    {"MemberHeartsPopup", "battleButtonInBattle", "味方/サブドラ/ドラゴン/詳細", "guild_battle_running"},
    // Each kind of skill's tab of the front, where the player stands, the attacks' pages turned on and back, and the
    // attack's tab again.
    {"GuildBattleSkillDetailPopup", "battleButtonInBattle",
     "攻撃/詳細/detailPageRightButton/detailPageLeftButton/魔法/回復/攻撃", "guild_battle_running,many_front_attacks"},
    {"RemoveBlockPopup", "menuButton/ProfileButton/ブロック一覧", "解除"},
    {"RemoveBlockPopup", "menuButton/ProfileButton/ブロック一覧", "解除/キャンセル"},
    {"PowerupConfirmPopup", "ユニット/オーブ売却", "一括選択/Lv.1のみ/決定/売却する"},
    // An orb's power-up with the feeds that the automatic choice picks: its effect's skip ticked and unticked, and the
    // power-up left unmade.
    {"PowerupConfirmPopup", "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn",
     "おまかせ/初期設定/決定/強化する/演出をスキップする/演出をスキップする/やめる"},
    {"RegistUserSearchPopup", "menuButton/ギルド検索", "メンバー登録する", "tournament_prediction"},
    // Each of the registration's choices opened and kept as it shows, each battle ticked and unticked, and the
    // registration left unmade.
    {"RegistUserSearchPopup", "menuButton/ギルド検索",
     "メンバー登録する/FirstAppealLabel/$FirstAppealLabel@PickerTable/SecondAppealLabel/$SecondAppealLabel@PickerTable/MoodLabel/$MoodLabel@PickerTable/MoodSecondLabel/$MoodSecondLabel@PickerTable/atkDfnSumLabel/$atkDfnSumLabel@PickerTable/battlePositionLabel/$battlePositionLabel@PickerTable/stayTermLabel/$stayTermLabel@PickerTable/usersCountLabel/$usersCountLabel@PickerTable/第一試合/第一試合/第二試合/第二試合/第三試合/第三試合/キャンセル",
     "tournament_prediction"},
    // The master's call for members, each of its choices changed and the call left unmade, as its button would stand no
    // more once it is made.
    {"RecruitPopup", "menuButton/ギルド検索/メンバーを集める",
     "メンバーを募集する/RookieLabel/NG/atkDfnSumLabel/10万以上/battlePositionLabel/後衛/stayTermLabel/短期/"
     "usersCountLabel/3人/FirstMoodLabel/わいわい/SecondMoodLabel/勝利重視/AppealInput/キャンセル",
     "tournament_prediction"},
    {"DictionarySkillOrbListPopup", "ユニット/growth_book_skill", "所持オーブ"},
    {"PurchaseAgreementPopupCtrl", "menuButton/ShopButton", "ジェムを購入"},
    // A minor's answers, which keep nothing: without a parent's consent the list stays closed, and with it the list
    // of gems opens.
    {"PurchaseAgreementPopupCtrl", "menuButton/ShopButton", "ジェムを購入/20歳未満/同意がない"},
    {"PurchaseAgreementPopupCtrl", "menuButton/ShopButton", "ジェムを購入/20歳未満/同意がある/!ジェム利用規約"},
    {"EvolConfirmPopup", "ユニット/オーブ強化/evolGroupTab/オーブ選択/00000_Unit/longDecideBtn",
     "進化する/演出をスキップする/演出をスキップする/やめる"},
    {"SelectHelloPopup", "menuButton/フレンド", "一括あいさつ/*全選択/*全選択"},
    // Its order's picker opened and the order it shows kept, and a player ticked and unticked.
    {"SelectHelloPopup", "menuButton/フレンド",
     "一括あいさつ/sortNameLabel/$sortNameLabel@PickerTable/checkbox/checkbox"},
    // The first slime's next level, asked and left; and bought with home points, a level a visit, by a player who holds
    // enough for each.
    {"ConfirmUseHomePointPopup", "", "powderButton/slimeLevelupButton/レベルアップ", "plenty_of_home_points"},
    {"ConfirmUseHomePointPopup", "", "powderButton/slimeLevelupButton/レベルアップ/decideButton",
     "plenty_of_home_points", 0, "home/powerup_slime"},
    {"GuildBattleInfoPopup", "battleButtonInBattle", "情報", "guild_battle_running"},
    {"GuildBattleEventKingHeroPopup", "battleButtonInBattle", "HeroButton", "king_vuvevu"},
    {"RaidBattleItemUsePopup", "raid_support_button/ギルド救援", "feverItemButton", "raid"},
    // The player's own break button, which stands only while no break of the player's side runs: in a battle whose
    // mates have spent theirs, and against a king once a mate's break has run (the mate's standby icon, in its place
    // meanwhile, opens the running break's window, of the same template).
    {"HeartPopup_Single", "battleButtonInBattle", "ドラブレ@PlayerButtonRoot", "guild_battle_breaks_spent"},
    {"HeartPopup_Single", "battleButtonInBattle", "ドラブレ@PlayerButtonRoot", "king_vuvevu"},
    // The same button, of a deck that brings two breaks.
    {"HeartPopup_Multi", "battleButtonInBattle", "ドラブレ@PlayerButtonRoot", "guild_battle_two_breaks"},
    // The prediction's back button, with two guilds swapped; the page first plays the qualifying result, once.
    {"OverlayButtonBackPopup", "tournamentBattleInfoButton", "forecastButton/rowTouch/rowTouch#2",
     "tournament_prediction"},
    // The matches for the third, the fifth and the seventh places, which the second stage has all played, and the
    // final's again.
    {"EventTournamentBattle_Popup_TournamentTable", "tournamentBattleInfoButton", "トーナメント表/3位/5位/7位/優勝",
     "tournament_prediction,tournament_stage2"},
    {"EventTournamentBattle_Popup_MatchDetail", "tournamentBattleInfoButton", "トーナメント表/bp01",
     "tournament_prediction,tournament_stage1"},
    // Each visit takes back the points that the last gave out, with one of the player's many resets, and gives them
    // out again.
    {"StatusAllocateFinishPopup", "link:status_allocate", "リセット/リセットする/閉じる/自動ふりわけ/決定/デッキ編成へ",
     "plenty_of_resets"},
    {"StatusResetFinishPopup", "link:status_allocate", "リセット/リセットする", "plenty_of_resets"},
    {"StatusAllocateConfirmPopup", "link:status_allocate",
     "リセット/リセットする/閉じる/自動ふりわけ/キャンセル/自動ふりわけ/決定", "plenty_of_resets"},
    {"StatusResetConfirmPopup", "link:status_allocate", "リセット/キャンセル/リセット/リセットする",
     "plenty_of_resets"},
    // The age is asked until the player has said it; the test store's prompt follows the decision on a product.
    {"PurchasePopupCtrl", "menuButton/ShopButton", "ジェムを購入/?20歳以上"},
    // The gems' terms and their information, each a page that leads back to the shop.
    {"PurchasePopupCtrl", "menuButton/ShopButton", "ジェムを購入/?20歳以上/ジェム利用規約"},
    {"PurchasePopupCtrl", "menuButton/ShopButton", "ジェムを購入/?20歳以上/ジェム情報"},
    {"StorePromptPopup", "menuButton/ShopButton", "ジェムを購入/?20歳以上/01_1_PurchaseItem/decideCancel_decideBtn"},
    // The test store's payment made, a pack of gems a visit, which the shop's page comes in anew to show.
    {"StorePromptPopup", "menuButton/ShopButton",
     "ジェムを購入/?20歳以上/01_1_PurchaseItem/decideCancel_decideBtn/テスト購入/?閉じる", "default", 0,
     "purchases/verify"},
    {"UserSortPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "並び替え/総戦力/昇順/降順/決定"},
    {"UserSortPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "並び替え/閉じる"},
    // Each of the messages' tabs, and the guild's talk again; and a message's sender, whose profile its icon opens.
    {"HomeTalkPopup", "", "homeTalkButton/メッセージ/その他/ギルメン/お気に入り/フォロー/ギルドトーク"},
    {"HomeTalkPopup", "", "homeTalkButton/メッセージ/ギルメン/iconTexture"},
    // The guild's talk's older lines asked for, and its stamps opened, closed by the back key.
    {"HomeTalkPopup", "", "homeTalkButton/もっと見る/stampButton"},
    // A line written to the guild's talk, which keeps a line more for each until it holds the thirty newest that it
    // shows; and the writer of its newest line looked at.
    {"HomeTalkPopup", "", "homeTalkButton/messageInput=今日もよろしく/送信", "default", 30, "my_guilds/message"},
    {"HomeTalkPopup", "", "homeTalkButton/userThumb"},
    // A mate's message kept among the favourites and let go from there again; and its sender greeted, a day later
    // each visit, as a sender is greeted once a day.
    {"HomeTalkPopup", "", "homeTalkButton/メッセージ/ギルメン/favButtonSprite/お気に入り/deleteButtonSprite/決定",
     "default", 0, "users/unfav_user_message"},
    {"HomeTalkPopup", "", "+day/homeTalkButton/メッセージ/ギルメン/helloButton", "default", 0, "users/hello"},
    // The greeting of the followed, from the home talk's messages.
    {"HomeSelectHelloPopup", "", "homeTalkButton/メッセージ/フォロー/一括あいさつ/*全選択/*全選択"},
    {"HomeSelectHelloPopup", "",
     "homeTalkButton/メッセージ/フォロー/一括あいさつ/sortNameLabel/$sortNameLabel@PickerTable/checkbox/checkbox"},
    // The terms asked on the title are read, ticked and left unagreed by the privacy policy's page, which leads back to
    // the title, so that the next start asks again.
    {"PrivacyPolicyConfirmPopup", "title", "startButton/上記の内容を確認しました/プライバシーポリシー/もどる",
     "new_terms"},
    {"PrivacyPolicyConfirmPopup", "title", "startButton/利用規約/もどる", "new_terms"},
    // A greeting earns its points once a day: each visit comes a day later, and greets every mate of the guild again;
    // its comment, left empty, is asked for.
    {"HelloAllPointPopup", "buttonGuild", "+day/全員にあいさつ/コメントする"},
    // A day's second greeting earns nothing, while the day's comment is still to earn: the day's first greeting
    // closed (or, on the visit's second time, the second), and the next closed too; then a day later the next's comment
    // made, which earns the comment's points. Each visit a day later, with the day's greetings of the mates, shifts
    // the newest messages that the game holds: weighed after two visits, it read 2 KB a visit more or less by where the
    // long run's clock had brought them; after thirty, as the talk's line, it reads none.
    {"HelloCommentPointPopup", "buttonGuild", "全員にあいさつ/閉じる/全員にあいさつ/閉じる"},
    {"HelloCommentPointPopup", "buttonGuild",
     "+day/全員にあいさつ/閉じる/全員にあいさつ/newCommentLabel=今日もよろしく/コメントする", "default", 30,
     "users/post_message_all"},
    // Once the day's comment is made, a greeting earns nothing more: its comment made (the day's first, where the
    // comment visit has not come first), which earns nothing either, and the next greeting's popup closed.
    {"HelloNoPointPopup", "buttonGuild",
     "全員にあいさつ/?newCommentLabel=またね/?コメントする/?閉じる/全員にあいさつ/閉じる", "default", 0,
     "users/post_message_all"},
    // The registration form, from the account's offer that a link opens: decided empty, it lists what it lacks.
    {"InputRestorePopup", "", "link:popup_register_restore_android/登録へ進む/登録する/閉じる/やめる"},
    // The question to answer picked.
    {"InputRestorePopup", "", "link:popup_register_restore_android/登録へ進む/questionButton"},
    {"BurstConfirmPopup", "ユニット/オーブ強化/覚醒/オーブ選択/00000_Unit/longDecideBtn", "使用する"},
    {"UseItemPopup", "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn/強化アイテム", "使用する"},
    {"UseItemPopup", "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn/強化アイテム", "使用する/やめる"},
    // A scroll that raises the cap of one front skill, of an orb that has several: the first chosen, and its use
    // decided.
    {"SelectSkillLimitPopup", "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn/スキル強化",
     "~使用する@skillup_item_004/使用する@skillup_item_004/決定/決定", "two_front_skills", 0,
     "cards/max_skillup_by_item"},
    {"ApprovalPopup", "ギルド/~承認設定", "承認設定"},
    // The guild's policy left as it was, then made manual and closed to requests from its page; and made as it was
    // again.
    {"ApprovalPopup", "ギルド/~承認設定",
     "承認設定/やめる/承認設定/approvalButton/手動承認@PickerTable/approvalTopButton/許可しない@PickerTable/決定",
     "default", 0, "my_guilds/update_approval_accept"},
    {"ApprovalPopup", "ギルド/~承認設定",
     "承認設定/approvalButton/自動承認@PickerTable/approvalTopButton/許可する@PickerTable/決定", "default", 0,
     "my_guilds/update_approval_accept"},
    {"ChangeGuildNamePopup", "ギルド/~ギルド名変更", "ギルド名変更"},
    // The guild renamed, which brings its page in anew, and named as it was again.
    {"ChangeGuildNamePopup", "ギルド/~ギルド名変更",
     "ギルド名変更/nameInput=暁の騎士団/決定/?閉じる@30_DialogPanel/~ギルド名変更/ギルド名変更/nameInput=暁の旅団/決定/"
     "?閉じる@30_DialogPanel"},
    {"RaidEventBattleSupportListPopup", "raid_support_button/ギルド救援", "raid_help_list/更新", "raid"},
    {"BattleRewardPopup", "link:guild_battle_prepare", "~バトル報酬/バトル報酬", "guild_battle_soon"},
    {"AutoPowerupPopup", "ガチャ/~N・Rオーブの自動強化・売却の設定/N・Rオーブの自動強化・売却の設定",
     "設定する/ガチャへ"},
    {"LimitBreakConfirmPopup", "ユニット/オーブ強化/進化・突破/限界突破/オーブ選択/00000_Unit/longDecideBtn",
     "~限界突破する/限界突破する/演出をスキップする/演出をスキップする/やめる"},
    // A dragon at its last evolution, fed a spare of its line that could break it instead: fed all the same up to its
    // confirmation, left unmade; and then led to the limit break.
    {"AlertLimitFeedPopup", "ユニット/ドラゴン育成/ドラゴン選択/00000_Unit/?longDecideBtn/リセット/00/00000_Unit/決定",
     "?tabBeastPowerup/育成する/このまま強化/やめる/育成する/限界突破へ", "newest_dragon_line"},
    // The leader dragon's limit break, by a spare of its line: the effect's skip ticked and unticked, and the break
    // left unmade, as the spare would be gone once it is made.
    {"LimitBreakBeastConfirmPopup", "ユニット/ドラゴン育成/tabBeastLimitBreak/ドラゴン選択/00000_Unit/?longDecideBtn",
     "限界突破する#1/演出をスキップする/演出をスキップする/やめる"},
    // The limit break of a player who holds no dragon that a spare of its line could break; its help leads away.
    {"LimitBreakNoUnitPopup", "ユニット/ドラゴン育成/tabBeastLimitBreak", "ドラゴン選択/閉じる", "no_dragon_to_break"},
    {"LimitBreakNoUnitPopup", "ユニット/ドラゴン育成/tabBeastLimitBreak", "ドラゴン選択/詳しく見る",
     "no_dragon_to_break"},
    // Its caution ticked as read and unticked again.
    {"InheritConfirmPopup",
     "ユニット/オーブ強化/スキル継承/オーブ選択/00001_Unit/longDecideBtn/オーブ選択/00002_Unit/longDecideBtn",
     "~selectButtonEnable/selectButtonEnable/確認しました/確認しました"},
    // The inheritance of a front skill into an orb whose front slots hold inherited skills already: the skill to give
    // up chosen, and its confirmation left unmade.
    {"InheritOverrideSkillSelectPopup",
     "ユニット/オーブ強化/スキル継承/オーブ選択/00000_Unit/longDecideBtn/オーブ選択/00000_Unit/longDecideBtn",
     "~selectButtonEnable/selectButtonEnable/決定#1/やめる", "two_front_skills"},
    {"ReInheritOverrideSkillSelectPopup",
     "ユニット/オーブ強化/スキル継承/再継承/オーブ選択/00000_Unit/longDecideBtn/オーブ選択/00000_Unit/longDecideBtn",
     "~selectButtonEnable/selectButtonEnable/決定#1/やめる", "two_front_skills"},
    {"ReInheritConfirmPopup",
     "ユニット/オーブ強化/スキル継承/再継承/オーブ選択/00001_Unit/longDecideBtn/オーブ選択/00000_Unit/longDecideBtn",
     "~selectButtonEnable/selectButtonEnable"},
    {"CaptureEventDailyMissionListPopup", "", "デイリー", "capture"},
    {"DragonBattleMissionListPopup", "bossButton", "ミッション", "dragon_battle"},
    // The offer to register that the registration form's visit opens on its way, left for the form.
    {"RestoreInfoPopup", "", "link:popup_register_restore_android/登録へ進む"},
    {"TwitterPinCodePopup", "", "link:popup_twitter_pincode/キャンセル"},
    // The soon battle has several special rules.
    {"GuildBattleSpecialRuleDetailPopup_Multi", "link:guild_battle_prepare", "詳細", "guild_battle_soon"},
    {"GuildBattleSpecialRuleDetailPopup_Single", "link:guild_battle_prepare", "詳細", "guild_battle_soon_one_rule"},
    // The powder's window on a field that a powder calls no slime onto, of a player who holds no powder: opened and
    // left, or left for the slimes' levels; the day's free use spent, each visit a day later; and then, with nothing
    // left to use, the way to the shop.
    {"UseSlimePowderPopup", "", "powderButton", "powder_by_day"},
    {"UseSlimePowderPopup", "", "powderButton/やめる", "powder_by_day"},
    {"UseSlimePowderPopup", "", "powderButton/slimeLevelupButton", "powder_by_day"},
    {"UseSlimePowderPopup", "", "+day/powderButton/useButton", "powder_by_day", 0, "home/use_free_powder"},
    {"UseSlimePowderPopup", "", "powderButton/ショップへ", "powder_by_day", 0, "", "Page/ShopPage"},
};

// The popups that no visit weighs, each with why: what makes a visit of taps impossible, or, for one that taps open,
// "no visit yet" and where a player opens it. `PopupVisits.EveryPopupOfTheGameIsVisitedOrSaysWhyNot` fails on a popup
// of the game that is in neither list.
struct PopupNotWeighed {
  const char* popup;
  const char* why;
};

inline constexpr PopupNotWeighed POPUPS_NOT_WEIGHED[] = {
    {"HeartPopup_SubSlect",
     "it opens only while a mate's dragon break runs, which the king's mates call on moments of their own: no world holds one when a visit begins"},
    {"WebViewPopup", "no control opens it: the help button that would stands in no template"},
    {"CommentEdit", "no screen opens it: it is what the two comment popups are made of"},
    {"CommentEditDialogPopup", "no screen opens it"},
    {"CommentConfirmDialogPopup", "no screen opens it"},
    {"DevilRecommendGachaPopup", "no screen opens it"},
    {"DragonBattleTutorialPracticePopup", "only the dragon battle's tutorial opens it"},
    {"TutorialBossSelectPopup", "only the dragon battle's tutorial opens it"},
    {"NotificationUrgePermissionPopup",
     "the guild tutorial's end and the home ask it by themselves, once, not at a tap"},
    {"HomeLoginBonusPopup", "the home shows it by itself as the day's first start comes home, not at a tap"},
    {"LoginBonusSP", "the home shows it by itself as the day's first start comes home, not at a tap"},
    {"LoginDoubleBonusSP", "the home shows it by itself as the day's first start comes home, not at a tap"},
    {"HomeEffectGradePopup", "the home shows it by itself once the player's grade has risen, not at a tap"},
    {"EffectRatingUp", "the home shows it by itself once the player's rating has risen, not at a tap"},
    {"BattleJoinStampPopup", "the home shows it by itself as it comes in while a mate's stamp waits, not at a tap"},
    {"ResignPopup", "the home shows it by itself once the player has been put out of the guild, not at a tap"},
    {"RaidBattleDefeatedPopup", "the raid battle shows it by itself as the boss falls, which ends the battle"},
    {"DragonBattleResult", "a boss battle's end plays it, once, and the page it stands on is left by it"},
    {"PowerupSkipPopup", "a growth made opens it, and the growth spends what it grows"},
    {"DeckSkillPositionChangeTagPopup",
     "it asks only once a skill has been dragged onto another, and a visit is made of taps"},
    {"EventTournamentBattle_Popup_GuildDetail",
     "a long press on a guild of the prediction opens it, and a visit is made of taps"},
    {"ApprovalNoAuthorPopup",
     "only a member who is not the master opens it, and the player of the visits' worlds is the master"},
    {"MakeGuildDialogPopup", "only a player without a guild opens it, and the player of the visits' worlds has one"},
    {"RaidBattleSupportPopup",
     "its button stands only in the battle of the player's own boss, which the raid world does not hold"},
    {"BattleResultDetailPopup", "no control opens it: the schedule row's action that would is in no template"},
    {"GuildBattleSchedulePopup", "no screen opens it"},
    {"ConfirmGiveUpPopup",
     "no screen opens it: the chase's preparation asks whether to give up by a dialog of its own"},
    {"CardSelectSetting", "no screen opens it: the orb pickers are ordered and filtered by the sort popup"},
    {"RookieMissionDescriptionPopup", "no screen opens it: it only shows the mission that its opener gives it"},
    {"SNSPostPopup", "no screen opens it: nothing of the game offers a text to post to a linked service"},
    {"TwitterSendMessagePopup", "no screen opens it"},
    {"SearchHeartPopup", "no screen opens it: the page that would take its choice never asks it"},
};

// The controls of visited popups that no visit taps yet, by the actions that their clicks call, with a space between
// them: a control of a popup that is in neither a visit's taps nor this list fails `PopupVisitsJourney`, so that a new
// control or popup is tapped, and weighed, from the start; one that a visit comes to tap leaves the list.
struct ControlsNotTapped {
  const char* popup;
  const char* actions;
};

inline constexpr ControlsNotTapped CONTROLS_NOT_TAPPED_YET[] = {
    {"HomeMissionListPopup", "OnClickGoPresent"},
    {"UnitDetailPopup",
     "OnClickCancel OnClickChangeSkill OnClickDecide OnClickLockToggle OnClickOrbListPopup OnClickPowerup "
     "OnClickSelect OnClickShowDetail OnClickShowLimitBreakDetailPopup OnClickUnlock"},
    // Its decision hands the guild to the member, which nobody of the stand-in's world hands back, where each visit
    // after it asks the player to be the master; the row's other buttons stand hidden in the popup's view of it.
    {"ChangeGuildMasterPopup",
     "OnClickChangeGuildMasterButton OnClickHelloButton OnClickRemoveButton OnClickRequestDenyButton "
     "OnClickRequetApprovalButton"},
    {"RemoveConfirmPopup", "OnClickDecide OnClickListAppointment OnClickRemoveButton"},
    {"ConfirmScoutPopup", "OnClickDecide"},
    {"AppointmentConfirmPopup", "OnClickDecide OnClickListAppointment OnClickRemoveButton"},
    {"ReAppointmentConfirmPopup", "OnClickDecide OnClickListAppointment OnClickRemoveButton"},
    // A guild sends its call to join once a battle: the server refuses each visit's after the first.
    {"GuildBattleJoinNotificationPopup", "OnClickNotifyBattleJoin"},
    // The bingo's world holds no event's missions, whose tab the board's row of buttons then has.
    {"HomeBingoRoot", "OpenEventMission"},
    // Given up, the scout's one who came through the gate is gone, and the gate has no one for the next visit.
    {"ScoutPopupCancel", "OnTouchUpGiveUpBtn"},
    {"GuildBattleSkillDetailPopup",
     "OnClickBackupTab OnClickChangeSkill OnClickDecide OnClickOrbListPopup OnClickSelect "
     "OnClickShootTab OnClickYellTab"},
    {"RaidEventBattleSupportListPopup", "OnClickGoHome"},
    {"PowerupConfirmPopup", "OnClickCheckUR OnClickDecide"},
    {"RegistUserSearchPopup", "OnClickRegistExec"},
    {"RecruitPopup", "OnClickRecruitExecute"},
    {"EvolConfirmPopup", "OnClickDecide"},
    {"SelectHelloPopup", "OnClickHelloButton"},
    {"GuildBattleEventKingHeroPopup", "OnClickInvokeHero"},
    {"RaidBattleItemUsePopup", "OnCliclUse"},
    {"HomeSelectHelloPopup", "OnClickHelloButton"},
    {"EncountDragonPatternPopup", "OnClickBanner"},
    {"HeartPopup_Single", "OnTapInvoke"},
    {"HeartPopup_Multi", "OnTapInvoke"},
    // The receipt kept on the device shows only with the debug information on, for whoever tests the store.
    {"PurchasePopupCtrl", "OnShowLocalReceipt"},
    {"PrivacyPolicyConfirmPopup", "OnClickAgree"},
    {"InputRestorePopup", "OnClickRestore OnClickSelectGoogleAccount"},
    {"BurstConfirmPopup",
     "OnClickCancel OnClickDecide OnClickShowDetail OnClickShowLimitBreakDetailPopup OnClickUnlock"},
    {"UseItemPopup", "OnClickDecide OnClickShowDetail OnClickShowLimitBreakDetailPopup OnClickUnlock"},
    {"LimitBreakConfirmPopup", "OnClickCheckButton OnClickDecide"},
    {"InheritConfirmPopup", "OnClickChangeSkill OnClickDecide OnClickOrbListPopup OnClickSelect"},
    {"ReInheritConfirmPopup", "OnClickChangeSkill OnClickDecide OnClickOrbListPopup OnClickSelect"},
    {"TwitterPinCodePopup", "OnClickGetPinCode OnClickSendPinCode"},
    {"LimitBreakBeastConfirmPopup", "OnClickCheckButton OnClickDecide"},
    {"SelectSkillLimitPopup", "OnClickChangeSkill OnClickOrbListPopup OnClickSelect"},
    {"InheritOverrideSkillSelectPopup", "OnClickChangeSkill OnClickOrbListPopup OnClickSelect"},
    {"ReInheritOverrideSkillSelectPopup", "OnClickChangeSkill OnClickOrbListPopup OnClickSelect"},
};

// The controls of a popup that only the visits of one world meet, as the others' worlds lack what shows them: the
// visits of that world tap them, and those of the others are not asked to.
struct ControlsOfOneWorld {
  const char* popup;
  const char* actions;
  const char* world;
};

inline constexpr ControlsOfOneWorld CONTROLS_OF_ONE_WORLD[] = {
    // The powder window's choices of powder and its attack with them stand only before a player who holds powder, and
    // its way to the shop only before one who holds none.
    {"RaidBattlePowderPopup", "OnClickAttck OnClickFullAttack OnClickUsePowder", "raid_spent"},
    {"RaidBattlePowderPopup", "OnClickGoShop", "raid_no_powder"},
    // The mission list's way to the bingo board stands only while a board is on, and its event tab while an event's
    // missions are, which the bingo's world holds none of.
    {"HomeMissionListPopup", "OnClickGoBingoMission", "bingo"},
    {"HomeMissionListPopup", "OnClickEventButton", "default"},
    // The way to the feeds: the draws for an orb's, the dragons' hunt for a dragon's, which the hunt's world holds.
    {"NoFeedPopup", "OnClickGacha", "default"},
    {"NoFeedPopup", "OnClickBoss", "dragon_battle"},
    // The MP's window offers the potion to a player who holds one, and the shop to one who holds none.
    {"ConfirmRegainStaminaPopup", "OnClickRegainStamina", "dragon_battle_chase_tired"},
    {"ConfirmRegainStaminaPopup", "OnClickOpenShop", "dragon_battle_chase_no_potion"},
};

}  // namespace olvane
