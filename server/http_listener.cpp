#include "server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <chrono>
#include <future>
#include <list>
#include <thread>

namespace olvane::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kSocketHeader = "Olvane-Socket";
constexpr int kSocketTimeoutSeconds = 5;

// A fixed pool would run dry under held polls.
class ThreadForEachTask : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    running.remove_if([](auto& done) { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running.push_back(std::async(std::launch::async, std::move(task)));
  }

  void shutdown() override { running.clear(); }

 private:
  std::list<std::future<void>> running;
};

}  // namespace

bool Peer::HasHungUp() const {
  pollfd state{.fd = socket, .events = POLLRDHUP, .revents = 0};
  return poll(&state, 1, 0) > 0;
}

class HttpListener::Impl : public httplib::Server {
 public:
  Impl(int wantedPort, HttpListener::Handler callHandler) : handler(std::move(callHandler)) {
    new_task_queue = [] { return new ThreadForEachTask; };
    set_tcp_nodelay(true);
    // The library's default would also let a second server share the port.
    set_socket_options([](socket_t listening) {
      const int on = 1;
      setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    AddCatchAllRoutes();
    port = wantedPort == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
    ::listen(svr_sock_, SOMAXCONN);  // the library's backlog of 5 stalls a burst of downloads
    acceptor = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }

  ~Impl() override {
    stop();
    acceptor.join();
  }

  int port = 0;

 private:
  void AddCatchAllRoutes() {
    Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, "", response); });
    // Reading the body ourselves lifts the library's limit on forms and keeps repeated fields.
    Post(".*",
         [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
           std::string body;
           read([&](const char* bytes, std::size_t size) {
             body.append(bytes, size);
             return true;
           });
           Serve(request, body, response);
         });
  }

  // One request for each connection, so that stopping never waits for an idle one; the handler learns its socket.
  bool process_and_close_socket(socket_t socket) override {
    const bool served = httplib::detail::process_client_socket(
        socket, kSocketTimeoutSeconds, 0, kSocketTimeoutSeconds, 0, [&](httplib::Stream& stream) {
          bool closed = false;
          return process_request(stream, true, closed, [&](httplib::Request& request) {
            request.headers.erase(kSocketHeader);
            request.set_header(kSocketHeader, std::to_string(socket));
          });
        });
    close(socket);
    return served;
  }

  void Serve(const httplib::Request& request, std::string_view body, httplib::Response& response) {
    const auto start = std::chrono::steady_clock::now();
    const Peer peer{std::stoi(request.get_header_value(kSocketHeader))};
    Reply reply = handler(Call::Parse(request.method, request.target, body), peer);
    const std::chrono::duration<double> runtime = std::chrono::steady_clock::now() - start;

    response.status = reply.status;
    response.set_header("X-Runtime", fmt::format("{:.3f}", runtime.count()));
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    // An answer without a body, as a redirect, has no half way through which to break: it breaks before it starts.
    const bool isCutBeforeItStarts = reply.delivery == Reply::Delivery::Cut && reply.body.empty();
    if (reply.delivery == Reply::Delivery::Dropped || isCutBeforeItStarts) ::shutdown(peer.socket, SHUT_RDWR);
    if (reply.delivery != Reply::Delivery::Cut) return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [bytes = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(bytes.data(), bytes.size() / 2);
                                    return false;
                                  });
  }

  HttpListener::Handler handler;
  std::thread acceptor;
};

HttpListener::HttpListener(int port, Handler handler) : impl(std::make_unique<Impl>(port, std::move(handler))) {}
HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return impl->port; }

}  // namespace olvane::server
