// /api/v1/workspaces: the user's workspaces, creation (its creator becomes
// the owner, in the workspace and in the user pool's groups), ID
// availability and the workspace profile.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <regex>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/prepared_statement.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/patch_mapping.h"
#include "rest/versioned_update.h"
#include "rest/workspace/workspace_profile.h"
#include "rest/workspace/workspace_routes.h"
#include "rest/workspace/workspace_slug.h"
#include "rest/write_answer.h"
#include "service_state.h"

namespace qmh::service {
namespace {

// The limit at creation; the "name" entry of kProfileFields repeats the number for later edits.
constexpr std::size_t kMaxNameLength = 120;
// Added with INSERT OR IGNORE, since someone creating a second workspace can already be in the
// group.
constexpr const char* kOwnersGroup = "Owners";

// The fields a profile edit can change, each with its length limit. For the slug the limit is not
// enough: update_profile also checks its form and whether it is in use. ZIP code and e-mail
// address get their pattern check in refuse_malformed_contact.
constexpr std::array<PatchField, 11> kProfileFields = {{
    {"name", "name", 120, true},
    {"slug", "slug", 63, true},
    {"business_name", "business_name", 255, true},
    {"address_line1", "address_line1", 255, false},
    {"address_line2", "address_line2", 255, false},
    {"city", "city", 120, false},
    {"state", "state", 64, false},
    {"postal_code", "postal_code", 20, false},
    {"phone", "phone", 40, false},
    {"email", "email", 320, false},
    {"tax_id", "tax_id", 40, false},
}};

// `except_id` leaves out the workspace being edited, so saving a profile with its slug unchanged
// is not taken for a clash with itself.
bool slug_in_use(SQLite::Database& db, const std::string& slug, const std::string& except_id) {
  SQLite::Statement row(db, "SELECT 1 FROM workspaces WHERE slug = ? AND id <> ?");
  bind_all(row, slug, except_id);
  return row.executeStep();
}

// Returns the error for the caller to throw, so creation and editing refuse a taken slug with the
// same code and details.
ApiError slug_taken(const std::string& slug) {
  return ApiError::conflict("slug_taken", "That workspace ID is already taken.", {{"slug", slug}});
}

// Checks only the form of the slug; whether it is free needs the database and is left to
// slug_in_use.
std::string checked_slug(const nlohmann::json& body) {
  auto it = body.find("slug");
  if (it == body.end() || !it->is_string()) throw ApiError::invalid_field("slug", "is required.");
  std::string slug = it->get<std::string>();
  // slug_problem gives nothing for a usable slug, otherwise the reason, which is turned into the
  // message.
  if (auto problem = slug_problem(slug)) throw ApiError::invalid_field("slug", slug_problem_text(*problem));
  return slug;
}

void list_workspaces(RequestContext& context) {
  // Starts from the user's memberships, so the role in each entry is the caller's own in that
  // workspace. A user without any gets an empty array. Names are sorted regardless of ASCII case,
  // and the id keeps equal names in a fixed order.
  PreparedStatement rows(context.db,
                         "SELECT w.id, w.name, w.slug, m.role FROM workspace_members m "
                         "JOIN workspaces w ON w.id = m.workspace_id WHERE m.user_id = ? "
                         "ORDER BY w.name COLLATE NOCASE, w.id");
  bind_all(rows, context.signed_in().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"id", rows.getColumn(0).getString()},
                    {"name", rows.getColumn(1).getString()},
                    {"slug", rows.getColumn(2).getString()},
                    {"role", rows.getColumn(3).getString()}});
  context.send_json(200, list);
}

void create_workspace(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string name = required_text_field(body, "name", kMaxNameLength);
  std::string slug = checked_slug(body);
  const auto& user = context.signed_in();
  create_once(context, body, [&] {
    // Asked here even if the client has just called the availability route, because another
    // workspace may have taken the slug since.
    if (slug_in_use(context.db, slug, "")) throw slug_taken(slug);
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    // The name doubles as the business name on documents until it is edited.
    execute(context.db,
            "INSERT INTO workspaces (id, name, slug, business_name, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)",
            id, name, slug, name, now, now);
    // Without this row the new workspace would be missing from its creator's own list, which is
    // read from the memberships.
    execute(context.db,
            "INSERT INTO workspace_members (workspace_id, user_id, role, created_at) VALUES (?, ?, 'owner', ?)", id,
            user.id, now);
    // The app reads roles from the ID token's groups: the creator's next token names the owners.
    execute(context.db, "INSERT OR IGNORE INTO user_groups (user_id, group_name) VALUES (?, ?)", user.id,
            kOwnersGroup);
    return StoredAnswer{201, workspace_profile(context.db, id)};
  });
  // Comes after the new membership and group are written, so that what the service holds about
  // this user from before is dropped. A refusal thrown inside create_once skips this line.
  context.service.signed_in_users.forget(user.id);
}

void slug_availability(RequestContext& context) {
  // Only a missing parameter is an error. A malformed slug is a normal answer with status 200, as
  // the question was whether it can be used.
  if (!context.request.has_param("slug")) throw ApiError::invalid_field("slug", "is required.");
  std::string slug = context.request.get_param_value("slug");
  // The form is judged before the database is asked. A reserved word answers "reserved", any other
  // problem "invalid", and a well-formed slug that another workspace has answers "taken" below.
  if (auto problem = slug_problem(slug)) {
    context.send_json(200, {{"available", false},
                            {"reason", *problem == SlugProblem::reserved ? "reserved" : "invalid"}});
    return;
  }
  if (slug_in_use(context.db, slug, "")) {
    context.send_json(200, {{"available", false}, {"reason", "taken"}});
    return;
  }
  // Holds only for this moment and reserves nothing; create_workspace checks again.
  context.send_json(200, {{"available", true}});
}

// The patterns of the profile form: five digits with an optional ZIP+4, and an address with one "@", no
// blanks and a dot after it.
void refuse_malformed_contact(const std::vector<ColumnValue>& values) {
  // Static, so each pattern is compiled once, on the first call. "12345" and "12345-6789" match;
  // "1234" and "123456789" do not.
  static const std::regex kZip(R"(^\d{5}(-\d{4})?$)");
  static const std::regex kEmail(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)");
  // A value that is absent or empty skips the pattern, so an edit may leave these two fields out
  // or blank.
  auto zip = value_of(values, "postal_code");
  if (zip && !zip->empty() && !std::regex_match(*zip, kZip))
    throw ApiError::invalid_field("postal_code", "must be a 5-digit ZIP code or ZIP+4 (12345-6789).");
  auto email = value_of(values, "email");
  if (email && !email->empty() && !std::regex_match(*email, kEmail))
    throw ApiError::invalid_field("email", "must be a valid e-mail address.");
}

void read_profile(RequestContext& context) {
  context.send_json(200, workspace_profile(context.db, context.active_workspace().id));
}

void update_profile(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto values = map_patch(body, kProfileFields);
  // Works on the mapped values, so it has to follow map_patch. Like the other checks of the body
  // alone, it runs before the write begins.
  refuse_malformed_contact(values);
  auto expected = optional_row_version(body);
  const std::string& id = context.active_workspace().id;

  answer_write(context, [&] {
    // Skipped when the body does not name the slug, so editing a phone number does not check the
    // slug again. A null slug counts as named and is refused by checked_slug.
    if (body.contains("slug")) {
      std::string slug = checked_slug(body);
      if (slug_in_use(context.db, slug, id)) throw slug_taken(slug);
    }
    // Gets the row version the client sent, if any, along with the new values and the time of the
    // change.
    update_versioned(context.db, {"workspaces", nullptr, "", id}, values, expected,
                     iso_utc(context.now()));
    return workspace_profile(context.db, id);
  });
}

}  // namespace

void install_workspace_profile_routes(ApiRouter& router) {
  // Listing and creating need only a signed-in user, since neither concerns a workspace the caller
  // already belongs to.
  router.get("/api/v1/workspaces", Access::signed_in(), list_workspaces);
  router.post("/api/v1/workspaces", Access::signed_in(), create_workspace);
  // Before the profile route, whose pattern would take "availability" for an id.
  router.get("/api/v1/workspaces/availability", Access::signed_in(), slug_availability);
  // Every member may read the profile, while changing it takes an admin. Both handlers get the
  // workspace from active_workspace() and not from the path.
  router.get("/api/v1/workspaces/([^/]+)", Access::path_workspace(Role::read_only), read_profile);
  router.patch("/api/v1/workspaces/([^/]+)", Access::path_workspace(Role::admin), update_profile);
}

}  // namespace qmh::service
