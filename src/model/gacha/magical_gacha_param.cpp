/*
 * Answers questions about the magical variant's stock and winnings from the two lists of an
 * answer. Totals, rank checks and the choice of the most prominent kinds are worked out anew at
 * each call, so they follow the lists. A won bonus is matched to a kind in the stock by id, or to
 * a rank alone.
 */
#include "model/gacha/magical_gacha_param.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

RECORD(MagicalGacha::Param::get_magical_bonuses_param, COLUMNS(bonus_id, rank, image_version_number));
RECORD(MagicalGacha::Param::remain_magical_bonuses_param,
       COLUMNS(magical_bonus_id, rank, remain_num, total_num, order, image_version_number));
RECORD(MagicalGacha::Param, COLUMNS(GetMagicalBonuses, RemainMagicalBonuses, IchikaBachika));

namespace MagicalGacha {

int Param::RemainBonusCount() const {
  return Seq::Sum(RemainMagicalBonuses, &remain_magical_bonuses_param::remain_num);
}

int Param::TotalBonusCount() const { return Seq::Sum(RemainMagicalBonuses, &remain_magical_bonuses_param::total_num); }

float Param::CulcRemainBonusRate() const {
  // Equal counts give 1 without a ratio, which also covers an empty stock, 0 of 0.
  return RemainBonusCount() == TotalBonusCount() ? 1.0f : Ratio(RemainBonusCount(), TotalBonusCount());
}

std::string Param::NameOf(const Rec<remain_magical_bonuses_param>& bonus, const char* format) {
  return bonus ? Format(format, bonus->magical_bonus_id) : "";
}

Rec<Param::remain_magical_bonuses_param> Param::ByProminence(int place) const {
  // Place 0 has the largest order; a place past the end gives null, which NameOf and IsWon accept.
  return Seq::AtOrNull(Seq::OrderByDescending(RemainMagicalBonuses, &remain_magical_bonuses_param::order), place);
}

bool Param::IsInStock(MagicalGacha_Rank rank) const {
  // A kind that has run out may still be listed, with 0 remaining, so being listed is not enough.
  return Seq::Any(RemainMagicalBonuses,
                  [&](const auto& bonus) { return bonus->rank == rank && bonus->remain_num > 0; });
}

bool Param::IsWon(MagicalGacha_Rank rank) const {
  return Seq::Any(GetMagicalBonuses, [&](const auto& won) { return won->rank == rank; });
}

bool Param::IsWon(const Rec<remain_magical_bonuses_param>& bonus) const {
  return bonus &&
         Seq::Any(GetMagicalBonuses, [&](const auto& won) { return won->bonus_id == bonus->magical_bonus_id; });
}

}  // namespace MagicalGacha

}  // namespace olvane
