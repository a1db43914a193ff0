#pragma once
// Objects that came in through upload addresses (upload_slots.h), served
// and removed the same way for every record that holds one.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

#include "rest/request_context.h"

namespace qmh::service {

// Sends the object the statement finds, whose columns are its content type
// and its bytes; 404 with `missing_message` when it finds none.
void send_stored_object(RequestContext& context, SQLite::Statement& found, const std::string& missing_message);

// Keeps bytes the service made itself (no upload address is ever handed out for them).
void store_object(RequestContext& context, const std::string& key, const std::string& content_type,
                  const std::string& data);

void delete_stored_object(SQLite::Database& db, const std::string& workspace_id, const std::string& key);

}  // namespace qmh::service
