#pragma once

#include "model/decks/user_deck_skill.h"
#include "net/api.h"

namespace olvane {

// The requests that change the skills on one line of a deck. `no` is `UserDeck::No`; the ids are of master skills.
struct DeckSkillsApi {
  using LINE = UserDeckSkill::LINE;
  using Ids = std::vector<std::int64_t>;

  static Request AutoEdit(int no, LINE line, OnSuccess ok = {}, OnError fail = {});
  static Request MultiAdd(int no, const Ids& skillIds, LINE line, OnSuccess ok = {}, OnError fail = {});
  static Request Replace(int no, std::int64_t fromSkillId, std::int64_t toSkillId, LINE line, OnSuccess ok = {},
                         OnError fail = {});
  static Request Remove(int no, std::int64_t skillId, LINE line, OnSuccess ok = {}, OnError fail = {});
  static Request RemoveAll(int no, LINE line, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
