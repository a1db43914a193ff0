/*
 * Checks journal entries, stores them with their lines and reads them back as JSON. A request body
 * becomes EntryValues only after its fields, lines and balance pass; insert_entry then writes the
 * entry row and hands the lines to replace_entry_lines, which also serves edits. Reading goes the
 * other way, from entry and line rows to one JSON object per entry. Amounts are whole cents in the
 * structs and tables and are converted to dollars in the JSON. A refused input throws, and no
 * function here opens a transaction, so callers have to group the writes that belong together.
 */
#include "rest/accounting/journal_entries.h"

#include <SQLiteCpp/Statement.h>

#include <unordered_map>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/ledger_accounts.h"
#include "rest/accounting/ledger_refusal.h"
#include "rest/amount_ceiling.h"
#include "rest/api_error.h"
#include "rest/day_field.h"
#include "rest/document_numbers.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxDescription = 500;
constexpr std::size_t kMaxMemo = 500;
// Compared with the list as sent, so blank lines count towards it.
constexpr std::size_t kMaxLines = 200;

// A line together with its place in the client's list. Blank lines are dropped before the checks,
// so the index in the remaining vector could no longer tell the client which line was refused.
struct SentLine {
  std::size_t number;  // its place in the list, from 1, blank lines counted
  EntryLine line;
  bool negative = false;
};

// A string is judged by its first character only, so "-0" counts as negative while the number 0
// doesn't.
bool is_negative(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>() < 0;
  return value.is_string() && !value.get_ref<const std::string&>().empty() && value.get_ref<const std::string&>()[0] == '-';
}

// A side of a line: none is 0; a negative one is flagged for the line's own check.
std::int64_t side_cents(const nlohmann::json& line, const char* field, std::size_t number, bool& negative) {
  auto it = line.find(field);
  if (it == line.end() || it->is_null()) return 0;
  if (is_negative(*it)) {
    negative = true;
    // Returning 0 instead of throwing lets check_lines refuse a bad account on this line first.
    return 0;
  }
  std::string member = std::string("lines.") + std::to_string(number - 1) + "." + field;
  auto dollars = dollars_of(*it);
  // Tested ahead of cents_of so that an amount above the ceiling gets its own message and not the
  // one about format. An amount exactly at the ceiling passes.
  if (dollars && *dollars * 100 > static_cast<double>(kMaxAmountCents)) throw ledger_invalid(member, ledger_text::kAmountCeiling);
  try {
    // The refusal from cents_of is replaced by the ledger's own text, still tied to the same
    // field.
    return cents_of(*it, member);
  } catch (const ApiError&) {
    throw ledger_invalid(member, ledger_text::kAmountFormat);
  }
}

std::string lines_field(std::size_t number, const char* member) { return "lines." + std::to_string(number - 1) + "." + member; }

// The number shown in the message stays 1-based, unlike the one in the field path.
nlohmann::json line_values(std::size_t number) { return {{"number", static_cast<std::int64_t>(number)}}; }

// Two lines or more, each on an active account of the workspace with one positive side, and equal sides above 0.
void check_lines(SQLite::Database& db, const std::string& workspace_id, const std::vector<SentLine>& lines) {
  // Blank lines are already gone here, so one filled line beside a blank one is refused.
  if (lines.size() < 2) throw ledger_invalid("lines", ledger_text::kTwoLines);
  std::int64_t debit = 0;
  std::int64_t credit = 0;
  // Lines are taken in order and the first fault throws, so the client hears of one problem at a
  // time.
  for (const auto& sent : lines) {
    // An empty id skips the query and is refused just like an unknown account.
    auto account = sent.line.account_id.empty() ? std::nullopt : find_ledger_account(db, workspace_id, sent.line.account_id);
    if (!account) throw ledger_invalid(lines_field(sent.number, "account_id"), ledger_text::kLineAccount, line_values(sent.number));
    if (!account->is_active) throw ledger_invalid(lines_field(sent.number, "account_id"), ledger_text::kInactive, {{"name", account->name}});
    if (sent.negative) throw ledger_invalid(lines_field(sent.number, "debit"), ledger_text::kNegative, line_values(sent.number));
    if (sent.line.debit_cents > 0 && sent.line.credit_cents > 0)
      throw ledger_invalid(lines_field(sent.number, "debit"), ledger_text::kBothSides, line_values(sent.number));
    if (sent.line.debit_cents == 0 && sent.line.credit_cents == 0)
      throw ledger_invalid(lines_field(sent.number, "debit"), ledger_text::kNoAmount, line_values(sent.number));
    debit += sent.line.debit_cents;
    credit += sent.line.credit_cents;
  }
  // Each line has one positive side by now, so a debit total of 0 means that every line is a
  // credit. Two credits of 500 end here and not in the message about unequal sides.
  if (debit == 0) throw ledger_invalid("balance", ledger_text::kNoAmounts);
  // Whole cents make the comparison exact: a debit of 1000 balances credits of 600 and 400.
  if (debit != credit) throw ledger_invalid("balance", ledger_text::kUnbalanced);
}

// Column numbers follow kEntryColumns, so the two have to change together. The lines array starts
// empty and is filled by the caller from a second query.
nlohmann::json entry_of_row(SQLite::Statement& row) {
  auto text = [&row](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  return {{"id", row.getColumn(0).getString()},
          {"entry_number", row.getColumn(1).getString()},
          {"entry_date", row.getColumn(2).getString()},
          {"description", row.getColumn(3).getString()},
          {"status", row.getColumn(4).getString()},
          {"linked_entity_type", text(5)},
          {"linked_entity_id", text(6)},
          {"linked_entity_label", text(7)},
          {"reverses_entry_id", text(8)},
          {"created_by_name", text(9)},
          {"created_at", row.getColumn(10).getString()},
          {"updated_at", row.getColumn(11).getString()},
          {"lines", nlohmann::json::array()}};
}

// Starts at column 1 because column 0 of kLineColumns is the entry's id, which journal_entry_list
// uses to find the entry a line belongs to.
nlohmann::json line_of_row(SQLite::Statement& row) {
  return {{"id", row.getColumn(1).getString()},
          {"account_id", row.getColumn(2).getString()},
          {"debit", dollars_text(row.getColumn(3).getInt64())},
          {"credit", dollars_text(row.getColumn(4).getInt64())},
          {"memo", text_or_null(optional_text(row.getColumn(5)))}};
}

constexpr const char* kEntryColumns =
    "e.id, e.entry_number, e.entry_date, e.description, e.status, e.linked_entity_type, e.linked_entity_id, "
    "e.linked_entity_label, e.reverses_entry_id, e.created_by_name, e.created_at, e.updated_at";
constexpr const char* kLineColumns = "l.entry_id, l.id, l.account_id, l.debit_cents, l.credit_cents, l.memo";

}  // namespace

// Stops at the first fault, so the order of the steps decides which message a body with several
// faults gets. Checks that need no database come before the account lookups.
EntryValues checked_entry_body(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& body) {
  refuse_unknown_fields(body, {"entry_date", "description", "post", "lines"}, "a journal entry");
  auto date = body.find("entry_date");
  // A missing, null or empty date gets the ledger's own message; other values are left for
  // required_day to judge.
  if (date == body.end() || date->is_null() || (date->is_string() && date->get_ref<const std::string&>().empty()))
    throw ledger_invalid("entry_date", ledger_text::kEntryDate);
  EntryValues values;
  values.date = required_day(body, "entry_date");
  values.description = optional_text_field(body, "description", kMaxDescription).value_or("");
  if (values.description.empty()) throw ledger_invalid("description", ledger_text::kDescription);
  auto post = body.find("post");
  if (post != body.end() && !post->is_boolean()) throw ledger_invalid("post", ledger_text::kRefused);
  // Without `post` the entry is a draft.
  values.post = post != body.end() && post->get<bool>();
  auto lines = body.find("lines");
  if (lines == body.end() || !lines->is_array()) throw ledger_invalid("lines", ledger_text::kTwoLines);
  if (lines->size() > kMaxLines)
    throw ledger_invalid("lines", ledger_text::kTooManyLines, {{"number", static_cast<std::int64_t>(kMaxLines)}});
  std::vector<SentLine> sent;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const auto& line = (*lines)[i];
    if (!line.is_object()) throw ledger_invalid(lines_field(i + 1, "account_id"), ledger_text::kRefused);
    refuse_unknown_fields(line, {"account_id", "debit", "credit", "memo"}, "a journal line");
    // Numbered from the sent list: if the second of three lines is blank, the other two keep 1 and
    // 3, and a fault in the last one names "lines.2".
    SentLine entry{i + 1, {}};
    entry.line.account_id = optional_text_field(line, "account_id", 64).value_or("");
    entry.line.debit_cents = side_cents(line, "debit", i + 1, entry.negative);
    entry.line.credit_cents = side_cents(line, "credit", i + 1, entry.negative);
    entry.line.memo = optional_text_field(line, "memo", kMaxMemo);
    // A memo alone doesn't make a line count, so such a line is dropped with its memo. A negative
    // amount was read as 0, so its flag has to keep the line for check_lines to refuse.
    bool blank = entry.line.account_id.empty() && entry.line.debit_cents == 0 && entry.line.credit_cents == 0 && !entry.negative;
    if (!blank) sent.push_back(std::move(entry));
  }
  check_lines(db, workspace_id, sent);
  // The sent numbers end here; replace_entry_lines gives the stored lines positions without gaps.
  for (auto& line : sent) values.lines.push_back(std::move(line.line));
  // Only posting is barred by a closed period, so a draft may carry a date inside one. The post
  // route asks again when that draft is posted.
  if (values.post && in_closed_period(db, workspace_id, values.date)) throw ledger_conflict("closed_period", ledger_text::kClosedPeriod);
  return values;
}

// Stored lines have no blanks to skip, so they are numbered straight through and then pass the
// same checks as a sent body.
void check_entry_lines(SQLite::Database& db, const std::string& workspace_id, const std::vector<EntryLine>& lines) {
  std::vector<SentLine> numbered;
  for (std::size_t i = 0; i < lines.size(); ++i) numbered.push_back({i + 1, lines[i]});
  check_lines(db, workspace_id, numbered);
}

// Both ends of a period belong to it. A day outside every period counts as open, and where periods
// overlap, the one that starts first decides.
bool in_closed_period(SQLite::Database& db, const std::string& workspace_id, const std::string& day) {
  SQLite::Statement row(db, "SELECT is_closed FROM fiscal_periods WHERE workspace_id = ? AND period_start <= ? AND period_end >= ? "
                            "ORDER BY period_start, id LIMIT 1");
  bind_all(row, workspace_id, day, day);
  return row.executeStep() && row.getColumn(0).getInt() != 0;
}

std::string insert_entry(SQLite::Database& db, const std::string& workspace_id, const NewEntry& entry, const std::string& now_iso) {
  // One sequence serves both the stored column, which the journal is sorted by, and the entry
  // number built from it.
  std::int64_t sequence = next_document_sequence(db, "journal_entries", "sequence", workspace_id);
  std::string id = random_uuid();
  // These stay unset for an entry without a link, so its three link columns have no value.
  std::optional<std::string> link_type, link_id, link_label;
  if (entry.link) {
    link_type = entry.link->type;
    link_id = entry.link->id;
    link_label = entry.link->label;
  }
  execute(db,
          "INSERT INTO journal_entries (id, workspace_id, sequence, entry_number, entry_date, description, status, "
          "linked_entity_type, linked_entity_id, linked_entity_label, reverses_entry_id, created_by_name, created_at, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          id, workspace_id, sequence, document_number("JE", sequence), entry.values.date, entry.values.description,
          std::string(entry.values.post ? "posted" : "draft"), link_type, link_id, link_label, entry.reverses_id, entry.created_by,
          now_iso, now_iso);
  // The delete inside finds nothing for a new id; going through it keeps the writing of lines in
  // one place.
  replace_entry_lines(db, id, entry.values.lines);
  return id;
}

// Rewrites the whole set, so lines get new ids and positions from 1 on each edit, and no caller
// may hold on to an old line id. The entry is not checked against a workspace, so the caller has
// to do that first. Delete and inserts belong in one transaction, or a failure halfway leaves the
// entry without some of its lines.
void replace_entry_lines(SQLite::Database& db, const std::string& entry_id, const std::vector<EntryLine>& lines) {
  execute(db, "DELETE FROM journal_lines WHERE entry_id = ?", entry_id);
  for (std::size_t i = 0; i < lines.size(); ++i)
    execute(db,
            "INSERT INTO journal_lines (id, entry_id, position, account_id, debit_cents, credit_cents, memo) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            random_uuid(), entry_id, static_cast<std::int64_t>(i + 1), lines[i].account_id, lines[i].debit_cents,
            lines[i].credit_cents, lines[i].memo);
}

nlohmann::json journal_entry_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  auto entry = read_workspace_row(db, {std::string("SELECT ") + kEntryColumns + " FROM journal_entries e", "e"},
                                  workspace_id, id, ledger_not_found(ledger_text::kEntryNotFound), entry_of_row);
  // Filtering by entry id alone is enough because the read above has already found the entry in
  // this workspace.
  SQLite::Statement lines(db, std::string("SELECT ") + kLineColumns + " FROM journal_lines l WHERE l.entry_id = ? ORDER BY l.position");
  bind_all(lines, id);
  while (lines.executeStep()) entry["lines"].push_back(line_of_row(lines));
  return entry;
}

nlohmann::json journal_entry_list(SQLite::Database& db, const std::string& workspace_id, std::optional<std::int64_t> latest) {
  // The latest are found newest first and answered oldest first, as the whole journal is.
  const std::string whole = " FROM journal_entries e WHERE e.workspace_id = ?";
  const std::string latest_ones =
      " FROM journal_entries e WHERE e.id IN (SELECT id FROM journal_entries WHERE workspace_id = ? ORDER BY sequence DESC LIMIT ?)";
  // Both statements are built from this one text and so pick entries by the same rule. The lookup
  // by entry id below depends on it: `at` throws for a line whose entry was not listed.
  const std::string& entries = latest ? latest_ones : whole;
  SQLite::Statement rows(db, std::string("SELECT ") + kEntryColumns + entries + " ORDER BY e.sequence");
  // Fetches the lines of all chosen entries in one query instead of one per entry. Only the order
  // by position within an entry matters to the result.
  SQLite::Statement lines(db, std::string("SELECT ") + kLineColumns + " FROM journal_lines l JOIN (SELECT e.id" + entries +
                                  ") e ON e.id = l.entry_id ORDER BY l.entry_id, l.position");
  // The two statements hold the same placeholders in the same order, so one loop can bind both.
  for (auto* statement : {&rows, &lines}) {
    if (latest)
      bind_all(*statement, workspace_id, *latest);
    else
      bind_all(*statement, workspace_id);
  }
  nlohmann::json list = nlohmann::json::array();
  // Maps an entry id to its index in the list. An index stays valid while the array grows, where a
  // pointer to an element might not.
  std::unordered_map<std::string, std::size_t> index;
  while (rows.executeStep()) {
    // Taken before the push, so the current size is the index this entry is about to get.
    index.emplace(rows.getColumn(0).getString(), list.size());
    list.push_back(entry_of_row(rows));
  }
  while (lines.executeStep()) list[index.at(lines.getColumn(0).getString())]["lines"].push_back(line_of_row(lines));
  return list;
}

}  // namespace qmh::service
