/*
 * Answers page requests on the body scheme with the bytes of an HTTP exchange. The request's path
 * claims the exchange from the resource table, a stream wraps it, and WebKit reads that stream
 * while the body is still arriving. The table is passed as a bare pointer with no destroy
 * callback, so it must outlive the context's use of the scheme.
 */
#include "app/body_scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "app/exchange_input_stream.h"
#include "config/app_origin.h"
#include "operations/http_operations.h"
#include "seams/gobject_ptr.h"

namespace qmh::app {
namespace {

using seams::GObjectPtr;

void refuse(WebKitURISchemeRequest* request, const std::string& text) {
  // WebKit keeps its own copy of the error, so this one is freed here.
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, text.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void answer_body(WebKitURISchemeRequest* request, gpointer resources) {
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  // A request that reports no method counts as a GET.
  if (method && g_strcmp0(method, "GET") != 0) return refuse(request, "a body is only read");
  auto exchange = operations::claim_exchange_body(*static_cast<operations::ResourceTable*>(resources),
                                                  webkit_uri_scheme_request_get_path(request));
  if (!exchange) return refuse(request, exchange.error());

  GObjectPtr<GInputStream> stream(exchange_input_stream_new(std::move(exchange.value())));
  // The length -1 means unknown: the body arrives in chunks and ends when the stream does.
  GObjectPtr<WebKitURISchemeResponse> answer(webkit_uri_scheme_response_new(stream.get(), -1));
  webkit_uri_scheme_response_set_status(answer.get(), 200, "OK");
  webkit_uri_scheme_response_set_content_type(answer.get(), "application/octet-stream");
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The page's origin differs from this scheme, so its fetch is cross-origin and fails without
  // this header.
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", std::string(config::kAppOrigin).c_str());
  soup_message_headers_append(headers, "Content-Type", "application/octet-stream");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  // The response takes ownership of the headers, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

}  // namespace

void register_body_scheme(WebKitWebContext* context, operations::ResourceTable& resources) {
  const std::string scheme(config::kBodyScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer_body, &resources, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace qmh::app
