#pragma once

#include "model/core/record.h"
#include "net/data.h"

namespace olvane {

// A server's answer as the record that its API declares (`struct PrepareAnswer : Record<PrepareAnswer>`, listed by
// `RECORD` in the API's .cpp): each key fills the column of its name, and the envelope's keys are ignored. This is how
// a screen reads an answer, never by key. A value of another type than its column throws `DataError`, as the read of
// that key would have; a figure past what its column holds leaves the column unset, here and in the records the answer
// holds; an empty answer gives the defaults, as missing keys do. Never null.
template <class T>
Rec<T> AnswerOf(const Data& answer) {
  return answer.HasValue() ? answer.As<T>() : T::Make();
}

}  // namespace olvane
