#pragma once

#include "base/enum.h"
#include "model/masters/time_zone.h"

namespace olvane {

// The page backgrounds. A member's name, in lower case, is the name of its picture.
NAMED_ENUM(BG_KIND, None, Guild, Guild_Trophy, Guild_Battle_Prepare_1, Guild_Battle_Prepare_2, Guild_Battle_Prepare_3,
           Profile_Blur, Web_Gacha, Web_Shop, Home_Blur_0, Home_Blur_1, Home_Blur_2, Home_Blur_3, Home_Header_Blur_0,
           Home_Header_Blur_1, Home_Header_Blur_2, Home_Header_Blur_3, Unit_Detail, Tutorial_Colosseum_1,
           Tutorial_Colosseum_2, Web_Guild_Battle_Event_king, Web_Guild_Ranking_Battle_With_Event_King,
           Field01_Contents_Bg_Noon, Field01_Contents_Bg_Sunset, Field01_Contents_Bg_Night, Field02_Contents_Bg_Noon,
           Field02_Contents_Bg_Sunset, Field02_Contents_Bg_Night, Field03_Contents_Bg_Noon, Field03_Contents_Bg_Sunset,
           Field03_Contents_Bg_Night);

// The backgrounds that depend on where the player is and on the time of day. A partition or a field that has no
// picture gets the first one's.
struct BackGroundUtil {
  using TimeZoneType = olvane::TimeZoneType;

  static int GetVersion(BG_KIND kind) { return 1; }
  static BG_KIND HomeBgKind();
  static BG_KIND HomeHeaderBgKind();
  static BG_KIND FieldBgKind(int field);
  static BG_KIND GuildBattlePrepareBgKind();
  // By the server's clock; never `Now`.
  static TimeZoneType TimeZone() { return CurrentTimeZone(); }
};

}  // namespace olvane
