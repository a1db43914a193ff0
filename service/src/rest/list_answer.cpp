/*
 * Wraps a route that builds a JSON list so that its answer is kept and reused while the tables'
 * version stays the same. On a miss the handler runs the route and keeps the body; either way it
 * then sends the kept form, compressed if the request takes that, or a bare 304 when the client's
 * tag still matches.
 */
#include "rest/list_answer.h"

#include <memory>
#include <mutex>

#include "db/list_versions.h"
#include "http/answer_compression.h"
#include "http/entity_tags.h"
#include "service_state.h"

namespace qmh::service {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// Everything the answer depends on but the data. Lengths keep the query's
// names and values from running into one another.
std::string request_key(const RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string key = context.public_url + '\n' + context.request.path + '\n';
  for (const auto& [name, value] : context.request.params)
    key += std::to_string(name.size()) + ':' + name + std::to_string(value.size()) + ':' + value;
  key += '\n' + workspace.id + '\n' + role_text(workspace.role) + '\n' + (context.classic() ? "classic" : "suite");
  return key;
}

bool built_json(const httplib::Response& response) {
  return response.status == 200 && !response.body.empty() &&
         response.get_header_value("Content-Type").rfind("application/json", 0) == 0;
}

// The built answer in the encoding the request takes, compressed now (and
// kept) when no reader asked for that encoding before.
std::pair<std::shared_ptr<const std::string>, std::optional<AnswerEncoding>> body_for(
    RequestContext& context, const std::string& key, BuiltList& built) {
  auto encoding = answer_encoding(context.request, built.identity->size());
  if (auto body = built.in(encoding)) return {body, encoding};
  // Dereferencing the encoding relies on in() having returned a body when no encoding was chosen.
  auto packed = compressed(*built.identity, *encoding);
  if (!packed) return {built.identity, std::nullopt};
  auto body = std::make_shared<const std::string>(std::move(*packed));
  (*encoding == AnswerEncoding::brotli ? built.brotli : built.gzip) = body;
  context.service.list_answers.keep(key, built);
  return {body, encoding};
}

void send_built(RequestContext& context, const std::string& key, BuiltList& built) {
  auto [body, encoding] = body_for(context, key, built);
  // A strong tag stands for exact bytes, so each encoding of the same list needs its own.
  std::string tag = strong_entity_tag(key + '\n' + built.version, encoding ? std::string("-") + encoding_name(*encoding) : "");
  auto& response = context.response;
  response.body.clear();
  // httplib adds headers rather than replacing them, so the route's type must go before the
  // content provider sets its own.
  response.headers.erase("Content-Type");
  response.set_header("ETag", tag);
  response.set_header("Cache-Control", "no-cache");
  response.set_header("Vary", "Accept-Encoding");
  if (none_match_names(context.request.get_header_value("If-None-Match"), tag)) {
    response.status = 304;
    return;
  }
  response.status = 200;
  if (encoding) response.set_header("Content-Encoding", encoding_name(*encoding));
  // The lambda holds its own reference to the body, so the bytes outlive a replaced cache entry
  // until they are sent.
  response.set_content_provider(body->size(), kJson, [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
    return sink.write(body->data() + offset, length);
  });
}

}  // namespace

RouteHandler list_answer(ListTables tables, RouteHandler build) {
  // A once_flag can't be copied, so copies of the handler share one. If the check throws, the flag
  // stays unset and the next request checks again.
  auto checked = std::make_shared<std::once_flag>();
  return [tables = std::move(tables), build = std::move(build), checked](RequestContext& context) {
    std::call_once(*checked, [&] { require_versioned_tables(context.db, tables); });
    std::string key = request_key(context);
    // Read before the build: an answer may be newer than its version, never older.
    std::string version = list_version(context.db, context.active_workspace().id, tables);
    auto built = context.service.list_answers.find(key, version);
    if (!built) {
      build(context);
      // Errors and answers that are not JSON go out as the route made them and are not kept.
      if (!built_json(context.response)) return;
      built = BuiltList{version, std::make_shared<const std::string>(std::move(context.response.body)), nullptr, nullptr};
      context.service.list_answers.keep(key, *built);
    }
    send_built(context, key, *built);
  };
}

}  // namespace qmh::service
