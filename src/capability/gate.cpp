/*
 * Wraps resolve_grant as the router's gate, capturing the table by reference and turning a refusal
 * into its text.
 */
#include "capability/gate.h"

namespace qmh::capability {

bridge::HostOperationRouter::Gate make_gate(const CapabilityTable& table) {
  return [&table](std::string_view key, const bridge::Caller& caller) -> Status {
    if (!resolve_grant(table, key, caller)) return fail(refusal_text(key));
    return done();
  };
}

}  // namespace qmh::capability
