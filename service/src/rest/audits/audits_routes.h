#pragma once
// Stock audits: counts of a location against what it held when they began.


#include "rest/api_router.h"
#include "rest/audits/audit_store.h"

namespace qmh::service {

void install_audits_routes(ApiRouter& router);

// The signed-in user at the request's time.
AuditActor audit_actor(RequestContext& context);

// The request's count of its workspace (404 otherwise).
AuditRow requested_audit(RequestContext& context);

// {scope, category} of a start body: 422 for another scope or a category count without a name.
AuditStart audit_start_of(RequestContext& context, const nlohmann::json& body);

// The older page's handlers on the same paths.
void classic_list_audits(RequestContext& context);
void classic_start_audit(RequestContext& context);
void classic_get_audit(RequestContext& context);
void classic_submit_scan(RequestContext& context);
void classic_mark_missing(RequestContext& context);
void classic_complete_audit(RequestContext& context);
void classic_cancel_audit(RequestContext& context);

}  // namespace qmh::service
