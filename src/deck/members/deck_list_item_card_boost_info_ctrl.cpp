/*
 * Writes the boosts of an orb's dragons into paired name and value labels, one pair per dragon,
 * and adds up the height the text needs. Both texts get one line per boost, which keeps names and
 * values level.
 */
#include "deck/members/deck_list_item_card_boost_info_ctrl.h"

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "deck/deck_util.h"
#include "model/units/boost.h"
#include "model/units/boost_setting.h"

namespace olvane {

DEFINE_COMPONENT(DeckListItemCardBoostInfoCtrl);

void DeckListItemCardBoostInfoCtrl::InitBoostInfo(const Rec<UserDeckCard>& slot) {
  root->SetActive(true);
  const int count = Seq::Count(slot->UserDeckCardBeasts());
  if (countLabel) countLabel->SetText(Concat(count, "/", UserDeckCardBeast::CARD_BEAST_MAX_SET_NUM));
  for (int num = 0; num < count; ++num) boostInfo(slot, num);
  table->Reposition();
}

void DeckListItemCardBoostInfoCtrl::boostInfo(const Rec<UserDeckCard>& slot, int num) {
  const Rec<UserBeast> dragon = slot->UserDeckCardBeastUserBeasts().at(num);
  if (!dragon) return;
  const bool isSameMark = DeckUtil::SuitsMark(dragon, slot->UserCard());
  std::string names;
  std::string values;
  for (const Rec<Boost>& boost : dragon->Boosts()) {
    names += Format("{0}{1}[-]\n", boost->CategoryColorCode(), boost->Label);
    values += isSameMark ? "[FFFAB4]" : "[FFFFFF]";
    values += Format("{0:0.#}%UP[-]\n", dragon->BoostPowerFloor(boost, isSameMark));
    // The sum starts at -26, which cancels the first line. Dragons with 2 and 1 boosts give -26 +
    // 52 + 26 = 52, plus a gap of 15 before the second dragon if the limit below is above 1: 67.
    lineHeight += BOOST_LABEL_HIGHT;
  }
  nameLabels.at(num)->Show(TrimEnd(names));
  valueLabels.at(num)->Show(TrimEnd(values));
  if (num >= 1 && num < BoostSetting::instance()->MaxSetBoostByDeck) lineHeight += BOOST_LINE_HIGHT;
}

}  // namespace olvane
