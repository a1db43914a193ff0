// PUT /uploads/{token}: where upload addresses point. Like a presigned storage
// address it takes no bearer token; the unguessable token is the permission,
// good for one upload of the declared type and size within its window.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/upload_target_routes.h"

namespace qmh::service {
namespace {

void receive_upload(RequestContext& context) {
  Bytes token_hash = sha256(bytes_of(context.path_param(1)));
  WriteTransaction transaction(context.db);
  SQLite::Statement row(context.db,
                        "SELECT object_key, content_type, max_length, upload_expires_at, "
                        "data IS NOT NULL FROM stored_objects WHERE upload_token_hash = ?");
  bind_all(row, token_hash);
  if (!row.executeStep() || row.getColumn(3).getInt64() <= context.now() ||
      row.getColumn(4).getInt() != 0)
    throw ApiError(403, "upload_denied", "This upload address is not valid (anymore).");
  std::string key = row.getColumn(0).getString();
  std::string type = row.getColumn(1).getString();
  std::int64_t max_length = row.getColumn(2).getInt64();
  row.reset();

  // A slot opened without a type takes the type the upload is sent with.
  if (type.empty()) type = context.request.get_header_value("Content-Type");
  if (type.empty() || context.request.get_header_value("Content-Type") != type)
    throw ApiError::bad_request("content_type_mismatch",
                                "The upload must be sent with Content-Type " + type + ".");
  const std::string& data = context.request.body;
  if (data.empty() || static_cast<std::int64_t>(data.size()) > max_length)
    throw ApiError(413, "upload_size_mismatch",
                   "The upload must hold 1 to " + std::to_string(max_length) + " bytes.");
  SQLite::Statement store(context.db, "UPDATE stored_objects SET data = ?, uploaded_at = ?, content_type = ? WHERE object_key = ?");
  store.bind(1, data.data(), static_cast<int>(data.size()));
  store.bind(2, iso_utc(context.now()));
  store.bind(3, type);
  store.bind(4, key);
  store.exec();
  transaction.commit();
  context.response.status = 200;
}

// The largest object an upload address is opened for: a product image.
constexpr std::size_t kUploadBodyBytes = 10 * 1024 * 1024;

}  // namespace

void install_upload_target_routes(ApiRouter& router) {
  router.put("/uploads/([A-Za-z0-9_-]{16,128})", Access::anyone(), receive_upload, kUploadBodyBytes);
}

}  // namespace qmh::service
