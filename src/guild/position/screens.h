#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AppointmentConfirmPopup;
class PositionPage;
class PositionSelectPage;
class ReAppointmentConfirmPopup;
class RemoveConfirmPopup;

template <>
struct ScreenOf<AppointmentConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Position/AppointmentConfirmPopup";
};

template <>
struct ScreenOf<PositionPage> {
  static constexpr char PATH[] = "Prefab/Page/PositionPage";
};

template <>
struct ScreenOf<PositionSelectPage> {
  static constexpr char PATH[] = "Prefab/Page/PositionSelectPage";
};

template <>
struct ScreenOf<ReAppointmentConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Position/ReAppointmentConfirmPopup";
};

template <>
struct ScreenOf<RemoveConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Position/RemoveConfirmPopup";
};

}  // namespace olvane
