#pragma once

namespace olvane {

// The popups that the random taps open, each visited by the taps that open it from the home page, a "/" between
// them, and the taps inside it that a player makes: its choices, and the button that decides them. The benchmark of
// what a visit keeps of the heap makes each visit again and again; the random taps name the popups they opened that
// no visit here makes.
struct PopupVisit {
  const char* popup;
  const char* taps;
};

inline constexpr PopupVisit POPUP_VISITS[] = {
    {"HomeMenuPopup", "menuButton"},
    {"PresentSortPopup", "menuButton/PresentButton/並び替え/古い順/決定"},
    {"FavSortPopup", "menuButton/フレンド/icon_sort/総戦力/降順/決定"},
    {"GuildSearchPopup", "menuButton/ギルド検索/ギルドを探す/条件を変更/検索"},
    {"SortPopup", "ユニット/オーブ強化/オーブ選択/icon_sort/リセット/閉じる"},
    {"GuildSortPopup", "menuButton/ギルド検索/ギルドを探す/並び替え/ギルドランク/決定"},
    {"PickerPopup", "menuButton/ギルド検索/ギルドを探す/条件を変更/FirstMoodLabel/まったり/検索"},
    {"RegistUserSearchPopup", "menuButton/ギルド検索/メンバーを集める/プレイヤーを探す/条件を変更/第二試合/検索"},
    {"RookieUserSearchPopup",
     "menuButton/ギルド検索/メンバーを集める/初心者を探す/条件を変更/rookieLevelLabel/30以上/検索"},
    {"AutoSellSelectSettingPopup", "ユニット/オーブ売却/一括選択/Lv.1のみ/決定"},
    {"HomeMissionListPopup", "missionButton"},
    {"UseSlimePowderPopup", "powderButton"},
    {"ChangeDeckNamePopup", "ユニット/デッキ編成/nameButton"},
};

}  // namespace olvane
