/*
 * Keeps the game's Japanese wording as compile-time constants, so no text here has to be loaded
 * before use. Some are whole messages; others have numbered slots such as {0}, and the caller must
 * supply the values in the order of those numbers. A hex code in square brackets, such as
 * [FFABAB], starts a coloured stretch that [-] ends. A few are fragments that begin or end with a
 * line break because another text is joined to them. The one piece of logic is the lookup at the
 * end, which turns an evolution step into a label.
 */
#pragma once

#include <array>

// The texts that screens show by name: messages, captions, sort names and formats, grouped by the feature's word.
// Placeholders are for Format.
namespace olvane::KsStrings {

// `auto` makes each of these a `const char*`, so == between two of them compares addresses and not
// the words. Line breaks are written into the text by hand, so a longer wording needs its \n
// placed again.
inline constexpr auto ERROR_ON_CONNECTION = "通信中にエラーが発生しました。\n時間をおいてから再度お試しください。";
inline constexpr auto ERROR_ON_IO = "ファイルの保存に失敗しました。\n端末の空き容量を増やしてから再度お試しください。";

inline constexpr auto USER_REGISTER_NOT_CONFIRM = "利用規約に同意していません";
inline constexpr auto USER_REGISTER_EMPTY_CONTENT = "プレイヤー名が空です";

inline constexpr auto STATUS_ASSAULT_ATK = "物攻";
inline constexpr auto STATUS_ASSAULT_DFN = "物防";
inline constexpr auto STATUS_MAGIC_ATK = "魔攻";
inline constexpr auto STATUS_MAGIC_DFN = "魔防";
inline constexpr auto STATUS_ALL = "全能力";

inline constexpr auto SKILL = "スキル";
inline constexpr auto SKILL_FRONT = "前衛";
inline constexpr auto SKILL_BACK = "後衛";
inline constexpr auto SKILL_REACTIVE = "特性";
inline constexpr auto SKILL_SORT_ORDER = "並び替え";
// The sort captions come in pairs: HIGH puts the largest value first and LOW the smallest.
inline constexpr auto SKILL_SORT_ORDER_HIGH_SKILL_COST = "スキルコストが大きい順";
inline constexpr auto SKILL_SORT_ORDER_LOW_SKILL_COST = "スキルコストが小さい順";
inline constexpr auto SKILL_SORT_ORDER_HIGH_AP = "消費APが大きい順";
inline constexpr auto SKILL_SORT_ORDER_LOW_AP = "消費APが小さい順";
inline constexpr auto SKILL_SORT_ORDER_HIGH_USE_COUNT = "使用可能回数が多い順";
inline constexpr auto SKILL_SORT_ORDER_LOW_USE_COUNT = "使用可能回数が少ない順";
inline constexpr auto SKILL_SORT_ORDER_HIGH_MAX_USE_COUNT = "最大使用可能回数が多い順";
inline constexpr auto SKILL_SORT_ORDER_LOW_MAX_USE_COUNT = "最大使用可能回数が少ない順";
// Has no slot, so the level is joined on behind it: 5 gives "スキルLv.5".
inline constexpr auto SKILL_LVEL = "スキルLv.";

inline constexpr auto HEART_SHORT = "ドラブレ";

inline constexpr auto SUBBREAK_SHORT = "サブドラ";

// The spaces round the slash are part of the format: 3 and 10 give "3 / 10". FAV_COUNT is the
// tight form, "3/10".
inline constexpr auto UNIT_DIVIDE_COUNT_AND_MAX = "{0} / {1}";
inline constexpr auto UNIT_RANKING = "{0}位";
inline constexpr auto UNIT_SORT_COST_NOT_SELECT_BUTTON_LABEL = "指定なし";
inline constexpr auto UNIT_SORT_COST_MAX = "最大コスト";
inline constexpr auto UNIT_SORT_COST_MIN = "最小コスト";

inline constexpr auto ITEM_ALLOCATE_COUNT = "{0}個";

// In these names CARD mostly stands for what the player reads as オーブ, and BEAST for ドラゴン. Search
// by the shown word as well as by the name when looking for a message.
inline constexpr auto CARD_SELECT_POWERUP_CARD = "強化するオーブを選択してください。";
inline constexpr auto CARD_SELECT_POWERUP_BEAST = "育成するドラゴンを選択してください。";
inline constexpr auto CARD_SELECT_SELL_CARD = "売却するオーブを選んでください。";
inline constexpr auto CARD_SELECT_SELL_BEAST = "売却するドラゴンを選んでください。";
inline constexpr auto CARD_SELECT_FEED_CARD = "素材オーブを選んでください。";
inline constexpr auto CARD_SELECT_FEED_BEAST = "素材ドラゴンを選んでください。";
inline constexpr auto CARD_SELECT_EVOL_CARD = "進化するオーブを選択してください。";
inline constexpr auto CARD_SELECT_LIMITBREAK_CARD = "限界突破するオーブを選択してください。";
inline constexpr auto CARD_SELECT_LIMITBREAK_BEAST_CARD = "限界突破するドラゴンを選択してください。";
inline constexpr auto CARD_SELECT_INHERIT_CARD = "スキル継承するオーブを選択してください。";
inline constexpr auto CARD_SELECT_INHERIT_FEED_SKILL =
    "スキル継承させたいスキルを持った\n素材オーブを選択してください。";
inline constexpr auto CARD_SELECT_RE_INHERIT_CARD = "スキル再継承するオーブを選択してください。";
inline constexpr auto CARD_SELECT_RE_INHERIT_FEED_SKILL =
    "スキル再継承させたいスキルを持った\n素材オーブを選択してください。";
inline constexpr auto CARD_NO_SELECTABLE_CARDS = "選択できるユニットがありません。";
inline constexpr auto CARD_NO_SELECTABLE_ORB = "選択できるオーブがありません。";
inline constexpr auto CARD_NO_SELECTABLE_BEASTS = "選択できるドラゴンがありません。";
inline constexpr auto CARD_NO_SELECTABLE_SKILLS = "選択できるスキルがありません。";
inline constexpr auto CARD_NO_SELECTABLE_HEARTS = "選択できるドラゴンブレイクがありません。";
inline constexpr auto CARD_NO_SELECTABLE_SUBBREAK = "選択できるサブドラブレがありません。";
// The leading ◆ marks a line of a notice list. The _DIALOG text for dragons below is the same
// sentence without the mark, so a change of wording belongs in both.
inline constexpr auto CARD_NO_LIMITBREAK_BEAST = "◆限界突破できるドラゴンがありません。";
inline constexpr auto CARD_NO_LIMITBREAK_CARD_DIALOG = "限界突破できるオーブがありません。";
inline constexpr auto CARD_NO_LIMITBREAK_BEAST_DIALOG = "限界突破できるドラゴンがありません。";
inline constexpr auto CARD_IN_DECK = "デッキ編成中のオーブを素材とすることはできません。";
inline constexpr auto CARD_IN_DECK_BEAST = "デッキ編成中のドラゴンを素材とすることはできません。";
inline constexpr auto CARD_NO_MONEY = "所持ギルが足りません。";
inline constexpr auto CARD_NO_POWERUP_SKILL = "強化できるスキルを持っていません。";
inline constexpr auto CARD_NO_POWERUP_LIMIT_SKILL = "上限解放できるスキルを持っていません。";
inline constexpr auto CARD_NO_INHERIT_ITEM = "継承の指輪がありません。";
// Three refusals for orbs in the main deck during a summon battle. This one is for inheriting, the
// next for the orb that would receive a re-inherited skill, and the third for the orb that would
// give it. The last two differ only in に and の, so they are easily swapped by mistake.
inline constexpr auto CARD_BATTLE_DECK_ORB_CANT_INHERIT =
    "召喚バトル中は\nメインデッキに編成しているオーブに\nスキルを継承することはできません。";
inline constexpr auto CARD_BATTLE_DECK_ORB_CANT_RE_INHERIT_BASE =
    "召喚バトル中は\nメインデッキに編成しているオーブに\nスキルを再継承することはできません。";
inline constexpr auto CARD_BATTLE_DECK_ORB_CANT_RE_INHERIT_FEED =
    "召喚バトル中は\nメインデッキに編成しているオーブの\nスキルを再継承することはできません。";
inline constexpr auto CARD_NO_COST = "コストが足りません。";
// One message for each kind of slot: units, orbs, dragons and sub dragons. They report a full
// deck, whereas CARD_NO_COST reports that the cost does not suffice.
inline constexpr auto CARD_NO_MORE_ADD =
    "ユニット編成枠の上限に達しています。\nこれ以上ユニットをデッキに追加できません。";
inline constexpr auto CARD_NO_MORE_ADD_CARD =
    "オーブ編成枠の上限に達しています。\nこれ以上オーブをデッキに追加できません。";
inline constexpr auto CARD_NO_MORE_ADD_BEAST =
    "ドラゴン編成枠の上限に達しています。\nこれ以上ドラゴンをデッキに追加できません。";
inline constexpr auto CARD_NO_MORE_ADD_SUBBEAST =
    "サブドラゴン編成枠の上限に達しています。\nこれ以上サブドラゴンをデッキに追加できません。";
// The rule goes by unit name and counts evolved forms as the same unit, so a unit and its own
// evolution cannot share a deck. The name of the constant does not show this.
inline constexpr auto CARD_NO_EVOL_UNIT = "同じ名前のユニット(進化後を含む)は\n1デッキに1体までしか入れられません。";
inline constexpr auto CARD_NO_MORE_ADD_BOOST =
    "ドラゴンブースト編成枠の\n上限に達しています。\nこれ以上ドラゴンブーストを編成に追加できません。";
// The same one-per-name rule, applied to the dragon boost line-up instead of a deck.
inline constexpr auto CARD_NO_EVOL_UNIT_BOOST =
    "ドラゴンブーストの編成で\n同じ名前のユニット(進化後を含む)は\n1体までしか入れられません。";
inline constexpr auto CARD_REMOVED_BOOST = "ユニットをドラゴンブースト編成からはずしました。";
inline constexpr auto CARD_NO_MORE_EVOL = "最終進化に到達しました。これ以上進化できません。";
inline constexpr auto CARD_LV_MAX = "レベルが最大に到達しています。";
inline constexpr auto CARD_EVOL_MAX = "最終進化に到達しています。";
inline constexpr auto CARD_SKILL_MAX = "スキルレベルが最大に到達しています。";
inline constexpr auto CARD_LIMIT_SKILL_LV_MAX = "スキルレベル上限が最大に到達しています。";
inline constexpr auto CARD_BURST_MAX = "最終覚醒に到達しています。";
// An awakening item can fail to fit the chosen dragon in three ways: by rarity, by cost, or by
// name. The name case is CARD_BURST_NOT_MATCH_NAME, whose {0} is whoever the item is reserved for.
inline constexpr auto CARD_BURST_NOT_MATCH_RARE = "選択中のドラゴンのレアリティと異なります。";
inline constexpr auto CARD_BURST_NOT_MATCH_COST = "選択中のドラゴンのコストでは使用できません。";
inline constexpr auto CARD_BOOST_LEVEL_MAX = "ドラゴンブーストレベルが最大に達しています。";
inline constexpr auto CARD_BOOST_NOT_HAVE = "ドラゴンブーストを所持していません。";
inline constexpr auto CARD_BURST_NOT_MATCH_NAME = "{0}専用の覚醒アイテムです。";
inline constexpr auto CARD_SELL_CARD_NOT_FOUND = "売却できるオーブがありません。";
inline constexpr auto CARD_SELL_BEAST_NOT_FOUND = "売却できるドラゴンがありません。";
inline constexpr auto CARD_NO_LIMITBREAK_FEED = "◆限界突破の素材となるオーブを所持していません。";
// Adjacent literals are joined by the compiler, so this is one string with a blank line between
// its halves. The coloured half tells the player that bulk limit break picks only orbs that have
// not evolved, which explains why the list can be empty although orbs are owned.
inline constexpr auto CARD_NO_LIMITBREAK_BULK_FEED =
    "まとめて限界突破に使用可能な素材オーブを所持していません。\n\n"
    "[FFABAB]まとめて限界突破における素材オーブは\n未進化のみ選択されます。[-]";
inline constexpr auto CARD_NO_EVOL_MAINCARD = "進化できるオーブを所持していません。";
// The same words as CARD_NO_LIMITBREAK_IN_DECK, held separately for evolution and limit break.
// Changing one leaves the other as it was.
inline constexpr auto CARD_NO_EVOL_IN_DECK = "◆デッキに設定中のオーブは素材として選択できません。";
inline constexpr auto CARD_NO_LIMITBREAK_IN_DECK = "◆デッキに設定中のオーブは素材として選択できません。";
inline constexpr auto CARD_NO_LIMITBREAK_BEAST_IN_DECK = "◆デッキ編成中のドラゴンは素材として選択できません。";
inline constexpr auto CARD_NO_MORE_BURST = "最終覚醒に達しています。これ以上覚醒できません。";
inline constexpr auto CARD_NO_MORE_LIMITBREAK = "◆限界突破の上限回数に到達しました。\n◆これ以上限界突破できません。";
inline constexpr auto CARD_NO_BURST_ITEM = "覚醒に使用するアイテムを所持していません。";
inline constexpr auto CARD_NO_UNIQUE_BURST_ITEM = "{0}の\n覚醒に使用する専用アイテムを所持していません。";
inline constexpr auto CARD_REMOVED_ORB_CARD = "オーブをデッキからはずしました。";
inline constexpr auto CARD_REMOVED_BEAST_CARD = "ドラゴンをデッキからはずしました。";
inline constexpr auto CARD_REMOVED_SKILL = "スキルをデッキからはずしました。";
inline constexpr auto CARD_REMOVED_CONFIRM_SKILL = "スキルを全てはずします。よろしいですか。";
inline constexpr auto CARD_REMOVED_HEART = "ドラゴンブレイクを外しました。";
inline constexpr auto CARD_REMOVED_SUBBREAK = "サブドラブレを外しました。";
// This and the next two open a colour and have no [-], so the colour runs to the end of the label.
// Text joined on behind them would be coloured as well.
inline constexpr auto CARD_SKILL_INHERT = "[FFABAB]継承で追加";
inline constexpr auto CARD_SKILL_SECRET = "[FFABAB]最終進化で解放";
// {0} is the number of limit breaks needed: 3 gives "限界突破★3で解放".
inline constexpr auto CARD_SKILL_LIMITBREAK = "[FFABAB]限界突破★{0}で解放";
inline constexpr auto CARD_MAX_HEARTS = "これ以上ドラゴンブレイクを追加できません。";
inline constexpr auto CARD_MAX_SUBBREAK = "これ以上サブドラブレを追加できません。";
inline constexpr auto CARD_SET_MAIN_DECK = "メインデッキに設定しました。";
inline constexpr auto CARD_NO_MORE_SELECT = "これ以上選択できません。";
inline constexpr auto CARD_NO_ONE_SELECT = "何も選択していません。";
inline constexpr auto CARD_HEART_SELECT = "ドラゴンブレイク選択";
inline constexpr auto CARD_SUBBREAK_SELECT = "サブドラブレ選択";
inline constexpr auto CARD_NO_ORB_TO_GACHA = "ガチャでオーブを手に入れよう！";
inline constexpr auto CARD_NO_DRAGON_TO_BOSS = "ドラゴン討伐へ行こう！";
// Replaces the whole deck, skills included. The four narrower questions that follow keep the units
// now in the deck and choose only front skills, back skills, dragon breaks or sub dragon breaks
// from them.
inline constexpr auto CARD_DECK_AUTO_SELECT_CARD =
    "おすすめ編成に設定しますか？\n[FFABAB]スキルを含めたデッキ全てを\nおすすめ編成します。[-]";
inline constexpr auto CARD_DECK_AUTO_SELECT_CARD_DONE = "おすすめ編成に設定しました。";
inline constexpr auto CARD_DECK_AUTO_SELECT_SKILL_FRONT =
    "現在編成されているオーブから\n[FFABAB]前衛スキルのみを\nおすすめ編成します。[-]";
inline constexpr auto CARD_DECK_AUTO_SELECT_SKILL_BACK =
    "現在編成されているオーブから\n[FFABAB]後衛スキルのみを\nおすすめ編成します。[-]";
inline constexpr auto CARD_DECK_AUTO_SELECT_SKILL_DONE = "おすすめ編成に設定しました。";
inline constexpr auto CARD_DECK_AUTO_SELECT_HEART =
    "現在編成されているドラゴンから\n[FFABAB]ドラゴンブレイクのみを\nおすすめ編成します。[-]";
inline constexpr auto CARD_DECK_AUTO_SELECT_SUBHEART =
    "現在編成されているサブドラゴンから\n[FFABAB]サブドラブレのみを\nおすすめ編成します。[-]";
// The warning concerns the target deck: its line-up is lost and cannot be brought back.
inline constexpr auto CARD_DECK_COPY =
    "このデッキに上書きコピーしても\nよろしいですか？\n[FFABAB]上書きされたデッキの編成は削除されます。\nこの操作は取り消せません。[-]";
// Clearing is not complete: the leader stays and every other unit is taken out. The text promises
// this to the player, so it has to agree with what clearing does.
inline constexpr auto CARD_DECK_CLEAR =
    "このデッキをクリアしても\nよろしいですか？\n[FFABAB]リーダー以外のユニットが全て外されます。\nこの操作は取り消せません。[-]";
inline constexpr auto CARD_NO_SKILL_TO_REMOVE = "何も設定されていません。";
inline constexpr auto CARD_SORT_NO_MATCH_CARD = "ソート条件にあてはまるオーブがありません。";
inline constexpr auto CARD_SORT_NO_MATCH_BEAST = "ソート条件にあてはまるドラゴンがありません。";
inline constexpr auto CARD_SELECT_POWERUP_CARD_BASE = "強化するオーブを選んでください。";
inline constexpr auto CARD_SELECT_EVOL_CARD_BASE = "進化するオーブを選んでください。";
inline constexpr auto CARD_SELECT_BURST_CARD_BASE = "覚醒するオーブを選択してください。";
inline constexpr auto CARD_SELECT_LIMITBREAK_CARD_BASE = "限界突破するオーブを選んでください。";
inline constexpr auto CARD_SELECT_INHERIT_CARD_BASE = "継承されるオーブを選んでください。";
inline constexpr auto CARD_SELECT_INHERIT_CARD_FEED = "継承するスキルを選んでください。";
inline constexpr auto CARD_SELECT_RE_INHERIT_CARD_BASE = "再継承されるオーブを選んでください。";
inline constexpr auto CARD_SELECT_RE_INHERIT_CARD_FEED = "再継承するスキルを選んでください。";
// Each line but the last ends in \n, so the block has no trailing break and another can be joined
// to it.
inline constexpr auto CARD_INHERIT_COUTION_TEXT =
    "◆デッキに設定中のオーブは素材として選択できません。\n"
    "◆継承されるオーブが習得済みのスキル、または、進化や\n限界突破で習得する可能性があるスキルは継承できません。\n"
    "◆究極秘技は継承できません。";
// Starts with \n so that it can follow CARD_INHERIT_COUTION_TEXT directly. It separates two
// sources of a raised skill level limit: a raise from an item is carried over, a raise from limit
// break is not.
inline constexpr auto CARD_INHERIT_COUTION_SKILL_LIMIT_TEXT =
    "\n◆アイテムによって上昇したスキルのレベル上限は引き継がれます。"
    "\n◆限界突破によって上昇したスキルのレベル上限は引き継がれません。";
// Complete in itself, since its last line already covers the limits raised by items. Unlike plain
// inheritance, it tells the player that the material orb is kept and that the skill starts again
// at Lv.1.
inline constexpr auto CARD_RE_INHERIT_COUTION_TEXT =
    "◆素材にしたオーブは無くなりません。\n◆再継承したスキルはLv.1になります。\n"
    "◆再継承されるオーブが習得済みのスキル、または、進化や\n限界突破で習得する可能性があるスキルは再継承できません。\n"
    "◆究極秘技は再継承できません。\n◆アイテムによって上昇したスキルのレベル上限は引き継がれます。";
inline constexpr auto CARD_SELECT_POWERUP_BEAST_BASE = "育成するドラゴンを選んでください。";
inline constexpr auto CARD_SELECT_LIMITBREAK_BEAST_BASE = "限界突破するドラゴンを選んでください。";
inline constexpr auto CARD_LIMITBREAKT_LOCKED_BY_BATTLE_TIME =
    "召喚バトル中は、メインデッキに編成している\nユニットの、限界突破はできません";
inline constexpr auto CARD_SELECT_BASE_ORB = "オーブを選択して下さい。";
inline constexpr auto CARD_SELECT_BASE_DRAGON = "ドラゴンを選択して下さい。";
// The digit is the rank, from lowest to highest. In this order the "UR以上" questions further down
// concern ranks 4 and 5.
inline constexpr auto CARD_RARITY_1 = "N";
inline constexpr auto CARD_RARITY_2 = "R";
inline constexpr auto CARD_RARITY_3 = "SR";
inline constexpr auto CARD_RARITY_4 = "UR";
inline constexpr auto CARD_RARITY_5 = "LG";
inline constexpr auto CARD_KIND_HUMAN = "人";
inline constexpr auto CARD_KIND_GOD = "神";
inline constexpr auto CARD_KIND_DAEMON = "魔";
inline constexpr auto CARD_SORT_ORDER = "並び替え";
// Newest first has no opposite, unlike the pairs that follow.
inline constexpr auto CARD_SORT_ORDER_NEW = "新着順";
inline constexpr auto CARD_SORT_ORDER_HIGH_COST = "コスト高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_COST = "コスト低い順";
inline constexpr auto CARD_SORT_ORDER_HIGH_RARITY = "レア度高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_RARITY = "レア度低い順";
inline constexpr auto CARD_SORT_ORDER_HIGH_LVEL = "Lv.高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_LEVEL = "Lv.低い順";
inline constexpr auto CARD_SORT_ORDER_HIGH_ASSAULT_ATTACK = "物理攻撃高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_ASSAULT_ATTACK = "物理攻撃低い順";
inline constexpr auto CARD_SORT_ORDER_HIGH_ASSAULT_DEFENSE = "物理防御高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_ASSAULT_DEFENSE = "物理防御低い順";
inline constexpr auto CARD_SORT_ORDER_HIGH_MAGIC_ATTACK = "魔法攻撃高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_MAGIC_ATTACK = "魔法攻撃低い順";
inline constexpr auto CARD_SORT_ORDER_HIGH_MAGIC_DEFENSE = "魔法防御高い順";
inline constexpr auto CARD_SORT_ORDER_LOW_MAGIC_DEFENSE = "魔法防御低い順";
// Two kinds of locked skill: 秘技 opens at the final evolution, 究極秘技 at the limit break count given
// in {0}.
inline constexpr auto CARD_SECRET_SKILL_INFO = "▼ 【秘技】最終進化で解放  ▼";
inline constexpr auto CARD_LIMITBREAK_SKILL_INFO = "▼ 【究極秘技】限界突破★{0}で解放  ▼";
// {0} is a number of evolutions: 2 gives "2回進化すると読めるようになります。"
inline constexpr auto CARD_EVOL_TO_READ_FLAVOR_TEXT = "{0}回進化すると読めるようになります。";
inline constexpr auto CARD_TEXT = "オーブ";
// {0} is a noun for what is being sold. With CARD_TEXT it reads "選択されたオーブを全て売却します。", and
// DRAGON_TEXT fits the same slot.
inline constexpr auto CARD_SELL_ALL = "選択された{0}を全て売却します。";
// In this group [ff787c] marks losing something or using up an orb that has skills, and [fff579]
// marks questions about high rarity and notes that a level is already at its maximum.
inline constexpr auto CARD_LOST_FEED = "[ff787c]◆素材にした{0}はなくなります。[-]";
inline constexpr auto CARD_FEED_QUESTION_POWERUP = "[fff579]UR以上の{0}を強化素材にしますか？[-]";
inline constexpr auto CARD_FEED_QUESTION_SELL = "[fff579]UR以上の{0}を売却しますか？[-]";
// {0} must be a noun that can take する, because the text goes on with して: 売却 gives
// "本当に売却してよろしいですか？"
inline constexpr auto CARD_QUESTION_REALLY = "本当に{0}してよろしいですか？";
inline constexpr auto CARD_CAUTION_LV_MAX = "[fff579]◆強化するオーブのLv.が最大です。[-]";
inline constexpr auto CARD_CAUTION_SKILL_ORB = "[ff787c]◆スキルを所持しているオーブが選択されています。[-]";
inline constexpr auto CARD_CAUTION_LV_MAX_DRAGON = "[fff579]◆育成するドラゴンのLv.が最大です。[-]";
inline constexpr auto CARD_CAUTION_SKILL_LV_MAX_DRAGON = "[fff579]◆育成するドラゴンのスキルLv.が最大です。[-]";
inline constexpr auto CARD_POWERUP_SKIP_RESULT = "強化結果";
inline constexpr auto CARD_EVOL_SKIP_RESULT = "進化結果";
inline constexpr auto CARD_LIMITBRAKE_SKIP_RESULT = "限界突破結果";
// Only 大成功 is coloured; [-] comes before the rest of the sentence.
inline constexpr auto CARD_POWERUP_SKIP_BIG_SUCCESS = "強化に[d2d134]大成功[-]しました！";
inline constexpr auto CARD_POWERUP_SKIP_SUCCESS = "強化に成功しました！";
inline constexpr auto CARD_POWERUP_SKIP_MEDAL = "レアメダルを{0}枚獲得しました";
inline constexpr auto CARD_AUTO_POWERUP_DECIDE = "設定を反映しました";

inline constexpr auto DRAGON_TEXT = "ドラゴン";

inline constexpr auto DECK_EDIT_LOCKED_BY_IN_BATTLE_TIME = "召喚バトル中は、\nデッキ編成できません。";
inline constexpr auto DECK_COPY_POPUP_TITLE = "コピー先を選択してください";
inline constexpr auto DECK_NO_TEXT = "文字が入力されていません。";
// {0} is the limit in full-width characters. DECK_NAME_COUNT_OVER quotes the limit too, so both
// need the same number, or the hint and the error would disagree.
inline constexpr auto DECK_NAME_CAUTION = "全角{0}文字まで入力できます。";
inline constexpr auto DECK_NAME_COUNT_OVER = "デッキ名が全角{0}文字を超えています。";
// The blank lines above and below belong to the text and pad the message.
inline constexpr auto DECK_SKILL_SORT_DECIDE = "\n\nスキルの配置を変更しました\n\n";
// Tells the player what a reset does: skills return to ascending AP cost, and any arrangement made
// by hand is lost.
inline constexpr auto DECK_SKILL_SORT_RESET =
    "[FFABAB]◆リセットを行うと、スキルの配置が\n消費AP昇順の並びになります[-]\n\n"
    "本当にリセットしてもよろしいですか？";
// The last rule holds only while the player has never rearranged the skills. With costs 10, 20, 20
// and 30, a new skill of cost 20 goes behind the second 20 and before the 30.
inline constexpr auto DECK_SKILL_SORT_HELP =
    "[FFAAAA]◆スキル同士を入れ替えて、配置をカスタマイズできます。\n◆リセットすると消費AP昇順の状態に戻ります。\n"
    "◆一度も並び替えをしていない状態で、スキル編成によって新たなスキルが追加された場合は、"
    "同じ消費APのスキル内の一番後ろに配置されます。[-]";

inline constexpr auto ICON_EDIT_LOCKED_BY_IN_BATTLE_TIME =
    "召喚バトル中はこちらの操作を\n行うことはできません。\n\n召喚バトル終了後にもう一度お試しください。";

inline constexpr auto TITLE_CONNECTION_ERROR_MESSAGE = "初期通信に失敗しました。アプリを再起動してください";
// {0} needs its unit with it, for the text adds none: "120MB" gives "約120MBのデータをダウンロードします".
inline constexpr auto TITLE_CONNECTION_PRE_DOWNLOAD_TOTAL_SIZE_CONFIRM =
    "約{0}のデータをダウンロードします\nデータ通信が発生しますのでWiFi回線での\nダウンロードをオススメします";

// DESC and ASC name the sort direction of the value. For dates that means DESC is newest first, as
// with the joining date and the last login below.
inline constexpr auto GUILD_MEMBER_SORT_ATK_DFN_SUM_DESC = "総戦力高い順";
inline constexpr auto GUILD_MEMBER_SORT_ATK_DFN_SUM_ASC = "総戦力低い順";
inline constexpr auto GUILD_MEMBER_SORT_GUILD_P_DESC = "ギルド貢献P高い順";
inline constexpr auto GUILD_MEMBER_SORT_GUILD_P_ASC = "ギルド貢献P低い順";
inline constexpr auto GUILD_MEMBER_SORT_JOIN_DATE_DESC = "ギルド加入日新しい順";
inline constexpr auto GUILD_MEMBER_SORT_JOIN_DATE_ASC = "ギルド加入日古い順";
inline constexpr auto GUILD_MEMBER_SORT_LAST_LOGIN_DESC = "最終ログイン新しい順";
inline constexpr auto GUILD_MEMBER_SORT_LAST_LOGIN_ASC = "最終ログイン古い順";
inline constexpr auto GUILD_MEMBER_SORT_USER_LV_DESC = "プレイヤーLv高い順";
inline constexpr auto GUILD_MEMBER_SORT_USER_LV_ASC = "プレイヤーLv低い順";
inline constexpr auto GUILD_BATTLE_PREPARE_NO_BATTLE_LOGS = "戦況履歴がありません。";

// The slots are month, day, hour and minute. D2 pads to two digits and D1 does not, so 4, 5, 9 and
// 0 give "4月05日09:00解放".
inline constexpr auto FAV_FOLLOWER_START = "{0:D1}月{1:D2}日{2:D2}:{3:D2}解放";
inline constexpr auto FAV_COUNT = "{0}/{1}";
inline constexpr auto FAV_NO_TARGET = "あいさつできるプレイヤーがいません。";
// {0} is the player to follow, {1} the number already followed and {2} the limit. This is the
// first of three cases, for when there is still room.
inline constexpr auto FAV_CONFIRM_REGISTER_FOLLOW =
    "[FFA290]{0}[-]を\nフォローしますか？\n( [FFF579]フォロー数[-] {1}/{2} )";
// The normal follow list is full, so the question offers a silent follow instead.
inline constexpr auto FAV_CONFIRM_REGISTER_FOLLOW_MAX =
    "[FFA290]フォロー上限[-]に達しているため\nフォローできません\nサイレントフォローしますか？";
// Both lists are full, so this is a plain refusal with no question to answer.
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

inline constexpr auto PRESENT_COUTION = "所持数上限をオーバーしてしまうため\n受け取れませんでした。";

inline constexpr auto PURCHASE_AGREEMENT_TITLE_FOR_CHILDREN = "20歳未満の方へ";
// What a minor reads before the list, by whether the store takes real money.
inline constexpr auto PURCHASE_AGREEMENT_DOCUMENT_FOR_CHILDREN =
    "ジェムの購入には、本当のお金がかかります。かならず保護者の方に相談して、同意をもらってから購入してください。\n\n"
    "保護者の方の同意はありますか？";
// Says that this store takes no money, yet still explains that the real one does. It ends in the
// same consent question as the text above, so the same answers fit both.
inline constexpr auto PURCHASE_AGREEMENT_DOCUMENT_FOR_CHILDREN_TEST_STORE =
    "このストアはテスト用のため、ジェムの購入に実際のお金は一切かかりません。"
    "本当のストアではお金がかかるので、かならず保護者の方に相談して、同意をもらってから購入してください。\n\n"
    "保護者の方の同意はありますか？";
inline constexpr auto PURCHASE_PURCHASE_BILLING_NOT_SUPPORT =
    "購入処理が開始できません。\n端末の決済機能が有効か確認してください。";
// Says in its last line that the payment was a dummy, so that it cannot be taken for a real
// purchase.
inline constexpr auto PURCHASE_PURCHASE_DEVELOPMENT_BUILD = "購入処理に成功しました。\n\n※Mock版ダミー決済";
// Only {2} is coloured. {0} and {1} touch, and {3} follows {2} directly, so any space or unit has
// to come with the values.
inline constexpr auto PURCHASE_PURCHASE_CONFIRM =
    "{0}{1}を[FFA290]{2}[-]{3}で購入します。\nよろしいですか？\n\n[FFA290]◆必ず、通信状況の良い所でご購入下さい。[-]";
// Tells the player that the purchase was cancelled and may be tried again.
// PURCHASE_PURCHASE_VERIFY_ERROR instead promises a retry at the next start, so mixing the two up
// would mislead the player about whether to buy again.
inline constexpr auto PURCHASE_PURCHASE_FAILED =
    "購入処理に失敗しました。\n購入処理はキャンセルされました。\n時間を置いてもう一度お試し下さい。";
inline constexpr auto PURCHASE_PURCHASE_CANCEL = "購入処理をキャンセルしました。";
inline constexpr auto PURCHASE_PURCHASE_VERIFY_ERROR =
    "購入処理に失敗しました。\n次回起動時にリトライ処理されます。\n\nお手数ですが、端末の再起動をお試し下さい。\n"
    "それでも成功しない場合、大変お手数ですがお問い合わせからご連絡下さい。";
inline constexpr auto PURCHASE_PURCHASE_SUCCESS = "購入処理に成功しました。";
// The outcome of a retried purchase, not of one just made, so it first mentions the earlier
// failure.
inline constexpr auto PURCHASE_PURCHASE_RESTORE = "前回失敗した購入処理をリトライしました。\n購入処理に成功しました。";
inline constexpr auto PURCHASE_PURCHASE_RESTORE_FAILED =
    "購入処理のリトライに失敗しました。\n時間を置いてもう一度お試し下さい。\n"
    "それでも成功しない場合、大変お手数ですがお問い合わせからご連絡下さい。";
// For a purchase that is still not reflected in the account. It also addresses players who do not
// remember buying anything.
inline constexpr auto PURCHASE_PURCHASE_RESTORE_DELAY =
    "ご利用のアカウントに反映されていないジェム購入処理があります。\n\n"
    "しばらく時間をおいて再起動しても反映されない場合や、購入に心当たりが無い場合はお手数ですがヘルプからお問い合わせください。\n";

inline constexpr auto SNS_NO_MESSAGE = "文章が入力されていません。";
inline constexpr auto SNS_TITLE_POST_TWITTER = "Twitterに投稿しよう！";
inline constexpr auto SNS_TITLE_POST_FACEBOOK = "Facebookに投稿しよう！";

// Differs from CARD_POWERUP_SKIP_MEDAL in its spaces round {0} and its closing full stop, so the
// two are not interchangeable in a fixed layout.
inline constexpr auto POWERUP_EFFECT_MEDAL_GET_TEXT = "レアメダルを {0} 枚獲得しました。";
inline constexpr auto POWERUP_EFFECT_NOT_SKILLUP_TEXT = "スキルアップしませんでした。";
inline constexpr auto POWERUP_EFFECT_NOT_SKILLLIMITUP_TEXT = "スキルレベル上限解放しませんでした。";
inline constexpr auto POWERUP_EFFECT_LIMITBREAK_INHERIT = "{0}継承枠が解放された！";
// {0} is the skill learned; in the next text it is the form that has been evolved into.
inline constexpr auto POWERUP_EFFECT_LIMITBREAK_SKILL = "{0}を習得した！";
inline constexpr auto POWERUP_EFFECT_LIMITBREAK_HEART = "{0}に進化した！";

inline constexpr auto AUTO_ALLOCATE_TEXT = "自動ふりわけ確認";

inline constexpr auto ALLOCATE_TEXT = "ふりわけ確認";
inline constexpr auto ALLOCATE_INBATTLE = "召喚バトル中はふりわけることができません。";

inline constexpr auto RESET_INBATTLE = "召喚バトル中はリセットできません。";
// {0} is what the reset uses up, and the whole line is in the colour of a warning.
inline constexpr auto RESET_CONFIRM = "[ff787c]{0}を使って\nふりわけPをリセットします[-]";

inline constexpr auto DICTIONARY_CARD_ITEMS = "◆これまでに獲得したオーブを閲覧することができます。";
inline constexpr auto DICTIONARY_BEAST_ITEMS = "◆これまでに獲得したドラゴンを閲覧することができます。";
inline constexpr auto DICTIONARY_SEARCH_NO_MATCH_SKILL = "キーワードにあてはまるスキルがありません。";

inline constexpr auto CHANGE_LEADER_CARD = "アイコンをこのオーブに設定します。\nよろしいですか？";
// Goes with CAUTION_REVERT_LEADER_CARD: after this choice the icon follows the main deck's leader
// and changes with it. CHANGE_LEADER_CARD fixes the icon to one chosen orb.
inline constexpr auto CHANGE_REVERT_LEADER_CARD = "メインデッキのリーダーオーブを\nアイコンに設定しますか？";

inline constexpr auto CAUTION_LEADER_CARD = "◆ギルドやバトル等、全てのアイコンがこのオーブに設定されます。";
inline constexpr auto CAUTION_REVERT_LEADER_CARD =
    "◆メインデッキを変更しリーダーオーブが\n変更されるとアイコンも変更されます。";

inline constexpr auto ALREADY_CHANGE_LEADER_CARD = "すでにリーダーオーブを設定中です。";

// The 10 minutes are written into the words, here and in the notice before the end. If the notice
// is scheduled for another time, the text must change with it.
inline constexpr auto LOCAL_NOTIFICATION_BEFORE_BATTLE_START = "あと10分で召喚バトル開始！勝利のために準備しよう！";
inline constexpr auto LOCAL_NOTIFICATION_BATTLE_START =
    "召喚バトル開始！仲間が続々と参戦中！！スタートダッシュに乗り遅れるな！";
inline constexpr auto LOCAL_NOTIFICATION_BEFORE_BATTLE_END = "召喚バトル終了10分前！ラストスパート！";
inline constexpr auto LOCAL_NOTIFICATION_BATTLE_END = "召喚バトル終了！結果はどうかな？";
// The name says BP where the player reads MP.
inline constexpr auto LOCAL_NOTIFICATION_MAX_BP = "MPが全回復したよ♪ドラゴン討伐に行こう！";
inline constexpr auto LOCAL_NOTIFICATION_CAPTURE_EVENT =
    "メダルキングが出現しているニャ！このチャンスを見逃さないニャ！";
// {0} and {1} are joined without a space, so any separator has to come with the values.
inline constexpr auto LOCAL_NOTIFICATION_DRAGON_GUERRILLA = "{0}{1}出現！出現数限定だから急いで！";
inline constexpr auto LOCAL_NOTIFICATION_MONTHLY_PACK =
    "ハッピーパックのアイテムが未獲得だよ！急いでログインして忘れずに受け取ってね♪";

// Three states of the same line: one powder is used, the daily free use applies, or none is owned.
// Only the last is coloured.
inline constexpr auto HOME_QUEST_USE_SLIME_POWDER = "◆スライムパウダーを1個使用します。";
inline constexpr auto HOME_QUEST_USE_FREE_SLIME_POWDER = "◆1日1回スライムパウダーを消費なしで使用できます。";
inline constexpr auto HOME_QUEST_NO_SLIME_POWDER = "[ff9daf]◆スライムパウダーを所持していません。[-]";
inline constexpr auto HOME_QUEST_SLIME_COUNT_OVER = "これ以上スライムを呼べません";
inline constexpr auto HOME_QUEST_CONNECTION_ERROR =
    "通信エラーが発生しました。\n通信環境の良い場所で再度お試しください。";
inline constexpr auto HOME_QUEST_SLIME_EXP_TITLE = "獲得EXP";
inline constexpr auto HOME_QUEST_SLIME_GACHAP_TITLE = "獲得ガチャP";
// PENNY in these names is the currency shown as ギル, which CARD_NO_MONEY calls MONEY.
inline constexpr auto HOME_QUEST_SLIME_PENNY_TITLE = "獲得ギル";
inline constexpr auto HOME_QUEST_SLIME_AP_TITLE = "獲得AP";
inline constexpr auto HOME_QUEST_CONFIRM_FANG_LABEL = "ドラゴンの牙";
inline constexpr auto HOME_QUEST_CONFIRM_SLIME_POWERUP_TITLE = "スライム強化";
inline constexpr auto HOME_QUEST_CONFIRM_PENNY_LABEL = "ギル";

// {0} is the new level and {1} the points gained: 12 and 3 give "Lv12になったね！" and "ふりわけPを3獲得したよ♪".
// The _NO_HUNT form leaves out the line that sends the player to hunt dragons.
inline constexpr auto DOZUZU_BALLOON_LEVELUP =
    "Lv{0}になったね！\nふりわけPを{1}獲得したよ♪\nMPが回復したからドラゴン討伐に行こ♪";
inline constexpr auto DOZUZU_BALLOON_LEVELUP_NO_HUNT = "Lv{0}になったね！\nふりわけPを{1}獲得したよ♪";
// Here {1} and {2} describe the reward and not points, so the arguments differ from the two texts
// above. The wording speaks of a reward for ten levels gained.
inline constexpr auto DOZUZU_BALLOON_LEVELUP_WITH_REWARD =
    "Lv{0}達成おめでとう！\n10レベルUP達成報酬の\n{1}{2}が届いたよ♪";
inline constexpr auto DOZUZU_BALLOON_MISSION_CLEAR = "達成おめでとう〜♪報酬は\nプレゼントから受け取ろう♪";
inline constexpr auto DOZUZU_BALLOON_MISSION_ALL_CLEAR = "全て達成おめでとう〜♪\n次の更新まで待っててね♪";
// The breaks go by length and not by phrase: no line here or in the dragon text passes 12
// characters, even where that splits a word. A new wording needs its breaks counted again.
inline constexpr auto DOZUZU_BALLOON_LIMITBREAK_NO_UNIT = "最終進化に達したオーブは\n限界突破ができるようにな\nるよ♪";
inline constexpr auto DOZUZU_BALLOON_LIMITBREAK_NO_BEAST =
    "最終進化に達したドラゴン\nは限界突破ができるように\nなるよ♪";

// Begins with two line breaks so that it can follow another message with a blank line between
// them.
inline constexpr auto UPDATE_APP_ANDROID = "\n\nGooglePlayストアへ移動します。";

inline constexpr auto TRANSFER_SUCCESS =
    "引き継ぎが成功しました。\nタイトル画面でスタートを押すとゲームが開始されます。";

inline constexpr auto BOT_CHECK_POPUP_INPUT_STRING_ERROR = "入力された文字列が間違っています";

inline constexpr auto TWEET_PIN_CODE_AUTHENTICATION = "認証が完了しました。";

inline constexpr auto CONNECTION_ERROR_GO_HOME = "通信エラーが発生しました。\nホームに戻ります。";

inline constexpr auto RESTORE_DATA_ANDROID_TITLE_RESTORE = "ゲームデータ復旧";
inline constexpr auto RESTORE_DATA_ANDROID_TITLE_REGISTER = "ゲームデータ引き継ぎ";
// 設定する is for the account about to be registered; 設定した, in the next text, is for the one
// registered earlier. The tense is the only difference.
inline constexpr auto RESTORE_DATA_ANDROID_REGISTER_EMAIL_ADDRESS = "設定するGoogleアカウント";
inline constexpr auto RESTORE_DATA_ANDROID_RESTORE_EMAIL_ADDRESS = "設定したGoogleアカウント";
inline constexpr auto RESTORE_DATA_ANDROID_RESTORE_QUESTION = "秘密の質問";
inline constexpr auto RESTORE_DATA_ANDROID_REGISTER_SUCCESS = "アカウントの登録が\n完了いたしました。";
inline constexpr auto RESTORE_DATA_ANDROID_REGISTER_SUCCESS_WITH_REWARD =
    "アカウントの登録が\n完了いたしました。\nアイテムはプレゼントへお送りしました。";
// Announces points to check and ends with a line break, so the points themselves have to be joined
// on behind it. The restore text below works the same way.
inline constexpr auto RESTORE_DATA_ANDROID_REGISTER_FAILURE =
    "登録できませんでした。\n以下の点を確認して\nもう一度お試しください。\n";
inline constexpr auto RESTORE_DATA_ANDROID_RESTORE_FAILURE =
    "復旧できませんでした。\n以下の点を確認して\nもう一度お試しください。\n";
inline constexpr auto RESTORE_DATA_ANDROID_NO_EMAIL_ADDRESS = "Googleアカウントを選択してください。";
inline constexpr auto RESTORE_DATA_ANDROID_NO_RESTORE_QUESTION = "秘密の質問を選択してください。";
inline constexpr auto RESTORE_DATA_ANDROID_NO_RESTORE_ANSWER = "秘密の質問の回答を入力してください。";
// {0} is the highest number of characters allowed, so it has to match the limit that the input
// check applies.
inline constexpr auto RESTORE_DATA_ANDROID_TOO_LONG_RESTORE_ANSWER =
    "秘密の質問の回答に入力できる文字数は{0}文字までです。";
inline constexpr auto RESTORE_DATA_ANDROID_NO_SELECTABLE_EMAIL_ADDRESS =
    "端末にGoogleアカウントが登録されていません。端末設定画面でGoogleアカウントを追加してください。";
inline constexpr auto RESTORE_DATA_ANDROID_DONT_USE_EMOJI = "秘密の質問の回答に入力できない文字が含まれています。";

inline constexpr auto QUIT_APP = "アプリを終了します。よろしいですか？";

inline constexpr auto ANDROID_BACK_KEY_NOT_USE = "バックキーが使用できない画面です";
inline constexpr auto ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES =
    "データのダウンロードを行います。\nデータの保存にSDカードをご利用の場合\n"
    "「端末上の写真、メディア、ファイルへのアクセス」の許可が必要です。\n保存先変更の設定をしますか？";
// Tells the player where the permission can be changed later, which matters after declining the
// question above.
inline constexpr auto ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES_HELP =
    "以降、タイトル画面内の「アプリ情報ボタン」から権限の変更が可能となります。";
inline constexpr auto ANDROID_RUNTIME_PERMISSION_APP_INFO_DOWNLOAD_RESOURCES =
    "アプリ情報画面から、\nアプリの権限設定を変更可能です。\n\n権限の設定のため、\nアプリ情報画面を開きますか？";

// The same request as ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES without its opening
// sentence about a download, so it also fits where none is about to start.
inline constexpr auto APPLICATION_INFO_SETTING =
    "データの保存にSDカードをご利用の場合\n「端末上の写真、メディア、ファイルへのアクセス」の許可が必要です。\n"
    "保存先変更の設定をしますか？";
// Makes two promises that clearing has to keep: downloaded data is fetched again, and the player's
// game data stays.
inline constexpr auto APPLICATION_CACHE_CLEAR =
    "キャッシュクリアを行いますか？\n\n"
    "・画像が正常に表示されない場合、アプリが一時的に不安定な場合などにお試しください。\n"
    "・キャッシュクリアを行うとデータの再ダウンロードが発生し、完了まで時間がかかる場合がございます。\n"
    "・Wi-Fi環境でのダウンロードを推奨します。\n"
    "・キャッシュのクリアを行っても、ゲームデータは消えませんのでご安心ください。";
inline constexpr auto APPLICATION_CACHE_CLEAR_SUCCESSED = "キャッシュクリアに成功しました。";

// The names and the shown words differ: CAPTURE is メダルパニック, SCOUT is スカウトラッシュ and RAID is サモンズゲート.
inline constexpr auto SETTING_NOTIFICATION_CAPTURE = "メダルパニック関連";
inline constexpr auto SETTING_NOTIFICATION_SCOUT = "スカウトラッシュ関連";
inline constexpr auto SETTING_NOTIFICATION_RAID = "サモンズゲート関連";

// The order is that of the evolution, and the lookup below relies on it. With a fourth label
// added, step 3 would return the fourth and the third would no longer be reached.
inline constexpr std::array GACHA_EFFECT_EVOL_LABELS = {"幼体", "成体", "完全体"};

// Every step but the first two is the final form.
constexpr const char* GACHA_EFFECT_EVOL_LABEL(int evolStep) {
  // Steps count from 1 and the array from 0, so step 1 reads index 0 and step 2 index 1. Step 3
  // takes the last label, and so do 0, -1 and 7, which keeps the index inside the array for any
  // input.
  return evolStep == 1 || evolStep == 2 ? GACHA_EFFECT_EVOL_LABELS[evolStep - 1] : GACHA_EFFECT_EVOL_LABELS.back();
}

}  // namespace olvane::KsStrings
