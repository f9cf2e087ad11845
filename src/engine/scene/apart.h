#pragma once

#include <functional>

// Work that runs on a thread of its own while the frames go on, such as the check of a file that has arrived: a
// routine takes up what it made at a later frame.
namespace olvane::Apart {

// Starts `work` on a thread of its own. It must own what it reads and writes, as its run may end first.
void Start(std::function<void()> work);
// How many pieces of work are running apart now, of any run, for drivers that wait for them as for answers.
int Running();

}  // namespace olvane::Apart
