/*
 * Turns the command line into HostOptions, or into an error text for the caller to print. The
 * arguments are walked once, a flag alone and other options together with the value after them,
 * and the first bad one ends the reading. Numbers and fault kinds go through two helpers that
 * return nothing on bad input. That the required folders were given can be checked only after the
 * whole walk.
 */
#include "host_options.h"

#include <charconv>

namespace qmh::update_host {

const char* const kUsage =
    "usage: qmh-update-host --root <folder> --tls-dir <folder> [--port <n>] [--bind <address>]\n"
    "                       [--fault <path>=<kind>]... [--log-requests]\n"
    "  Serves the files below --root over HTTPS (GET /updates/latest.json is <root>/updates/latest.json)\n"
    "  with server.pem and server.key of --tls-dir. Port 0 picks a free port; the first line on\n"
    "  standard output is \"qmh-update-host listening port=<n>\".\n"
    "  Fault kinds for one path: status-<code> (that status, no body), truncate (half the body,\n"
    "  then the connection closes), stall (no answer until the host stops), chunked (no length).\n"
    "  --log-requests prints \"request <json>\" with the path and headers of every request.\n";

namespace {

std::optional<int> number(const std::string& text, int low, int high) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number in range: "80x" stops early at the x, and an empty text is
  // an error of from_chars.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<Fault> read_fault(const std::string& kind) {
  if (kind == "truncate") return Fault{Fault::Kind::truncate, 0};
  if (kind == "stall") return Fault{Fault::Kind::stall, 0};
  if (kind == "chunked") return Fault{Fault::Kind::chunked, 0};
  if (kind.rfind("status-", 0) == 0) {
    // "status-404" gives 404; "status-99" and "status-" fall through to the refusal below.
    if (auto code = number(kind.substr(7), 100, 599)) return Fault{Fault::Kind::status, *code};
  }
  return std::nullopt;
}

}  // namespace

std::optional<HostOptions> read_host_options(const std::vector<std::string>& arguments, std::string& error) {
  HostOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--log-requests") {
      options.log_requests = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    // Moves the index on, so the value is not read as an option next. Even a value beginning with
    // "--" is taken as it stands.
    const std::string& value = arguments[++i];
    if (name == "--root") {
      options.root = value;
    } else if (name == "--tls-dir") {
      options.tls_dir = value;
    } else if (name == "--bind") {
      options.bind = value;
    } else if (name == "--port") {
      auto port = number(value, 0, 65535);
      if (!port) {
        error = "invalid port " + value;
        return std::nullopt;
      }
      options.port = *port;
    } else if (name == "--fault") {
      // Splits at the last equals sign, so a path may contain one: "/a=b=stall" is the path "/a=b"
      // with the kind stall.
      const auto equals = value.rfind('=');
      auto fault = equals == std::string::npos ? std::nullopt : read_fault(value.substr(equals + 1));
      // The order matters: a fault was read only if there was an equals sign, so the value is not
      // empty when front() looks at it.
      if (!fault || value.front() != '/') {
        error = "invalid fault " + value;
        return std::nullopt;
      }
      // A path given twice keeps its last fault.
      options.faults[value.substr(0, equals)] = *fault;
    } else {
      error = "unknown option " + name;
      return std::nullopt;
    }
  }
  if (options.root.empty() || options.tls_dir.empty()) {
    error = "--root and --tls-dir are required";
    return std::nullopt;
  }
  return options;
}

}  // namespace qmh::update_host
