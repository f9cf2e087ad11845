#pragma once

#include <filesystem>

#include "server/reloads.h"
#include "server/reply.h"
#include "server/request.h"
#include "server/settings.h"
#include "server/static_files.h"

namespace olvane::server {

struct Route;

// Answers one call: checks who is asking, runs the handler, and adds the envelope. Knows nothing of sockets.
class Router {
 public:
  Router(World& world, const Settings& settings, const std::filesystem::path& buildFolder);

  Reply Answer(const Call& call);
  // Answers as `Answer` would, and then puts the world back as it was: what the handler would have said to a request
  // that a test's fault keeps from it.
  Reply Rehearse(const Call& call);
  void ForgetSentTables() { reloads.ForgetSent(); }

 private:
  Reply Dispatch(const Call& call);
  Id Identify(const Call& call);
  Reply AnswerApi(const Route& route, Request& request);
  Reply AnswerPage(const Route* route, Request& request);
  std::optional<std::filesystem::path> PageFile(std::string_view page) const;

  World& world;
  const Settings& settings;
  StaticFiles files;
  std::filesystem::path webFolder;
  Reloads reloads;
};

}  // namespace olvane::server
