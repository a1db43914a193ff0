/*
 * Asks the configured addresses in turn for an update manifest and decides whether it holds an
 * update for this installation. fetch_manifest gets one answer within time and size limits;
 * check_for_update takes the first readable manifest, compares its version and picks the
 * platform's entry. The result has three forms: an error, an empty optional when there is nothing
 * to install, or a PendingUpdate with the chosen url and signature.
 */
#include "updater/update_check.h"

#include "updater/blocking_exchange.h"
#include "updater/content_length.h"
#include "updater/endpoint_placeholders.h"
#include "updater/manifest_json.h"
#include "updater/request_headers.h"
#include "updater/update_manifest.h"
#include "updater/version_order.h"

namespace qmh::updater {
namespace {

// What one address answered, once it answered at all. A fault after the
// answer began ends the whole check, unlike one before it.
struct ManifestAnswer {
  long status = 0;
  std::string body;
  std::optional<std::string> body_error;
};

// A failed Result means no answer at all, after which the caller tries the next address. Trouble
// with the body is put in body_error instead, which ends the check.
Result<ManifestAnswer> fetch_manifest(http::HttpClient& client, const http::Url& url, const http::Headers& headers,
                                      const WaitLimits& limits, std::size_t max_bytes) {
  http::Request request;
  request.url = url;
  request.headers = headers;
  BlockingExchange exchange(client.start(std::move(request), [](const http::Url&) { return done(); }),
                            url.serialize(), limits);
  auto head = exchange.head();
  if (!head) return fail(head.error());
  ManifestAnswer answer{head->status, {}, {}};
  // No body is read for these; the caller judges them by status alone.
  if (head->status < 200 || head->status > 299 || head->status == 204) return answer;
  const std::string too_large = "the update manifest is larger than " + std::to_string(max_bytes) + " bytes";
  // Refuses before reading when the declared length is too large; the check in the loop covers an
  // absent or wrong length.
  if (auto length = declared_content_length(*head); length && *length > max_bytes) {
    answer.body_error = too_large;
    return answer;
  }
  while (true) {
    auto chunk = exchange.next_chunk();
    if (!chunk) {
      answer.body_error = chunk.error();
      return answer;
    }
    // An empty chunk value marks the end of the body.
    if (!*chunk) return answer;
    // Checked before appending, so the body never grows past max_bytes; exactly max_bytes is still
    // accepted.
    if (answer.body.size() + (*chunk)->size() > max_bytes) {
      answer.body_error = too_large;
      return answer;
    }
    answer.body += **chunk;
  }
}

}  // namespace

Result<std::optional<PendingUpdate>> check_for_update(const UpdaterConfig& config, const CheckOptions& options,
                                                      http::HttpClient& client) {
  if (config.endpoints.empty()) return fail("Updater does not have any endpoints set.");
  const http::Headers headers = with_update_defaults(options.headers, "application/json");
  const PlaceholderValues values{
      config.installed_version.to_string(), options.target.value_or(config.platform.os_word),
      config.platform.arch_word,
      config.platform.installer ? std::string(installer_word(*config.platform.installer)) : "unknown"};
  const auto timeout = options.timeout.value_or(config.limits.check_timeout);

  std::optional<std::string> last_error;
  std::optional<ManifestJson> document;
  std::optional<UpdateManifest> manifest;
  for (const auto& endpoint : config.endpoints) {
    auto url = http::parse_url(substitute_placeholders(endpoint, values));
    if (!url) return fail(url.error());
    // The deadline is computed anew for each address, so two that do not answer can take twice the
    // timeout.
    auto answer = fetch_manifest(client, *url, headers, {Clock::now() + timeout, config.limits.stall_timeout},
                                 config.limits.manifest_max_bytes);
    if (!answer) {
      last_error = answer.error();
      continue;
    }
    // Leaves last_error alone: after a connection error, a 404 from the next address still reports
    // the connection error, and if all answer 404 the general message below is used.
    if (answer->status < 200 || answer->status > 299) continue;
    if (answer->status == 204) return std::optional<PendingUpdate>();
    if (answer->body_error) return fail(*answer->body_error);
    auto read = read_manifest_json(answer->body);
    if (!read) return fail(read.error());
    auto parsed = read_update_manifest(*read);
    if (!parsed) {
      last_error = parsed.error();
      continue;
    }
    document = std::move(*read);
    manifest = std::move(*parsed);
    // Clears errors of earlier addresses, which would otherwise fail the check despite this
    // manifest.
    last_error.reset();
    break;
  }
  if (last_error) return fail(*last_error);
  if (!manifest) return fail("Could not fetch a valid release JSON from the remote");

  const bool offered = update_offered(config.installed_version, manifest->version, options.allow_downgrades);
  // A manifest without a usable entry fails even when nothing is offered.
  auto entry = choose_platform_entry(*manifest, config.platform, options.target);
  if (!entry) return fail(entry.error());
  if (!offered) return std::optional<PendingUpdate>();
  // The headers and timeout are those of the options, not the filled-in ones used above; an unset
  // timeout stays unset.
  return std::optional<PendingUpdate>(PendingUpdate{config.installed_version, std::move(manifest->version),
                                                    std::move(manifest->pub_date), std::move(manifest->notes),
                                                    std::move(document->value), std::move(entry->url),
                                                    std::move(entry->signature), options.headers, options.timeout});
}

}  // namespace qmh::updater
