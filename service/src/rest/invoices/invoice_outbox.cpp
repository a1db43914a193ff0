/*
 * Checks an e-mail's PDF attachment, hands out queued failures and records sends as rows. A send
 * asks for a queued failure first and adds its outbox row only when there is none. No transaction
 * is opened here, so the caller's decides whether a taken failure and a recorded send last.
 */
#include "rest/invoices/invoice_outbox.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

// About 2.2 MB of PDF, well inside the request limit.
constexpr std::size_t kMaxPdfBase64Chars = 3'000'000;

}  // namespace

std::size_t attached_pdf_bytes(const nlohmann::json& body) {
  auto it = body.find("pdf_base64");
  if (it == body.end() || it->is_null()) return 0;
  if (!it->is_string()) throw ApiError::invalid_field("pdf_base64", "must be base64 text.");
  const auto& text = it->get_ref<const std::string&>();
  // The length is checked before decoding, so oversized text is never decoded.
  if (text.size() > kMaxPdfBase64Chars) throw ApiError::invalid_field("pdf_base64", "must be a PDF of at most 2 MB.");
  auto bytes = base64_decode(text);
  static const std::string kMagic = "%PDF-";
  // The size test keeps std::equal from reading past a short file; just the first five bytes are
  // compared.
  if (!bytes || bytes->size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes->begin()))
    throw ApiError::invalid_field("pdf_base64", "must be a PDF file in base64.");
  return bytes->size();
}

std::optional<std::string> take_queued_failure(SQLite::Database& db) {
  // The lowest position goes first, and its row is deleted so that one queued reason fails one
  // send.
  SQLite::Statement row(db, "SELECT position, reason FROM invoice_email_failures ORDER BY position LIMIT 1");
  if (!row.executeStep()) return std::nullopt;
  execute(db, "DELETE FROM invoice_email_failures WHERE position = ?", row.getColumn(0).getInt64());
  return row.getColumn(1).getString();
}

void add_to_outbox(SQLite::Database& db, const std::string& workspace_id, const InvoiceState& invoice,
                   const std::string& recipient, std::size_t pdf_bytes, const std::string& now) {
  execute(db,
          "INSERT INTO invoice_outbox (id, workspace_id, invoice_id, invoice_number, recipient, pdf_bytes, "
          "pdf_attached, sent_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          random_uuid(), workspace_id, invoice.id, invoice.number, recipient, static_cast<std::int64_t>(pdf_bytes),
          pdf_bytes > 0 ? 1 : 0, now);
}

}  // namespace qmh::service
