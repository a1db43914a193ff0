#include "rest/write_answer.h"

#include "db/sql.h"

namespace qmh::service {

void answer_write(RequestContext& context, const std::function<nlohmann::json()>& write) {
  WriteTransaction transaction(context.db);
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

}  // namespace qmh::service
