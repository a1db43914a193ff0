#include "catalogue/catalogue_operations.h"

#include <atomic>
#include <memory>

#include "bridge/base64.h"
#include "catalogue/catalogue_request.h"
#include "http/url_scope.h"

namespace qmh::catalogue {
namespace {

// A provider's answer is a data sheet or a list of hits; anything larger is
// not one, and is not held in memory whole.
constexpr std::size_t kLargestAnswer = 8 << 20;

// The provider as the page's texts and the log name it.
std::string provider_name(const nlohmann::json& args) {
  return args.value("provider", "") == "icecat" ? "the data-sheet catalogue" : "the search catalogue";
}

// The client's own texts name the address with its query, where the
// credentials are: the page is told only who failed and how.
std::string failure_text(const std::string& provider, http::FailureKind kind, bool redirected_away) {
  if (redirected_away) return provider + " redirected the lookup to another address";
  switch (kind) {
    case http::FailureKind::timed_out: return provider + " did not answer in time";
    case http::FailureKind::refused: return provider + " is at an address the host may not reach";
    case http::FailureKind::cancelled: return provider + " lookup was cancelled";
    case http::FailureKind::unreachable: break;
  }
  return provider + " is unreachable";
}

// Reads the body to its end, then answers the page once.
struct Answer : std::enable_shared_from_this<Answer> {
  Answer(std::string provider, bridge::Reply reply) : provider(std::move(provider)), reply(std::move(reply)) {}

  void fail_reply() {
    reply(fail(failure_text(provider, exchange->failure_kind(), redirected_away->load())));
  }

  void read_next() {
    exchange->read([self = shared_from_this()](Result<http::BodyChunk> chunk) {
      if (!chunk) return self->fail_reply();
      if (!chunk->has_value()) {
        return self->reply(nlohmann::ordered_json{{"status", self->status}, {"body", bridge::encode_base64(self->body)}});
      }
      self->body += **chunk;
      if (self->body.size() > kLargestAnswer) {
        self->exchange->cancel();
        return self->reply(fail(self->provider + "'s answer is larger than " + std::to_string(kLargestAnswer) + " bytes"));
      }
      self->read_next();
    });
  }

  std::string provider;
  bridge::Reply reply;
  std::shared_ptr<http::Exchange> exchange;
  // Set by the hop check, on the client's thread.
  std::shared_ptr<std::atomic<bool>> redirected_away = std::make_shared<std::atomic<bool>>(false);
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
  auto answer = std::make_shared<Answer>(provider_name(args), std::move(reply));
  if (!scope->check(outgoing.url)) return answer->reply(fail(failure_text(answer->provider, http::FailureKind::refused, false)));

  // The credentials ride on every hop: the lookup stays on the provider's
  // own origin, so they never reach another host or plain http.
  const std::string origin = outgoing.url.origin();
  auto check_hop = [scope, origin, away = answer->redirected_away](const http::Url& next) -> Status {
    if (next.origin() != origin) {
      away->store(true);
      return fail("redirect off the provider's origin");
    }
    return scope->check(next);
  };
  answer->exchange = client.start(std::move(outgoing), std::move(check_hop));
  answer->exchange->await_head([answer](Result<http::ResponseHead> head) {
    if (!head) return answer->fail_reply();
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
