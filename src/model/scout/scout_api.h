#pragma once

#include <vector>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

struct Present;
struct ScoutWord;
struct UserScoutCard;

// The requests of the scout scene. A failed answer that carries "gohome" ends the scene.
struct ScoutApi {
  // `Best` is the negotiation with full force.
  enum class ScoutKind { Normal = 1, Best = 2 };

  // The "result" of `Encounter`.
  struct EncounterResult : Record<EncounterResult> {
    bool DoBest = false;
    int ExpectedDamage = 0;
    Rec<olvane::UserScoutCard> UserScoutCard;
  };

  // The "result" of `Scout`.
  struct ScoutResult : Record<ScoutResult> {
    bool Continuous = false;  // the talk goes on with the same orb
    bool Strike = false;      // the orb was won outright
    int BeforeHp = 0;
    int Damage = 0;
    bool Critical = false;
    bool CriticalFevered = false;
    bool TicketFevered = false;
    RecList<Present> Presents;
    std::vector<int> ScoutWordIds;
    Rec<olvane::UserScoutCard> UserScoutCard;

    // With a null for each id that names no word.
    RecList<ScoutWord> ScoutWords() const;
  };

  struct EncounterAnswer : Record<EncounterAnswer> {
    Rec<EncounterResult> Result;
  };
  struct ScoutAnswer : Record<ScoutAnswer> {
    Rec<ScoutResult> Result;
  };
  // Whether a failed answer ends the scene.
  static bool SendsHome(const Data& answer);

  // Shows no alert for a failed connection.
  static Request Encounter(OnSuccess ok = {}, OnError fail = {});
  static Request Scout(std::int64_t userScoutCardId, ScoutKind kind, OnSuccess ok = {}, OnError fail = {});
  static Request GiveUp(OnSuccess ok = {}, OnError fail = {});
  static Request BuyInfo(OnSuccess ok = {}, OnError fail = {});
  static Request RecoverSp(int amount, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
