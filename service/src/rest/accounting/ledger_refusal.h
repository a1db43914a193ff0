/*
 * Pairs each reason key with its English message and declares the builders that turn a pair into
 * an ApiError. A caller picks a constant from ledger_text and hands it to the builder for the
 * status it wants. Where the message holds a placeholder, the caller must use ledger_invalid and
 * pass a value under the same name, since the other two builders fill nothing in.
 */
#pragma once
// The ledger's refusals. Each names its text's key of the app's accounting
// dictionary as `reason` (with the line `number` or account `name` the text
// holds), so the app words it in the language it shows; `message` is the
// English text.
#include <nlohmann/json.hpp>

#include <string>

#include "rest/api_error.h"

namespace qmh::service {

// Both members point at string literals, which live as long as the program, so the constants can
// be constexpr and copied freely.
struct LedgerText {
  const char* reason;
  const char* message;
};

// 422 "validation_error" on a field; `values` adds the text's number or name.
ApiError ledger_invalid(const std::string& field, const LedgerText& text, const nlohmann::json& values = nlohmann::json::object());
// 409 with the code "closed_period" or "illegal_transition".
ApiError ledger_conflict(const char* code, const LedgerText& text);
// 404 "not_found", with the reason as its only detail.
ApiError ledger_not_found(const LedgerText& text);

namespace ledger_text {
inline constexpr LedgerText kEntryDate{"validation.entryDate", "Choose the entry date."};
inline constexpr LedgerText kDescription{"validation.description", "Add a description."};
inline constexpr LedgerText kTwoLines{"validation.twoLines", "An entry needs at least two lines."};
inline constexpr LedgerText kLineAccount{"validation.lineAccount", "Choose an account on line {{number}}."};
// Needs `name`, which goes in without quotes: "Rent is inactive."
inline constexpr LedgerText kInactive{"validation.inactive", "{{name}} is inactive."};
inline constexpr LedgerText kNegative{"validation.negative", "Line {{number}} has a negative amount."};
inline constexpr LedgerText kBothSides{"validation.bothSides", "Line {{number}} has both a debit and a credit — use one per line."};
inline constexpr LedgerText kNoAmount{"validation.noAmount", "Line {{number}} needs a debit or a credit."};
inline constexpr LedgerText kAmountFormat{"serviceErrors.amountFormat", "Amounts must be positive and have at most two decimals."};
// The ceiling is spelled out in the text, not filled in, so it has to change together with the
// limit that amounts are checked against. In cents it is 100,000,000,000, more than 32 bits hold.
inline constexpr LedgerText kAmountCeiling{"serviceErrors.amountCeiling", "Amounts must be at most 1,000,000,000.00."};
// Here `number` is the highest count of lines allowed, not the position of a line.
inline constexpr LedgerText kTooManyLines{"serviceErrors.tooManyLines", "An entry can have at most {{number}} lines."};
inline constexpr LedgerText kNoAmounts{"validation.noAmounts", "The entry has no amounts."};
inline constexpr LedgerText kUnbalanced{"validation.unbalanced", "Debits and credits must be equal."};
inline constexpr LedgerText kClosedPeriod{"validation.closedPeriod", "That date falls in a closed period."};
// Kept apart from kClosedPeriod so that the reader learns which date is meant, the reversal's and
// not the entry's.
inline constexpr LedgerText kReversalClosed{"serviceErrors.reversalClosed", "The reversal date falls in a closed period."};
inline constexpr LedgerText kAccountName{"validation.accountName", "Enter the account name."};
inline constexpr LedgerText kAccountCode{"validation.accountCode", "Enter an account code."};
inline constexpr LedgerText kCodeFormat{"validation.codeFormat", "Use a 3–6 digit code (e.g. 6150)."};
inline constexpr LedgerText kCodeTaken{"validation.codeTaken", "Another account already uses that code."};
inline constexpr LedgerText kNameTaken{"validation.nameTaken", "Another account already has that name."};
inline constexpr LedgerText kOwnParent{"serviceErrors.ownParent", "An account can’t be its own parent."};
// The reports group posted lines by the account's present type, so a new type would move past
// amounts from one total to another.
inline constexpr LedgerText kTypeLocked{"serviceErrors.typeLocked", "This account has posted entries, so its type and subtype can’t change."};
inline constexpr LedgerText kDefaultAccount{"serviceErrors.defaultAccount", "Default accounts can’t be deactivated."};
inline constexpr LedgerText kRefused{"serviceErrors.refused", "Some of the values were not accepted. Check them and try again."};
// One text for two cases: an entry that is not posted, and one that has already been reversed.
inline constexpr LedgerText kReverseOnce{"serviceErrors.reverseOnce", "Only posted entries can be reversed, once."};
// Reversing leaves the posted entry in place and cancels it with a second one whose debits and
// credits are swapped.
inline constexpr LedgerText kEditPosted{"serviceErrors.editPosted", "Posted entries can’t be edited; reverse them instead."};
inline constexpr LedgerText kDeletePosted{"serviceErrors.deletePosted", "Posted entries can’t be deleted; reverse them instead."};
inline constexpr LedgerText kAlreadyPosted{"serviceErrors.alreadyPosted", "Already posted."};
inline constexpr LedgerText kAlreadyClosed{"serviceErrors.alreadyClosed", "Already closed."};
inline constexpr LedgerText kNotEnded{"serviceErrors.notEnded", "A period can be closed once it has ended."};
inline constexpr LedgerText kYearLabel{"validation.yearLabel", "Enter a label (e.g. FY2027)."};
inline constexpr LedgerText kYearLabelTaken{"validation.yearLabelTaken", "A fiscal year with that label already exists."};
inline constexpr LedgerText kYearOverlap{"validation.yearOverlap", "Those months overlap an existing fiscal year."};
inline constexpr LedgerText kPeriodNotInYear{"serviceErrors.periodNotInYear", "A period must be one whole month of an existing fiscal year."};
// The not-found texts hold no placeholder, as ledger_not_found sends them unfilled.
inline constexpr LedgerText kAccountNotFound{"serviceErrors.accountNotFound", "Account not found."};
inline constexpr LedgerText kEntryNotFound{"serviceErrors.entryNotFound", "Entry not found."};
inline constexpr LedgerText kPeriodNotFound{"serviceErrors.periodNotFound", "Period not found."};
}  // namespace ledger_text

}  // namespace qmh::service
