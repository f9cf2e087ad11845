#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term in which guild battles pay special rewards.
struct SpecialRewardGuildBattleTerm : EventTermRecord<SpecialRewardGuildBattleTerm> {};

}  // namespace olvane
