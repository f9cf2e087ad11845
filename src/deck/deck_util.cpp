/*
 * Small helpers shared by the deck screens: finding a deck, refusing edits under a lock, showing
 * server messages, and checking units. They keep no state of their own and read the player's
 * record afresh on each call that needs it.
 */
#include "deck/deck_util.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/ks_const.h"
#include "framework/ks_log_manager.h"
#include "framework/ks_strings.h"
#include "model/preferences/setting_skill_order.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"

namespace olvane {

Rec<UserDeck> DeckUtil::MyDeck(int no) {
  return Seq::FirstOrNull(User::Me()->UserDecks(), [&](const auto& deck) { return deck->No == no; });
}

void DeckUtil::AlertEditLock() { KsDialogManager::ShowAlertDialog(KsStrings::DECK_EDIT_LOCKED_BY_IN_BATTLE_TIME); }

bool DeckUtil::RefuseIfLocked(bool isLocked) {
  if (isLocked) AlertEditLock();
  return isLocked;
}

void DeckUtil::AlertFirstMessage(const Data& answer, const std::string& fallback) {
  const std::vector<std::string> messages = ApiCommon::Messages(answer);
  // The server's first message wins over the fallback. If the chosen text is empty, no dialog is
  // shown.
  const std::string& text = messages.empty() ? fallback : messages.front();
  if (!text.empty()) KsDialogManager::ShowAlertDialog(text);
}

void DeckUtil::ForgetSkillOrder(int deckNo) {
  Setting::GuildBattle::ResetSkillSortPlayerPosition(deckNo, Setting::GuildBattle::PLAYER_POSITION::All);
}

void DeckUtil::OpenHelp(const std::string& url, const std::string& anchor) {
  PageManager::GoScene<WebViewPage>({.url = url, .anchor = anchor}, {.refreshType = REFRESH_TYPE::Force});
}

bool DeckUtil::CanShow(const Rec<UserDeckCard>& slot) {
  const Rec<UserCard> orb = slot->UserCard();
  if (orb && orb->Card()) return true;
  KsLogManager::Instance()->LogError(
      "Card", Format("マスタデータが存在しないカード。 user_card_id=[{0}] / card_id=[{1}]", slot->UserCardId,
                     orb ? orb->CardId : 0));
  return false;
}

bool DeckUtil::CanShow(const Rec<UserDeckBeast>& slot) {
  const Rec<UserBeast> dragon = slot->UserBeast();
  if (dragon && dragon->Beast()) return true;
  KsLogManager::Instance()->LogError(
      "Beast", Format("マスタデータが存在しないドラゴン。 user_beast_id=[{0}] / beast_id=[{1}]", slot->UserBeastId,
                      dragon ? dragon->BeastId : 0));
  return false;
}

bool DeckUtil::HasTwoOfALine(const RecList<IUserUnit>& units) {
  // Duplicates shrink the distinct list: origins 5, 7, 5 leave 2 of 3, so the answer is true. An
  // empty list gives 0 of 0 and so false.
  return Seq::Distinct(Seq::Select(units, &IUserUnit::EvolOrigin)).size() != units.size();
}

bool DeckUtil::SuitsMark(const Rec<UserBeast>& dragon, const Rec<UserCard>& orb) {
  // A missing dragon or dragon master simply does not suit. The orb has no such check: it and its
  // master must exist.
  return dragon && dragon->Beast() && Seq::Contains(dragon->Beast()->BoostMarks(), orb->Card()->Mark);
}

}  // namespace olvane
