/*
 * Serves posted events in order and rasterises each presented list into a bitmap that can be saved
 * as PNG.
 */
#include "platform/offscreen_window.h"

#include <fstream>
#include <stdexcept>

#include "platform/rasterizer.h"

namespace olvane {

std::optional<WindowEvent> OffscreenWindow::PollEvent() {
  if (events.empty()) return std::nullopt;
  WindowEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

void OffscreenWindow::Present(const DrawList& list) { frame = Rasterize(list, size); }

void OffscreenWindow::SavePng(const std::filesystem::path& path) const {
  // A bare file name has no folder to make.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushed before the check, so that a failed write shows in the stream's state.
  file << frame.EncodePng() << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace olvane
