#pragma once
// The command line of qmh-service.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::service {

struct Options {
  std::optional<std::filesystem::path> init_tls;  // --init-tls DIR: make TLS files and exit
  std::filesystem::path data_dir;
  std::optional<std::filesystem::path> tls_dir;
  int http_port = 8780;
  int https_port = 8781;
  std::string bind = "127.0.0.1";
  bool test_controls = false;
  // --public-url: the scheme://host[:port] every address the service hands
  // out starts with; without it each listener names itself (server_addresses.h).
  std::optional<std::string> public_url;
};

qmh::Result<Options> parse_options(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace qmh::service
