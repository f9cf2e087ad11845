#pragma once

namespace olvane {

// The indicator that shows while the player waits.
enum class LoadingType { None = 0, Loading = 1, LoadingSmall = 2, Tips = 4, BeforeDownload = 5 };

}  // namespace olvane
