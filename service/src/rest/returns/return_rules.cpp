/*
 * Keeps the return workflow as a table from each status to those that may follow it, with moves to
 * hold decided apart from it. The table's keys also define which statuses exist. A status added
 * there needs its wording in kInSentence too, or cannot_move_return throws std::out_of_range
 * instead of building its answer.
 */
#include "rest/returns/return_rules.h"

#include <map>
#include <set>

namespace qmh::service {
namespace {

const std::map<std::string, std::set<std::string>> kSteps = {
    {"received", {"pending-inspection"}},
    {"pending-inspection", {"restock-candidate", "needs-repair", "damaged"}},
    {"restock-candidate", {"return-complete"}},
    {"needs-repair", {"return-complete"}},
    {"damaged", {"return-complete"}},
    {"hold", {"pending-inspection"}},
    {"return-complete", {}},
};

// As the app words a status inside a sentence.
const std::map<std::string, std::string> kInSentence = {
    {"received", "received"},         {"pending-inspection", "pending inspection"},
    {"restock-candidate", "restock candidate"}, {"needs-repair", "needs repair"},
    {"damaged", "damaged"},           {"return-complete", "complete"},
    {"hold", "on hold"},
};

}  // namespace

bool is_return_status(const std::string& status) { return kSteps.contains(status); }

bool can_move_return(const std::string& from, const std::string& to) {
  // Hold appears as a target in no row of the table, so it is decided here: damaged may go on
  // hold, while hold to hold is refused.
  if (to == "hold") return from != "return-complete" && from != "hold";
  auto steps = kSteps.find(from);
  return steps != kSteps.end() && steps->second.contains(to);
}

bool completion_restocks(const std::string& from) { return from == "restock-candidate" || from == "needs-repair"; }

ApiError cannot_move_return(const std::string& from, const std::string& to) {
  return ApiError::conflict("invalid_transition",
                            "A return that is " + kInSentence.at(from) + " can’t move to " + kInSentence.at(to) + ".",
                            {{"from", from}, {"to", to}});
}

}  // namespace qmh::service
