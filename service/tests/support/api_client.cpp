/*
 * Sends the tests' requests over one HTTP client and turns each result into a Reply. send() adds
 * the user's token and, while the file-wide flag is on, the classic Accept header, then picks the
 * client call by method name. ask_classic() sets that flag for all ApiClient objects.
 */
#include "support/api_client.h"

#include "rest/classic_mode.h"
#include "support/classic_shape.h"

namespace qmh::service::testing {
namespace {

bool classic_requests = false;

Reply reply_of(const httplib::Result& result) {
  Reply reply;
  // No answer keeps the default status 0.
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  reply.headers = result->headers;
  return reply;
}

}  // namespace

void ask_classic(bool on) { classic_requests = on; }

std::string Reply::header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

ApiClient::ApiClient(const StandInProcess& server, const TokenMinter& minter)
    : client_(server.client()), minter_(minter) {}

Reply ApiClient::send(const std::string& method, const std::string& path,
                      std::optional<std::string> user_id, const std::optional<nlohmann::json>& body,
                      httplib::Headers headers) {
  // Headers is a multimap: a caller passing its own Authorization should give no user_id, or both
  // are sent.
  if (user_id) headers.emplace("Authorization", "Bearer " + minter_.id_token(*user_id));
  // Cleared before the Accept line below, so the reset request itself already goes out without the
  // classic type.
  if (path == "/__test__/reset") classic_requests = false;
  if (classic_requests && !headers.contains("Accept")) headers.emplace("Accept", std::string(kClassicMediaType));
  std::string text = body ? body->dump() : std::string();
  const char* type = "application/json";
  if (method == "GET") return reply_of(client_->Get(path, headers));
  if (method == "DELETE") return reply_of(client_->Delete(path, headers));
  if (method == "POST") return reply_of(client_->Post(path, headers, text, type));
  if (method == "PUT") return reply_of(client_->Put(path, headers, text, type));
  if (method == "PATCH") return reply_of(client_->Patch(path, headers, text, type));
  // Names are matched exactly, so "patch" ends here.
  throw std::invalid_argument("unsupported method " + method);
}

Reply ApiClient::put_bytes(const std::string& path, const std::string& bytes,
                           const std::string& content_type) {
  return reply_of(client_->Put(path, bytes, content_type));
}

}  // namespace qmh::service::testing
