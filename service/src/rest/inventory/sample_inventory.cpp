/*
 * Fills a database with a fixed sample catalogue: categories, products, stock per location,
 * serials and the public details of selected products, plus a computed bulk range for the large
 * size. seed_inventory writes categories before the products that name them, and products before
 * their stock and serials. Bulk ids are built from a running number, which lets
 * seed_large_inventory_pictures rebuild them without a query; it therefore belongs after a seeding
 * with SampleSize::large. Times are counted back from the `now` passed in, except for the
 * pictures.
 */
#include "rest/inventory/sample_inventory.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/inventory/catalog_fixture.h"
#include "rest/inventory/store_serials.h"
#include "seed/sample_data.h"

namespace qmh::service::sample {
namespace {

struct SampleCategory {
  const char* id;
  const char* workspace_id;
  const char* name;
};

// The literal ids are repeated in kProducts and in seed_large_inventory, so changing one here
// means changing it there too.
const SampleCategory kCategories[] = {
    {kPowerToolsCategoryId, kHarborWorkspaceId, "Power tools"},
    {"5eed0000-0000-4000-8000-00000000e002", kHarborWorkspaceId, "Automotive"},
    {"5eed0000-0000-4000-8000-00000000e003", kHarborWorkspaceId, "Electrical"},
    {"5eed0000-0000-4000-8000-00000000e004", kHarborWorkspaceId, "Safety"},
    {"5eed0000-0000-4000-8000-00000000e005", kHarborWorkspaceId, "Storage"},
    {"5eed0000-0000-4000-8000-00000000e006", kHarborWorkspaceId, "Hand tools"},
    {"5eed0000-0000-4000-8000-00000000e101", kNorthwindWorkspaceId, "Frames"},
};

// One row of products with its stock. Optional texts are nullptr when missing and become NULL in
// the insert.
struct SampleProduct {
  const char* id;
  const char* workspace_id;
  const char* sku;
  const char* name;
  const char* description;  // nullptr: none
  const char* category_id;  // nullptr: uncategorized
  const char* brand;
  const char* model_number;
  const char* upc;
  std::int64_t price_cents;
  std::optional<std::int64_t> cost_cents;
  std::int64_t reorder_point;
  // Empty for none, never nullptr: the code reads its first character to find out.
  const char* bin;
  // Sets both created_at and updated_at; 1 means 86400 seconds before `now`.
  int days_since_update;
  // Units at Main / North Branch / Outlet (Harbor) or at the shop (Northwind); -1: no row.
  int units[3];
  // How many serials to generate, independent of the units: the impact driver has 36 units but 3
  // serials.
  int serials;
};

const SampleProduct kProducts[] = {
    {kImpactDriverId, kHarborWorkspaceId, "QMH-1042", "Cordless Impact Driver", "Brushless, 1/4-inch hex, two speeds.",
     kPowerToolsCategoryId, "Harborline", "HL-ID20", "012345678905", 18999, 12000, 5, "A-03-12", 1, {18, 12, 6}, 3},
    {"5eed0000-0000-4000-8000-00000000d002", kHarborWorkspaceId, "QMH-0884", "All-Terrain Tire 265/70R17", nullptr,
     "5eed0000-0000-4000-8000-00000000e002", "Roadgrip", "AT-26570", nullptr, 24500, 18000, 4, "B-01-04", 2, {4, 8, -1}, 0},
    {"5eed0000-0000-4000-8000-00000000d003", kHarborWorkspaceId, "QMH-2310", "Industrial LED Work Light", nullptr,
     "5eed0000-0000-4000-8000-00000000e003", "Brightyard", "BY-WL50", nullptr, 7950, std::nullopt, 3, "C-07-02", 4,
     {0, 2, 0}, 0},
    {"5eed0000-0000-4000-8000-00000000d004", kHarborWorkspaceId, "QMH-1907", "Hydraulic Floor Jack 3 Ton", nullptr,
     "5eed0000-0000-4000-8000-00000000e002", "Liftwell", "LW-3T", nullptr, 32900, 21000, 2, "B-04-09", 6, {11, -1, 3}, 2},
    {"5eed0000-0000-4000-8000-00000000d005", kHarborWorkspaceId, "QMH-1541", "Safety Gloves, Large", "Cut resistant, pair.",
     "5eed0000-0000-4000-8000-00000000e004", nullptr, nullptr, nullptr, 1875, 650, 10, "D-02-06", 8, {7, 30, 12}, 0},
    {"5eed0000-0000-4000-8000-00000000d006", kHarborWorkspaceId, "QMH-2754", "Digital Multimeter Pro", nullptr,
     "5eed0000-0000-4000-8000-00000000e003", "Voltwise", "VW-400", nullptr, 6499, 3900, 5, "C-02-11", 11,
     {24, 6, 9}, 0},
    {"5eed0000-0000-4000-8000-00000000d007", kHarborWorkspaceId, "QMH-3208", "Heavy Duty Tool Cabinet", nullptr,
     "5eed0000-0000-4000-8000-00000000e005", "Steelhold", "SH-TC8", nullptr, 54900, 39000, 2, "A-08-03", 14, {6, 1, -1}, 0},
    {"5eed0000-0000-4000-8000-00000000d008", kHarborWorkspaceId, "QMH-0417", "Claw Hammer 16 oz", nullptr,
     "5eed0000-0000-4000-8000-00000000e006", "Harborline", "HL-H16", nullptr, 2450, 1100, 6, "E-01-01", 20, {40, 25, 15}, 0},
    {"5eed0000-0000-4000-8000-00000000d009", kHarborWorkspaceId, "QMH-5020", "Shop Rags, Box of 50", nullptr, nullptr,
     nullptr, nullptr, nullptr, 1299, std::nullopt, 0, "", 30, {3, -1, -1}, 0},
    {kNorthwindFrameId, kNorthwindWorkspaceId, "NWS-0001", "Oak Frame 8x10", nullptr,
     "5eed0000-0000-4000-8000-00000000e101", "Northwind", nullptr, nullptr, 4200, 1500, 3, "F-01", 3, {9, -1, -1}, 1},
};

// What the public product page shows of one sample product besides its name.
struct PublicDetails {
  const char* product_id;
  const char* description;
  const char* color;
  const char* customer_attributes;  // a JSON object of texts
};

// Applied by an UPDATE once the products exist; a product without an entry here is left as
// inserted.
const PublicDetails kPublicDetails[] = {
    {kImpactDriverId, "A compact driver for decks, framing and lag bolts.", "black",
     R"({"material": "Aluminium housing", "warranty": "3 years"})"},
};

// In the order of SampleProduct::units and of the bin letters M, N, O, because one index picks all
// three.
const char* const kHarborStores[] = {kHarborMainStoreId, kNorthBranchId, kHarborOutletId};

// The description goes below the name on a line of its own, so the first line of sales_description
// is the name, the same rule name_from_sales applies to products sent by the app.
void insert_product(SQLite::Database& db, const SampleProduct& p, const std::string& stamp) {
  execute(db,
          "INSERT INTO products (id, workspace_id, sku, name, sales_description, category_id, brand, "
          "model_number, upc, price_cents, cost_cents, reorder_point, bin_location, created_at, "
          "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          p.id, p.workspace_id, p.sku, p.name,
          p.description ? std::string(p.name) + "\n" + p.description : std::string(p.name), nullable(p.category_id),
          nullable(p.brand), nullable(p.model_number), nullable(p.upc), p.price_cents, p.cost_cents,
          p.reorder_point, *p.bin ? nullable(p.bin) : std::nullopt, stamp, stamp);
}

// An empty bin is stored as NULL, not as empty text.
void insert_stock(SQLite::Database& db, const std::string& product_id, const char* location_id, int units,
                  const std::string& bin) {
  execute(db, "INSERT INTO product_stock (product_id, location_id, quantity, bin_location) VALUES (?, ?, ?, ?)",
          product_id, location_id, units, bin.empty() ? std::nullopt : std::optional(bin));
}

// Pads to five digits, 42 to "00042". The number must not be longer: 5 - size is unsigned and
// would wrap to a huge count.
std::string large_product_number(std::int64_t i) {
  std::string number = std::to_string(i);
  number.insert(0, 5 - number.size(), '0');
  return number;
}

// The prefix ends with seven digits of the last group, so exactly five more complete the twelve a
// UUID needs.
std::string large_product_id(const std::string& number) { return "5eed0000-0000-4000-9000-0000000" + number; }

// Everything is computed from i, so the same `now` gives the same rows. Both statements are
// prepared once and reset after each row, because SQLite refuses new bindings on a statement that
// has been stepped and not reset.
void seed_large_inventory(SQLite::Database& db, std::int64_t now) {
  const char* const categories[] = {kPowerToolsCategoryId, "5eed0000-0000-4000-8000-00000000e002",
                                    "5eed0000-0000-4000-8000-00000000e003", "5eed0000-0000-4000-8000-00000000e004",
                                    "5eed0000-0000-4000-8000-00000000e005", "5eed0000-0000-4000-8000-00000000e006"};
  const char* const words[] = {"Bracket", "Hinge", "Socket", "Valve", "Clamp", "Fitting", "Spacer", "Bushing"};
  SQLite::Statement product(db,
                            "INSERT INTO products (id, workspace_id, sku, name, sales_description, category_id, "
                            "price_cents, cost_cents, reorder_point, created_at, updated_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  SQLite::Statement stock(db, "INSERT INTO product_stock (product_id, location_id, quantity) VALUES (?, ?, ?)");
  for (std::int64_t i = 1; i <= kLargeProductCount; ++i) {
    std::string number = large_product_number(i);
    std::string id = large_product_id(number);
    std::string name = std::string(words[i % 8]) + " " + number;
    // Spreads the products over a year: 1 is one day old, 364 is 364 days old, and 365 starts
    // again at `now`.
    std::string stamp = iso_utc(now - (i % 365) * 86400);
    // For i = 10 this gives "Socket 00010" in the Storage category, a price of 100 + 370 = 470
    // cents, a cost of 50 + 170 = 220 cents and a reorder point of 3. Prices stay within 100 to
    // 50099 cents.
    bind_all(product, id, kHarborWorkspaceId, "BULK-" + number, name, name, categories[i % 6],
             100 + (i * 37) % 50000, 50 + (i * 17) % 30000, i % 7, stamp, stamp);
    product.exec();
    product.reset();
    // Stock runs from 0 to 59, so every sixtieth product is out of stock. Bulk products have a row
    // at the main store only.
    bind_all(stock, id, kHarborMainStoreId, i % 60);
    stock.exec();
    stock.reset();
  }
}

}  // namespace

void seed_inventory(SQLite::Database& db, std::int64_t now, SampleSize size) {
  std::string stamp = iso_utc(now);
  for (const auto& category : kCategories)
    execute(db, "INSERT INTO categories (id, workspace_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)",
            category.id, category.workspace_id, category.name, stamp, stamp);
  for (const auto& product : kProducts) {
    std::string updated = iso_utc(now - static_cast<std::int64_t>(product.days_since_update) * 86400);
    insert_product(db, product, updated);
    // Compared as a string, because == on two char pointers would compare addresses.
    bool harbor = std::string(product.workspace_id) == kHarborWorkspaceId;
    for (int i = 0; i < 3; ++i) {
      // Only a negative count skips the row; 0 still gets one, for a location that carries the
      // product but has run out.
      if (product.units[i] < 0) continue;
      // Every Northwind entry goes to the one shop, so such a product may have just one count that
      // is not negative, or it would get two rows for the same place.
      const char* location = harbor ? kHarborStores[i] : kNorthwindShopId;
      // The bin names the store: M-, N- or O- before the shelf.
      std::string bin = *product.bin ? std::string(1, "MNO"[i]) + "-" + product.bin : "";
      // Bin "A-03-12" becomes "N-A-03-12" at North Branch, while Northwind's "F-01" stays as it
      // is. The product's own bin_location keeps the form without the letter.
      insert_stock(db, product.id, location, product.units[i], harbor ? bin : product.bin);
    }
    if (product.serials > 0) generate_serials(db, product.workspace_id, product.id, product.serials, stamp);
  }
  for (const auto& details : kPublicDetails)
    execute(db, "UPDATE products SET description = ?, color = ?, customer_attributes = ? WHERE id = ?",
            details.description, details.color, details.customer_attributes, details.product_id);
  if (size == SampleSize::large) seed_large_inventory(db, now);
}

// Gives each bulk product one picture at position 0. The image bytes are the same for all, but
// each product gets its own stored object, so removing one product's object leaves the others' in
// place.
void seed_large_inventory_pictures(SQLite::Database& db, const std::string& public_url) {
  const std::string& png = catalog_image_png();
  const Bytes picture = bytes_of(png);
  SQLite::Statement object(db,
                           "INSERT INTO stored_objects (object_key, workspace_id, upload_token_hash, content_type, "
                           "max_length, upload_expires_at, data, uploaded_at) VALUES (?, ?, ?, 'image/png', ?, 0, ?, ?)");
  SQLite::Statement image(db, "INSERT INTO product_images (product_id, position, url, object_key) VALUES (?, 0, ?, ?)");
  // A fixed time instead of the current one, so the rows do not depend on when they are seeded.
  const std::string stamp = iso_utc(0);
  for (std::int64_t i = 1; i <= kLargeProductCount; ++i) {
    std::string number = large_product_number(i);
    std::string id = large_product_id(number);
    std::string key = std::string("workspaces/") + kHarborWorkspaceId + "/products/" + id +
                      "/5eed0000-0000-4000-a000-0000000" + number;
    // No upload address is handed out for these; the hash only has to be unique.
    bind_all(object, key, kHarborWorkspaceId, sha256(bytes_of(key)), static_cast<std::int64_t>(png.size()), picture,
             stamp);
    object.exec();
    object.reset();
    // The image row carries the key of the object inserted just before. public_url should come
    // without a trailing slash, as one is added here.
    bind_all(image, id, public_url + "/media/" + key, key);
    image.exec();
    image.reset();
  }
}

}  // namespace qmh::service::sample
