// /api/v1/customers: the workspace's customer directory. A create whose
// e-mail an existing customer already has answers that customer instead of
// storing a second one; an update changes only the fields its body sends, so
// a form that knows fewer fields never erases the others. In classic mode
// the older screens' shape: a {customers} envelope searched by name, and
// bodies of name, e-mail, phone, address and notes.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/customers/customers_routes.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/patch_mapping.h"
#include "rest/versioned_update.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// There is no notes entry here, so a body in this shape does not set the notes column; the classic
// list below does.
const PatchField kCustomerFields[] = {
    {"name", "name", 200, true},       {"company", "company", 200, false}, {"email", "email", 254, false},
    {"phone", "phone", 40, false},     {"city", "city", 100, false},       {"state", "state", 40, false},
    {"address", "address", 500, false}, {"status", "status", 8, true},
};

// The older screens' body: no company, city, state or status, which an update leaves as they are.
const PatchField kClassicCustomerFields[] = {
    {"name", "name", 200, true},   {"email", "email", 254, false},     {"phone", "phone", 40, false},
    {"address", "address", 500, false}, {"notes", "notes", 2000, false},
};

// The order is a contract: customer_of and classic_customer_of read these columns by number. Add a
// new column at the end, as notes is at index 12, or renumber both readers.
constexpr const char* kCustomerColumns =
    "id, name, company, email, phone, city, state, address, status, row_version, created_at, updated_at, notes";

// Expects a row selected with kCustomerColumns. It leaves out notes, though the query reads them.
nlohmann::json customer_of(SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {"company", text_or_null(optional_text(row.getColumn(2)))},
          {"email", text_or_null(optional_text(row.getColumn(3)))},
          {"phone", text_or_null(optional_text(row.getColumn(4)))},
          {"city", text_or_null(optional_text(row.getColumn(5)))},
          {"state", text_or_null(optional_text(row.getColumn(6)))},
          {"address", text_or_null(optional_text(row.getColumn(7)))},
          {"status", row.getColumn(8).getString()},
          {"row_version", row.getColumn(9).getInt64()},
          {"created_at", row.getColumn(10).getString()},
          {"updated_at", row.getColumn(11).getString()}};
}

// Reads the same select as customer_of, so the indexes skip the columns this shape lacks: e-mail
// stays 3 and address stays 7.
nlohmann::json classic_customer_of(SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {"email", text_or_null(optional_text(row.getColumn(3)))},
          {"phone", text_or_null(optional_text(row.getColumn(4)))},
          {"address", text_or_null(optional_text(row.getColumn(7)))},
          {"notes", text_or_null(optional_text(row.getColumn(12)))}};
}

// The record in the shape the request's workspace reads.
nlohmann::json record_of(const RequestContext& context, SQLite::Statement& row) {
  return context.classic() ? classic_customer_of(row) : customer_of(row);
}

// Reads one customer by id within the request's workspace, in the shape that workspace expects.
// The write handlers use it both to build their answers and to look the customer up before
// changing it.
nlohmann::json customer_answer(RequestContext& context, const std::string& id) {
  return read_workspace_row(context.db, std::string("SELECT ") + kCustomerColumns + " FROM customers",
                            context.active_workspace().id, id, "No such customer.",
                            [&](SQLite::Statement& row) { return record_of(context, row); });
}

// The fields a body of the request's shape sends, trimmed, with the status among the two there are.
std::vector<ColumnValue> customer_values(const RequestContext& context, const nlohmann::json& body) {
  auto values = context.classic() ? map_patch(body, kClassicCustomerFields) : map_patch(body, kCustomerFields);
  trim_values(values);
  auto status = value_of(values, "status");
  // The test asks whether the body has the member, not whether it has a value: leaving status out
  // is fine, while sending null is refused. It runs after the trim, so it judges the text that
  // will be stored.
  if (body.contains("status") && status != "ACTIVE" && status != "INACTIVE")
    throw ApiError::invalid_field("status", "must be ACTIVE or INACTIVE.");
  return values;
}

// The customer of the workspace with this e-mail, trimmed and in any letter
// case; a customer without e-mail matches nothing.
std::optional<std::string> customer_with_email(SQLite::Database& db, const std::string& workspace_id,
                                               const std::optional<std::string>& email, const std::string& except_id) {
  if (!email) return std::nullopt;
  // NOCASE in SQLite folds only the letters A to Z. Should several customers share an e-mail, the
  // oldest is taken, with the id settling equal times, so repeated calls name the same one. The
  // excluded id lets an update ignore the customer it is changing.
  SQLite::Statement row(db, "SELECT id FROM customers WHERE workspace_id = ? AND email = ? COLLATE NOCASE "
                            "AND id <> ? ORDER BY created_at, id LIMIT 1");
  bind_all(row, workspace_id, *email, except_id);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

void list(RequestContext& context) {
  // Names that differ only in case compare as equal, so the id is the tie-breaker that keeps their
  // order stable between requests.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kCustomerColumns +
                                         " FROM customers WHERE workspace_id = ? ORDER BY name COLLATE NOCASE, id");
  rows.bind(1, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(customer_of(rows));
  context.send_json(200, list);
}

// The older page's list: {customers}, searched by part of the name, literally.
void classic_list(RequestContext& context) {
  std::string search = trimmed(context.request.get_param_value("search"));
  // The ESCAPE character must be the one contains_pattern puts before wildcards in the search
  // text; with another one, a typed % or _ would not be matched literally.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kCustomerColumns +
                                         " FROM customers WHERE workspace_id = ? AND name LIKE ? ESCAPE '\\' "
                                         "ORDER BY name COLLATE NOCASE, id");
  bind_all(rows, context.active_workspace().id, contains_pattern(search));
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(classic_customer_of(rows));
  context.send_json(200, {{"customers", list}});
}

// Checks the body first, then does the lookup, insert and log entry inside the create_once
// callback, which returns the status and answer together. A new customer gives 201 and an e-mail
// match gives 200.
void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto values = customer_values(context, body);
  // Required here and not in customer_values, because an update may leave the name out.
  if (!value_of(values, "name")) throw ApiError::invalid_field("name", "is required.");
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    // The match returns before the insert and the log entry, so the existing customer keeps its
    // stored fields and the other values in the body are not applied.
    if (auto existing = customer_with_email(context.db, workspace.id, value_of(values, "email"), "")) {
      auto answer = customer_answer(context, *existing);
      // The flag tells a client whether its data made a new record; the classic shape leaves it
      // out.
      if (!context.classic()) answer["matched_existing"] = true;
      return StoredAnswer{200, answer};
    }
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    // No row_version is given, so its first value comes from the table. A status the body did not
    // send becomes ACTIVE.
    execute(context.db,
            "INSERT INTO customers (id, workspace_id, name, company, email, phone, city, state, address, notes, "
            "status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, value_of(values, "name"), value_of(values, "company"), value_of(values, "email"),
            value_of(values, "phone"), value_of(values, "city"), value_of(values, "state"),
            value_of(values, "address"), value_of(values, "notes"), value_of(values, "status").value_or("ACTIVE"),
            now, now);
    log_activity(context, {"Customer", id, value_of(values, "name"), "create"});
    // Read back from the database rather than built from the body, so the answer also carries what
    // the table filled in.
    auto answer = customer_answer(context, id);
    if (!context.classic()) answer["matched_existing"] = false;
    return StoredAnswer{201, answer};
  });
}

// Applies the sent fields in a fixed order: find the customer, check the e-mail, write, then read
// again for the answer. The steps run inside the answer_write callback, and a conflict thrown
// there comes before the write.
void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto values = customer_values(context, body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // The result is dropped; the call is made for its lookup, so that an unknown id is reported as
    // such before the e-mail check can answer with a conflict.
    customer_answer(context, id);
    // Passing the customer's own id lets a form resend an unchanged e-mail. A body without an
    // e-mail skips the search altogether.
    if (customer_with_email(context.db, workspace.id, value_of(values, "email"), id))
      throw ApiError::conflict("duplicate_email", "Another customer already uses this email.",
                               {{"field", "email"}});
    // The version is optional in the body, so a client may send the one it last read or none.
    update_versioned(context.db, {"customers", "workspace_id", workspace.id, id}, values,
                     optional_row_version(body), iso_utc(context.now()));
    // Read again after the write, so both the answer and the log entry carry the new name even
    // when the body did not send one. Both record shapes have a name, which the log line relies
    // on.
    auto answer = customer_answer(context, id);
    log_activity(context, {"Customer", id, answer["name"].get<std::string>(), "update"});
    return answer;
  });
}

void remove(RequestContext& context) {
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    // The name has to be read before the delete, because the log entry below needs it and the row
    // is then gone.
    std::string name = customer_answer(context, id)["name"];
    // The workspace condition repeats the scope of the lookup, so the statement by itself cannot
    // remove another workspace's customer.
    execute(context.db, "DELETE FROM customers WHERE id = ? AND workspace_id = ?", id, context.active_workspace().id);
    log_activity(context, {"Customer", id, name, "delete"});
  });
}

}  // namespace

void install_customers_routes(ApiRouter& router) {
  // Only the list has two handlers to choose from by shape; the write handlers adapt inside,
  // through customer_values and record_of. Reading is open to the read_only role, while changes
  // ask for staff.
  router.get("/api/v1/customers", Access::tenant(Role::read_only), list_answer({"customers"}, by_shape(list, classic_list)));
  router.post("/api/v1/customers", Access::tenant(Role::staff), create);
  router.put("/api/v1/customers/([^/]+)", Access::tenant(Role::staff), update);
  router.del("/api/v1/customers/([^/]+)", Access::tenant(Role::staff), remove);
}

}  // namespace qmh::service
