// GET /api/v1/activity-log[?limit][&entity_type&entity_id]: the workspace's
// latest entries, newest first, as a bare array; `limit` 25 by default, from
// 1 to 200; `entity_type` and `entity_id` keep one kind of entity, or one entity.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/activity_diff.h"
#include "rest/insights/insights_routes.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/paging.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kDefaultLimit = 25;
constexpr std::int64_t kMaxLimit = 200;
// The answer stops short of the limit rather than pass this.
constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;
// Entries are kept bounded; one stored before that is bounded as it is read.
constexpr std::size_t kBoundedDiffBytes = 16 * 1024;

nlohmann::json diff_of(const std::optional<std::string>& stored) {
  if (!stored) return nullptr;
  auto diff = nlohmann::json::parse(*stored);
  return stored->size() > kBoundedDiffBytes ? bounded_activity_diff(diff) : diff;
}

void list(RequestContext& context) {
  std::int64_t limit = bounded_query_number(context.request, "limit", kDefaultLimit, 1, kMaxLimit);
  const auto& request = context.request;
  std::optional<std::string> entity_type, entity_id;
  if (request.has_param("entity_type")) entity_type = request.get_param_value("entity_type");
  if (request.has_param("entity_id")) entity_id = request.get_param_value("entity_id");
  SQLite::Statement rows(context.db,
                         "SELECT id, actor_identity, actor_name, entity_type, entity_id, entity_label, action, "
                         "created_at, diff FROM activity_log WHERE workspace_id = ? "
                         "AND (? IS NULL OR entity_type = ?) AND (? IS NULL OR entity_id = ?) "
                         "ORDER BY created_at DESC, sequence DESC LIMIT ?");
  bind_all(rows, context.active_workspace().id, entity_type, entity_type, entity_id, entity_id, limit);
  nlohmann::json entries = nlohmann::json::array();
  std::size_t bytes = 0;
  while (rows.executeStep()) {
    nlohmann::json entry = {{"id", rows.getColumn(0).getString()},
                            {"actor_identity", rows.getColumn(1).getString()},
                            {"actor_name", text_or_null(optional_text(rows.getColumn(2)))},
                            {"entity_type", rows.getColumn(3).getString()},
                            {"entity_id", rows.getColumn(4).getString()},
                            {"entity_label", text_or_null(optional_text(rows.getColumn(5)))},
                            {"action", rows.getColumn(6).getString()},
                            {"created_at", rows.getColumn(7).getString()},
                            {"diff", diff_of(optional_text(rows.getColumn(8)))}};
    bytes += entry.dump().size();
    if (bytes > kMaxAnswerBytes) break;
    entries.push_back(std::move(entry));
  }
  context.send_json(200, entries);
}

}  // namespace

void install_activity_log_routes(ApiRouter& router) {
  router.get("/api/v1/activity-log", Access::tenant(Role::read_only), list_answer({"activity_log", "users"}, list));
}

}  // namespace qmh::service
