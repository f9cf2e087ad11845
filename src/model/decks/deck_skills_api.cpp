/*
 * Sends the changes to a deck's skills, each request naming the deck by `no` and the line by
 * `line`. The line goes out as the number of its enum value, so renumbering `LINE` would change
 * what the server receives.
 */
#include "model/decks/deck_skills_api.h"

namespace olvane {

Request DeckSkillsApi::AutoEdit(int no, LINE line, OnSuccess ok, OnError fail) {
  return Post("deck_skills/auto", {{"no", no}, {"line", static_cast<int>(line)}}, ok, fail);
}

// The ids travel as one list in a single request.
Request DeckSkillsApi::MultiAdd(int no, const Ids& skillIds, LINE line, OnSuccess ok, OnError fail) {
  return Post("deck_skills/multi_add", {{"no", no}, {"skill_ids", skillIds}, {"line", static_cast<int>(line)}}, ok,
              fail);
}

// Both ids are of the same kind, so just their order says which skill goes and which comes.
Request DeckSkillsApi::Replace(int no, std::int64_t fromSkillId, std::int64_t toSkillId, LINE line, OnSuccess ok,
                               OnError fail) {
  return Post(
      "deck_skills/replace",
      {{"no", no}, {"from_skill_id", fromSkillId}, {"to_skill_id", toSkillId}, {"line", static_cast<int>(line)}}, ok,
      fail);
}

Request DeckSkillsApi::Remove(int no, std::int64_t skillId, LINE line, OnSuccess ok, OnError fail) {
  return Post("deck_skills/remove", {{"no", no}, {"skill_id", skillId}, {"line", static_cast<int>(line)}}, ok, fail);
}

// No skill ids are sent: the deck and the line alone say what to clear.
Request DeckSkillsApi::RemoveAll(int no, LINE line, OnSuccess ok, OnError fail) {
  return Post("deck_skills/remove_all", {{"no", no}, {"line", static_cast<int>(line)}}, ok, fail);
}

}  // namespace olvane
