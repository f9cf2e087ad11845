#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

struct GuildPosition;
struct GuildUser;
struct Position;

class AppointmentConfirmPopup;
class PositionPage;
class PositionSelectPage;
class ReAppointmentConfirmPopup;
class RemoveConfirmPopup;

// What the three confirmations of the position pages are opened with.
struct PositionChoice {
  // The seat the member is appointed to, or taken out of.
  Rec<GuildPosition> position;
  Rec<GuildUser> guildUser;
  // The seat the member holds until then, for a member moved from one to another.
  Rec<GuildPosition> beforePosition;
};

template <>
struct ScreenOf<AppointmentConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Position/AppointmentConfirmPopup";
  using Args = PositionChoice;
};
template <>
struct ScreenOf<PositionPage> {
  static constexpr char PATH[] = "Prefab/Page/PositionPage";
  enum class TAB { Appointment = 0, NotAppointment = 1 };
  struct Args {
    TAB tab = TAB::Appointment;
  };
};
template <>
struct ScreenOf<PositionSelectPage> {
  static constexpr char PATH[] = "Prefab/Page/PositionSelectPage";
  struct Args {
    // The kind of position, and the seat of it, that a member is chosen for.
    Rec<Position> position;
    Rec<GuildPosition> guildPosition;
  };
};
template <>
struct ScreenOf<ReAppointmentConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Position/ReAppointmentConfirmPopup";
  using Args = PositionChoice;
};
template <>
struct ScreenOf<RemoveConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Position/RemoveConfirmPopup";
  using Args = PositionChoice;
};

}  // namespace olvane
