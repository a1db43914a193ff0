/*
 * Answers GET requests over HTTPS with files below a root folder, and spoils the answer for paths
 * that have a fault. One handler takes each request through the log, the faults that need no file,
 * the path check and the reading of the file, then picks how the body is sent. bind() has to
 * succeed before serve(), which blocks until another thread calls stop(). The stopping flag, its
 * mutex and the condition variable link stop() with requests held back by a stall.
 */
#include "update_host_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qmh::update_host {
namespace {

constexpr std::size_t kBlock = 16 * 1024;

// "/a/b.json" -> "a/b.json" when every step is a plain name; nothing can
// reach outside the root.
std::optional<std::string> file_below_root(const std::string& path) {
  // "/" alone is refused, as it names no file.
  if (path.size() < 2 || path.front() != '/') return std::nullopt;
  std::string relative = path.substr(1);
  std::size_t start = 0;
  while (true) {
    const auto slash = relative.find('/', start);
    const std::string step = relative.substr(start, slash == std::string::npos ? slash : slash - start);
    // Empty steps fail too, so "/a//b" and "/a/" are refused, as is a step with a percent sign, a
    // space or a backslash.
    const bool plain = !step.empty() && step != "." && step != ".." && std::all_of(step.begin(), step.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
    if (!plain) return std::nullopt;
    if (slash == std::string::npos) return relative;
    start = slash + 1;
  }
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string content_type(const std::string& path) {
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0 ? "application/json"
                                                                             : "application/octet-stream";
}

void log_request(const httplib::Request& request) {
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) {
    std::string lower = name;
    // Header names have no fixed case, so they are logged in lower case for readers to find. A
    // name sent twice keeps its last value.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    headers[lower] = value;
  }
  const std::string line = "request " + nlohmann::json{{"path", request.path}, {"headers", headers}}.dump() + "\n";
  // The line goes out in a single call, so lines of requests handled at the same time do not mix;
  // the flush lets a reader of a pipe see it at once.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// Writes [offset, offset + length) of `body` a block at a time, so the
// client sees the body arrive in pieces.
bool write_blocks(const std::shared_ptr<std::string>& body, std::size_t offset, std::size_t length,
                  httplib::DataSink& sink) {
  // The offset must not be past the end of the body, or the unsigned subtraction would wrap
  // around. The callers below check or keep to this.
  const std::size_t size = std::min({length, kBlock, body->size() - offset});
  return sink.write(body->data() + offset, size);
}

}  // namespace

// The certificate paths are read from options_, not from the moved parameter; this relies on
// options_ being declared before server_.
UpdateHostServer::UpdateHostServer(HostOptions options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::SSLServer>((options_.tls_dir + "/server.pem").c_str(),
                                                   (options_.tls_dir + "/server.key").c_str())) {
  install_routes();
}

// Defined here because the header only declares SSLServer, and unique_ptr needs the full type to
// delete it.
UpdateHostServer::~UpdateHostServer() = default;

int UpdateHostServer::bind() {
  // The server is not valid when the certificate or key could not be loaded, which the caller sees
  // as a failed bind.
  if (!server_->is_valid()) return -1;
  if (options_.port == 0) return server_->bind_to_any_port(options_.bind.c_str());
  return server_->bind_to_port(options_.bind.c_str(), options_.port) ? options_.port : -1;
}

void UpdateHostServer::serve() { server_->listen_after_bind(); }

void UpdateHostServer::stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a stalled request cannot check the flag, miss the notification and
    // then wait for good.
    stopping_ = true;
  }
  // Stalled requests are let go as well as the server stopped, because serve() returns only after
  // the running handlers have ended.
  released_.notify_all();
  server_->stop();
}

void UpdateHostServer::install_routes() {
  server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
    if (options_.log_requests) log_request(request);
    const auto fault = options_.faults.find(request.path);
    // Status and stall are handled before the file is looked up, so they also work for paths that
    // have no file.
    if (fault != options_.faults.end() && fault->second.kind == Fault::Kind::status) {
      response.status = fault->second.status;
      return;
    }
    if (fault != options_.faults.end() && fault->second.kind == Fault::Kind::stall) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return stopping_; });
      response.status = 503;
      return;
    }
    const auto relative = file_below_root(request.path);
    auto content = relative ? read_file(options_.root + "/" + *relative) : std::nullopt;
    if (!content) {
      response.status = 404;
      return;
    }
    // The providers below run after this handler has returned; their shared pointer keeps the body
    // alive until then.
    auto body = std::make_shared<std::string>(std::move(*content));
    const std::string type = content_type(request.path);
    // An empty file is answered plainly, even with a truncate or chunked fault.
    if (body->empty()) {
      response.set_content("", type);
    } else if (fault == options_.faults.end()) {
      response.set_content_provider(body->size(), type, [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        return write_blocks(body, offset, length, sink);
      });
    } else if (fault->second.kind == Fault::Kind::truncate) {
      // Declares the whole length, sends half, then drops the connection.
      response.set_content_provider(body->size(), type, [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        // With a body of 40,000 bytes the half is 20,000: one block of 16,384, one of 3,616, and
        // then false, which makes the library give up the connection.
        if (offset >= body->size() / 2) return false;
        return write_blocks(body, offset, std::min(length, body->size() / 2 - offset), sink);
      });
    } else {
      response.set_chunked_content_provider(type, [body](std::size_t offset, httplib::DataSink& sink) {
        // A chunked answer has no length to count down, so the provider has to report the end
        // itself with done().
        if (offset >= body->size()) {
          sink.done();
          return true;
        }
        return write_blocks(body, offset, body->size() - offset, sink);
      });
    }
  });
}

}  // namespace qmh::update_host
