/*
 * Turns the kind of a raise into its Japanese display label.
 */
#include "model/units/potential_raise.h"

namespace olvane {

std::string PotentialRaise::KindLabel() const {
  switch (KindEnum()) {
    case KIND::Ap: return "AP";
    case KIND::DeckCost: return "デッキコスト";
    case KIND::SkillCost: return "スキルコスト";
    case KIND::CardCapacity: return "オーブ所持枠";
    case KIND::BeastCost: return "ドラゴンコスト";
    case KIND::GuildBattleHp: return "ギルドバトルHP";
    case KIND::RaidBattleHp: return "レイドバトルHP";
  }
  // Reached when the raw Kind column matches no enumerator, since the switch has no default.
  return {};
}

}  // namespace olvane
