/*
 * Compares the current time with a record's publishing window, and the player's tutorial finish
 * with its second window.
 */
#include "model/masters/publish_term.h"

#include "framework/times.h"
#include "model/core/term.h"
#include "model/user/user.h"

namespace olvane {
namespace {

bool InWindow(DateTime moment, const std::optional<DateTime>& from, const std::optional<DateTime>& to) {
  return Term::Holds(from, to, moment);
}

}  // namespace

bool PublishTerm::InPublish(const IPublishTerm& term) {
  return InWindow(Times::Now(), term.PublishFrom, term.PublishTo);
}

bool PublishTerm::InUserCreatedTerm(const IPublishTerm& term) {
  // A term with neither bound admits everybody, even before the tutorial is finished. Once either
  // bound is set, a player who has not finished it is refused, as is a missing one.
  if (!term.UserCreatedFrom && !term.UserCreatedTo) return true;
  const Rec<User> me = User::Me();
  return me && me->TutorialFinishedAt && InWindow(*me->TutorialFinishedAt, term.UserCreatedFrom, term.UserCreatedTo);
}

bool PublishTerm::InPublishToCurentUser(const IPublishTerm& term) { return InPublish(term) && InUserCreatedTerm(term); }

bool PublishTerm::IsPublished(const std::optional<DateTime>& publishAt) {
  return InWindow(Times::Now(), publishAt, std::nullopt);
}

}  // namespace olvane
