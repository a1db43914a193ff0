/*
 * Fills the Harbor Goods workspace with sample waivers. seed_waivers first writes the rows of
 * kWaivers: sample_parties finds a party for each index, open invoices first and then customers,
 * and seed_sample_rows joins the two with details, a number and a signature. For the large size,
 * seed_large_signed then adds kLargeWaiverCount signed waivers, numbered from just past the range
 * kept for kWaivers. The parties are read from the database, so the customers and invoices to be
 * used must be stored before.
 */
#include "rest/waivers/sample_waivers.h"

#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/waivers/png_chunks.h"
#include "rest/waivers/script_signature.h"
#include "rest/waivers/waiver_invoices.h"
#include "rest/waivers/waiver_numbering.h"

namespace qmh::service::sample {
namespace {

constexpr const char* kCreatedBy = "Olivia Owner";
// How the app names an invoice's customer left blank; a waiver needs a name.
constexpr const char* kWalkInCustomer = "Walk-in customer";

// Whom a sample waiver is for: an invoice's customer, or a sample customer
// when the workspace has fewer open invoices than samples.
struct Party {
  std::string source_id;  // the invoice's or the customer's
  // Unset for a customer party, so its waiver is stored without a linked invoice.
  std::optional<std::string> invoice_id;
  std::optional<std::string> invoice_number;
  std::string name;
  std::optional<std::string> email;
  std::optional<std::string> phone;
  std::optional<std::string> address;
  std::optional<std::string> first_product_name;
};

// Decides the signer, signing time, method and image columns: none leaves all four null, paper
// leaves only the image null.
enum class Signing { none, on_screen, paper };

struct SampleWaiver {
  const char* template_id;
  const char* status;
  int days_ago;
  Signing signing;
  const char* language;
};

// Newest first, numbered 0021 to 0025 in this order.
const SampleWaiver kWaivers[] = {
    {"delivery-damage", "pending", 0, Signing::none, "en"},
    {"declined-service", "signed", 3, Signing::on_screen, "en"},
    {"warranty-decline", "signed", 6, Signing::paper, "es"},
    {"delivery-damage", "signed", 11, Signing::on_screen, "en"},
    {"installation", "voided", 15, Signing::none, "en"},
};
// Index i takes sequence 21 + i. seed_large_signed starts at 21 + 5 = 26 even when there were too
// few parties to fill all five rows.
constexpr int kFirstSampleNumber = 21;

// The row is the index in kWaivers, so reordering that table means reordering these cases too, or
// the texts land under the wrong template.
nlohmann::json details_of(int row, const Party& party) {
  switch (row) {
    case 0: return {{"accessNotes", "Second-floor office, narrow stairwell."}};
    // A customer party, or an invoice without lines, has no product name; the recommendation then
    // ends in "the new set".
    case 1:
      return {{"recommendation", "Replace remaining tires to match " + party.first_product_name.value_or("the new set")},
              {"reason", "Tread depth at 3/32\"; mismatched tires affect handling and braking."}};
    case 2: return {{"coverage", "Protección contra riesgos en carretera por 3 años"}};
    case 3: return {{"accessNotes", ""}};
    default:
      return {{"work", "Mount and balance four customer-supplied tires"},
              {"conditions", "Corroded lug nuts on rear axle."}};
  }
}

// The sample customers of Harbor Goods, to stand in for invoices.
std::vector<Party> sample_customer_parties(SQLite::Database& db) {
  // The id settles equal creation times, so the same data gives the same parties in the same
  // order.
  SQLite::Statement rows(db, "SELECT id, name, email, phone, address FROM customers WHERE workspace_id = ? "
                             "ORDER BY created_at, id");
  rows.bind(1, kHarborWorkspaceId);
  std::vector<Party> parties;
  while (rows.executeStep())
    parties.push_back({rows.getColumn(0).getString(), std::nullopt, std::nullopt, rows.getColumn(1).getString(),
                       optional_text(rows.getColumn(2)), optional_text(rows.getColumn(3)),
                       optional_text(rows.getColumn(4)), std::nullopt});
  return parties;
}

std::vector<Party> sample_parties(SQLite::Database& db) {
  std::vector<Party> parties;
  for (auto& invoice : latest_open_invoices(db, kHarborWorkspaceId, std::size(kWaivers)))
    parties.push_back({invoice.id, invoice.id, invoice.number,
                       invoice.customer_name.empty() ? kWalkInCustomer : invoice.customer_name, invoice.customer_email,
                       invoice.customer_phone, invoice.customer_address, invoice.first_product_name});
  for (auto& customer : sample_customer_parties(db)) {
    // seed_sample_rows indexes kWaivers by party, so a sixth party would read past its end. With
    // two open invoices, up to three customers fill the rest.
    if (parties.size() == std::size(kWaivers)) break;
    parties.push_back(std::move(customer));
  }
  return parties;
}

// Never later than now, so waivers made today before that hour still list first.
std::string at_time_of_day(std::int64_t now, int days_ago, const char* time) {
  // The first 11 characters are the date and the "T". ISO texts of one format sort as times do, so
  // min works on the strings: at 08:00 today, 0 days ago and "09:10:00Z" give 08:00, while 3 days
  // ago gives 09:10 of that day.
  return std::min(iso_utc(now - static_cast<std::int64_t>(days_ago) * 86400).substr(0, 11) + time, iso_utc(now));
}

void seed_sample_rows(SQLite::Database& db, std::int64_t now) {
  auto parties = sample_parties(db);
  // Runs over the parties, not over kWaivers: fewer than five parties leave the last rows out, and
  // none at all seeds nothing here.
  for (std::size_t i = 0; i < parties.size(); ++i) {
    const auto& row = kWaivers[i];
    const auto& party = parties[i];
    std::string created = at_time_of_day(now, row.days_ago, "09:10:00Z");
    bool signed_row = row.signing != Signing::none;
    std::optional<std::string> signed_at;
    if (signed_row) signed_at = at_time_of_day(now, row.days_ago, "11:10:00Z");
    std::int64_t sequence = kFirstSampleNumber + static_cast<std::int64_t>(i);
    std::string id = "wvr-seed-" + std::to_string(i + 1) + "-" + party.source_id;
    // The values bind by position and must keep the order of the column list. A pending row has
    // version 1 and the others 2, as one signing or voiding would leave them; updated_at is the
    // signing time, or the creation time for unsigned rows.
    execute(db,
            "INSERT INTO waivers (id, workspace_id, sequence, waiver_number, template_id, language, status, "
            "invoice_id, snapshot_invoice_number, snapshot_customer_name, snapshot_customer_email, "
            "snapshot_customer_phone, snapshot_address, details, signer_name, signed_at, signature_method, "
            "signature_image, void_reason, created_by_name, row_version, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, kHarborWorkspaceId, sequence, waiver_number(sequence, created), row.template_id, row.language,
            row.status, party.invoice_id, party.invoice_number, party.name, party.email, party.phone, party.address,
            details_of(static_cast<int>(i), party).dump(), signed_row ? std::optional(party.name) : std::nullopt,
            signed_at,
            row.signing == Signing::on_screen ? nullable("on_screen")
                                              : row.signing == Signing::paper ? nullable("paper") : std::nullopt,
            row.signing == Signing::on_screen ? std::optional(script_signature_image(party.name)) : std::nullopt,
            std::string(row.status) == "voided" ? nullable("Customer brought replacement parts; work not performed.")
                                                : std::nullopt,
            kCreatedBy, std::string(row.status) == "pending" ? 1 : 2, created, signed_at.value_or(created));
  }
}

// A pen stroke across the pad's crop, a little different for each variant.
std::string drawn_signature(int variant) {
  constexpr std::uint32_t kWidth = 660, kHeight = 138;
  // Row by row, so pixel (x, y) is at y * kWidth + x. The curve stays within 40 of row 69, so with
  // the pen's extra pixel the rows run from 28 to 110 and the columns from 19 to 640, all inside
  // the picture. A larger swing or longer range must keep to that, as the writes below have no
  // bounds check.
  std::vector<bool> ink(kWidth * kHeight, false);
  int previous = -1;
  for (int x = 20; x < 640; ++x) {
    int y = 69 + static_cast<int>(40 * std::sin(x / (11.0 + variant)) * std::cos(x / 47.0));
    // Fills the rows between the last height and this one, so steep parts stay a joined line; the
    // first column has no previous height and draws only its own.
    int from = previous < 0 ? y : std::min(previous, y), to = previous < 0 ? y : std::max(previous, y);
    for (int yy = from - 1; yy <= to + 1; ++yy)
      for (int xx = x - 1; xx <= x + 1; ++xx) ink[static_cast<std::size_t>(yy) * kWidth + xx] = true;
    previous = y;
  }
  return "data:image/png;base64," + base64_encode(one_bit_png(kWidth, kHeight, ink));
}

void seed_large_signed(SQLite::Database& db, std::int64_t now) {
  std::vector<std::string> images;
  // The eight pictures are drawn once and shared out by i % 8, rather than encoded anew for each
  // waiver.
  for (int variant = 0; variant < 8; ++variant) images.push_back(drawn_signature(variant));
  SQLite::Statement insert(
      db,
      "INSERT INTO waivers (id, workspace_id, sequence, waiver_number, template_id, language, status, "
      "snapshot_customer_name, details, signer_name, signed_at, signature_method, signature_image, created_by_name, "
      "row_version, created_at, updated_at) "
      "VALUES (?, ?, ?, ?, 'delivery-damage', 'en', 'signed', ?, '{\"accessNotes\":\"\"}', ?, ?, 'on_screen', ?, ?, "
      "2, ?, ?)");
  std::int64_t sequence = kFirstSampleNumber + static_cast<std::int64_t>(std::size(kWaivers));
  for (int i = 1; i <= kLargeWaiverCount; ++i, ++sequence) {
    std::string number = std::to_string(i);
    // Pads to four digits, 7 to "0007", which also completes the 12 digits of the id's last group.
    // A count above 9999 would wrap the unsigned subtraction, so kLargeWaiverCount must stay below
    // 10000.
    number.insert(0, 4 - number.size(), '0');
    std::string name = "Customer " + number;
    // At least 16 days back, so these list after the samples, the oldest of which is 15 days old.
    // Taking off i seconds separates waivers that share a day: 1 and 366 are both 17 days back but
    // 365 seconds apart. Signing follows ten minutes later.
    std::string created = iso_utc(now - 86400LL * (16 + i % 365) - i);
    std::string signed_at = iso_utc(now - 86400LL * (16 + i % 365) - i + 600);
    bind_all(insert, "5eed0000-0000-4000-9000-00000003" + number, kHarborWorkspaceId, sequence,
             waiver_number(sequence, created), name, name, signed_at, images[i % images.size()], kCreatedBy, created,
             signed_at);
    insert.exec();
    // SQLite takes new bindings only once the statement is reset.
    insert.reset();
  }
}

}  // namespace

void seed_waivers(SQLite::Database& db, std::int64_t now, SampleSize size) {
  seed_sample_rows(db, now);
  if (size == SampleSize::large) seed_large_signed(db, now);
}

}  // namespace qmh::service::sample
