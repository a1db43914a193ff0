/*
 * Runs a caller's change inside a write transaction, commits it and only then sets the success
 * answer. When the change throws, both commit and answer are skipped.
 */
#include "rest/write_answer.h"

#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {

void answer_write(RequestContext& context, const std::function<nlohmann::json()>& write) {
  WriteTransaction transaction(context.db);
  // Built before the commit, so the answer shows the rows as the transaction left them.
  auto answer = write();
  transaction.commit();
  context.send_json(200, answer);
}

void answer_write_without_body(RequestContext& context, const std::function<void()>& write) {
  WriteTransaction transaction(context.db);
  write();
  transaction.commit();
  context.response.status = 204;
}

void answer_delete(RequestContext& context, const char* table, const std::string& not_found) {
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    // Zero deleted rows covers both an unknown id and another workspace's row; throwing inside the
    // callback skips the commit and the 204.
    if (execute(context.db, std::string("DELETE FROM ") + table + " WHERE id = ? AND workspace_id = ?", id,
                context.active_workspace().id) == 0)
      throw ApiError::not_found(not_found);
  });
}

}  // namespace qmh::service
