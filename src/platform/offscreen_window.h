#pragma once

#include <deque>
#include <filesystem>

#include "platform/window.h"

namespace olvane {

// A window that needs no display: its events are the ones posted to it, and it draws into memory.
class OffscreenWindow : public Window {
 public:
  explicit OffscreenWindow(PixelSize size = {720, 1280}) : size(size) {}

  PixelSize Size() const override { return size; }
  std::optional<WindowEvent> PollEvent() override;
  // Takes tens of milliseconds, so present only the frames that someone looks at.
  void Present(const DrawList& list) override;
  std::string ClipboardText() const override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void StartTextInput(PixelRect) override { takesText = true; }
  void StopTextInput() override { takesText = false; }
  bool IsFullScreen() const override { return fullScreen; }
  void LeaveFullScreen() override { fullScreen = false; }

  void Post(WindowEvent event) { events.push_back(std::move(event)); }
  void Resize(PixelSize newSize) { size = newSize; }
  bool TakesText() const { return takesText; }
  // As the window manager would.
  void EnterFullScreen() { fullScreen = true; }
  // The frame last presented.
  const Bitmap& Frame() const { return frame; }
  // Makes the folder if need be.
  void SavePng(const std::filesystem::path& path) const;

 private:
  PixelSize size;
  std::deque<WindowEvent> events;
  std::string clipboard;
  bool takesText = false;
  bool fullScreen = false;
  Bitmap frame;
};

}  // namespace olvane
