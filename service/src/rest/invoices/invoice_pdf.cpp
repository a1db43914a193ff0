/*
 * Builds a one-page PDF by hand: the text, five numbered objects, then a cross-reference table of
 * their byte offsets. Offsets are read from the string as it grows, so each must be taken just
 * before its object is appended.
 */
#include "rest/invoices/invoice_pdf.h"

#include <cstdio>

namespace qmh::service {
namespace {

// Text inside a PDF string: backslash and parentheses escaped, bytes outside ASCII left out.
std::string pdf_text(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    if (c >= 0x20 && c < 0x7f) out += static_cast<char>(c);
  }
  return out;
}

}  // namespace

std::string invoice_pdf(const std::vector<std::string>& lines) {
  std::string content = "BT /F1 14 Tf 72 740 Td 18 TL";
  for (const auto& line : lines) content += " (" + pdf_text(line) + ") Tj T*";
  content += " ET";
  // The order sets the object numbers: "2 0 R" means the second entry, so moving one breaks the
  // references.
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  int number = 0;
  for (const auto& object : objects) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(++number) + " 0 obj\n" + object + "\nendobj\n";
  }
  std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (auto offset : offsets) {
    char entry[21];
    // A table entry must be exactly 20 bytes, and the 21st holds the terminating null. The header
    // is 9 bytes, so the first entry starts 0000000009.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace qmh::service
