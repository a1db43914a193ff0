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

void delete_stored_object(SQLite::Database& db, const std::string& workspace_id, const std::string& key);

}  // namespace qmh::service
