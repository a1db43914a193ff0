#pragma once
// Creating and removing returns, shared by the suite's and the older
// screens' shapes: a return of a line of an issued invoice of the workspace,
// a whole number of its still returnable units, the exchange's replacement
// taken from the invoice's store at once. Refusals carry the app's texts.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

#include "rest/activity_log.h"

namespace qmh::service {

// A return's entries in the activity log are named by its number.
inline constexpr ActivityLabel kReturnNumber{"returns", "return_number"};

struct NewReturn {
  std::string invoice_id;
  std::string product_id;
  std::optional<std::int64_t> purchased_quantity;
  std::int64_t returned_quantity = 0;
  bool exchange = false;
  std::string status = "received";
  std::optional<std::string> notes;
  std::optional<std::string> replacement_product_id;
  std::int64_t replacement_quantity = 0;
  std::optional<std::string> return_reason;
  std::optional<std::string> condition_notes;
  std::optional<std::string> internal_notes;
};

// Inside the caller's write transaction; answers the new return's id. The
// replacement's units leave with a movement that names the return number.
std::string create_return(SQLite::Database& db, const std::string& workspace_id, const NewReturn& input,
                          const std::optional<std::string>& created_by, std::int64_t created_at);

// Only while received; an exchange's replacement goes back to the store, recorded as the return voided.
void delete_return(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                   const std::optional<std::string>& deleted_by, std::int64_t deleted_at);

// Units go back only to products still in the workspace.
bool product_in_workspace(SQLite::Database& db, const std::string& workspace_id, const std::string& product_id);

}  // namespace qmh::service
