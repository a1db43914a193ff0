/*
 * Serves, keeps and deletes blobs in the stored_objects table. Sending works on a statement the
 * caller has prepared and bound but not yet stepped, so each kind of record can choose its own
 * lookup.
 */
#include "rest/stored_objects.h"

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {

void send_stored_object(RequestContext& context, SQLite::Statement& found, const std::string& missing_message) {
  if (!found.executeStep()) throw ApiError::not_found(missing_message);
  const auto& data = found.getColumn(1);
  context.response.status = 200;
  context.response.set_content(static_cast<const char*>(data.getBlob()), static_cast<std::size_t>(data.getBytes()),
                               found.getColumn(0).getString());
}

void store_object(RequestContext& context, const std::string& key, const std::string& content_type,
                  const std::string& data) {
  SQLite::Statement insert(context.db,
                           "INSERT OR REPLACE INTO stored_objects (object_key, workspace_id, upload_token_hash, "
                           "content_type, max_length, upload_expires_at, data, uploaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  // The column needs a token hash, so a random token is hashed and then dropped: nobody ever
  // receives it. These six values fill placeholders 1 to 6.
  bind_all(insert, key, context.active_workspace().id, sha256(bytes_of(random_token(32))), content_type,
           static_cast<std::int64_t>(data.size()), context.now());
  // Bound with pointer and length so it is stored as a blob, zero bytes included.
  insert.bind(7, data.data(), static_cast<int>(data.size()));
  insert.bind(8, iso_utc(context.now()));
  insert.exec();
}

void delete_stored_object(SQLite::Database& db, const std::string& workspace_id, const std::string& key) {
  // A key of another workspace matches nothing and is left alone.
  execute(db, "DELETE FROM stored_objects WHERE object_key = ? AND workspace_id = ?", key, workspace_id);
}

}  // namespace qmh::service
