/*
 * Works out what the duel's page shows from the server's numbers: targets, break damage and gauge
 * points. The `Bounded` functions make copies whose units fit the places of the stage, one to a
 * place. The counts and sums read whichever lists the record holds, so on a bounded copy they
 * cover just the units that were kept.
 */
#include "model/gacha/duel_gacha_param.h"

#include <algorithm>

#include "base/counts.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/sequences.h"
#include "model/core/table.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

RECORD(DuelGachaParam::player_unit, COLUMNS(card_id, beast_id, kind, power, position, duel_break_gauge));
RECORD(DuelGachaParam::enemy_unit, COLUMNS(card_id, beast_id, kind, position, hp, max_hp, duel_break_gauge, scale,
                                           face_center_point_x, face_center_point_y));
RECORD(DuelGachaParam::duel_break_param, COLUMNS(level, gauge, gain, prev_gauge));
RECORD(DuelGachaParam::duel_log_param, COLUMNS(count, turn, defeat));
RECORD(DuelGachaParam::tutorial_param, COLUMNS(page, folderpath, filename, version));
RECORD(DuelGachaParam, COLUMNS(total_defeat_count, attack_damage, magic_damage, duel_break, player_units, enemy_units,
                               is_higher_power, duel_log, tutorial_version, tutorials, is_tutorial));

RECORD(DuelGachaAttackedParam::enemy_unit,
       COLUMNS(position, card_id, beast_id, hp, max_hp, kind, damage, scale, duel_break_gauge, chase));
RECORD(DuelGachaAttackedParam, COLUMNS(enemy_units));

Rec<IUnit> IDuelUnit::GetUnit() const {
  // The card id takes precedence; at zero or below, the dragon's id is looked up instead.
  if (card_id > 0) return Card::Find(card_id);
  return Beast::Find(beast_id);
}

int DuelGachaParam::SurvivorCount() const { return Seq::Count(enemy_units, &enemy_unit::IsAlive); }

std::string DuelGachaParam::AttackTargetText() const {
  // Four survivors give a text with 3 random targets; three survivors give the same text as magic,
  // since a normal attack then reaches them all.
  return SurvivorCount() > MAX_ATTACK_TARGETS ? Format("敵ランダム{0}体", MAX_ATTACK_TARGETS) : MagicTargetText();
}

std::string DuelGachaParam::MagicTargetText() const { return Format("敵{0}体", SurvivorCount()); }

std::optional<int> DuelGachaParam::BreakDamage(int damage) const {
  if (!duel_break || duel_break->level == 0) return std::nullopt;
  // Fractions are dropped: a damage of 101 with a gain of 1.5 makes 151.
  return FloorToInt(static_cast<float>(damage) * duel_break->gain);
}

int DuelGachaParam::StartGaugePoints() const {
  // Without break data the gauge counts as empty. With 85 already in it and units that bring 20,
  // the result is 15.
  const int room = FULL_GAUGE - (duel_break ? duel_break->prev_gauge : 0);
  return std::min(Seq::Sum(player_units, &player_unit::duel_break_gauge), room);
}

namespace {

// The first unit of each place from 1 to `places`.
template <class Unit>
RecList<Unit> InPlaces(const RecList<Unit>& units, int places, std::string_view list) {
  RecList<Unit> kept;
  std::vector<bool> taken(static_cast<std::size_t>(places), false);
  for (const Rec<Unit>& unit : units) {
    // The range tests must come before `taken` is read, because the position is its index. With
    // six places, positions 1, 2, 2 and 7 keep the first two units.
    if (!unit || unit->position < 1 || unit->position > places || taken[unit->position - 1]) continue;
    taken[unit->position - 1] = true;
    kept.push_back(unit);
  }
  // Null entries, places off the stage and repeated places all count towards the difference.
  if (kept.size() < units.size())
    Log::Warning(Format("{0}: {1} given, {2} in a place", list, units.size(), kept.size()));
  return kept;
}

}  // namespace

Rec<DuelGachaParam> DuelGachaParam::Bounded(const Rec<DuelGachaParam>& duel) {
  if (!duel) return nullptr;
  // The lists are cut on a copy, so the caller's record keeps its own.
  auto bounded = std::make_shared<DuelGachaParam>(*duel);
  bounded->enemy_units = InPlaces(duel->enemy_units, ENEMY_PLACES, "The duel's enemies");
  bounded->player_units = InPlaces(duel->player_units, PLAYER_PLACES, "The duel's units");
  const auto pages =
      static_cast<std::size_t>(CappedCount(std::ssize(duel->tutorials), MAX_HELP_PAGES, "The duel's help"));
  // Shortening drops pages from the end and keeps the order of the rest.
  bounded->tutorials.resize(pages);
  bounded->attack_damage = std::max(duel->attack_damage, 0);
  bounded->magic_damage = std::max(duel->magic_damage, 0);
  return bounded;
}

Rec<DuelGachaAttackedParam> DuelGachaAttackedParam::Bounded(const Rec<DuelGachaAttackedParam>& turn) {
  if (!turn) return nullptr;
  auto bounded = std::make_shared<DuelGachaAttackedParam>(*turn);
  bounded->enemy_units = InPlaces(turn->enemy_units, DuelGachaParam::ENEMY_PLACES, "The turn's enemies");
  return bounded;
}

// An empty list also counts as over, since no enemy in it is alive.
bool DuelGachaAttackedParam::IsDuelOver() const { return !Seq::Any(enemy_units, &enemy_unit::IsAlive); }

}  // namespace olvane
