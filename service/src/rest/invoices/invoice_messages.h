#pragma once
// The refusals of the invoice rules, in the words the app's own demo store
// uses for the same refusals.
#include <string>

#include "rest/api_error.h"

namespace qmh::service {

inline constexpr const char* kInvoiceChanged = "This invoice changed since you opened it. Reload and try again.";
inline constexpr const char* kCancelledFinal = "A cancelled invoice can't be edited.";
inline constexpr const char* kDraftOnly =
    "Only a draft's items, amounts and date can change. Cancel this invoice and create a new one to change them.";
inline constexpr const char* kNoPayments = "This invoice can’t receive payments.";
inline constexpr const char* kNoCustomerEmail = "This invoice has no customer email.";
inline constexpr const char* kEmailBeforeCreate = "Create the invoice before emailing it.";
inline constexpr const char* kCancelledNotEmailed = "A cancelled invoice can’t be emailed.";
inline constexpr const char* kDraftsOnlyDeleted = "Only drafts can be deleted. Cancel it instead.";
inline constexpr const char* kPaymentsNotDeleted = "Invoices with payments can’t be deleted. Use a return instead.";

inline ApiError invalid_transition(const std::string& message) {
  return ApiError::conflict("invalid_transition", message);
}

// "A paid invoice can’t be marked cancelled."
inline ApiError cannot_mark(const std::string& display_status, const std::string& target) {
  return invalid_transition("A " + display_status + " invoice can’t be marked " + target + ".");
}

}  // namespace qmh::service
