#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace olvane {

// A logged error fails the test, unless it holds a text that the test has announced with one of these. So does a line
// logged for every build at the level of information, but the few that the released game writes on purpose.

// The test fails if no such error is logged before it ends.
void ExpectLoggedError(std::string_view text);
void AllowLoggedError(std::string_view text);
// Only an error that also ends with that text: a failure of one address whose start changes from run to run.
void AllowLoggedError(std::string_view text, std::string_view ending);

// Every line of every level that this test has logged. Set OLVANE_LOG=1 to see them as they come.
const std::vector<std::string>& LoggedLines();
// Lets go of the lines kept so far, as a benchmark of the heap does, whose count they are no part of.
void ForgetLoggedLines();

// For the tests' `main`.
void BeginWatchingLog();
void EndWatchingLog();

}  // namespace olvane
