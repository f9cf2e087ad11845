#include "units/growth/select_card_ctrl.h"

#include "engine/widgets/label.h"

namespace olvane {
namespace {

const char* PromptFor(SELECT_TYPE kind) {
  switch (kind) {
    case SELECT_TYPE::Powerup: return "強化するオーブを選択してください。";
    case SELECT_TYPE::Evol: return "進化するオーブを選択してください。";
    case SELECT_TYPE::Burst: return "覚醒するオーブを選択してください。";
    case SELECT_TYPE::Inherit: return "スキル継承するオーブを選択してください。";
    case SELECT_TYPE::InheritFeed: return "スキル継承させたいスキルを持った\n素材オーブを選択してください。";
    case SELECT_TYPE::ReInherit: return "スキル再継承するオーブを選択してください。";
    case SELECT_TYPE::ReInheritFeed: return "スキル再継承させたいスキルを持った\n素材オーブを選択してください。";
    case SELECT_TYPE::LimitBreak: return "限界突破するオーブを選択してください。";
    case SELECT_TYPE::BeastPowerup: return "育成するドラゴンを選択してください。";
    case SELECT_TYPE::BeastLimitBreak: return "限界突破するドラゴンを選択してください。";
    default: return nullptr;
  }
}

}  // namespace

DEFINE_COMPONENT(SelectCardCtrl, ACTIONS(OnClickSelect));

void SelectCardCtrl::Init(std::function<void()> select, bool showParamName, SELECT_TYPE kind,
                          const Rec<IUserUnit>& unit, std::function<void()> onCloseDetailPopup) {
  onSelect = select;
  const char* prompt = PromptFor(kind);
  if (prompt) promptLabel->SetText(prompt);
  const bool isBeast = kind == SELECT_TYPE::BeastPowerup || kind == SELECT_TYPE::BeastLimitBreak;
  selectCardButton->SetActive(!isBeast);
  selectBeastButton->SetActive(isBeast);
  noSelectLayout->SetActive(!unit);
  if (!unit) return;

  UpdateUnit(unit, CardItemLayoutCtrl::FOOTER_TYPE::Change,
             {.onClickDecide = std::move(select),
              .showParamName = showParamName,
              .showDeckSprite = prompt != nullptr,
              .showLockInfo = kind == SELECT_TYPE::InheritFeed,
              .onCloseDetailPopup = std::move(onCloseDetailPopup)});
}

}  // namespace olvane
