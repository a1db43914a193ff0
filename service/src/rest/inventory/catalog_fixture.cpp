/*
 * Looks barcodes up in a fixed table built into the program, checks whether a text has the form of
 * a barcode, and supplies one picture shared by all the records.
 */
#include "rest/inventory/catalog_fixture.h"

#include <cctype>

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

constexpr CatalogRecord kRecords[] = {
    {"098765432105", "Harborline Cordless Drill 12 V", "Harborline", "HL-D12", "Power tools",
     "Compact 12-volt drill driver with two batteries and a charger.", "MANUAL"},
    // As an outside provider answers: its own source code and category wording.
    {"885911425315", "Keystone 24\" Office Monitor", "Keystone", "KM-24F", "Monitors",
     "24-inch full HD office monitor with a height-adjustable stand.", "ICECAT"},
};

// An 8 x 8 grey PNG.
constexpr const char* kImageBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAAAAADhZOFXAAAADklEQVR4nGNogAIGyhgAgIQgAQ2AJGEAAAAASUVORK5CYII=";

}  // namespace

bool valid_barcode(std::string_view code) {
  if (code.size() < 8 || code.size() > 14) return false;
  // Read as unsigned char because std::isdigit is undefined for negative values, which bytes above
  // 127 can become as plain char.
  for (unsigned char c : code)
    if (!std::isdigit(c)) return false;
  return true;
}

// Compares text, so leading zeros count. The pointer leads into the constant table and stays
// valid; null means unknown.
const CatalogRecord* find_catalog_record(std::string_view upc) {
  for (const auto& record : kRecords)
    if (upc == record.upc) return &record;
  return nullptr;
}

// Decoded on the first call and kept until the program ends, so the reference stays valid.
const std::string& catalog_image_png() {
  static const std::string bytes = text_of(*base64_decode(kImageBase64));
  return bytes;
}

}  // namespace qmh::service
