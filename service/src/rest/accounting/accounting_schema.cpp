#include "rest/accounting/accounting_schema.h"

namespace qmh::service {
namespace {

// One ledger per workspace: its chart, its journal of entries with their
// lines, and fiscal years cut into monthly periods. Money is whole cents; a
// line carries one side. `sequence` numbers a workspace's entries, and the
// list is read in that order. `ledger_clock` holds the day the tests pin
// as the ledger's today; without a row it is the clock's.
constexpr const char* kLedger = R"sql(
CREATE TABLE ledger_accounts (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  account_code TEXT NOT NULL,
  name TEXT NOT NULL,
  account_type TEXT NOT NULL CHECK (account_type IN ('asset', 'liability', 'equity', 'income', 'expense')),
  account_subtype TEXT NOT NULL,
  parent_account_id TEXT REFERENCES ledger_accounts(id) ON DELETE SET NULL,
  is_default INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX ledger_accounts_one_code ON ledger_accounts(workspace_id, account_code);
CREATE UNIQUE INDEX ledger_accounts_one_name ON ledger_accounts(workspace_id, name COLLATE NOCASE);
CREATE TABLE journal_entries (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  sequence INTEGER NOT NULL,
  entry_number TEXT NOT NULL,
  entry_date TEXT NOT NULL,
  description TEXT NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('draft', 'posted')),
  linked_entity_type TEXT,
  linked_entity_id TEXT,
  linked_entity_label TEXT,
  reverses_entry_id TEXT REFERENCES journal_entries(id) ON DELETE SET NULL,
  created_by_name TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX journal_entries_one_sequence ON journal_entries(workspace_id, sequence);
CREATE UNIQUE INDEX journal_entries_one_reversal ON journal_entries(reverses_entry_id);
CREATE INDEX journal_entries_by_date ON journal_entries(workspace_id, status, entry_date);
CREATE TABLE journal_lines (
  id TEXT PRIMARY KEY,
  entry_id TEXT NOT NULL REFERENCES journal_entries(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  account_id TEXT NOT NULL REFERENCES ledger_accounts(id),
  debit_cents INTEGER NOT NULL CHECK (debit_cents >= 0),
  credit_cents INTEGER NOT NULL CHECK (credit_cents >= 0),
  memo TEXT,
  CHECK (debit_cents = 0 OR credit_cents = 0)
);
CREATE INDEX journal_lines_by_entry ON journal_lines(entry_id, position);
CREATE INDEX journal_lines_by_account ON journal_lines(account_id);
CREATE TABLE fiscal_years (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  year_label TEXT NOT NULL,
  start_month INTEGER NOT NULL CHECK (start_month BETWEEN 1 AND 12),
  created_at TEXT NOT NULL
);
CREATE UNIQUE INDEX fiscal_years_one_label ON fiscal_years(workspace_id, year_label COLLATE NOCASE);
CREATE TABLE fiscal_periods (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  fiscal_year_id TEXT NOT NULL REFERENCES fiscal_years(id) ON DELETE CASCADE,
  period_start TEXT NOT NULL,
  period_end TEXT NOT NULL,
  is_closed INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
);
CREATE INDEX fiscal_periods_by_start ON fiscal_periods(workspace_id, period_start);
CREATE TABLE ledger_clock (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  today TEXT NOT NULL
);
)sql";

// The older page's single-entry tracker, apart from the ledger: accounts of
// three types, optional categories (one workspace's "Miscellaneous" is the
// default, which takes the transactions of a deleted category), and
// transactions of an unsigned amount in whole cents whose type gives the
// direction. Only `active` rows count in the figures; the list is read by
// date and then the order the rows were written (rowid).
constexpr const char* kTracker = R"sql(
CREATE TABLE tracker_accounts (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  account_type TEXT NOT NULL CHECK (account_type IN ('income', 'expense', 'cost_of_goods_sold')),
  is_default INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX tracker_accounts_one_name ON tracker_accounts(workspace_id, name COLLATE NOCASE);
CREATE TABLE tracker_categories (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  is_default INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX tracker_categories_one_name ON tracker_categories(workspace_id, name COLLATE NOCASE);
CREATE TABLE tracker_transactions (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  transaction_date TEXT NOT NULL,
  description TEXT NOT NULL,
  amount_cents INTEGER NOT NULL CHECK (amount_cents > 0),
  transaction_type TEXT NOT NULL CHECK (transaction_type IN ('income', 'expense')),
  account_id TEXT NOT NULL REFERENCES tracker_accounts(id),
  category_id TEXT REFERENCES tracker_categories(id),
  reference_note TEXT,
  linked_invoice_id TEXT,
  status TEXT NOT NULL DEFAULT 'active' CHECK (status IN ('active', 'void')),
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX tracker_transactions_by_date ON tracker_transactions(workspace_id, transaction_date);
CREATE INDEX tracker_transactions_by_account ON tracker_transactions(account_id);
CREATE INDEX tracker_transactions_by_category ON tracker_transactions(category_id);
)sql";

constexpr const char* kMigrations[] = {kLedger, kTracker};

}  // namespace

SchemaPart accounting_schema() { return {"accounting", kMigrations}; }

}  // namespace qmh::service
