/*
 * Answers two custom URI schemes of the web view, one from the table of embedded assets and one
 * from files in the temporary folder. WebKit calls one of two callbacks with the pointer given at
 * registration; the callback builds a response through the assets code, and finish() turns it into
 * WebKit's own objects. Registration also decides how long that pointer lives, which differs
 * between the two schemes.
 */
#include "app/asset_schemes.h"

#include <libsoup/soup.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/embedded_request.h"
#include "assets/path_scope.h"
#include "assets/temp_file_request.h"
#include "config/app_origin.h"
#include "seams/gobject_ptr.h"

namespace qmh::app {
namespace {

using seams::GObjectPtr;

// Wraps the scope so the callback can get it through a single gpointer; the web context owns it
// and deletes it.
struct TempFileState {
  assets::TempFileScope scope;
};

// Hands the answer to the web view. The body moves into the stream
// without a copy; Content-Type goes into the headers as well, or the
// page's fetch() sees no such header.
void finish(WebKitURISchemeRequest* request, assets::SchemeResponse response) {
  // The string lives on the heap because the stream may be read after this function has returned.
  // The GBytes object owns it and deletes it with its last reference, so it must not be freed
  // here.
  auto* body = new std::string(std::move(response.body));
  seams::GlibPtr<GBytes, g_bytes_unref> bytes(g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, body));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  const auto length = static_cast<gint64>(g_bytes_get_size(bytes.get()));

  GObjectPtr<WebKitURISchemeResponse> answer(webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(answer.get(), static_cast<guint>(response.status),
                                        soup_status_get_phrase(static_cast<guint>(response.status)));
  // Not freed here, as the call that sets the headers on the answer takes ownership of them.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    // Header names are compared without regard to case, so "content-type" sets the type too.
    if (g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0) {
      webkit_uri_scheme_response_set_content_type(answer.get(), value.c_str());
    }
  }
  webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

void answer_embedded(WebKitURISchemeRequest* request, gpointer table) {
  finish(request, assets::serve_embedded_request(*static_cast<const assets::EmbeddedAssetTable*>(table),
                                                 webkit_uri_scheme_request_get_uri(request),
                                                 config::kAppOrigin));
}

void answer_temp_file(WebKitURISchemeRequest* request, gpointer state) {
  std::optional<std::string_view> range;
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    // The view points into the request's headers, which outlive this call; it must not be kept
    // beyond it. Without a Range header the optional stays empty.
    if (const char* value = soup_message_headers_get_one(headers, "Range")) range = value;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  // WebKit can give no method, and such a request counts as a GET.
  assets::TempFileRequest temp_request{webkit_uri_scheme_request_get_uri(request), method ? method : "GET", range};
  finish(request, assets::serve_temp_file_request(temp_request, static_cast<TempFileState*>(state)->scope,
                                                  config::kAppOrigin));
}

}  // namespace

void register_asset_schemes(WebKitWebContext* context, const assets::EmbeddedAssetTable& table,
                            std::filesystem::path temp_dir,
                            std::function<bool(const std::filesystem::path&)> extra_allowed) {
  // Requests are compared with the folder's resolved form.
  Result<std::filesystem::path> resolved = assets::resolve_links(temp_dir);
  // If the folder cannot be resolved, the path is used as given. The state is allocated because
  // the callback needs it long after this function has returned.
  auto* state = new TempFileState{{resolved ? *resolved : temp_dir, std::move(extra_allowed)}};

  const std::string app_scheme(config::kAppScheme);
  const std::string asset_scheme(config::kAssetScheme);
  // The table is passed by address with no function to free it, so it has to outlive the context.
  // The cast only satisfies gpointer; answer_embedded reads it as const again.
  webkit_web_context_register_uri_scheme(context, app_scheme.c_str(), answer_embedded,
                                         const_cast<assets::EmbeddedAssetTable*>(&table), nullptr);
  webkit_web_context_register_uri_scheme(context, asset_scheme.c_str(), answer_temp_file, state,
                                         [](gpointer data) { delete static_cast<TempFileState*>(data); });

  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Both schemes are marked secure, so pages on secure origins may load from them without being
  // blocked as mixed content, and CORS-enabled, so requests from another origin can be made to
  // them.
  for (const std::string& scheme : {app_scheme, asset_scheme}) {
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  }
}

}  // namespace qmh::app
