#pragma once

namespace olvane {

// The popups that the random taps open, each visited as a player opens it again and again on one page: the world
// it is opened in, the way to that page, taken once, and the taps there that open it and those inside it that a player
// makes (its choices, and the button that decides them), at every visit. A way to the page is the buttons to tap from
// the home page, with a "/" between them ("" stays at home), or "link:" and a key of the link table with its text
// after a "?", as a banner or a letter opens it. The benchmark of what a visit keeps of the heap makes each visit again
// and again, closing with the back key what is left open; `RandomTapsReachAfterAll` names the popups that the random
// taps opened and no visit here makes, and where the random taps first opened each.
struct PopupVisit {
  const char* popup;
  const char* page;
  const char* taps;
  const char* scenario = "default";
};

inline constexpr PopupVisit POPUP_VISITS[] = {
    {"HomeMenuPopup", "", "menuButton"},
    {"PresentSortPopup", "menuButton/PresentButton", "並び替え/古い順/決定"},
    {"FavSortPopup", "menuButton/フレンド", "icon_sort/総戦力/降順/決定"},
    {"GuildSearchPopup", "menuButton/ギルド検索/ギルドを探す", "条件を変更/検索"},
    {"SortPopup", "ユニット/オーブ強化/オーブ選択", "icon_sort/リセット/閉じる"},
    {"GuildSortPopup", "menuButton/ギルド検索/ギルドを探す", "並び替え/ギルドランク/決定"},
    {"PickerPopup", "menuButton/ギルド検索/ギルドを探す", "条件を変更/FirstMoodLabel/まったり/検索"},
    {"RegistUserSearchPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す", "条件を変更/第二試合/検索"},
    {"RookieUserSearchPopup", "menuButton/ギルド検索/メンバーを集める/初心者を探す",
     "条件を変更/rookieLevelLabel/30以上/検索"},
    {"AutoSellSelectSettingPopup", "ユニット/オーブ売却", "一括選択/Lv.1のみ/決定"},
    {"HomeMissionListPopup", "", "missionButton"},
    {"UseSlimePowderPopup", "", "powderButton"},
    {"ChangeDeckNamePopup", "ユニット/デッキ編成", "nameButton"},
};

}  // namespace olvane
