#pragma once

#include "model/core/record.h"

namespace olvane {

// One panel of the UR ticket's roulette.
struct RoulettePanelData : Record<RoulettePanelData> {
  NESTED_ENUM(GRADE, Gold = 1, Silver, Bronze);

  int rate = 0;  // what it adds to the UR rate bonus
  int grade = 0;
  int received_at = 0;  // 0 until it is won, which the panel that this draw hits is not yet

  bool IsRemaining() const { return received_at == 0; }
  bool Is(GRADE wanted) const { return grade == static_cast<int>(wanted); }
  bool IsGold() const { return Is(GRADE::Gold); }
};

// The board, and where this draw stops on it.
struct RouletteData : Record<RouletteData> {
  int receive_panel_index = 0;
  bool cut_in = false;
  RecList<RoulettePanelData> panels;

  RecList<RoulettePanelData> GetRemainPanelList() const;
  int GetRemainPanelCount() const { return static_cast<int>(GetRemainPanelList().size()); }
  // The light passes a gold panel just before it stops. The remaining panels form a ring.
  bool IsRareBeforeHitPanel() const;
};

// Reads the roulette variant from a draw's answer.
struct RouletteGachaParam {
  // The player's UR rate bonus before this draw.
  static int GetCurrentRate(const Data& answer);
  static Rec<RouletteData> GetRouletteData(const Data& answer);
};

}  // namespace olvane
