/*
 * Sends the stored answer with its stored status, or sends nothing and returns false so that the
 * caller does the work.
 */
#include "rest/replayed_answer.h"

namespace qmh::service {

bool send_replayed_answer(const std::optional<IdempotentRequest>& request, RequestContext& context) {
  if (!request) return false;
  auto answer = request->replay(context.db);
  if (!answer) return false;
  context.send_json(answer->status, answer->body);
  return true;
}

}  // namespace qmh::service
