/*
 * Ties waivers to the shared document numbering; the year is the first four characters of the ISO
 * creation time, so "2031-02-03T..." gives "WVR-2031".
 */
#include "rest/waivers/waiver_numbering.h"

#include "rest/document_numbers.h"

namespace qmh::service {

std::int64_t next_waiver_sequence(SQLite::Database& db, const std::string& workspace_id) {
  return next_document_sequence(db, "waivers", "sequence", workspace_id);
}

std::string waiver_number(std::int64_t sequence, const std::string& created_at_iso) {
  return document_number("WVR-" + created_at_iso.substr(0, 4), sequence);
}

}  // namespace qmh::service
