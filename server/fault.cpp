/*
 * Sets down what is to be done to one request, as plain fields that other code reads; nothing is
 * delayed or spoiled here. The setters return the fault itself, so several can be chained, and
 * those that touch different fields add up.
 */
#include "server/fault.h"

namespace olvane::server {

Fault& Fault::Delay(double seconds) {
  delay = seconds;
  return *this;
}

Fault& Fault::Add(const Row& keys) {
  added.Set(keys);
  return *this;
}

Fault& Fault::Cut() {
  delivery = Reply::Delivery::Cut;
  return *this;
}

Fault& Fault::Garble() {
  garbles = true;
  return *this;
}

Fault& Fault::Mistype() {
  mistypes = true;
  return *this;
}

Fault& Fault::Extremes(std::int64_t number) {
  extreme = number;
  return *this;
}

Fault& Fault::Lengthen(std::size_t count) {
  lengthened = count;
  return *this;
}

Fault& Fault::Repeat() {
  repeats = true;
  return *this;
}

Fault& Fault::AnswerAfterNewerPushes(double seconds) {
  answerBehindPushes = seconds;
  return *this;
}

Fault& Fault::HoldPushes(double seconds, double ownLater) {
  pushesHeld = seconds;
  ownPushesLater = ownLater;
  return *this;
}

// `extreme` and `lengthened` are tested for being set, not for their value, so Extremes(0) and
// Lengthen(0) count as changes too.
bool Fault::LeavesTheAnswerWhole() const {
  // A row named again names nothing new: the answer still says all that the world holds.
  return delay == 0 && added.Columns().empty() && !garbles && !mistypes && !extreme && !lengthened &&
         delivery == Reply::Delivery::Whole && !instead;
}

// This and the setters below assign a whole new Reply, so the last one called wins: Status after
// Body drops the bytes.
Fault& Fault::Replace(Row answer) {
  instead = Reply{.answer = std::move(answer)};
  return *this;
}

Fault& Fault::Body(std::string bytes) {
  instead = Reply{.body = std::move(bytes)};
  return *this;
}

Fault& Fault::Status(int status) {
  instead = Reply{.status = status};
  return *this;
}

Fault& Fault::Redirect(int status, std::string location) {
  instead = Reply{.status = status, .location = std::move(location)};
  return *this;
}

// `instead` is set though it is empty, as its presence marks an answer that is not the handler's.
// A Cut called later would overwrite the delivery.
Fault& Fault::Drop() {
  instead = Reply();
  delivery = Reply::Delivery::Dropped;
  return *this;
}

Fault& Fault::Errors(std::string message) { return Replace({{"_errors", List{std::move(message)}}}); }

}  // namespace olvane::server
