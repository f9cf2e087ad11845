/*
 * Maps user_letters and passes chosen letters to Letter::Read, either the first hello or those of
 * one page.
 */
#include "model/social/user_letter.h"

#include "model/core/table.h"
#include "model/social/letter.h"

namespace olvane {

TABLE(UserLetter, "user_letters", COLUMNS(PageName, LinkUrl, Label, LetteredAt, Id, Kind, UserId), LINK(User, UserId));

void UserLetter::ReadHello() { Letter::Read(First(&UserLetter::IsHello)); }

// The loop goes on after a match, since several letters can share a page name.
void UserLetter::ReadByPageName(std::string_view pageName) {
  for (const Rec<UserLetter>& letter : All()) {
    if (letter->PageName == pageName) Letter::Read(letter);
  }
}

}  // namespace olvane
