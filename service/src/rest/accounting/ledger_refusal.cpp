/*
 * Builds the ledger's ApiErrors from a LedgerText. Only the 422 path fills placeholders; the 409
 * and 404 paths send the message as it stands, so their texts must hold none.
 */
#include "rest/accounting/ledger_refusal.h"

namespace qmh::service {
namespace {

// The English text with its {{number}} and {{name}} filled in.
std::string worded(const LedgerText& text, const nlohmann::json& values) {
  std::string message = text.message;
  for (const char* name : {"number", "name"}) {
    // A placeholder without a value stays in the message as written.
    if (!values.contains(name)) continue;
    std::string placeholder = std::string("{{") + name + "}}";
    // dump() would put quotes around a string, so only other values go through it: 3 becomes "3".
    std::string value = values[name].is_string() ? values[name].get<std::string>() : values[name].dump();
    // The search goes on behind the inserted value, so an account name that itself contains
    // "{{name}}" is not expanded again and cannot loop forever.
    for (auto at = message.find(placeholder); at != std::string::npos; at = message.find(placeholder, at + value.size()))
      message.replace(at, placeholder.size(), value);
  }
  return message;
}

}  // namespace

ApiError ledger_invalid(const std::string& field, const LedgerText& text, const nlohmann::json& values) {
  // The values travel in the details too, next to `field` and `reason`, which replace values of
  // the same name.
  nlohmann::json details = values;
  details["field"] = field;
  details["reason"] = text.reason;
  return ApiError(422, "validation_error", worded(text, values), details);
}

ApiError ledger_conflict(const char* code, const LedgerText& text) {
  return ApiError::conflict(code, text.message, {{"reason", text.reason}});
}

ApiError ledger_not_found(const LedgerText& text) {
  return ApiError(404, "not_found", text.message, {{"reason", text.reason}});
}

}  // namespace qmh::service
