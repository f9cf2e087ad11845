#pragma once

#include <cstddef>

#include "framework/ks_strings.h"
#include "model/decks/user_deck.h"
#include "net/data.h"

namespace olvane {

// What the deck screens have in common.
namespace DeckUtil {

// A new row waits there, out of view, until its table places it.
inline constexpr float UNPLACED_X = 10000;
// Of the units or breaks that a deck's screens list, far more than a deck has places for, whatever its owner's record
// says.
inline constexpr std::size_t MAX_SHOWN_SLOTS = 100;

// Null when the player has no deck of that number.
Rec<UserDeck> MyDeck(int no);

void AlertEditLock();
// Tells the player so when `isLocked`, and gives it back.
bool RefuseIfLocked(bool isLocked);
void AlertFirstMessage(const Data& answer, const std::string& fallback = {});
void ForgetSkillOrder(int deckNo);
void OpenHelp(const std::string& url, const std::string& anchor = {});

// False, with a line in the log, when the slot's unit or its master is missing.
bool CanShow(const Rec<UserDeckCard>& slot);
bool CanShow(const Rec<UserDeckBeast>& slot);
bool HasTwoOfALine(const RecList<IUserUnit>& units);
bool SuitsMark(const Rec<UserBeast>& dragon, const Rec<UserCard>& orb);

}  // namespace DeckUtil

}  // namespace olvane
