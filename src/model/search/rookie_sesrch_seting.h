/*
 * Holds the choices of the rookie search as constant arrays, in which a condition's stored
 * position picks both the amount and its text. Arrays that belong together must keep the same
 * length and order. Amounts without a text array of their own can be written out by
 * `StringFormat`.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/format.h"

// The conditions of the rookie search, read by position. Position 0 of a condition is "none".
namespace olvane::RookieSesrchSeting {

// Level comes before attendance here, while RookieConditions declares attendance first, so
// positions do not carry over from one to the other.
inline constexpr std::array Title{"Lv", "バトル参加率", "総戦力", "最大ダメージ", "最大応援効果", "応援回数", "並び順"};
inline constexpr auto STATUS_LABEL = "{0}以上";

inline constexpr std::array AttendCount{0, 1, 2, 3};
// Runs parallel to `AttendCount`: position 2 is the count 2 and reads "2/3以上参加".
inline constexpr std::array STATUS_BATTLE_LABEL{"指定無し", "1/3以上参加", "2/3以上参加", "3/3参加"};

inline constexpr std::array Level{0, 10, 30, 50, 100};
inline constexpr std::array MaxDamage{0, 50000, 100000, 150000, 250000};
inline constexpr std::array MaxYell{0, 50000, 100000, 150000, 250000};
inline constexpr std::array MaxYellCount{0, 10, 30, 50, 100};

inline constexpr std::array MaxAtkDfnSum{0, 300000, 500000, 750000, 1000000};
inline constexpr std::array MaxAtkDfnSumDisp{"指定無し", "300,000以上", "500,000以上", "750,000以上", "1,000,000以上"};

// These take the place of the two above once the first revision of the rookie support is in force.
inline constexpr std::array MaxAtkDfnSum1stUpdateAfter{0,       300000,  500000,  750000,  1000000,
                                                       1100000, 1200000, 1300000, 1400000, 1500000,
                                                       1600000, 1700000, 1800000, 1900000, 2000000};
inline constexpr std::array MaxAtkDfnSumDisp1stUpdateAfter{
    "指定無し",  "30万以上",  "50万以上",  "75万以上",  "100万以上", "110万以上", "120万以上", "130万以上",
    "140万以上", "150万以上", "160万以上", "170万以上", "180万以上", "190万以上", "200万以上"};

inline constexpr std::array Order{
    "指定無し",      "Lv高い順", "バトル参加率高い順", "総戦力高い順", "最大ダメージ大きい順", "最大応援効果大きい順",
    "応援回数多い順"};
// Runs parallel to `Order`: position 3 shows "総戦力高い順" and has the key "max_atk_dfn_sum".
inline constexpr std::array OrderKey{"",           "level",    "attend_count",  "max_atk_dfn_sum",
                                     "max_damage", "max_yell", "max_yell_count"};

// Takes the amount, not its position: 50000 with `STATUS_LABEL` gives "50,000以上", and 0 ignores
// the format.
inline std::string StringFormat(int num, std::string_view format) {
  return num == 0 ? "指定無し" : Format(format, ToText(num, "#,0"));
}

}  // namespace olvane::RookieSesrchSeting
