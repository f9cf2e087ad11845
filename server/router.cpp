#include "server/router.h"

#include "server/page_template.h"
#include "server/route.h"
#include "server/signature.h"
#include "server/text.h"

namespace olvane::server {
namespace {

constexpr std::string_view kWeb = "web/";

Reply FileReply(const std::optional<std::filesystem::path>& file) {
  if (!file) return {.status = 404, .body = "not found"};
  return {.contentType = std::string(ContentTypeOf(*file)), .body = ReadFile(*file)};
}

Reply Problem(int status, const Call& call, std::string_view what) {
  return {.status = status, .body = std::string(what), .problem = fmt::format("{}: {}", call.path, what)};
}

constexpr std::string_view kSessionField = "_session";
constexpr std::string_view kSessionExpired = "セッションの有効期限が切れました。\nタイトル画面に戻ります。";
constexpr std::string_view kPageSessionExpired = "セッションの有効期限が切れました。\nページを開き直してください。";

// A session is issued by "init/session_reissue", and only the steps that lead there act without it. The client's
// formless GETs carry nothing but the key, so they are answered while the player holds a session; a form or a page's
// link carries the session itself.
bool HasSession(const Request& request, Route::Kind kind) {
  if (kind == Route::Kind::OpenPost || kind == Route::Kind::SignIn) return true;
  const std::string issued = request.Me()[kSessionField].Text();
  if (issued.empty()) return false;
  if (kind == Route::Kind::Get && !request.isPost) return true;
  const std::string* sent = FindPair(request.isPost ? request.form : request.query, kSessionField);
  return sent && *sent == issued;
}

// A player who asks something is playing: the last access that his mates and followers see follows him, so that his
// own row in the member list does not age while he plays. It is kept in a hidden column, which changes no version of
// the player's record: the client would otherwise take the table again after every call.
void NoteAccess(Request& request, World& world) {
  if (request.userId != 0) request.Me()["_played_at"] = world.Now();
}

// The query with which a link or a form of a page stays signed in, and may act while the player's session holds.
std::string IdentityQuery(const Call& call, const Row* user) {
  std::string query;
  for (const char* name : {"uid", "@"}) {
    if (const std::string* value = FindPair(call.query, name)) {
      query = fmt::format("{}={}", name, PercentEncode(*value));
      break;
    }
  }
  if (const std::string session = user ? (*user)[kSessionField].Text() : ""; !query.empty() && !session.empty()) {
    query += fmt::format("&{}={}", kSessionField, PercentEncode(session));
  }
  return query;
}

}  // namespace

Router::Router(World& world, const Settings& settings, const std::filesystem::path& buildFolder)
    : world(world), settings(settings), files(buildFolder / "baked"), webFolder(buildFolder / "world" / "web") {}

Reply Router::Answer(const Call& call) {
  try {
    return Dispatch(call);
  } catch (const std::exception& error) {
    return Problem(500, call, error.what());
  }
}

Reply Router::Rehearse(const Call& call) {
  World before = world;
  Reloads sentBefore = reloads;
  Reply reply = Answer(call);
  world = std::move(before);
  reloads = std::move(sentBefore);
  return reply;
}

Reply Router::Dispatch(const Call& call) {
  const Route* route = Route::Find(call.path);
  const bool isPage = call.path.starts_with(kWeb) || call.path.ends_with(".html");
  if (!route && !isPage && call.isPost) return Problem(404, call, "has no route");
  if (!route && !isPage) return FileReply(files.Locate(call.path));
  Request request(call, world, settings, files);
  request.userId = Identify(call);
  return isPage ? AnswerPage(route, request) : AnswerApi(*route, request);
}

Id Router::Identify(const Call& call) {
  const Row* user = nullptr;
  if (const std::string* id = FindPair(call.query, "uid"); id && settings.CanSelectUserId()) {
    user = world["users"].Find(ParseInt(*id));
  } else if (const std::string* key = FindPair(call.query, "@")) {
    user = world["users"].FindBy({{"_key", *key}});
  }
  return user ? user->Id() : 0;
}

Reply Router::AnswerApi(const Route& route, Request& request) {
  if (!request.isPost && route.kind != Route::Kind::Get) return Problem(405, request, "takes a POST");
  const std::string* signature = FindPair(request.form, "_sign");
  if (request.isPost && (!signature || *signature != SignatureOf(request, settings))) {
    return Problem(403, request, "wrong signature");
  }

  Row& answer = request.answer;
  try {
    Require(request.userId != 0 || route.kind == Route::Kind::OpenPost, "プレイヤー情報が見つかりませんでした。");
    if (HasSession(request, route.kind)) {
      NoteAccess(request, world);
      route.handler(request, world, answer);
    } else {
      answer["_session_expired"] = Row{{"message", std::string(kSessionExpired)}};
    }
  } catch (const Refusal& refusal) {
    answer = {{"_errors", List{refusal.what()}}};
    if (refusal.code) answer["_error_code"] = refusal.code;
    answer.Set(refusal.keys);
  }
  if (request.userId != 0) {
    for (const auto hook : Hooks::Registered().beforeAnswer) hook(world, request.Me(), request.path);
  }
  reloads.AddTo(answer, request, request.userId, world, settings);
  return {.answer = std::move(answer)};
}

Reply Router::AnswerPage(const Route* route, Request& request) {
  const std::string name = request.path.substr(request.path.starts_with(kWeb) ? kWeb.size() : 0);
  if (!route && !PageFile(name)) {
    const auto beside = FileInside(webFolder, name);
    return FileReply(beside ? beside : files.Locate(request.path));
  }

  request.page = name;
  Row& values = request.answer;
  Row* const me = world["users"].Find(request.userId);
  if (me) {
    for (const auto hook : Hooks::Registered().onPage) hook(world, *me);
  }
  values = {{"auth", IdentityQuery(request, me)}, {"me", me}};
  try {
    const bool acts = route && route->kind == Route::Kind::ActionPage;
    Require(!acts || (me && HasSession(request, route->kind)), std::string(kPageSessionExpired));
    if (route) route->handler(request, world, values);
  } catch (const Refusal& refusal) {
    request.page = "refused";
    request.redirect.clear();
    values["message"] = refusal.what();
  }
  if (!request.redirect.empty()) return {.status = 302, .location = request.redirect};

  const auto load = [this](std::string_view page) {
    const auto file = PageFile(page);
    if (!file) throw std::runtime_error(fmt::format("there is no page \"{}\"", page));
    return ReadFile(*file);
  };
  return {.contentType = std::string(ContentTypeOf("page.html")), .body = RenderPage(load(request.page), values, load)};
}

std::optional<std::filesystem::path> Router::PageFile(std::string_view page) const {
  return FileInside(webFolder, page.ends_with(".html") ? std::string(page) : fmt::format("{}.html", page));
}

}  // namespace olvane::server
