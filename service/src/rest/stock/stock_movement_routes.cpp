// /api/v1/stock-movements: the workspace's stock ledger newest first, of one
// location when one is named.
#include "rest/stock/stock_movement_routes.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/list_answer.h"
#include "rest/location_check.h"
#include "rest/paging.h"

namespace qmh::service {
namespace {

// movement_of() reads these columns by position, from seq at 0 to created_at at 15, so a column
// added or moved here needs its indexes changed there too.
constexpr const char* kColumns =
    "seq, product_id, location_id, reason, delta, quantity_before, quantity_after, total_after, reorder_point, "
    "product_name, sku, location_name, reference_label, actor_name, note, created_at";

// Turns the current row into JSON without any join, since the names are stored in the movement
// itself. Nullable text columns go through text(), which gives JSON null for NULL.
nlohmann::json movement_of(SQLite::Statement& row) {
  auto text = [&](int column) -> nlohmann::json {
    auto value = optional_text(row.getColumn(column));
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
  };
  // The reorder point is tested for NULL first because getInt64() would read NULL as 0, and "no
  // reorder point" would look like a reorder point of zero.
  return {{"seq", row.getColumn(0).getInt64()},
          {"product_id", row.getColumn(1).getString()},
          {"location_id", text(2)},
          {"reason", row.getColumn(3).getString()},
          {"delta", row.getColumn(4).getInt64()},
          {"quantity_before", row.getColumn(5).getInt64()},
          {"quantity_after", row.getColumn(6).getInt64()},
          {"total_after", row.getColumn(7).getInt64()},
          {"reorder_point", row.getColumn(8).isNull() ? nlohmann::json(nullptr) : nlohmann::json(row.getColumn(8).getInt64())},
          {"product_name", row.getColumn(9).getString()},
          {"sku", row.getColumn(10).getString()},
          {"location_name", row.getColumn(11).getString()},
          {"reference_label", text(12)},
          {"actor_name", text(13)},
          // No API keys here: every change names its person, or none.
          {"actor", nullptr},
          {"note", text(14)},
          {"created_at", row.getColumn(15).getString()}};
}

// Counts the matching movements and reads one page of them. With 45 matches, a limit of 20 and an
// offset of 40, the answer holds 5 items and a total of 45.
void list(RequestContext& context) {
  auto page = page_of(context.request);
  const std::string& workspace_id = context.active_workspace().id;
  auto location = query_location(context);
  // Both statements share this text, so the total always describes the same filter as the items.
  // Naming a location leaves out the movements stored without one.
  const std::string where = std::string(" FROM stock_movements WHERE workspace_id = ?") +
                            (location ? " AND location_id = ?" : "");
  SQLite::Statement count(context.db, "SELECT COUNT(*)" + where);
  // Sorting by seq gives a fixed order even when several movements carry the same created_at, so
  // pages split them consistently.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kColumns + where + " ORDER BY seq DESC LIMIT ? OFFSET ?");
  if (location) {
    bind_all(count, workspace_id, *location);
    bind_all(rows, workspace_id, *location, page.limit, page.offset);
  } else {
    bind_all(count, workspace_id);
    bind_all(rows, workspace_id, page.limit, page.offset);
  }
  // COUNT(*) always yields one row; the statement stays on it until the total is read for the
  // answer below.
  count.executeStep();
  nlohmann::json items = nlohmann::json::array();
  while (rows.executeStep()) items.push_back(movement_of(rows));
  context.send_json(200, page_envelope(std::move(items), count.getColumn(0).getInt64(), page));
}

}  // namespace

// Registers a read route alone; the ledger's rows are written by the code that changes units.
void install_stock_movement_routes(ApiRouter& router) {
  router.get("/api/v1/stock-movements", Access::tenant(Role::read_only),
             list_answer({"stock_movements", "products", "locations", "workspaces"}, list));
}

}  // namespace qmh::service
