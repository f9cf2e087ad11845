/*
 * Fills a popup with one mission's text, picks the layout for done or not done, and opens the
 * mission's link on a tap.
 */
#include "guild/search/rookie_mission_description_popup.h"

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guild/search/screens.h"
#include "model/missions/mission.h"
#include "shell/links/page_link_util.h"

namespace olvane {

DEFINE_COMPONENT(RookieMissionDescriptionPopup, ACTIONS(OnClickTry));

void RookieMissionDescriptionPopup::Init(Params param) {
  const ScreenOf<RookieMissionDescriptionPopup>::Args args = ArgsOf<RookieMissionDescriptionPopup>(param);
  // Kept for OnClickTry, which dereferences it, so Init must have run with a mission before the
  // button can be tapped.
  mission = args.mission;
  titleLabel->SetText(mission->Label);
  descriptionLabel->SetText(mission->Description);
  // Text beyond DESCRIPTION_LINES needs more room, so the background grows by the computed extra
  // height.
  const int extra = KsCommon::CalcAddTextHeight(descriptionLabel, mission->Description, DESCRIPTION_LINES);
  KsCommon::Grow(descriptionBgSprite, extra);
  const bool isCompleted = args.isCompleted;
  // Both layouts follow one flag, so exactly one of them is shown.
  notCompleteLayout->SetActive(!isCompleted);
  completedLayout->SetActive(isCompleted);
  ImageDownloadManager::LoadTexture(BackGroundUtil::HomeHeaderBgKind(), bgTexture);
}

void RookieMissionDescriptionPopup::OnClickTry() { PageLinkUtil::Open(*mission); }

}  // namespace olvane
