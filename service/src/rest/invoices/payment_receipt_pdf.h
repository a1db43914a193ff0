#pragma once
// A payment's receipt as a one-page US Letter PDF drawn with cairo.
#include <string>
#include <vector>

namespace qmh::service {

struct ReceiptLine {
  std::string label;
  std::string value;
};

std::string payment_receipt_pdf(const std::string& title, const std::vector<ReceiptLine>& lines);

}  // namespace qmh::service
