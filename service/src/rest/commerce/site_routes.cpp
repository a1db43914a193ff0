// /api/v1/sites: the workspace's storefront sites. Members read them; only
// owners and admins change them. A new site or clone starts as a draft at
// version 1; a slug is unique in the workspace; an update takes the editable
// fields only, refuses a stale row_version and keeps the version when it
// changes nothing; status changes follow the site status machine. Every
// change leaves an activity-log entry with the fields it touched.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/site_answer.h"
#include "rest/commerce/site_rules.h"
#include "rest/commerce/site_store.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/paging.h"
#include "rest/patch_mapping.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr const char* kEntityType = "Site";
// Applies to the member's serialized text, since with_json_members_as_text runs before map_patch
// checks lengths.
constexpr std::size_t kJsonMemberMaxChars = 200000;
// A design at the designer's limits (30 pages of 20 sections of long texts) is about 12 MB:
// its update takes a larger body than other routes, and its members are bounded by that body.
constexpr std::size_t kSiteUpdateBodyBytes = 16 * 1024 * 1024;
constexpr std::size_t kDesignMemberMaxChars = kSiteUpdateBodyBytes;

// The editable fields, each to the column of its own name.
const PatchField kEditableFields[] = {
    {"name", "name", kSiteNameMax, true},
    {"slug", "slug", kSiteSlugMax, true},
    {"logo_url", "logo_url", 2048, false},
    {"currency", "currency", 3, true},
    {"locale", "locale", 10, true},
    {"timezone", "timezone", 40, true},
    {"contact_email", "contact_email", 254, false},
    {"contact_phone", "contact_phone", 40, false},
    {"contact_address", "contact_address", 500, false},
    {"legal_pages", "legal_pages", kJsonMemberMaxChars, true},
    {"theme", "theme", kDesignMemberMaxChars, true},
    {"catalog_config", "catalog_config", kJsonMemberMaxChars, true},
    {"stock_rules", "stock_rules", kJsonMemberMaxChars, true},
    {"pages", "pages", kDesignMemberMaxChars, true},
    {"navigation", "navigation", kDesignMemberMaxChars, true},
};

// Tells wire_value which columns hold JSON text; the others are sent as plain strings.
bool is_json_member(std::string_view column) {
  for (const auto& member : kSiteJsonMembers)
    if (column == member.name) return true;
  return false;
}

// The body's JSON members as text, each checked for its shape, so map_patch reads every field alike.
nlohmann::json with_json_members_as_text(nlohmann::json body) {
  for (const auto& member : kSiteJsonMembers) {
    // A missing or null member is left as it is, for map_patch to judge like any other field.
    auto it = body.find(member.name);
    if (it == body.end() || it->is_null()) continue;
    // The member's empty form also gives its expected shape: "[]" stands for a list, anything else
    // for an object.
    bool list = std::string_view(member.empty) == "[]";
    if (list ? !it->is_array() : !it->is_object())
      throw ApiError::invalid_field(member.name, list ? "must be a list." : "must be an object.");
    *it = it->dump();
  }
  return body;
}

// Checks a value only when one is present, so an update may leave the field out. Create asks for
// the required ones separately.
void require_value(const std::vector<ColumnValue>& values, const char* column, bool (*allowed)(std::string_view)) {
  auto value = value_of(values, column);
  if (value && !allowed(*value)) throw ApiError::invalid_field(column, "is not one of the offered values.");
}

void require_site_values(const std::vector<ColumnValue>& values) {
  require_value(values, "currency", is_site_currency);
  require_value(values, "locale", is_site_locale);
  require_value(values, "timezone", is_site_timezone);
  if (auto slug = value_of(values, "slug"))
    if (auto problem = site_slug_problem(*slug)) throw ApiError::invalid_field("slug", *problem);
  if (auto logo = value_of(values, "logo_url"); logo && logo->rfind("https://", 0) != 0 && logo->rfind("http://", 0) != 0)
    throw ApiError::invalid_field("logo_url", "must be an absolute http or https address.");
}

// The change a create or update body asks, checked; JSON members still as text.
std::vector<ColumnValue> site_change_of(const nlohmann::json& body) {
  // The order matters: members become text before the mapping, and values are trimmed before they
  // are checked, so " EUR " is judged, and later stored, as "EUR". The conversion works on its own
  // copy, which leaves the caller's body unchanged.
  auto values = map_patch(with_json_members_as_text(body), kEditableFields);
  trim_values(values);
  require_site_values(values);
  return values;
}

// Takes a column value back to the shape site_answer uses: JSON text is parsed and an empty value
// becomes null. This makes it comparable with a stored site and ready to be placed in a new one.
nlohmann::json wire_value(const ColumnValue& value) {
  if (!value.value) return nullptr;
  return is_json_member(value.column) ? nlohmann::json::parse(*value.value) : nlohmann::json(*value.value);
}

// One set of changes in two forms: the columns go to the versioned update as text, before and
// after go to the activity log as JSON. All three cover the same fields.
struct SiteChanges {
  std::vector<ColumnValue> columns;
  nlohmann::json before = nlohmann::json::object();
  nlohmann::json after = nlohmann::json::object();
};

// Only the values that differ from the stored site, with what they were and become.
SiteChanges changes_against(const nlohmann::json& stored, const std::vector<ColumnValue>& values) {
  SiteChanges changes;
  for (const auto& value : values) {
    // Compared as parsed JSON, not as text, so {"b":1,"a":2} equals a stored {"a":2,"b":1} and
    // counts as no change.
    auto next = wire_value(value);
    // The stored site must carry every editable column: operator[] on a const JSON object does not
    // add a missing key, and reading one is undefined.
    const auto& current = stored[value.column];
    if (next == current) continue;
    changes.columns.push_back(value);
    changes.before[value.column] = current;
    changes.after[value.column] = next;
  }
  return changes;
}

// Takes the site's id and name from the JSON passed in, not from the database, which lets remove
// log a site whose row is already gone.
void log_site(RequestContext& context, const nlohmann::json& site, const char* action, nlohmann::json before,
              nlohmann::json after) {
  log_activity(context, {kEntityType, site["id"].get<std::string>(), site["name"].get<std::string>(), action,
                         {{"before", std::move(before)}, {"after", std::move(after)}}});
}

// A new draft at version 1 in the wire shape, its JSON members empty.
nlohmann::json new_site(const std::string& name, const std::string& slug, const std::string& now) {
  nlohmann::json site = {{"id", random_uuid()}, {"name", name},       {"slug", slug},
                         {"status", "draft"},   {"row_version", 1},   {"created_at", now},
                         {"updated_at", now},   {"logo_url", nullptr}, {"cloned_from_site_id", nullptr}};
  // Each member starts as its own empty list or object, so a field the create body leaves out
  // still has a valid shape.
  for (const auto& member : kSiteJsonMembers) site[member.name] = nlohmann::json::parse(member.empty);
  return site;
}

// The derived slug has to pass require_slug_free like a sent one, so two sites created under the
// same name without a slug collide, and the second is refused.
std::string slug_or_derived(const std::optional<std::string>& slug, const std::string& name) {
  return slug ? *slug : slugify_site_name(name);
}

void list(RequestContext& context) {
  auto page = page_of(context.request, {200, 200});
  std::int64_t total = 0;
  auto sites = site_list(context.db, context.active_workspace().id, page.limit, page.offset, total);
  context.send_json(200, page_envelope(std::move(sites), total, page));
}

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  if (body.contains("row_version")) throw ApiError::invalid_field("row_version", "is not sent on a create.");
  auto template_code = required_text_field(body, "template_code", 40);
  if (!is_site_template(template_code)) throw ApiError::invalid_field("template_code", "is not a known template.");
  // The editable fields are worked out on a copy, because template_code is not one of them and a
  // blank slug is dropped. create_once still receives the body as it was sent.
  nlohmann::json fields = body;
  fields.erase("template_code");
  // A blank slug is no slug: the name gives one.
  if (auto slug = fields.find("slug"); slug != fields.end() && (slug->is_null() || (slug->is_string() && trimmed(slug->get<std::string>()).empty())))
    fields.erase(slug);
  auto values = site_change_of(fields);
  auto name = value_of(values, "name");
  if (!name) throw ApiError::invalid_field("name", "is required.");
  // The mapping accepts partial bodies because updates share it, so a create has to ask for these
  // itself.
  for (const char* required : {"currency", "locale", "timezone"})
    if (!value_of(values, required)) throw ApiError::invalid_field(required, "is required.");
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    auto site = new_site(*name, slug_or_derived(value_of(values, "slug"), *name), iso_utc(context.now()));
    require_slug_free(context.db, workspace.id, site["slug"].get<std::string>(), "");
    site["template_code"] = template_code;
    // Lays the sent values over the draft's defaults. Only columns from kEditableFields can occur
    // here, so a body cannot set the id, the status or the version.
    for (const auto& value : values) site[value.column] = wire_value(value);
    insert_site(context.db, workspace.id, site);
    log_site(context, site, "create", nlohmann::json::object(),
             {{"name", site["name"]}, {"slug", site["slug"]}, {"template_code", template_code}, {"status", "draft"}});
    // Read back after the insert, so the answer is the stored site and not the JSON it was built
    // from.
    return StoredAnswer{201, site_answer(context.db, workspace.id, site["id"].get<std::string>())};
  });
}

void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  // Checked before the write begins, so a malformed body is refused without touching the stored
  // site.
  auto values = site_change_of(body);
  auto expected_version = optional_row_version(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto stored = site_answer(context.db, workspace.id, id);
    // Comes before the comparison, so a stale version is refused even when the body would change
    // nothing.
    require_current_version(expected_version, stored["row_version"].get<std::int64_t>());
    auto changes = changes_against(stored, values);
    // With nothing to change, the stored site is the answer: no new version, no new update time
    // and no log entry.
    if (changes.columns.empty()) return stored;
    // Looks at the changed columns only, so sending the current slug again needs no check. The
    // site's own id goes along to tell it apart from the others.
    if (auto slug = value_of(changes.columns, "slug")) require_slug_free(context.db, workspace.id, *slug, id);
    update_versioned(context.db, {"sites", "workspace_id", workspace.id, id}, changes.columns, expected_version,
                     iso_utc(context.now()));
    // Read again because the update changed the version and the time; the log entry then also
    // carries the new name if that changed.
    auto site = site_answer(context.db, workspace.id, id);
    log_site(context, site, "update", std::move(changes.before), std::move(changes.after));
    return site;
  });
}

void clone(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"name", "slug"}, "a clone");
  // Only name and slug can arrive here, so the usual mapping and checks serve a clone as well.
  auto values = site_change_of(body);
  auto name = value_of(values, "name");
  if (!name) throw ApiError::invalid_field("name", "is required.");
  const auto& workspace = context.active_workspace();
  std::string source_id = context.path_param(1);
  create_once(context, body, [&] {
    auto source = site_answer(context.db, workspace.id, source_id);
    auto site = new_site(*name, slug_or_derived(value_of(values, "slug"), *name), iso_utc(context.now()));
    require_slug_free(context.db, workspace.id, site["slug"].get<std::string>(), "");
    // The copy starts from new_site, so the id, the dates, the draft status and version 1 are
    // fresh even when the source is live. A column missing from this list, from the JSON members
    // below and from new_site would not reach the clone, so a new site column must be added to one
    // of them.
    for (const char* copied : {"template_code", "logo_url", "currency", "locale", "timezone", "contact_email",
                               "contact_phone", "contact_address"})
      site[copied] = source[copied];
    // Copied in wire shape, already parsed, which is the form insert_site also gets from create.
    for (const auto& member : kSiteJsonMembers) site[member.name] = source[member.name];
    site["cloned_from_site_id"] = source_id;
    insert_site(context.db, workspace.id, site);
    log_site(context, site, "clone", nlohmann::json::object(),
             {{"name", site["name"]}, {"slug", site["slug"]}, {"cloned_from_site_id", source_id}});
    return StoredAnswer{201, site_answer(context.db, workspace.id, site["id"].get<std::string>())};
  });
}

void change_status(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"status", "row_version"}, "a status change");
  auto target = required_text_field(body, "status", 20);
  if (!is_site_status(target)) throw ApiError::invalid_field("status", "is not a site status.");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto stored = site_answer(context.db, workspace.id, id);
    std::string from = stored["status"];
    // Asked before the transition rule, so repeating the current status succeeds without a new
    // version or log entry, whatever the status machine says of such a step.
    if (from == target) return stored;
    // Judged from the status just read, and a refusal names both ends so the client can see where
    // the site stands.
    if (!can_transition_site(from, target))
      throw ApiError::conflict("invalid_transition", "Illegal site status transition.", {{"from", from}, {"to", target}});
    update_versioned(context.db, {"sites", "workspace_id", workspace.id, id}, {{"status", target}}, std::nullopt,
                     iso_utc(context.now()));
    auto site = site_answer(context.db, workspace.id, id);
    log_site(context, site, "status_change", {{"status", from}}, {{"status", target}});
    return site;
  });
}

void remove(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    // Read before the delete because the log entry needs the name, slug and status, which cannot
    // be fetched once the row is gone.
    auto site = site_answer(context.db, workspace.id, id);
    execute(context.db, "DELETE FROM sites WHERE id = ? AND workspace_id = ?", id, workspace.id);
    log_site(context, site, "delete", {{"name", site["name"]}, {"slug", site["slug"]}, {"status", site["status"]}},
             nlohmann::json::object());
  });
}

}  // namespace

// Only the site update gets the larger body limit. A clone needs none, since its design comes from
// the stored source and its body holds just a name and a slug.
void install_site_routes(ApiRouter& router) {
  router.get("/api/v1/sites", Access::tenant(Role::read_only), list_answer(site_tables(), list));
  router.post("/api/v1/sites", Access::tenant(Role::admin), create);
  router.put("/api/v1/sites/([^/]+)", Access::tenant(Role::admin), update, kSiteUpdateBodyBytes);
  router.del("/api/v1/sites/([^/]+)", Access::tenant(Role::admin), remove);
  router.post("/api/v1/sites/([^/]+)/clone", Access::tenant(Role::admin), clone);
  router.post("/api/v1/sites/([^/]+)/status", Access::tenant(Role::admin), change_status);
}

}  // namespace qmh::service
