#pragma once
// Requests to a running stand-in as a given sample user.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "support/standin_process.h"
#include "support/token_minter.h"

namespace qmh::service::testing {

struct Reply {
  int status = 0;  // 0: no answer (connection failed or dropped)
  std::string body;
  httplib::Headers headers;

  nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
  std::string header(const std::string& name) const;
};

class ApiClient {
 public:
  ApiClient(const StandInProcess& server, const TokenMinter& minter);

  // user_id: whose ID token to send; nullopt sends none.
  Reply send(const std::string& method, const std::string& path, std::optional<std::string> user_id,
             const std::optional<nlohmann::json>& body = std::nullopt, httplib::Headers headers = {});
  Reply get(const std::string& path, std::optional<std::string> user_id, httplib::Headers headers = {}) {
    return send("GET", path, std::move(user_id), std::nullopt, std::move(headers));
  }
  // Test-control routes need no token.
  Reply control(const std::string& method, const std::string& path,
                const std::optional<nlohmann::json>& body = std::nullopt) {
    return send(method, "/__test__/" + path, std::nullopt, body);
  }
  // Raw bytes, for the upload target.
  Reply put_bytes(const std::string& path, const std::string& bytes, const std::string& content_type);

  httplib::Client& http() { return *client_; }

 private:
  std::unique_ptr<httplib::Client> client_;
  const TokenMinter& minter_;
};

}  // namespace qmh::service::testing
