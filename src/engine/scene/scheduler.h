#pragma once

namespace olvane {
class Component;
}

// Resumes routines in the order in which they were started. Driven by `World`.
namespace olvane::Scheduler {

void ResumeDue();
void ResumeAtEndOfFrame();
// Frees the frames of stopped routines. No routine may be executing.
void Sweep();

void StopHostedOn(const Component* host);

}  // namespace olvane::Scheduler
