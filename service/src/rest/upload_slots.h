#pragma once
// The first and last step of every upload: handing out a one-time upload
// address for an image of a given size, and checking later that the object
// behind a key was really uploaded by this workspace.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "rest/request_context.h"

namespace qmh::service {

struct ImageUpload {
  std::string content_type;
  std::int64_t content_length = 0;
};

// {"content_type", "content_length"} of an image of at most max_bytes, or a 400.
ImageUpload read_image_upload(const nlohmann::json& body, std::int64_t max_bytes);

// Reserves `key` for the upload and returns the address to send the bytes to.
std::string open_upload_slot(RequestContext& context, const std::string& key, const ImageUpload& upload);

// A 422 naming `s3_key` unless the key begins with `prefix`, the start of
// every key the record's upload addresses were made for, and its object
// exists in the workspace and holds data; `missing_message` says what the
// key failed to name.
void require_uploaded(SQLite::Database& db, const std::string& workspace_id, const std::string& key,
                      const std::string& prefix, const std::string& missing_message);

}  // namespace qmh::service
