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
};

}  // namespace olvane
