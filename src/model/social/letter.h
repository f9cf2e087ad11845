#pragma once

#include "model/social/iletter.h"

namespace olvane {

// Which letters are unread. The times of reading are kept on the device; the server knows nothing of them.
class Letter {
 public:
  static constexpr auto KEY_NEWS_LETTER_LASETEST_UPDATE_AT = "Letter-LastestNewsAt";
  static constexpr auto KEY_NEWS_LETTER_LAST_READ_AT = "Letter-LastReadNewsAt";
  static constexpr auto checkedKey = "letterchecked";

  // The news first, then the newest first. Greetings and guild talk have badges of their own and are left out.
  static RecList<ILetter> UnRead();
  static bool IsUnRead(const Rec<ILetter>& letter);
  // Does nothing for null, or for a letter that follows a counter (presents, cost points, invitations, requests).
  static void Read(const Rec<ILetter>& letter);

  // An unread letter is newer than the player's last look at the list.
  static bool IsUnChecked();
  static void Checked();

  static bool IsUnReadNewsLetter();
  // Takes the start of publication of the newest news, which may have none.
  static void StoreLastestUpdateNews(std::optional<DateTime> publishFrom);

  static std::string SaveKey(const Rec<ILetter>& letter);
};

}  // namespace olvane
