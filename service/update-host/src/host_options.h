#pragma once
// Command line of the local update host.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qmh::update_host {

// What one path answers instead of its file.
struct Fault {
  enum class Kind { status, truncate, stall, chunked };
  Kind kind = Kind::status;
  int status = 0;
};

struct HostOptions {
  std::string root;
  std::string tls_dir;
  std::string bind = "127.0.0.1";
  int port = 0;
  std::map<std::string, Fault> faults;
  bool log_requests = false;
};

// The options, or the usage text with the reason in front.
std::optional<HostOptions> read_host_options(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kUsage;

}  // namespace qmh::update_host
