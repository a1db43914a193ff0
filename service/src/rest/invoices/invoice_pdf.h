#pragma once
// The stand-in's own invoice PDF: one page that lists a few lines of text,
// enough for a viewer to open and a test to read.
#include <string>
#include <vector>

namespace qmh::service {

std::string invoice_pdf(const std::vector<std::string>& lines);

}  // namespace qmh::service
