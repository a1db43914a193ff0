#include "rest/request_context.h"

#include <algorithm>
#include <stdexcept>

#include "rest/api_error.h"
#include "rest/classic_mode.h"
#include "service_state.h"

namespace qmh::service {

const AuthenticatedUser& RequestContext::signed_in() const {
  if (!user) throw std::logic_error("route has no signed-in user");
  return *user;
}

const WorkspaceAccess& RequestContext::active_workspace() const {
  if (!workspace) throw std::logic_error("route has no workspace");
  return *workspace;
}

std::string RequestContext::path_param(std::size_t n) const {
  if (n >= request.matches.size()) throw std::logic_error("route pattern has no such capture");
  return request.matches[n].str();
}

void RequestContext::require_role(Role minimum) const {
  if (active_workspace().role < minimum)
    throw ApiError::forbidden("Your role in this workspace does not allow this action.");
}

bool RequestContext::classic() const {
  // Whoever asks shapes the answer by the Accept header, so caches must key on it too.
  auto [first, last] = response.headers.equal_range("Vary");
  if (std::none_of(first, last, [](const auto& header) { return header.second == "Accept"; }))
    response.set_header("Vary", "Accept");
  return answers_classic(request);
}

std::int64_t RequestContext::now() const { return service.clock.now_seconds(); }

void RequestContext::send_json(int status, const nlohmann::json& body) const {
  response.status = status;
  response.set_content(body.dump(), "application/json; charset=utf-8");
}

}  // namespace qmh::service
