#pragma once
// The X-Request-ID every answer carries: unique, not secret, so it is drawn
// from a per-thread generator seeded once instead of the system's secure one.
#include <string>

namespace qmh::service {

// A version-4 UUID in its usual text form.
std::string new_request_id();

}  // namespace qmh::service
