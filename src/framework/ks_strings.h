#pragma once

#include <array>

// Texts that several screens share; a text of one screen is defined with that screen. Placeholders are for Format.
namespace olvane::KsStrings {

inline constexpr auto ERROR_ON_CONNECTION = "通信中にエラーが発生しました。\n時間をおいてから再度お試しください。";
inline constexpr auto ERROR_ON_IO = "ファイルの保存に失敗しました。\n端末の空き容量を増やしてから再度お試しください。";
inline constexpr auto CONNECTION_ERROR_GO_HOME = "通信エラーが発生しました。\nホームに戻ります。";
inline constexpr auto TITLE_CONNECTION_ERROR_MESSAGE = "初期通信に失敗しました。アプリを再起動してください";
inline constexpr auto QUIT_APP = "アプリを終了します。よろしいですか？";
inline constexpr auto USER_REGISTER_NOT_CONFIRM = "利用規約に同意していません";
inline constexpr auto USER_REGISTER_EMPTY_CONTENT = "プレイヤー名が空です";
inline constexpr auto ANDROID_BACK_KEY_NOT_USE = "バックキーが使用できない画面です";

inline constexpr auto STATUS_ASSAULT_ATK = "物攻";
inline constexpr auto STATUS_ASSAULT_DFN = "物防";
inline constexpr auto STATUS_MAGIC_ATK = "魔攻";
inline constexpr auto STATUS_MAGIC_DFN = "魔防";
inline constexpr auto STATUS_ALL = "全能力";
inline constexpr auto SKILL = "スキル";
inline constexpr auto SKILL_FRONT = "前衛";
inline constexpr auto SKILL_BACK = "後衛";
inline constexpr auto SKILL_REACTIVE = "特性";
inline constexpr auto HEART_SHORT = "ドラブレ";
inline constexpr auto SUBBREAK_SHORT = "サブドラ";
inline constexpr auto SKILL_LVEL = "スキルLv.";

inline constexpr auto CARD_TEXT = "オーブ";
inline constexpr auto DRAGON_TEXT = "ドラゴン";
inline constexpr auto CARD_RARITY_1 = "N";
inline constexpr auto CARD_RARITY_2 = "R";
inline constexpr auto CARD_RARITY_3 = "SR";
inline constexpr auto CARD_RARITY_4 = "UR";
inline constexpr auto CARD_RARITY_5 = "LG";
inline constexpr auto CARD_KIND_HUMAN = "人";
inline constexpr auto CARD_KIND_GOD = "神";
inline constexpr auto CARD_KIND_DAEMON = "魔";
inline constexpr auto UNIT_DIVIDE_COUNT_AND_MAX = "{0} / {1}";
inline constexpr auto UNIT_RANKING = "{0}位";

inline constexpr auto FAV_FOLLOWER_START = "{0:D1}月{1:D2}日{2:D2}:{3:D2}解放";
inline constexpr auto FAV_COUNT = "{0}/{1}";
inline constexpr auto FAV_NO_TARGET = "あいさつできるプレイヤーがいません。";
inline constexpr auto FAV_CONFIRM_REGISTER_FOLLOW =
    "[FFA290]{0}[-]を\nフォローしますか？\n( [FFF579]フォロー数[-] {1}/{2} )";
inline constexpr auto FAV_CONFIRM_REGISTER_FOLLOW_MAX =
    "[FFA290]フォロー上限[-]に達しているため\nフォローできません\nサイレントフォローしますか？";
inline constexpr auto FAV_CONFIRM_REGISTER_FOLLOW_LIMIT_OVER =
    "[FFA290]フォロー上限、サイレント上限[-]に\n達しているためフォローできません";
inline constexpr auto FAV_USER_SORT_ORDER_HIGH_LOGIN = "最終ログイン新しい順";
inline constexpr auto FAV_USER_SORT_ORDER_LOW_LOGIN = "最終ログイン古い順";
inline constexpr auto FAV_USER_SORT_ORDER_HIGH_SUM_ATK_DFN = "総戦力高い順";
inline constexpr auto FAV_USER_SORT_ORDER_LOW_SUM_ATK_DFN = "総戦力低い順";
inline constexpr auto FAV_USER_SORT_ORDER_HIGH_UPDATE = "登録日新しい順";
inline constexpr auto FAV_USER_SORT_ORDER_LOW_UPDATE = "登録日古い順";

inline constexpr auto STAMP_NO_HISTORY = "スタンプの使用履歴がありません";
inline constexpr auto STAMP_NO_USE_STAMP = "使用可能なスタンプがありません";

inline constexpr auto SETTING_NOTIFICATION_CAPTURE = "メダルパニック関連";
inline constexpr auto SETTING_NOTIFICATION_SCOUT = "スカウトラッシュ関連";
inline constexpr auto SETTING_NOTIFICATION_RAID = "サモンズゲート関連";

inline constexpr std::array GACHA_EFFECT_EVOL_LABELS = {"幼体", "成体", "完全体"};

// Every step but the first two is the final form.
constexpr const char* GACHA_EFFECT_EVOL_LABEL(int evolStep) {
  return evolStep == 1 || evolStep == 2 ? GACHA_EFFECT_EVOL_LABELS[evolStep - 1] : GACHA_EFFECT_EVOL_LABELS.back();
}

}  // namespace olvane::KsStrings
