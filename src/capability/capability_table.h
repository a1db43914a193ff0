#pragma once
// The compiled table that decides which host operations the page may call,
// from which pages and windows, and within which scopes. Built once at
// start-up and read-only afterwards.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/host_operations.h"
#include "capability/wildcard.h"

namespace qmh::capability {

// One way in which an operation is granted. Every grant of this program
// admits local pages only: no remote page may call anything.
struct OperationGrant {
  bool local_pages_only = true;
  std::vector<Wildcard> window_patterns;
  std::vector<Wildcard> webview_patterns;
  std::optional<std::uint64_t> scope_ref;
};

// Scope entries are tagged values of six kinds (null, boolean, number,
// string, list, map): exactly what a JSON value holds.
using ScopeValue = nlohmann::json;

struct ScopeSet {
  std::vector<ScopeValue> allow_entries;
  std::vector<ScopeValue> deny_entries;
};

struct CapabilityTable {
  std::map<std::string, std::vector<OperationGrant>, std::less<>> grants;
  std::map<std::string, std::vector<OperationGrant>, std::less<>> denials;
  std::map<std::uint64_t, ScopeSet> operation_scopes;
  std::map<std::string, ScopeSet, std::less<>> group_scopes;
  bool gate_native_commands = false;
};

CapabilityTable build_capability_table();

// The grants that admit the call, or nullopt when none does.
std::optional<std::vector<const OperationGrant*>> resolve_grant(const CapabilityTable& table,
                                                                std::string_view key,
                                                                const bridge::Caller& caller);

// The text a refused call fails with.
std::string refusal_text(std::string_view key);

// The scope entries an operation works with: those of its grants' operation
// scopes first, then those of its group's scope.
ScopeSet scopes_for(const CapabilityTable& table, std::string_view key);

// The group part of an operation key "<group>|<operation>".
std::string_view group_of(std::string_view key);

}  // namespace qmh::capability
