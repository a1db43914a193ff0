/*
 * Turns the arguments into Options in one pass from left to right, and stops at the first error
 * with a message for the user. Flags may come in any order, so the need for --data-dir is tested
 * only after the loop. A flag given twice keeps its last value.
 */
#include "options.h"

#include <charconv>
#include <regex>

namespace qmh::service {

const char* const kUsage =
    "usage: qmh-service --data-dir DIR [--tls-dir DIR] [--http-port N] [--https-port N]\n"
    "                   [--bind ADDR] [--public-url URL] [--test-controls]\n"
    "       qmh-service --init-tls DIR\n";

namespace {

// The whole text must be a number: "80x" fails because parsing stops early, "-1" and "70000" fail
// the range, and 0 is allowed.
std::optional<int> port_of(const std::string& text) {
  int value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > 65535)
    return std::nullopt;
  return value;
}

// scheme://host[:port], nothing after: addresses are this and a path.
bool is_public_url(const std::string& text) {
  static const std::regex kUrl(R"(^https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?$)");
  return std::regex_match(text, kUrl);
}

}  // namespace

qmh::Result<Options> parse_options(const std::vector<std::string>& args) {
  Options options;
  bool have_data_dir = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--test-controls") {
      options.test_controls = true;
      continue;
    }
    bool takes_value = flag == "--data-dir" || flag == "--tls-dir" || flag == "--http-port" ||
                       flag == "--https-port" || flag == "--bind" || flag == "--init-tls" ||
                       flag == "--public-url";
    if (!takes_value) return qmh::fail("unknown option " + flag);
    // An empty value counts as missing, as when a script passes an unset variable in quotes.
    if (i + 1 >= args.size() || args[i + 1].empty()) return qmh::fail(flag + " needs a value");
    // Advancing i here consumes the value, so the loop does not read it as the next flag.
    const std::string& value = args[++i];
    if (flag == "--data-dir") {
      options.data_dir = value;
      have_data_dir = true;
    } else if (flag == "--tls-dir") {
      options.tls_dir = value;
    } else if (flag == "--init-tls") {
      options.init_tls = value;
    } else if (flag == "--bind") {
      options.bind = value;
    } else if (flag == "--public-url") {
      if (!is_public_url(value))
        return qmh::fail("--public-url must be http:// or https:// and a host, with an optional port");
      options.public_url = value;
    } else {
      // Only the two port flags get this far. A new flag with a value needs a place in takes_value
      // and a branch of its own above, or it would be parsed as a port.
      auto port = port_of(value);
      if (!port) return qmh::fail(flag + " must be a port number from 0 to 65535");
      (flag == "--http-port" ? options.http_port : options.https_port) = *port;
    }
  }
  if (!options.init_tls && !have_data_dir) return qmh::fail("--data-dir is required");
  return options;
}

}  // namespace qmh::service
