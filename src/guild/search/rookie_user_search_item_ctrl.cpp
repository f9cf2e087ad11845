#include "guild/search/rookie_user_search_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guild/search/search_rows.h"
#include "model/guild/guild_user.h"
#include "model/search/user_rookie_search.h"
#include "model/units/card.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr float NO_BONUS_POWER_DROP = 13;

}  // namespace

DEFINE_COMPONENT(RookieUserSearchItemCtrl, ACTIONS(OnClickRight, OnClickLeft));

void RookieUserSearchItemCtrl::Init(const Rec<UserRookieSearch>& userSearch, const Rec<User>& user,
                                    const Rec<GuildUser>& guildUser, DISPLAY_TYPE type, Action onClickRightButton,
                                    Action onClickLeftBtton, HeightCallback callbackAddFrameHight) {
  userNameLabel->SetText(user->Label);
  levelLabel->SetText(Format("Lv.{0}", user->Level));
  lastLoginLabel->SetText(user->LoginAt ? Extentions::ToAccessTimeString(*user->LoginAt, Times::Now()) : "--");
  battleLoginLabel->SetText(Format("{0}/3参加", userSearch->AttendCount));
  powerLabel->SetText(std::to_string(userSearch->MaxAtkDfnSum));
  battlePowerLabel->SetText(Format("[FFFD51]バトル時 {0}[-]", userSearch->AtkDfnSumAdd()));
  maxAtkLabel->SetText(std::to_string(userSearch->MaxDamage));
  maxBuffLabel->SetText(std::to_string(userSearch->MaxYell));
  buffCountLabel->SetText(std::to_string(userSearch->MaxYellCount));
  rankPowerLabel->SetText(Format("{0}位", userSearch->MaxAtkDfnSumRanking));
  rankMaxAtkLabel->SetText(Format("{0}位", userSearch->MaxDamageRanking));
  rankMaxBuffLabel->SetText(Format("{0}位", userSearch->MaxYellRanking));
  rankBuffCountLabel->SetText(Format("{0}位", userSearch->MaxYellCountRanking));
  if (user->TutorialFinishedAt) {
    const DateTime start = *user->TutorialFinishedAt;
    startLabel->SetText(Format("{0}/{1}/{2}", start.Year(), start.Month(), start.Day()));
  }
  if (userSearch->SummarizedDate) {
    dayLabel->SetText(
        Format("ランキング集計日 {0}/{1}", userSearch->SummarizedDate->Month(), userSearch->SummarizedDate->Day()));
  }
  commentLabel->SetText(user->SearchedCaption);
  if (const Rec<Card> face = Card::Find(user->LeaderCardId)) {
    ImageDownloadManager::LoadTexture(face, CARD_PING_TYPE::Face256, iconTexture).HostOn(this);
  }
  if (const Rec<Card> leader = guildUser ? guildUser->LeaderCard() : nullptr) {
    RarityImage->SetSprite(Format("guild_evol_{0}_r{1}", leader->EvolStep, leader->Rarity));
  }

  if (!userSearch->IsRookiePowerBonus()) {
    rookieBonusBadge->SetActive(false);
    battlePowerLabel->Object()->SetActive(false);
    KsCommon::MoveDown(powerLabel->Object(), NO_BONUS_POWER_DROP);
  }
  SearchRows::GrowWithComment(commentLabel, user->SearchedCaption, commentLabelBGSprite, bGSprite, buttonArea);
  this->onClickRightButton = std::move(onClickRightButton);
  this->onClickLeftBtton = std::move(onClickLeftBtton);
  profileButton->SetActive(type == DISPLAY_TYPE::SearchResult);
  cancelButton->SetActive(type == DISPLAY_TYPE::ConfirmScout);
  if (callbackAddFrameHight) callbackAddFrameHight(bGSprite->Height());
}

void RookieUserSearchItemCtrl::OnClickRight() {
  if (onClickRightButton) onClickRightButton();
}

void RookieUserSearchItemCtrl::OnClickLeft() {
  if (onClickLeftBtton) onClickLeftBtton();
}

}  // namespace olvane
