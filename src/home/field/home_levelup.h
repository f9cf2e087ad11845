#pragma once

#include <optional>

namespace olvane {

// Where the home field's level-up stands: pending from the moment the EXP with what the field has not sent yet
// reaches the next level, while it is sent, and until its bonus slimes have come; and which level this device has
// presented last, so that a level's bonus comes once. The field owns it, sends and shows.
class HomeLevelup {
 public:
  // What a confirmed level-up shows: the levels it counts, and whether its bonus slimes are still owed.
  struct Presentation {
    int levelsGained = 1;
    bool bonusDue = false;
  };

  static bool IsReached();
  bool IsPending() const { return pending; }
  // A refresh of the header: a level reached becomes pending.
  void NoteReached();
  // Nothing is sent: the level-up waits, and the field is free again.
  void Drop() { pending = false; }
  // The EXP may have gone out with another sending, whose answer does not come here.
  void GiveUpIfIdle();

  // One level-up is asked for at a time.
  bool IsSending() const { return sending; }
  void BeginSending();
  void EndSending() { sending = false; }

  // Notes the player's level as presented on this device; a level presented already owes no bonus, and ends here.
  Presentation Present();
  // A level that the field saw reached and that went out with a sending of another's (a page's, the field's own
  // that waited behind it): presented as the field's own level-up would have been, where it rose with no word and
  // no bonus slimes; none while nothing new was reached, or once this device has presented that level.
  std::optional<Presentation> PresentCarried();
  // While nothing can be sent (the tutorial), the level that the EXP reaches is presented at once, and once: the
  // level to show, or 0 where it has been shown.
  int PresentAhead();
  // The levels that the tutorial brought, which went out as it left the field: presented at the home that it leads
  // to, each counted from the first level, at which every player begins.
  Presentation PresentTheTutorials();
  void BeginBonus() { ++bonusesRunning; }
  void EndBonus();

 private:
  bool pending = false;
  bool sending = false;
  int bonusesRunning = 0;
  int levelBeforeSending = 0;
  // The level the player stood at when the field saw the next one reached; 0 while none waits to be presented.
  int levelWhenReached = 0;
};

}  // namespace olvane
