// /api/v1/waivers/{id}/signature and /void: a pending waiver is signed on
// screen (with the pad's image) or on paper (no image kept); any waiver but a
// voided one is voided with a reason, keeping its signature. Both check the
// row_version the user saw when one is sent. The refusals carry the texts
// the app shows.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/versioned_update.h"
#include "rest/waivers/signature_image.h"
#include "rest/waivers/waiver_answer.h"
#include "rest/waivers/waivers_routes.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// For a waiver whose status does not allow the step, as opposed to a bad field.
ApiError invalid_transition(std::string message) {
  return ApiError::conflict("invalid_transition", std::move(message));
}

ApiError refused(const std::string& field, std::string message) {
  return ApiError(422, "validation_error", std::move(message), {{"field", field}});
}

// The stored waiver, once the version the body names is its own.
nlohmann::json current_waiver(RequestContext& context, const nlohmann::json& body) {
  // Throws for an unknown waiver first, then for a stale version. A body without row_version skips
  // the comparison. The updates below repeat neither version nor status in their WHERE, so this
  // read must stay in the same answer_write callback as the update.
  auto waiver = waiver_answer(context.db, context.active_workspace().id, context.path_param(1));
  require_current_version(optional_row_version(body), waiver["row_version"].get<std::int64_t>());
  return waiver;
}

// Takes the waiver as read before the update; only its id and number are used, and neither update
// changes those.
void log_waiver_activity(RequestContext& context, const nlohmann::json& waiver, const std::string& action) {
  log_activity(context, {"Waiver", waiver["id"], waiver["waiver_number"], action});
}

// The stored waiver is checked before the signature fields, so someone signing a waiver that was
// signed meanwhile hears that, and not a complaint about a field.
void sign(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"signer_name", "signature_method", "signature_image", "row_version"}, "a signature");
  answer_write(context, [&] {
    auto waiver = current_waiver(context, body);
    if (waiver["status"] != "pending")
      throw invalid_transition("This waiver is already " + waiver["status"].get<std::string>() + ".");
    // A missing name and an empty one end in the same refusal.
    std::string signer = optional_text_field(body, "signer_name", 200).value_or("");
    if (signer.empty()) throw refused("signer_name", "Enter the signer’s name.");
    // A missing method becomes null, which equals neither text and so is refused below.
    auto method = body.value("signature_method", nlohmann::json());
    if (method != "on_screen" && method != "paper")
      throw ApiError::invalid_field("signature_method", "must be on_screen or paper.");
    // Stays unset for paper, which stores NULL; an image sent along with paper is neither checked
    // nor kept.
    std::optional<std::string> image;
    if (method == "on_screen") {
      auto sent = body.value("signature_image", nlohmann::json());
      // Missing, null and empty all mean nothing was drawn and get the prompt; a value of another
      // type is a malformed request.
      if (sent.is_null() || (sent.is_string() && sent.get<std::string>().empty()))
        throw refused("signature_image", "Capture the signature first.");
      if (!sent.is_string()) throw ApiError::invalid_field("signature_image", "must be a PNG image in a data URL.");
      require_signature_png(sent.get<std::string>());
      image = sent.get<std::string>();
    }
    std::string now = iso_utc(context.now());
    // Raising row_version makes a later request that carries the old version fail in
    // current_waiver.
    execute(context.db,
            "UPDATE waivers SET status = 'signed', signer_name = ?, signed_at = ?, signature_method = ?, "
            "signature_image = ?, row_version = row_version + 1, updated_at = ? WHERE id = ? AND workspace_id = ?",
            signer, now, method.get<std::string>(), image, now, waiver["id"].get<std::string>(),
            context.active_workspace().id);
    log_waiver_activity(context, waiver, "sign");
    return waiver_answer(context.db, context.active_workspace().id, waiver["id"]);
  });
}

void void_waiver(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"reason", "row_version"}, "a void");
  answer_write(context, [&] {
    auto waiver = current_waiver(context, body);
    // Only voided is refused, so both pending and signed waivers can be voided.
    if (waiver["status"] == "voided") throw invalid_transition("Already voided.");
    std::string reason = optional_text_field(body, "reason", 1000).value_or("");
    if (reason.empty()) throw refused("reason", "Give a reason for voiding.");
    // Leaves the signer, method, image and signed_at columns alone, which is how a voided waiver
    // keeps its signature.
    execute(context.db,
            "UPDATE waivers SET status = 'voided', void_reason = ?, row_version = row_version + 1, updated_at = ? "
            "WHERE id = ? AND workspace_id = ?",
            reason, iso_utc(context.now()), waiver["id"].get<std::string>(), context.active_workspace().id);
    log_waiver_activity(context, waiver, "void");
    return waiver_answer(context.db, context.active_workspace().id, waiver["id"]);
  });
}

}  // namespace

// Both steps need staff, and the captured segment is the waiver id that current_waiver reads.
void install_waiver_status_routes(ApiRouter& router) {
  router.post("/api/v1/waivers/([^/]+)/signature", Access::tenant(Role::staff), sign);
  router.post("/api/v1/waivers/([^/]+)/void", Access::tenant(Role::staff), void_waiver);
}

}  // namespace qmh::service
