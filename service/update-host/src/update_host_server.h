#pragma once
// The HTTPS server of the local update host: files below the root folder,
// with the faults given for single paths.
#include <condition_variable>
#include <memory>
#include <mutex>

#include "host_options.h"

namespace httplib {
class SSLServer;
}

namespace qmh::update_host {

class UpdateHostServer {
 public:
  explicit UpdateHostServer(HostOptions options);
  ~UpdateHostServer();

  // Binds; the port bound, or -1 when binding failed.
  int bind();
  // Serves until stop() is called.
  void serve();
  // Safe from another thread: ends serve() and releases stalled requests.
  void stop();

 private:
  void install_routes();

  HostOptions options_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

}  // namespace qmh::update_host
