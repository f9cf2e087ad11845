#pragma once

#include "tests/support/test_server.h"

namespace olvane {

// Fills the data folder as if everything that the local server serves had been downloaded. The files are links to the
// baked ones, which is safe because the client replaces a file instead of writing into it.
void InstallDownloads(TestServer& server);

}  // namespace olvane
