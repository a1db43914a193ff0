/*
 * Fills a database with invoices whose dates count back from a given moment. seed_invoices()
 * prepares the inserts once, then runs the fixed table, the team's monthly sales and, for the
 * large size, the generated bulk. Each stage describes an invoice as a SampleInvoice, from which
 * insert_invoice() derives the tax, total, dates, stock flag and payment. The Harbor sequence
 * number is handed from stage to stage, so their order decides which number an invoice gets.
 */
#include "rest/invoices/sample_invoices.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "db/sql.h"
#include "rest/customers/sample_customers.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/invoices/invoice_numbers.h"
#include "rest/representatives/sample_representatives.h"

namespace qmh::service::sample {
namespace {

constexpr std::int64_t kDay = 86400;
// The rate as stored with an invoice. tax_of() works out the same 8 percent in whole cents, so the
// two have to change together.
constexpr const char* kTaxRate = "0.08";

struct SampleLine {
  const char* product_id;
  const char* name;
  std::int64_t unit_price_cents;
  std::int64_t quantity;
};

struct SampleCustomer {
  std::optional<std::string> id;  // none: a walk-in sale
  std::string name;
  std::string email;
  std::string phone;
  std::string address;
};

// An invoice before its amounts and dates are worked out. The const char* members only borrow
// their text, so an id built in a std::string must live until insert_invoice() returns.
struct SampleInvoice {
  const char* id;
  const char* workspace_id;
  const char* location_id;
  const char* status;  // as stored
  int days_ago;
  int term_days;
  bool emailed;
  std::int64_t paid_cents;  // -1: paid in full
  SampleCustomer customer;
  SampleLine line;
  const char* representative_id = nullptr;  // nullptr: unattributed
};

// The snapshots of the sample customers (sample_customers.h) that the invoices were made for.
const SampleCustomer kCibao{kCibaoId, "Cibao Builders Group", "orders@cibaobuilders.example", "(207) 555-0142",
                            "44 Fore St, Portland, ME"};
const SampleCustomer kMalecon{kMaleconId, "Malecon Auto Repair", "service@malecon-auto.example", "(617) 555-0178",
                              "210 Dorchester Ave, Boston, MA"};
const SampleCustomer kYaque{kYaqueId, "Yaque Machinery", "compras@yaque.example", "(212) 555-0155",
                            "31 Water St, New York, NY"};
const SampleCustomer kWalkIn{std::nullopt, "", "", "", ""};
const SampleCustomer kLindgren{kNorthwindCustomerId, "Iris Lindgren", "iris.lindgren@example.com", "+1 503 555-0190",
                               "410 NW 10th Ave, Portland"};

// The customers are copied in here, so their constants must stay above: objects in one source file
// are initialised from top to bottom. The fourth entry is the overdue one: issued 40 days ago on
// 15-day terms, it fell due 25 days ago.
const SampleInvoice kInvoices[] = {
    {"5eed0000-0000-4000-8000-0000000f0001", kHarborWorkspaceId, kHarborMainStoreId, "draft", 2, 30, false, 0, kCibao,
     {kImpactDriverId, "Cordless Impact Driver", 18999, 2}},
    {"5eed0000-0000-4000-8000-0000000f0002", kHarborWorkspaceId, kHarborMainStoreId, "sent", 3, 30, false, 0, kMalecon,
     {"5eed0000-0000-4000-8000-00000000d006", "Digital Multimeter Pro", 6499, 3}},
    {"5eed0000-0000-4000-8000-0000000f0003", kHarborWorkspaceId, kHarborMainStoreId, "sent", 5, 30, true, 0, kCibao,
     {"5eed0000-0000-4000-8000-00000000d004", "Hydraulic Floor Jack 3 Ton", 32900, 1}},
    {"5eed0000-0000-4000-8000-0000000f0004", kHarborWorkspaceId, kNorthBranchId, "sent", 40, 15, true, 0, kYaque,
     {"5eed0000-0000-4000-8000-00000000d002", "All-Terrain Tire 265/70R17", 24500, 2}, kPriyaNairId},
    {"5eed0000-0000-4000-8000-0000000f0005", kHarborWorkspaceId, kNorthBranchId, "sent", 10, 30, true, 10000, kYaque,
     {"5eed0000-0000-4000-8000-00000000d005", "Safety Gloves, Large", 1875, 10}, kTheoMarshId},
    {"5eed0000-0000-4000-8000-0000000f0006", kHarborWorkspaceId, kHarborOutletId, "paid", 20, 15, true, -1, kWalkIn,
     {"5eed0000-0000-4000-8000-00000000d008", "Claw Hammer 16 oz", 2450, 4}},
    {"5eed0000-0000-4000-8000-0000000f0007", kHarborWorkspaceId, kHarborOutletId, "cancelled", 15, 15, false, 0,
     kMalecon, {"5eed0000-0000-4000-8000-00000000d003", "Industrial LED Work Light", 7950, 1}},
    {"5eed0000-0000-4000-8000-0000000f0101", kNorthwindWorkspaceId, kNorthwindShopId, "sent", 4, 30, false, 0, kLindgren,
     {kNorthwindFrameId, "Oak Frame 8x10", 4200, 2}},
};

// The inserts are prepared once and run again for each invoice, so the large size doesn't compile
// the same SQL 20,000 times. Placeholders are positional: the column lists and the bind_all()
// calls must keep the same order.
struct InvoiceStatements {
  explicit InvoiceStatements(SQLite::Database& db)
      : invoice(db,
                "INSERT INTO invoices (id, workspace_id, location_id, invoice_number, number_sequence, status, "
                "customer_id, snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, snapshot_customer_address, "
                "invoice_date, due_date, payment_terms, subtotal_cents, tax_cents, total_cents, fallback_tax_rate, "
                "amount_paid_cents, stock_taken, sent_at, emailed_at, email_status, email_attempted_at, paid_at, "
                "created_at, updated_at, representative_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        line(db,
             "INSERT INTO invoice_lines (id, invoice_id, position, tenant_inventory_id, snapshot_product_name, "
             "snapshot_unit_price_cents, unit_price_cents, quantity, subtotal_cents, line_tax_cents) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        payment(db,
                "INSERT INTO invoice_payments (id, invoice_id, amount_cents, paid_at, method, note, created_by, "
                "created_at) VALUES (?, ?, ?, ?, ?, ?, 'Olivia Owner', ?)") {}

  SQLite::Statement invoice;
  SQLite::Statement line;
  SQLite::Statement payment;
};

// SQLite refuses new bindings on a statement that has run and was not reset. The reset leaves the
// old values bound, so each insert has to bind all its parameters again.
void run(SQLite::Statement& statement) {
  statement.exec();
  statement.reset();
}

// Adding 50 before the division rounds to the nearest cent: 37998 gives (303984 + 50) / 100 =
// 3040, where plain division would give 3039.
std::int64_t tax_of(std::int64_t subtotal_cents) { return (subtotal_cents * 8 + 50) / 100; }

// One invoice with one line; its payment, when it has one, a few days after the invoice date.
void insert_invoice(InvoiceStatements& sql, const SampleInvoice& sample, std::int64_t sequence, std::int64_t now) {
  std::int64_t issued_at = now - sample.days_ago * kDay;
  std::string invoice_day = iso_utc(issued_at).substr(0, 10);
  std::string stamp = invoice_day + "T15:00:00Z";
  std::int64_t subtotal = sample.line.unit_price_cents * sample.line.quantity;
  std::int64_t tax = tax_of(subtotal);
  std::int64_t total = subtotal + tax;
  // Worked out after the total, which -1 refers to: four hammers cost 9800 plus 784 tax, so 10584
  // is recorded as paid.
  std::int64_t paid = sample.paid_cents < 0 ? total : sample.paid_cents;
  bool issued = std::string(sample.status) != "draft";
  // A cancelled invoice still gets its sent_at but is marked as holding no stock. Only the flag is
  // written here; no stock level changes.
  bool holds_stock = issued && std::string(sample.status) != "cancelled";
  std::string paid_day = iso_utc(issued_at + 5 * kDay).substr(0, 10);
  std::optional<std::string> sent_at = issued ? std::optional(stamp) : std::nullopt;
  std::optional<std::string> emailed_at = sample.emailed ? std::optional(invoice_day + "T16:00:00Z") : std::nullopt;
  bind_all(sql.invoice, sample.id, sample.workspace_id, sample.location_id,
           invoice_number_text(stamp.substr(0, 4), sequence), sequence, sample.status, sample.customer.id, sample.customer.name,
           sample.customer.email, sample.customer.phone, sample.customer.address, invoice_day,
           iso_utc(issued_at + sample.term_days * kDay).substr(0, 10), "Net " + std::to_string(sample.term_days),
           subtotal, tax, total, kTaxRate, paid, holds_stock ? 1 : 0, sent_at, emailed_at,
           sample.emailed ? std::optional<std::string>("sent") : std::nullopt, emailed_at,
           paid >= total ? std::optional(paid_day) : std::nullopt, stamp, stamp, nullable(sample.representative_id));
  run(sql.invoice);
  bind_all(sql.line, std::string(sample.id) + "-line-1", sample.id, 1, sample.line.product_id, sample.line.name,
           sample.line.unit_price_cents, sample.line.unit_price_cents, sample.line.quantity, subtotal, tax);
  run(sql.line);
  // Nothing paid means no payment row. An amount short of the total is booked as a deposit: the
  // gloves invoice comes to 20250 and has 10000 paid.
  if (paid > 0) {
    bind_all(sql.payment, std::string(sample.id) + "-payment-1", sample.id, paid, paid_day,
             paid >= total ? "Card" : "Bank transfer", paid >= total ? "" : "Deposit", paid_day + "T15:00:00Z");
    run(sql.payment);
  }
}

// The large size's customer of the n-th bulk invoice: each has kLargeInvoiceCount / kLargeCustomerCount invoices.
SampleCustomer large_customer(std::int64_t n) {
  int customer = static_cast<int>((n - 1) % kLargeCustomerCount) + 1;
  std::string number = large_customer_number(customer);
  return {large_customer_id(customer), "Customer " + number, "customer" + number + "@example.com",
          "+1 207 555-" + number, ""};
}

// The first kLargeMainStoreInvoices at Harbor Main Store, the rest at the other two open stores.
const char* large_invoice_store(std::int64_t n) {
  if (n <= kLargeMainStoreInvoices) return kHarborMainStoreId;
  return n % 2 == 0 ? kNorthBranchId : kHarborOutletId;
}

// Statuses and amounts cycle, so every list filter and figure has work over the whole set.
void seed_large_invoices(InvoiceStatements& sql, std::int64_t first_sequence, std::int64_t now) {
  const SampleLine lines[] = {
      {kImpactDriverId, "Cordless Impact Driver", 18999, 1},
      {"5eed0000-0000-4000-8000-00000000d006", "Digital Multimeter Pro", 6499, 2},
      {"5eed0000-0000-4000-8000-00000000d005", "Safety Gloves, Large", 1875, 5},
  };
  const char* const statuses[] = {"sent", "sent", "paid", "draft", "sent", "cancelled", "paid", "sent"};
  for (std::int64_t i = 1; i <= kLargeInvoiceCount; ++i) {
    std::string number = std::to_string(i);
    // Pads 7 to 00007, which gives the id's last group twelve digits. The count must stay below
    // 100000, as a sixth digit would make the unsigned subtraction wrap to a huge length.
    number.insert(0, 5 - number.size(), '0');
    std::string id = "5eed0000-0000-4000-9000-0000001" + number;
    // Remainders of i spread the dates over 400 days and the terms over 15, 30 and 45 days. Every
    // fifth invoice starts with 2500 paid, which settles none of them, since the smallest total is
    // 10125.
    SampleInvoice sample{nullptr,
                         kHarborWorkspaceId,
                         large_invoice_store(i),
                         statuses[i % 8],
                         static_cast<int>(i % 400),
                         static_cast<int>(15 + (i % 3) * 15),
                         i % 3 == 0,
                         i % 5 == 0 ? 2500 : 0,
                         large_customer(i),
                         lines[i % 3]};
    sample.id = id.c_str();
    std::string representative = large_representative_id(static_cast<int>(i % kLargeRepresentativeCount) + 1);
    sample.representative_id = representative.c_str();
    // The status overrules the cycled amount: invoice 10 is paid, so its 2500 becomes the full
    // total; invoice 5 is cancelled, so its 2500 becomes 0.
    if (std::string(sample.status) == "paid") sample.paid_cents = -1;
    if (std::string(sample.status) == "draft" || std::string(sample.status) == "cancelled") sample.paid_cents = 0;
    insert_invoice(sql, sample, first_sequence + i - 1, now);
  }
}

// Two sales a month for each of the sample team over the 14 months since it joined, booked at the
// archived Old Pier Kiosk so the open stores' invoice lists stay the short ones above. Older months
// are paid; last month and this one have open and partly paid invoices, a draft and, four months
// back, a cancelled sale. Wendy Cole stopped selling three months ago.
std::int64_t seed_team_sales(InvoiceStatements& sql, std::int64_t sequence, std::int64_t now) {
  struct Seller {
    const char* id;
    int last_month_back;  // the most recent month with sales, in months before this one
  };
  // The loop below picks the draft, the cancelled sale and the part payments by position in this
  // list, so reordering it moves those cases to other sellers.
  const Seller team[] = {{kGraceHolmId, 0}, {kTheoMarshId, 0}, {kPriyaNairId, 0}, {kJonasReyesId, 0}, {kWendyColeId, 3}};
  const SampleLine lines[] = {
      {kImpactDriverId, "Cordless Impact Driver", 18999, 40},
      {"5eed0000-0000-4000-8000-00000000d004", "Hydraulic Floor Jack 3 Ton", 32900, 25},
      {"5eed0000-0000-4000-8000-00000000d002", "All-Terrain Tire 265/70R17", 24500, 30},
  };
  // Counter customers, named on the invoice but not kept in the directory.
  const SampleCustomer buyers[] = {{std::nullopt, "Casco Bay Boatworks", "", "", ""},
                                   {std::nullopt, "Pier 7 Fisheries", "", "", ""},
                                   {std::nullopt, "Portland Harbor Marine", "", "", ""}};
  for (int back = kTeamMonths - 1; back >= 0; --back) {
    for (int seller = 0; seller < 5; ++seller) {
      if (back < team[seller].last_month_back) continue;
      for (int k = 0; k < 2; ++k) {
        const char* status = back >= 2 ? "paid" : (k == 0 ? "paid" : "sent");
        // In the two newest months the second sale stays open: sellers at even positions have
        // 200000 cents paid towards it, those at odd ones nothing. The smallest total is 793800,
        // so such a sale remains partly paid.
        std::int64_t paid = back >= 2 || k == 0 ? -1 : (seller % 2 == 0 ? 200000 : 0);
        bool draft = back == 0 && seller == 3 && k == 1;
        bool cancelled = back == 4 && seller == 2 && k == 1;
        if (draft || cancelled) {
          status = draft ? "draft" : "cancelled";
          paid = 0;
        }
        // Each month has ten numbers of its own, since seller * 2 + k runs from 0 to 9; the ids
        // end in 1000 to 1139. A sixth seller or a third sale a month would make them collide.
        std::string id = "5eed0000-0000-4000-8000-0000000e" + std::to_string(1000 + back * 10 + seller * 2 + k);
        // A sale lies 6 to 19 days back plus 30 for each month, so the months don't overlap. Last
        // month's second sales are at least 45 days old on 30-day terms, and therefore overdue.
        SampleInvoice sample{nullptr, kHarborWorkspaceId, kOldPierKioskId, status, back * 30 + 6 + 9 * k + seller,
                             30, false, paid, buyers[(seller + back) % 3], lines[(seller + k + back) % 3],
                             team[seller].id};
        sample.id = id.c_str();
        insert_invoice(sql, sample, ++sequence, now);
      }
    }
  }
  return sequence;
}

}  // namespace

void seed_invoices(SQLite::Database& db, std::int64_t now, SampleSize size) {
  InvoiceStatements sql(db);
  std::int64_t harbor_sequence = 0;
  std::int64_t northwind_sequence = 0;
  for (const auto& sample : kInvoices) {
    bool harbor = std::string(sample.workspace_id) == kHarborWorkspaceId;
    insert_invoice(sql, sample, harbor ? ++harbor_sequence : ++northwind_sequence, now);
  }
  harbor_sequence = seed_team_sales(sql, harbor_sequence, now);
  // seed_team_sales() returns the last number used, hence the plus one: seven fixed invoices and
  // 134 team sales make 141, and the bulk starts at 142.
  if (size == SampleSize::large) seed_large_invoices(sql, harbor_sequence + 1, now);
}

}  // namespace qmh::service::sample
