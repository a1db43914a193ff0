/*
 * Builds the table of granted operations from a fixed list of keys and answers two questions about
 * it. resolve_grant tells whether a given caller may run a key, and scopes_for collects the
 * entries that limit what the operation may touch. The two are separate lookups: scopes_for knows
 * nothing of the caller, so its result is no permission. A row's scope number links it to a set in
 * operation_scopes, while a group scope is found through the part of the key before the bar.
 */
#include "capability/capability_table.h"

#include <array>

#include "capability/http_allow_list.h"

namespace qmh::capability {
namespace {

// One row of the grant list. A row without a number has no operation scope, yet its group may
// still supply entries: "fs|write" has none and works with the "fs" group scope.
struct KeyGrant {
  std::string_view key;
  std::optional<std::uint64_t> scope_ref;
};

// In key order (byte by byte), one grant each.
constexpr std::array kGrantedKeys = {
    KeyGrant{"app|bundle_type", {}},
    KeyGrant{"app|framework_version", {}},
    KeyGrant{"app|identifier", {}},
    KeyGrant{"app|name", {}},
    KeyGrant{"app|register_listener", {}},
    KeyGrant{"app|remove_listener", {}},
    KeyGrant{"app|version", {}},
    // The catalogue lookups the host makes with its own credentials.
    KeyGrant{"catalogue|fetch", {}},
    KeyGrant{"dialog|save", {}},
    KeyGrant{"event|emit", {}},
    KeyGrant{"event|emit_to", {}},
    KeyGrant{"event|listen", {}},
    KeyGrant{"event|unlisten", {}},
    KeyGrant{"fs|open", {}},
    KeyGrant{"fs|write", {}},
    KeyGrant{"fs|write_file", {}},
    // The older CSV exports write their text through this one; without it
    // they silently wrote nothing.
    KeyGrant{"fs|write_text_file", {}},
    KeyGrant{"http|fetch", 2},
    KeyGrant{"http|fetch_cancel", 3},
    KeyGrant{"http|fetch_cancel_body", 6},
    KeyGrant{"http|fetch_read_body", 5},
    KeyGrant{"http|fetch_send", 4},
    KeyGrant{"image|from_bytes", {}},
    KeyGrant{"image|from_path", {}},
    KeyGrant{"image|new", {}},
    KeyGrant{"image|rgba", {}},
    KeyGrant{"image|size", {}},
    KeyGrant{"menu|append", {}},
    KeyGrant{"menu|create_default", {}},
    KeyGrant{"menu|get", {}},
    KeyGrant{"menu|insert", {}},
    KeyGrant{"menu|is_checked", {}},
    KeyGrant{"menu|is_enabled", {}},
    KeyGrant{"menu|items", {}},
    KeyGrant{"menu|new", {}},
    KeyGrant{"menu|popup", {}},
    KeyGrant{"menu|prepend", {}},
    KeyGrant{"menu|remove", {}},
    KeyGrant{"menu|remove_at", {}},
    KeyGrant{"menu|set_accelerator", {}},
    KeyGrant{"menu|set_as_app_menu", {}},
    KeyGrant{"menu|set_as_macos_app_help_menu", {}},
    KeyGrant{"menu|set_as_macos_app_window_list_menu", {}},
    KeyGrant{"menu|set_as_window_menu", {}},
    KeyGrant{"menu|set_checked", {}},
    KeyGrant{"menu|set_enabled", {}},
    KeyGrant{"menu|set_icon", {}},
    KeyGrant{"menu|set_text", {}},
    KeyGrant{"menu|text", {}},
    KeyGrant{"opener|open_path", 1},
    KeyGrant{"opener|open_url", {}},
    KeyGrant{"opener|reveal_item_in_dir", {}},
    KeyGrant{"path|basename", {}},
    KeyGrant{"path|dirname", {}},
    KeyGrant{"path|extname", {}},
    KeyGrant{"path|is_absolute", {}},
    KeyGrant{"path|join", {}},
    KeyGrant{"path|normalize", {}},
    KeyGrant{"path|resolve", {}},
    KeyGrant{"path|resolve_directory", {}},
    KeyGrant{"process|restart", {}},
    KeyGrant{"resources|close", {}},
    // The session's tokens, kept by the host outside the page's storage.
    KeyGrant{"session|get_token", {}},
    KeyGrant{"session|remove_token", {}},
    KeyGrant{"session|set_token", {}},
    KeyGrant{"shell|open", {}},
    KeyGrant{"tray|get_by_id", {}},
    KeyGrant{"tray|new", {}},
    KeyGrant{"tray|remove_by_id", {}},
    KeyGrant{"tray|set_icon", {}},
    KeyGrant{"tray|set_icon_as_template", {}},
    KeyGrant{"tray|set_menu", {}},
    KeyGrant{"tray|set_show_menu_on_left_click", {}},
    KeyGrant{"tray|set_temp_dir_path", {}},
    KeyGrant{"tray|set_title", {}},
    KeyGrant{"tray|set_tooltip", {}},
    KeyGrant{"tray|set_visible", {}},
    KeyGrant{"updater|check", {}},
    KeyGrant{"updater|download", {}},
    KeyGrant{"updater|download_and_install", {}},
    KeyGrant{"updater|install", {}},
    KeyGrant{"webview|get_all_webviews", {}},
    KeyGrant{"webview|print", {}},
    KeyGrant{"webview|set_webview_zoom", {}},
    KeyGrant{"webview|toggle_devtools", {}},
    KeyGrant{"webview|webview_position", {}},
    KeyGrant{"webview|webview_size", {}},
    KeyGrant{"window|available_monitors", {}},
    KeyGrant{"window|current_monitor", {}},
    KeyGrant{"window|cursor_position", {}},
    KeyGrant{"window|get_all_windows", {}},
    KeyGrant{"window|inner_position", {}},
    KeyGrant{"window|inner_size", {}},
    KeyGrant{"window|is_always_on_top", {}},
    KeyGrant{"window|is_closable", {}},
    KeyGrant{"window|is_decorated", {}},
    KeyGrant{"window|is_enabled", {}},
    KeyGrant{"window|is_focused", {}},
    KeyGrant{"window|is_fullscreen", {}},
    KeyGrant{"window|is_maximizable", {}},
    KeyGrant{"window|is_maximized", {}},
    KeyGrant{"window|is_minimizable", {}},
    KeyGrant{"window|is_minimized", {}},
    KeyGrant{"window|is_resizable", {}},
    KeyGrant{"window|is_visible", {}},
    KeyGrant{"window|monitor_from_point", {}},
    KeyGrant{"window|outer_position", {}},
    KeyGrant{"window|outer_size", {}},
    KeyGrant{"window|primary_monitor", {}},
    KeyGrant{"window|scale_factor", {}},
    KeyGrant{"window|theme", {}},
    KeyGrant{"window|title", {}},
    KeyGrant{"window|toggle_maximize", {}},
};

// The outer braces make a JSON object with one member, {"path": pattern}, not a list of two
// strings. PathScope skips entries that are not objects with a "path" string.
ScopeValue path_entry(std::string_view pattern) { return {{"path", pattern}}; }
ScopeValue url_entry(std::string_view pattern) { return {{"url", pattern}}; }

// Makes a new set on each call, so the scopes filled from it hold equal but separate copies.
// Nothing is denied here.
ScopeSet http_allow_scope() {
  ScopeSet set;
  for (auto pattern : kHttpAllowList) set.allow_entries.push_back(url_entry(pattern));
  return set;
}

}  // namespace

CapabilityTable build_capability_table() {
  CapabilityTable table;
  for (const auto& [key, scope_ref] : kGrantedKeys) {
    OperationGrant grant;
    // Without a star the pattern matches the whole label only, so "main2" and "Main" are refused.
    // The webview patterns stay empty, which leaves the window label as the one way in.
    grant.window_patterns.emplace_back("main");
    grant.scope_ref = scope_ref;
    // Appending means that a key listed twice would gather two grants instead of replacing the
    // first. The map owns its keys, hence the copy into a string.
    table.grants[std::string(key)].push_back(std::move(grant));
  }
  // The subscript creates the scope on first use. Number 1 is the one that "opener|open_path"
  // refers to.
  table.operation_scopes[1].allow_entries.push_back(path_entry("$TEMP/**"));
  // These are the numbers of the five "http|" rows, from 2 for "http|fetch" to 6 for
  // "http|fetch_cancel_body". A row given a number that is not filled here would get no operation
  // entries, and no error would say so.
  for (std::uint64_t id = 2; id <= 6; ++id) table.operation_scopes[id] = http_allow_scope();
  // No "fs|" row carries a number, so this group scope is the sole source of entries for them.
  table.group_scopes["fs"].allow_entries.push_back(path_entry("$TEMP/**"));
  auto& opener = table.group_scopes["opener"].allow_entries;
  for (auto pattern : {"mailto:*", "tel:*", "http://*", "https://*"}) opener.push_back(url_entry(pattern));
  table.gate_native_commands = false;
  return table;
}

namespace {

// A match on either label is enough; the caller need not satisfy both lists. A grant with two
// empty lists admits nobody.
bool admits(const OperationGrant& grant, const bridge::Caller& caller) {
  // Checked ahead of the labels, so a remote page is refused even when it sits in window "main".
  if (grant.local_pages_only && !caller.local_page) return false;
  for (const auto& pattern : grant.window_patterns) {
    if (pattern.matches(caller.window_label)) return true;
  }
  for (const auto& pattern : grant.webview_patterns) {
    if (pattern.matches(caller.webview_label)) return true;
  }
  return false;
}

}  // namespace

// The pointers lead into `table`, so they hold only while it stands and its grants are unchanged.
// A returned list has at least one element, because an empty one is turned into nullopt.
std::optional<std::vector<const OperationGrant*>> resolve_grant(const CapabilityTable& table,
                                                                std::string_view key,
                                                                const bridge::Caller& caller) {
  // Denials are looked up before grants, so a key present in both is refused whatever the caller.
  if (table.denials.find(key) != table.denials.end()) return std::nullopt;
  auto it = table.grants.find(key);
  if (it == table.grants.end()) return std::nullopt;
  std::vector<const OperationGrant*> kept;
  for (const auto& grant : it->second) {
    if (admits(grant, caller)) kept.push_back(&grant);
  }
  if (kept.empty()) return std::nullopt;
  return kept;
}

// The key goes in exactly as received, so an empty one leaves two spaces after "Command". Tests
// compare the text character for character.
std::string refusal_text(std::string_view key) {
  return "Command " + std::string(key) + " not allowed by ACL";
}

// A key without a bar comes back whole, since find then yields npos and substr stops at the end.
// The view points into the characters of `key` and must not outlive them.
std::string_view group_of(std::string_view key) { return key.substr(0, key.find('|')); }

// The entries are copied and duplicates are kept. For "opener|open_path" the result is one path
// entry from scope 1 followed by four url entries of the group, five in all. An ungranted key such
// as "fs|read_file" still receives its group's entries, so resolve_grant has to decide first.
ScopeSet scopes_for(const CapabilityTable& table, std::string_view key) {
  ScopeSet combined;
  auto append = [&combined](const ScopeSet& set) {
    combined.allow_entries.insert(combined.allow_entries.end(), set.allow_entries.begin(),
                                  set.allow_entries.end());
    combined.deny_entries.insert(combined.deny_entries.end(), set.deny_entries.begin(),
                                 set.deny_entries.end());
  };
  if (auto it = table.grants.find(key); it != table.grants.end()) {
    for (const auto& grant : it->second) {
      if (!grant.scope_ref) continue;
      if (auto scope = table.operation_scopes.find(*grant.scope_ref);
          scope != table.operation_scopes.end()) {
        append(scope->second);
      }
    }
  }
  if (auto group = table.group_scopes.find(group_of(key)); group != table.group_scopes.end()) {
    append(group->second);
  }
  return combined;
}

}  // namespace qmh::capability
