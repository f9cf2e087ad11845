/*
 * Runs the program from the command line to the exit status. The words become Options, Play reads
 * the settings, opens the window and runs the App in it, and an exception from any of these steps
 * ends as one line on stderr and status 1.
 */
#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "base/log.h"
#include "engine/audio/mixer.h"
#include "engine/input/app_events.h"
#include "net/local_setting.h"
#include "platform/paths.h"
#include "platform/window.h"

namespace olvane {
namespace {

struct Options {
  std::string dataFolder;
  std::string settingsFile;
};

// Takes the words in pairs of name and value. An option given twice keeps its last value, and one
// left out stays empty, which Play and ReadSettings take as not given.
Options ParseOptions(std::span<char*> words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string_view name = *word;
    if (name != "--data-dir" && name != "--settings") {
      throw std::runtime_error(fmt::format("unknown option {} (known: --data-dir DIR, --settings FILE)", name));
    }
    // Steps on to the value, so that the loop's own step then reaches the next name. A name at the
    // very end has no value and is refused.
    if (++word == words.end()) throw std::runtime_error(fmt::format("{} needs a value", name));
    (name == "--data-dir" ? options.dataFolder : options.settingsFile) = *word;
  }
  return options;
}

// Through the same checked reader as the data folder's files: a pipe, a device or a file of any length is refused.
std::string ReadSettings(const std::string& path) {
  // Without the option there is nothing to override.
  if (path.empty()) return "";
  try {
    return LocalSetting::ReadSettingsFile(path);
  } catch (const std::exception& error) {
    // Thrown again so that the message names the file.
    throw std::runtime_error(fmt::format("cannot read the settings file {}: {}", path, error.what()));
  }
}

// The settings are read first, so a bad file is reported before a window opens. The data folder is
// set before the App is built, and the window is declared before the App that refers to it, so it
// is destroyed after it.
void Play(const Options& options) {
  const std::string settings = ReadSettings(options.settingsFile);
  if (!options.dataFolder.empty()) Paths::SetData(options.dataFolder);
  const std::unique_ptr<Window> window = OpenDesktopWindow("Olvane");
  App app(*window, settings);
  Mixer::Get().Connect(OpenDesktopSpeakers());
  AppEvents::Pause().Add([](bool paused) { Mixer::Get().SetPaused(paused); });
  // Run returns only when the engine has ended, with the frame rate for the log.
  Log::Info(fmt::format("ran at {:.1f} frames a second", app.GetEngine().Run()));
}

}  // namespace
}  // namespace olvane

int main(int argc, char** argv) {
  try {
    // The first word is the program's own name, not an option.
    olvane::Play(olvane::ParseOptions(std::span(argv, argc).subspan(1)));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "olvane: {}\n", error.what());
    return 1;
  }
}
