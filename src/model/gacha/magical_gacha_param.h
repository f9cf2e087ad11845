#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

namespace MagicalGacha {

// The magical variant of a draw: bonuses won out of a stock that the server keeps.
struct Param : Record<Param> {
  NESTED_ENUM(MagicalGacha_Rank, Sixth = 1, Fifth, Fourth, Third, Second, First, Special);

  // A bonus's pictures, by its id.
  static constexpr auto LOAD_TEXTURE_DIRECTORY_PATH = "gacha_magical_bonus/{0:D5}_";
  static constexpr auto BONUS_COST_FILE_NAME = "{0:D5}_board.png";
  static constexpr auto BONUS_ICON_FILE_NAME = "{0:D5}_panel.png";
  static constexpr auto BONUS_SERIF_FILE_NAME = "{0:D5}_label.png";

  struct get_magical_bonuses_param : Record<get_magical_bonuses_param> {
    int bonus_id = 0;
    MagicalGacha_Rank rank{};
    int image_version_number = 0;
  };

  // One kind of bonus in the stock.
  struct remain_magical_bonuses_param : Record<remain_magical_bonuses_param> {
    int magical_bonus_id = 0;
    MagicalGacha_Rank rank{};
    int remain_num = 0;
    int total_num = 0;
    int order = 0;  // the larger, the more prominent
    int image_version_number = 0;
  };

  RecList<get_magical_bonuses_param> GetMagicalBonuses;
  RecList<remain_magical_bonuses_param> RemainMagicalBonuses;
  bool IchikaBachika = false;  // the all-or-nothing mode

  int RemainBonusCount() const;
  int TotalBonusCount() const;
  // An empty stock counts as full.
  float CulcRemainBonusRate() const;

  // The two most prominent kinds; null when the stock has fewer.
  Rec<remain_magical_bonuses_param> RemainPrimaryBonus() const { return ByProminence(0); }
  Rec<remain_magical_bonuses_param> RemainSecondaryBonus() const { return ByProminence(1); }

  bool IsRemainFirstBonus() const { return IsInStock(MagicalGacha_Rank::First); }
  bool IsRemainSecondBonus() const { return IsInStock(MagicalGacha_Rank::Second); }
  bool IsGetSpecialBonus() const { return IsWon(MagicalGacha_Rank::Special); }
  bool IsGetFirstBonus() const { return IsWon(MagicalGacha_Rank::First); }
  bool IsGetPrimaryBonus() const { return IsWon(RemainPrimaryBonus()); }
  bool IsGetSecondaryBonus() const { return IsWon(RemainSecondaryBonus()); }

  // Empty when there is no such bonus.
  std::string PrimaryTexturePath() const { return NameOf(RemainPrimaryBonus(), LOAD_TEXTURE_DIRECTORY_PATH); }
  std::string SecondaryTexturePath() const { return NameOf(RemainSecondaryBonus(), LOAD_TEXTURE_DIRECTORY_PATH); }
  std::string PrimaryCostFileName() const { return NameOf(RemainPrimaryBonus(), BONUS_COST_FILE_NAME); }
  std::string SecondaryCostFileName() const { return NameOf(RemainSecondaryBonus(), BONUS_COST_FILE_NAME); }
  std::string PrimarySerifFileName() const { return NameOf(RemainPrimaryBonus(), BONUS_SERIF_FILE_NAME); }
  std::string SecondarySerifFileName() const { return NameOf(RemainSecondaryBonus(), BONUS_SERIF_FILE_NAME); }

 private:
  static std::string NameOf(const Rec<remain_magical_bonuses_param>& bonus, const char* format);

  Rec<remain_magical_bonuses_param> ByProminence(int place) const;
  bool IsInStock(MagicalGacha_Rank rank) const;
  bool IsWon(MagicalGacha_Rank rank) const;
  bool IsWon(const Rec<remain_magical_bonuses_param>& bonus) const;
};

}  // namespace MagicalGacha

}  // namespace olvane
