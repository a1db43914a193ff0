/*
 * Fetches an update package into memory, reports its arrival piece by piece and returns the bytes
 * only once their signature is verified. The address, signature and fallback settings come from
 * the PendingUpdate, and one BlockingExchange delivers first the head of the answer, then the
 * body. A failing step ends the download with an error and drops the bytes received. The two
 * helpers turn progress messages into JSON and HTTP statuses into words for the error text.
 */
#include "updater/update_download.h"

#include "updater/blocking_exchange.h"
#include "updater/content_length.h"
#include "updater/minisign.h"
#include "updater/request_headers.h"

namespace qmh::updater {

// Each event writes only its own fields, so a piece of 4096 bytes gives the event "Progress" with
// a `chunkLength` of 4096 and no `contentLength`.
nlohmann::json progress_json(const UpdateProgressMessage& message) {
  switch (message.event) {
    case UpdateProgressMessage::Event::started:
      // Both branches are json values because the conditional needs one type; an undeclared size
      // becomes null and the member stays present.
      return {{"event", "Started"},
              {"data", {{"contentLength", message.content_length ? nlohmann::json(*message.content_length)
                                                                 : nlohmann::json(nullptr)}}}};
    case UpdateProgressMessage::Event::progress:
      return {{"event", "Progress"}, {"data", {{"chunkLength", message.chunk_length}}}};
    case UpdateProgressMessage::Event::finished:
      return {{"event", "Finished"}};
  }
  return nullptr;
}

// The views point at string literals and stay valid after the call; a status without a case gets
// placeholder text, not an error.
std::string_view reason_phrase(long status) {
  switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 305: return "Use Proxy";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 418: return "I'm a teapot";
    case 421: return "Misdirected Request";
    case 422: return "Unprocessable Entity";
    case 423: return "Locked";
    case 424: return "Failed Dependency";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    case 506: return "Variant Also Negotiates";
    case 507: return "Insufficient Storage";
    case 508: return "Loop Detected";
    case 510: return "Not Extended";
    case 511: return "Network Authentication Required";
    default: return "<unknown status code>";
  }
}

Result<DownloadedPackage> download_update(const UpdaterConfig& config, const PendingUpdate& update,
                                          const DownloadOptions& options, http::HttpClient& client,
                                          const ProgressSink& progress) {
  auto url = http::parse_url(update.download_url);
  if (!url) return fail(url.error());
  http::Request request;
  request.url = *url;
  request.headers = with_update_defaults(options.headers.value_or(update.headers), "application/octet-stream");
  const auto timeout = options.timeout.value_or(update.timeout.value_or(config.limits.download_timeout));
  // The deadline is fixed once, here, so head and body share it. `request` is moved away, but it
  // holds its own copy of the address, so `url` can still be serialized.
  BlockingExchange exchange(client.start(std::move(request), [](const http::Url&) { return done(); }),
                            url->serialize(), {Clock::now() + timeout, config.limits.stall_timeout});
  auto head = exchange.head();
  if (!head) return fail(head.error());
  if (head->status < 200 || head->status > 299) {
    return fail("`Download request failed with status: " + std::to_string(head->status) + " " +
                std::string(reason_phrase(head->status)) + "`");
  }
  const auto max_bytes = config.limits.package_max_bytes;
  const std::string too_large = "the update package is larger than " + std::to_string(max_bytes) + " bytes";
  const auto length = declared_content_length(*head);
  // An undeclared size passes, since the loop below counts what really arrives.
  if (length && *length > max_bytes) return fail(too_large);

  DownloadedPackage package;
  bool started = false;
  while (true) {
    auto chunk = exchange.next_chunk();
    if (!chunk) return fail(chunk.error());
    if (!*chunk) break;
    if ((*chunk)->empty()) continue;
    // Checked before appending, so `package.bytes` never exceeds the limit. With a limit of 100
    // and 90 bytes held, a piece of 10 is taken and one of 11 fails.
    if (package.bytes.size() + (*chunk)->size() > max_bytes) return fail(too_large);
    // Started waits for the first piece that has bytes, so a download that fails earlier sends no
    // message.
    if (!started) {
      progress({UpdateProgressMessage::Event::started, length, 0});
      started = true;
    }
    progress({UpdateProgressMessage::Event::progress, std::nullopt, (*chunk)->size()});
    package.bytes += **chunk;
  }
  // Finished means that the body has ended, not that the package is accepted: the signature check
  // below can still fail the call.
  progress({UpdateProgressMessage::Event::finished, std::nullopt, 0});
  if (auto verified = verify_package_signature(package.bytes, update.signature, config.pubkey); !verified) {
    return fail(verified.error());
  }
  return package;
}

}  // namespace qmh::updater
