/*
 * Checks an image's declared type and size, reserves a row for it under a hashed token, and later
 * tests whether its bytes have arrived. The stored_objects row ties the steps together: opening a
 * slot inserts it without data, and require_uploaded looks at whether data is still null.
 */
#include "rest/upload_slots.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

constexpr std::array<std::string_view, 3> kImageTypes = {"image/png", "image/jpeg", "image/webp"};
constexpr std::int64_t kUploadWindowSeconds = 15 * 60;

}  // namespace

ImageUpload read_image_upload(const nlohmann::json& body, std::int64_t max_bytes) {
  auto type = body.find("content_type");
  // The string test must come before get, which throws the JSON library's own type error on other
  // values.
  if (type == body.end() || !type->is_string() ||
      std::find(kImageTypes.begin(), kImageTypes.end(), type->get<std::string>()) == kImageTypes.end())
    throw ApiError::invalid_field("content_type", "must be image/png, image/jpeg or image/webp.");
  auto length = body.find("content_length");
  // An unsigned value too large for int64 turns negative in the conversion and is refused by the
  // lower bound.
  if (length == body.end() || !length->is_number_integer() || length->get<std::int64_t>() < 1 ||
      length->get<std::int64_t>() > max_bytes)
    throw ApiError::invalid_field("content_length", "must be between 1 and " + std::to_string(max_bytes) + " bytes.");
  return {type->get<std::string>(), length->get<std::int64_t>()};
}

std::string open_upload_slot(RequestContext& context, const std::string& key, const ImageUpload& upload) {
  std::string token = random_token(32);
  // The row keeps only the hash; the token itself leaves in the returned address and cannot be
  // read back from the table.
  Bytes token_hash = sha256(bytes_of(token));
  execute(context.db,
          "INSERT INTO stored_objects (object_key, workspace_id, upload_token_hash, content_type, max_length, "
          "upload_expires_at) VALUES (?, ?, ?, ?, ?, ?)",
          key, context.active_workspace().id, token_hash, upload.content_type, upload.content_length,
          context.now() + kUploadWindowSeconds);
  return context.public_url + "/uploads/" + token;
}

void require_uploaded(SQLite::Database& db, const std::string& workspace_id, const std::string& key,
                      const std::string& prefix, const std::string& missing_message) {
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  if (key.rfind(prefix, 0) != 0) throw ApiError::invalid_field("s3_key", missing_message);
  SQLite::Statement object(db, "SELECT data IS NOT NULL FROM stored_objects WHERE object_key = ? AND workspace_id = ?");
  bind_all(object, key, workspace_id);
  // A key held by another workspace gets the same answer as one that does not exist.
  if (!object.executeStep()) throw ApiError::invalid_field("s3_key", missing_message);
  if (object.getColumn(0).getInt() == 0) throw ApiError::invalid_field("s3_key", "has not been uploaded yet.");
}

}  // namespace qmh::service
