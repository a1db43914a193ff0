/*
 * Runs HTTP requests for the page as exchanges kept in the resource table. http|fetch checks and
 * starts a request and replies with an id; http|fetch_send waits for the head under that id; the
 * body is then read in chunks by http|fetch_read_body, or claimed once through the address given
 * in the head. Failure, the end of the body or a claim drops the id. The handlers refer to the
 * client and the table without owning them, so both must outlive the router's handlers.
 */
#include "operations/http_operations.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>

#include "config/app_origin.h"
#include "core/random_hex.h"
#include "http/data_url.h"
#include "http/url_scope.h"
#include "bridge/base64.h"
#include "bridge/argument_decoding.h"

namespace qmh::operations {
namespace {

constexpr std::string_view kFetch = "http|fetch";

// An exchange as the table holds it, together with what guards its body address. The token is made
// anew for each exchange, and closing the resource cancels the exchange.
class ExchangeResource final : public Resource {
 public:
  explicit ExchangeResource(std::shared_ptr<http::Exchange> exchange) : exchange(std::move(exchange)) {}
  void close() override { exchange->cancel(); }
  std::shared_ptr<http::Exchange> exchange;
  // Names the body address; only the page that started the exchange hears it.
  const std::string body_token = random_hex(16);
  // Atomic, so that of two claims arriving together only one can win.
  std::atomic<bool> body_claimed = false;
};

// Compares every character, so the time taken says nothing of the token.
bool same_token(std::string_view given, std::string_view token) {
  // A different length ends the comparison early, which gives away the length but no character of
  // the token.
  if (given.size() != token.size()) return false;
  unsigned char difference = 0;
  // XOR gives 0 for equal characters and OR keeps any other result: 'a' against 'b' leaves 3,
  // which no later match can clear.
  for (std::size_t i = 0; i < token.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ token[i]);
  return difference == 0;
}

// The fetch scope, compiled the first time a request needs it and kept.
class FetchScope {
 public:
  explicit FetchScope(const capability::CapabilityTable& table) : table_(table) {}
  Result<std::shared_ptr<const http::UrlScope>> get() {
    // The lock lets simultaneous first calls compile just once. A failure is not stored, so the
    // next call compiles again and reports it again.
    std::lock_guard lock(mutex_);
    if (!scope_) {
      auto compiled = http::UrlScope::compile(capability::scopes_for(table_, kFetch));
      if (!compiled) return fail(compiled.error());
      scope_ = std::make_shared<const http::UrlScope>(std::move(compiled.value()));
    }
    return scope_;
  }

 private:
  const capability::CapabilityTable& table_;
  std::mutex mutex_;
  std::shared_ptr<const http::UrlScope> scope_;
};

// Tests header names and methods alike: "X-Id" passes, while "X Id", "X:Id" and the empty string
// do not.
bool is_token(std::string_view text) {
  static constexpr std::string_view kExtra = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || kExtra.find(c) != std::string_view::npos;
  });
}

// Names and values go into the request as they are, so nothing may break
// out of its line.
Result<http::Headers> read_headers(const bridge::PageArguments& arguments) {
  http::Headers headers;
  const nlohmann::json& value = arguments.raw("headers");
  if (value.is_null()) return headers;
  const std::string not_pairs = arguments.invalid("headers", "expected a sequence of pairs");
  if (!value.is_array()) return fail(not_pairs);
  for (const auto& pair : value) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return fail(not_pairs);
    auto name = pair[0].get<std::string>();
    auto text = pair[1].get<std::string>();
    // The length 3 is needed: without it the view would end at the NUL and contain only CR and LF.
    // Values may hold any other character; names must be tokens.
    if (!is_token(name) || text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return fail("invalid header: " + name);
    }
    headers.emplace_back(std::move(name), std::move(text));
  }
  return headers;
}

nlohmann::ordered_json head_json(const http::ResponseHead& head, std::uint32_t rid, const ExchangeResource& resource) {
  nlohmann::ordered_json headers = nlohmann::ordered_json::array();
  // Headers go out as an array of pairs, since an object could not hold the same name twice.
  for (const auto& [name, value] : head.headers) headers.push_back({name, value});
  // For id 7 the address is the origin followed by "/7/" and the token. claim_exchange_body takes
  // this path apart again, so the two must change together.
  const std::string body = std::string(config::kBodyOrigin) + "/" + std::to_string(rid) + "/" + resource.body_token;
  return {{"status", head.status}, {"statusText", head.status_text}, {"url", head.url}, {"headers", headers},
          {"body", body}};
}

// Validates in stages and starts nothing until all of them pass: scheme, address, scope, method,
// headers, body. The first failure is the reply.
void start_fetch(const nlohmann::json& args, http::HttpClient& client, FetchScope& scope,
                 ResourceTable& resources, bridge::Reply reply) {
  auto arguments = bridge::PageArguments::operation(kFetch, args);
  auto address = arguments.text("url");
  if (!address) return reply(fail(address.error()));
  auto scheme = http::scheme_of(*address);
  if (!scheme) return reply(fail("invalid url " + *address + ": relative URL without a base"));

  // A data URL carries its own content, so it reaches neither the client nor the fetch scope, and
  // method, headers and body are not read. It becomes an already completed exchange with status
  // 200, so the page can go on with the same operations as for a network request.
  if (*scheme == "data") {
    auto body = http::decode_data_url(*address);
    if (!body) return reply(fail(body.error()));
    http::ResponseHead head{200, "OK", *address, {{"content-type", body->mime_type}}};
    auto exchange = http::Exchange::completed(std::move(head), std::move(body->bytes));
    return reply(nlohmann::ordered_json{{"rid", resources.add(std::make_shared<ExchangeResource>(exchange))}});
  }
  if (*scheme != "http" && *scheme != "https") return reply(fail("scheme " + *scheme + " not supported"));

  auto url = http::parse_url(*address);
  if (!url) return reply(fail("invalid url " + *address + ": " + url.error()));
  // The patterns are compiled on first need, so a bad scope entry shows up as the reply to a
  // fetch, not at registration.
  auto allow_list = scope.get();
  if (!allow_list) return reply(fail(allow_list.error()));
  if (auto admitted = (*allow_list)->check(*url); !admitted) return reply(fail(admitted.error()));

  auto method = arguments.optional_text("method");
  if (!method) return reply(fail(method.error()));
  http::Request request;
  request.method = method->value_or("GET");
  // Upper-cased first, so "post" is sent as "POST"; the token test then refuses an empty method or
  // one with spaces.
  std::transform(request.method.begin(), request.method.end(), request.method.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (!is_token(request.method)) return reply(fail("invalid HTTP method " + request.method));
  request.url = std::move(url.value());
  auto headers = read_headers(arguments);
  if (!headers) return reply(fail(headers.error()));
  request.headers = std::move(headers.value());
  // Null leaves the request's body as constructed; only another value is decoded as bytes.
  if (!arguments.raw("body").is_null()) {
    auto body = arguments.bytes("body");
    if (!body) return reply(fail(body.error()));
    request.body = std::move(body.value());
  }
  // The client also gets a check that holds a further address to the same scope. It shares
  // ownership of the scope, because it may run after this function has returned.
  auto exchange = client.start(std::move(request), [scope = *allow_list](const http::Url& next) {
    return scope->check(next);
  });
  // The reply does not wait for the server: it carries just the id, and the head is fetched with
  // http|fetch_send.
  reply(nlohmann::ordered_json{{"rid", resources.add(std::make_shared<ExchangeResource>(exchange))}});
}

}  // namespace

// Expects "/<id>/<token>" and hands the exchange over to the caller. Every refusal has the same
// text, so it does not tell whether the id, the token or an earlier claim was the cause.
Result<std::shared_ptr<http::Exchange>> claim_exchange_body(ResourceTable& resources, std::string_view path) {
  const std::string unknown = "no such body";
  if (path.empty() || path.front() != '/') return fail(unknown);
  path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return fail(unknown);
  std::uint32_t rid = 0;
  const std::string_view digits = path.substr(0, slash);
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rid);
  // The number must fill the whole segment: "12x" stops before the x and is refused, as are an
  // empty segment and a value beyond 32 bits.
  if (error != std::errc() || end != digits.data() + digits.size()) return fail(unknown);
  auto resource = resources.get<ExchangeResource>(rid);
  if (!resource || !same_token(path.substr(slash + 1), (*resource)->body_token)) return fail(unknown);
  // exchange() returns the old value, so the first caller sees false and goes on while later ones
  // see true. Removing the id alone would not do, as two callers may both have looked it up
  // before. The token is compared earlier, so a wrong one does not use up the claim.
  if ((*resource)->body_claimed.exchange(true)) return fail(unknown);
  // The id is dropped, so the page can no longer read the same body by id; the exchange lives on
  // through the returned pointer.
  resources.remove(rid);
  return (*resource)->exchange;
}

void register_http_operations(bridge::HostOperationRouter& router, http::HttpClient& client,
                              const capability::CapabilityTable& table, ResourceTable& resources) {
  // One scope for all fetches, so the patterns are compiled once and not for each request.
  auto scope = std::make_shared<FetchScope>(table);
  router.add(std::string(kFetch), [&client, &resources, scope](const nlohmann::json& args, const bridge::Caller&,
                                                               bridge::Reply reply) {
    start_fetch(args, client, *scope, resources, std::move(reply));
  });

  // Sends nothing itself, as http|fetch has already started the request; it waits for the head.
  router.add("http|fetch_send", [&resources](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto rid = bridge::PageArguments::operation("http|fetch_send", args).resource_id();
    if (!rid) return reply(fail(rid.error()));
    auto resource = resources.get<ExchangeResource>(*rid);
    if (!resource) return reply(fail(resource.error()));
    (*resource)->exchange->await_head(
        [reply, &resources, rid = *rid, resource = *resource](Result<http::ResponseHead> head) {
          // A failed exchange has nothing more to give, so its id is dropped here and the page
          // need not cancel it.
          if (!head) {
            resources.remove(rid);
            return reply(fail(head.error()));
          }
          // The callback holds the resource itself, so the token can still be read if the id was
          // dropped in the meantime.
          reply(head_json(*head, rid, *resource));
        });
  });

  // Each call delivers one chunk, and the page calls again until `done` is true.
  router.add("http|fetch_read_body",
             [&resources](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
               auto rid = bridge::PageArguments::operation("http|fetch_read_body", args).resource_id();
               if (!rid) return reply(fail(rid.error()));
               auto resource = resources.get<ExchangeResource>(*rid);
               if (!resource) return reply(fail(resource.error()));
               (*resource)->exchange->read([reply, &resources, rid = *rid](Result<http::BodyChunk> chunk) {
                 if (!chunk) {
                   resources.remove(rid);
                   return reply(fail(chunk.error()));
                 }
                 // A chunk without a value marks the end of the body. A chunk that is present but
                 // empty does not, and goes out with `done` false.
                 if (!chunk->has_value()) {
                   resources.remove(rid);
                   return reply(nlohmann::ordered_json{{"data", ""}, {"done", true}});
                 }
                 reply(nlohmann::ordered_json{{"data", bridge::encode_base64(**chunk)}, {"done", false}});
               });
             });

  // Both keys do the same: they close the whole exchange, not just its body. The handlers keep the
  // bare `key` pointer, which stays valid because it points to a string literal.
  for (const char* key : {"http|fetch_cancel", "http|fetch_cancel_body"}) {
    router.add(key, [&resources, key](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
      auto rid = bridge::PageArguments::operation(key, args).resource_id();
      if (!rid) return reply(fail(rid.error()));
      // Already finished or dropped: nothing is left to cancel.
      resources.close(*rid);
      reply(nlohmann::ordered_json(nullptr));
    });
  }
}

}  // namespace qmh::operations
