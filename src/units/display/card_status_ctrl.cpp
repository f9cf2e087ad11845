/*
 * Shows the level, experience, stats and skills of an owned orb or dragon. InitCardStatus writes
 * the numbers for both kinds, after which an orb gets a row per skill and a dragon an entry for
 * its heart. Init spreads the work for an orb over frames, while InitSynch does it in one call and
 * can also show main stats.
 */
#include "units/display/card_status_ctrl.h"

#include <array>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/controls/grid.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_card.h"
#include "units/display/elm_skill_ctrl.h"

namespace olvane {
namespace {

// Leaves room for the orb's picture on the left.
constexpr Vec2 CARD_POSITION{115, -50};

}  // namespace

DEFINE_COMPONENT(CardStatusCtrl, FIELDS(elmSkillTemplate));

// The orb is taken by value so that it stays alive across the waits between frames.
Routine CardStatusCtrl::Init(Rec<UserCard> userCard) {
  InitCardStatus(userCard, false);
  co_await NextFrame();
  InitSkillStatus(userCard);
  co_await NextFrame();
}

void CardStatusCtrl::InitSynch(const Rec<IUserUnit>& userCard, bool isMain) {
  InitCardStatus(userCard, isMain);
  if (userCard->IsBeast()) {
    InitHeartStatus(userCard.As<UserBeast>());
  } else {
    InitSkillStatus(userCard.As<UserCard>());
  }
}

void CardStatusCtrl::InitCardStatus(const Rec<IUserUnit>& userCard, bool isMain) {
  if (!userCard->IsBeast()) elmCardCostLabel->SetText(ToText(userCard->Cost(), "#,0"));
  elmLevelLabel->SetText(Concat(userCard->Level, " / ", userCard->MaxLevel()));
  const int span = userCard->NextLevelExp - userCard->PrevLevelExp;
  const int gained = userCard->Exp - userCard->PrevLevelExp;
  // With levels at 100 and 300 and an Exp of 150, this gives 50 / 200 = 0.25. A span of 0 leaves
  // the gauge empty and avoids dividing by zero.
  elmExpGaugeSp->SetFillAmount(span >= 1 ? static_cast<float>(gained) / static_cast<float>(span) : 0);

  const float rate = GlobalSetting::instance()->LeaderIncreaseRate;
  // Values and labels are paired by index, so this order must match that of both label arrays.
  const std::array stats = {userCard->AssaultAtk, userCard->AssaultDfn, userCard->MagicAtk, userCard->MagicDfn};
  for (std::size_t i = 0; i < stats.size(); ++i) {
    if (isMain) {
      // Raised by the leader's rate and cut to a whole number: 1001 at a rate of 1.5 shows 1,501.
      mainStatLabels[i]->Show(Extentions::ToCommaString(Truncate<int>(static_cast<float>(stats[i]) * rate)));
    } else {
      statLabels[i]->Show(Extentions::ToCommaString(stats[i]));
    }
  }
}

void CardStatusCtrl::InitHeartStatus(const Rec<UserBeast>& userBeast) {
  const Rec<UserBeastHeart> heart = userBeast->UserBeastHeart();
  if (heart) elmSkillTemplate.Instantiate(skillGrid->Object())->SetName(Format("01_heart{0:000}", heart->HeartId));
}

void CardStatusCtrl::InitSkillStatus(const Rec<UserCard>& userCard) {
  for (const auto& owned : userCard->UserCardSkills()) {
    if (!owned->Skill()) continue;
    const auto row = elmSkillTemplate.Instantiate<ElmSKillCtrl>(skillGrid->Object());
    row->Object()->SetName(Format("02_skill{0}{1:000}", static_cast<int>(owned->Skill()->KindEnum()), owned->SkillId));
    row->Init(owned);
  }
  // Runs after the loop, so that the grid lays out the finished set of rows.
  skillGrid->Reposition();
  Object()->SetLocalPosition(CARD_POSITION.x, CARD_POSITION.y);
}

}  // namespace olvane
