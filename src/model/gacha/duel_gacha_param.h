#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// What the units of a duel share. Members are named as the answers' keys.
struct IDuelUnit : IModel {
  int card_id = 0;
  int beast_id = 0;
  std::string kind;
  int position = 0;          // from 1; the first enemy stands in the centre
  int duel_break_gauge = 0;  // what it adds to the gauge: the player's at the start, an enemy when it falls

  // The orb, else the dragon; null when the id is unknown.
  Rec<struct IUnit> GetUnit() const;
};

// The duel as it stands when its page opens.
struct DuelGachaParam : Record<DuelGachaParam> {
  // A normal attack hits so many enemies at most.
  static constexpr int MAX_ATTACK_TARGETS = 3;
  // The places of the duel's stage, and the most help pictures that it pages through.
  static constexpr int ENEMY_PLACES = 6;
  static constexpr int PLAYER_PLACES = 5;
  static constexpr int MAX_HELP_PAGES = 10;
  static constexpr int FULL_GAUGE = 100;

  struct player_unit : Record<player_unit, IDuelUnit> {
    int power = 0;
  };

  struct enemy_unit : Record<enemy_unit, IDuelUnit> {
    int hp = 0;
    int max_hp = 0;
    float scale = 0;
    // Where the face lies in the centre dragon's cut-in picture.
    std::optional<int> face_center_point_x;
    std::optional<int> face_center_point_y;

    bool IsAlive() const { return hp > 0; }
  };

  struct duel_break_param : Record<duel_break_param> {
    int level = 0;  // a duel break needs 1 or more
    int gauge = 0;  // in percent, with what the player's units add at this start
    float gain = 0;
    int prev_gauge = 0;
  };

  struct duel_log_param : Record<duel_log_param> {
    int count = 0;
    int turn = 0;
    int defeat = 0;
  };

  // One picture of the help and tutorial popups.
  struct tutorial_param : Record<tutorial_param> {
    int page = 0;
    std::string folderpath;
    std::string filename;
    int version = 0;
  };

  int total_defeat_count = 0;
  int attack_damage = 0;
  int magic_damage = 0;
  Rec<duel_break_param> duel_break;
  RecList<player_unit> player_units;
  RecList<enemy_unit> enemy_units;
  bool is_higher_power = false;
  Rec<duel_log_param> duel_log;
  int tutorial_version = 0;
  RecList<tutorial_param> tutorials;
  bool is_tutorial = false;

  int SurvivorCount() const;
  // Magic hits every enemy, so it is offered only while a normal attack would not.
  bool CanUseMagic() const { return SurvivorCount() > MAX_ATTACK_TARGETS; }
  // Whom each choice hits, as the choice popup words it.
  std::string AttackTargetText() const;
  std::string MagicTargetText() const;
  // What a duel break makes of that damage; none while no break can be used.
  std::optional<int> BreakDamage(int damage) const;
  // What the player's units add at the start, as far as the gauge has room.
  int StartGaugePoints() const;
  // The duel with only the units that stand in a place of the stage, the first of each place, and the first help
  // pictures, since an answer may list any number; each list cut says so in the log. A blow deals no less than
  // nothing: a damage below zero, which no cost on the cards adds up to, is none.
  static Rec<DuelGachaParam> Bounded(const Rec<DuelGachaParam>& duel);
};

// The outcome of one turn.
struct DuelGachaAttackedParam : Record<DuelGachaAttackedParam> {
  struct enemy_unit : Record<enemy_unit, IDuelUnit> {
    int hp = 0;  // after the turn
    int max_hp = 0;
    int damage = 0;
    float scale = 0;  // of its picture in the attack effect
    int chase = 0;    // follow-up damage

    bool IsAlive() const { return hp > 0; }
    bool IsDefeatedInThisTurn() const { return !IsAlive() && damage + chase > 0; }
  };

  RecList<enemy_unit> enemy_units;

  bool IsDuelOver() const;
  // With only the enemies in a place of the stage, as `DuelGachaParam::Bounded`.
  static Rec<DuelGachaAttackedParam> Bounded(const Rec<DuelGachaAttackedParam>& turn);
};

}  // namespace olvane
