#pragma once
// The HTTP client group: fetch starts a request after the allow-list
// admits its address, fetch_send answers its head, fetch_read_body its body
// chunk by chunk, fetch_cancel and fetch_cancel_body drop it.
//
// Arguments and answers:
//   fetch            {method, url, headers: [[name, value]...], body?: Base64} -> {rid}
//   fetch_send       {rid} -> {status, statusText, url, headers: [[name, value]...], body: address}
//   fetch_read_body  {rid} -> {data: Base64, done: boolean}
//   fetch_cancel, fetch_cancel_body {rid} -> null
//
// `body` is the answer's native body address, `<kBodyOrigin>/<rid>/<token>`:
// the web view reads the bytes from it as they come, where fetch_read_body
// carries them in Base64 over the bridge.
#include "bridge/host_operations.h"
#include "capability/capability_table.h"
#include "http/http_client.h"
#include "operations/resource_table.h"

namespace qmh::operations {

// The exchange behind a body address's path ("/<rid>/<token>"), once: the
// first claim takes it out of the table and its reader owns the rest.
Result<std::shared_ptr<http::Exchange>> claim_exchange_body(ResourceTable& resources, std::string_view path);

void register_http_operations(bridge::HostOperationRouter& router, http::HttpClient& client,
                              const capability::CapabilityTable& table, ResourceTable& resources);

}  // namespace qmh::operations
