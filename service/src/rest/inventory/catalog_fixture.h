#pragma once
// The stand-in's product catalogue: two known barcodes, one entered by hand
// and one as an outside provider answers, each with a full record and a
// picture served by the stand-in itself. Every other valid code is unknown.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

struct CatalogRecord {
  const char* upc;
  const char* title;
  const char* brand;
  const char* model_or_mpn;
  const char* category;
  const char* description;
  const char* data_source;
};

inline constexpr const char* kCatalogImagePath = "/media/catalog/";

// 8 to 14 digits (UPC, EAN or GTIN).
bool valid_barcode(std::string_view code);

const CatalogRecord* find_catalog_record(std::string_view upc);

// The record's picture, a small PNG.
const std::string& catalog_image_png();

}  // namespace qmh::service
