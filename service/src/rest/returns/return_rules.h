#pragma once
// Which status changes a return takes, in its REST form. Received goes to
// inspection, inspection to a decision, a decision to complete; any open
// return may be held and a held one only resumes inspection. Complete is
// final, so completing moves stock once.
#include <string>

#include "rest/api_error.h"

namespace qmh::service {

bool is_return_status(const std::string& status);

bool can_move_return(const std::string& from, const std::string& to);

// Completing from these puts the returned units back into the store's stock; a write-off does not.
bool completion_restocks(const std::string& from);

// 409 with the app's own text: "A return that is received can’t move to complete."
ApiError cannot_move_return(const std::string& from, const std::string& to);

}  // namespace qmh::service
