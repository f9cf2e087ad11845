#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AppointmentConfirmPopup;
class PositionPage;
class PositionSelectPage;
class ReAppointmentConfirmPopup;
class RemoveConfirmPopup;

SCREEN_PATH(AppointmentConfirmPopup, "Prefab/Position/AppointmentConfirmPopup");
SCREEN_PATH(PositionPage, "Prefab/Page/PositionPage");
SCREEN_PATH(PositionSelectPage, "Prefab/Page/PositionSelectPage");
SCREEN_PATH(ReAppointmentConfirmPopup, "Prefab/Position/ReAppointmentConfirmPopup");
SCREEN_PATH(RemoveConfirmPopup, "Prefab/Position/RemoveConfirmPopup");

}  // namespace olvane
