#include "http/connection_drop.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string>

namespace qmh::service {
namespace {

bool endpoint_is(const sockaddr_storage& address, const std::string& host, int port) {
  char text[INET6_ADDRSTRLEN] = {};
  int found_port;
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    found_port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    found_port = ntohs(v6.sin6_port);
  } else {
    return false;
  }
  return found_port == port && host == text;
}

// cpp-httplib 0.11 hands plain-HTTP handlers no socket: find the accepted
// socket whose two ends are the request's local and remote addresses.
int socket_of(const httplib::Request& request) {
  if (request.ssl) return SSL_get_fd(request.ssl);
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1;
  while (dirent* entry = readdir(dir)) {
    int fd = std::atoi(entry->d_name);
    if (fd <= 2 || fd == dirfd(dir)) continue;
    sockaddr_storage local{}, peer{};
    socklen_t local_size = sizeof local, peer_size = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_size) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0)
      continue;
    if (endpoint_is(local, request.local_addr, request.local_port) &&
        endpoint_is(peer, request.remote_addr, request.remote_port)) {
      found = fd;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

void drop_connection(const httplib::Request& request) {
  int fd = socket_of(request);
  // Shut down, not closed: the library still owns the descriptor and closes it.
  if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

}  // namespace qmh::service
