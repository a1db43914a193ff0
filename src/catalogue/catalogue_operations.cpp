#include "catalogue/catalogue_operations.h"

#include <memory>

#include "bridge/base64.h"
#include "catalogue/catalogue_request.h"
#include "http/url_scope.h"

namespace qmh::catalogue {
namespace {

// A provider's answer is a data sheet or a list of hits; anything larger is
// not one, and is not held in memory whole.
constexpr std::size_t kLargestAnswer = 8 << 20;

// Reads the body to its end, then answers the page once.
struct Answer : std::enable_shared_from_this<Answer> {
  Answer(std::shared_ptr<http::Exchange> exchange, bridge::Reply reply)
      : exchange(std::move(exchange)), reply(std::move(reply)) {}

  void read_next() {
    exchange->read([self = shared_from_this()](Result<http::BodyChunk> chunk) {
      if (!chunk) return self->reply(fail(chunk.error()));
      if (!chunk->has_value()) {
        return self->reply(nlohmann::ordered_json{{"status", self->status}, {"body", bridge::encode_base64(self->body)}});
      }
      self->body += **chunk;
      if (self->body.size() > kLargestAnswer) {
        self->exchange->cancel();
        return self->reply(fail("the catalogue answer is larger than " + std::to_string(kLargestAnswer) + " bytes"));
      }
      self->read_next();
    });
  }

  std::shared_ptr<http::Exchange> exchange;
  bridge::Reply reply;
  long status = 0;
  std::string body;
};

void lookup(const nlohmann::json& args, http::HttpClient& client, const capability::CapabilityTable& table,
            const CatalogueSettings& settings, bridge::Reply reply) {
  auto request = provider_request(settings, args);
  if (!request) return reply(fail(request.error()));
  if (auto* missing = std::get_if<MissingSettings>(&request.value())) {
    return reply(nlohmann::ordered_json{{"missing", missing->names}});
  }
  auto& outgoing = std::get<http::Request>(request.value());
  auto compiled = http::UrlScope::compile(capability::scopes_for(table, "http|fetch"));
  if (!compiled) return reply(fail(compiled.error()));
  auto scope = std::make_shared<const http::UrlScope>(std::move(compiled.value()));
  if (auto admitted = scope->check(outgoing.url); !admitted) return reply(fail(admitted.error()));

  auto answer = std::make_shared<Answer>(
      client.start(std::move(outgoing), [scope](const http::Url& next) { return scope->check(next); }), std::move(reply));
  answer->exchange->await_head([answer](Result<http::ResponseHead> head) {
    if (!head) return answer->reply(fail(head.error()));
    answer->status = head->status;
    answer->read_next();
  });
}

}  // namespace

void register_catalogue_operations(bridge::HostOperationRouter& router, http::HttpClient& client,
                                   const capability::CapabilityTable& table, CatalogueSettings settings) {
  router.add("catalogue|fetch", [&client, &table, settings = std::move(settings)](
                                    const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    lookup(args, client, table, settings, std::move(reply));
  });
}

}  // namespace qmh::catalogue
