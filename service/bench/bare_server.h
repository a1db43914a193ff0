#pragma once
// A cpp-httplib server with no work of its own: it answers fixed paths with
// fixed bodies, on the same transport settings as the service (workers, no
// Nagle, wide backlog), so its figures are the ceiling the service is held to.
#include <httplib.h>

#include <map>
#include <string>
#include <thread>

namespace qmh::service::bench {

class BareServer {
 public:
  // path -> the JSON body answered for GET path
  explicit BareServer(std::map<std::string, std::string> answers);
  ~BareServer();
  BareServer(const BareServer&) = delete;
  BareServer& operator=(const BareServer&) = delete;

  int port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace qmh::service::bench
