/*
 * Serves fixed bodies from memory: the constructor registers one GET handler per path, binds a
 * free loopback port and starts a thread that accepts connections until the destructor stops the
 * server and joins it. The port is known before that thread starts, so callers can read it as soon
 * as construction ends.
 */
#include "bare_server.h"

#include <sys/socket.h>

#include <stdexcept>

namespace qmh::service::bench {
namespace {

constexpr std::size_t kWorkerThreads = 96;
constexpr int kListenBacklog = 512;

}  // namespace

BareServer::BareServer(std::map<std::string, std::string> answers) {
  server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server_.set_keep_alive_max_count(1000);
  server_.set_tcp_nodelay(true);
  int listening = -1;
  // Replaces the library's default options, so they are applied again here; the callback also
  // hands out the descriptor that the later listen call needs to widen the backlog.
  server_.set_socket_options([&listening](socket_t socket) {
    httplib::default_socket_options(socket);
    listening = socket;
  });
  for (auto& [path, body] : answers)
    server_.Get(path, [body = body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "application/json; charset=utf-8");
    });
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("the bare server cannot listen");
  ::listen(listening, kListenBacklog);
  thread_ = std::thread([this] { server_.listen_after_bind(); });
}

BareServer::~BareServer() {
  server_.stop();
  thread_.join();
}

}  // namespace qmh::service::bench
